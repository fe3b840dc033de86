#include "core/kvt_global.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"
#include "protocol/room/RoomMessages.h"
#include "protocol/wedding/WeddingMessages.h"
#include "ui/Layer_Frame.h"

namespace {
/// What a screen on the way leaves to the game state: room and boss-map invitations and enter
/// replies, and the marriage messages.
using InvitationReplies =
    pq::MessageList<RoomBeInvite, RoomEnterRoomOk, BossmapRoomBeInvite, BossmapRoomEnterRoomOk,
                    WeddingGetMaritalStatusOK, WeddingGetMarryMailList,
                    WeddingSendLoveLetterToCouple, WeddingChangeMarryStatusOK,
                    WeddingChangeMarryStatusToCouple, WeddingRemoveEngagementToCouple,
                    WeddingGiveDiamondOK>;
} // namespace

void Layer_Frame::onInvitations() {
    [this]<typename... Reply>(pq::MessageList<Reply...>) {
        (on<Reply>([](Reply& reply) { WKVT_GLOBAL.OnReceiveInviteCallback(&reply); }), ...);
    }(InvitationReplies{});
}
