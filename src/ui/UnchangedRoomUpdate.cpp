/*
 * Builds and sends a room update whose settings are all placeholders, choosing the message type by
 * the running scene's tag. The room id comes from the enter reply kept in the account, so a room
 * scene without that reply sends nothing.
 */
#include "ui/UnchangedRoomUpdate.h"

#include "core/Account.h"
#include "core/SceneTag.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "net/NetSocketConnection.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"
#include "protocol/room/RoomMessages.h"

namespace pq {

void sendUnchangedRoomUpdate() {
    eng::Scene* scene = eng::Director::instance().runningScene();
    NetSocketConnection* connection = WKVT_GLOBAL.getConnection();
    if (!scene || !connection) return;
    Account& account = WKVT_GLOBAL.account;
    if (scene->tag() == SceneTag::Room && account.enterRoomReply) {
        auto update = std::make_unique<RoomUpdateRoom>();
        update->roomId = account.enterRoomReply->roomId;
        update->battleMode = update->playerNumMode = update->mapId = update->ownerId =
            update->startMode = -1;
        update->password = "-1";
        // Unlike the other settings, the server mode is copied from the enter reply instead of
        // being sent as -1.
        update->serverMode = account.enterRoomReply->serverMode;
        connection->send(std::move(update));
    } else if (scene->tag() == SceneTag::BossmapRoom) {
        // The stored reply is held under a more general type; the cast gives null both for no
        // reply and for one of another type, and either ends here.
        auto* room = dynamic_cast<BossmapRoomEnterRoomOk*>(account.bossmapEnterReply.get());
        if (!room) return;
        auto update = std::make_unique<BossmapRoomUpdateRoom>();
        update->roomId = room->roomId;
        update->value2 = update->value4 = update->value5 = update->difficulty = -1;
        update->password = "-1";
        connection->send(std::move(update));
    }
}

} // namespace pq
