// Family 16: chat lines, routed by channel (everyone, the same screen, the community, one
// player by id or by name) and echoed to the sender, whose screen shows a line only when it
// comes back; world and colour lines spend a speaker item. Also the screen the player is on,
// and the speaker counts.
#include "protocol/chat/ChatMessages.h"
#include "server/Actors.h"
#include "server/GameServer.h"
#include "server/HandlerRegistry.h"
#include "server/Pushes.h"
#include "server/Session.h"
#include "server/TaskProgress.h"

namespace pq::server {
namespace {

using nlohmann::json;

enum Channel : int32_t {
    kWorld = 0,
    kCurrentScene = 1,
    kCommunity = 2,
    kPrivate = ChatSendMessage::kPrivateChannel,
    kColour = 6,
};
/// The longest line a client may send, in bytes.
constexpr size_t kMaxTextBytes = 400;
/// Where the sender's own chat counts come from.
constexpr uint8_t kSpeakerCountSub = 6;

/// Who gets a line besides its sender.
struct Route {
    int32_t channel = 0;
    int32_t location = 0;
    int32_t communityId = 0;
    int32_t receiverId = 0;
};

bool routedTo(const Route& route, const Session::Presence& other) {
    switch (route.channel) {
    case kWorld:
    case kColour: return true;
    case kCurrentScene: return other.location == route.location;
    case kCommunity: return other.communityId == route.communityId;
    case kPrivate: return other.playerId == route.receiverId;
    }
    return false;
}

/// Spends one speaker of a world or colour line and adds the experience the island state
/// gives for it; false when there is none to spend.
bool spendSpeaker(Session& session, int32_t channel) {
    const GameData& data = session.data();
    const char* item = channel == kWorld ? "suona" : "colorsuona";
    const int32_t exp = channel == kWorld ? data.island.expAddChannel0 : data.island.expAddChannel6;
    json after;
    int levels = 0;
    bool spent = updateActor(session.store(), session.actorName(), [&](json& actor) {
        if (actor.value(item, 0) <= 0) return false;
        addValue(actor, item, -1);
        levels = grantExp(actor, data, exp);
        after = actor;
        return true;
    });
    if (!spent) return false;
    replyAttributes(session, after);
    replyLevelUp(session, after, levels);
    return true;
}

void onSendMessage(Session& session, ChatSendMessage& request) {
    const Session::Presence self = session.presence();
    if (self.playerId == 0)
        return session.refuse(request, ErrorCode::Refused, "Please log in first.");
    if (request.text.empty() || request.text.size() > kMaxTextBytes)
        return session.refuse(request, ErrorCode::Refused, "That line is empty or too long.");

    ChatReceiveMessage line;
    line.channel = request.channel;
    line.senderId = self.playerId;
    line.senderName = self.actorName;
    line.text = request.text;
    Route route{request.channel, self.location, self.communityId, 0};

    switch (request.channel) {
    case kWorld:
    case kColour: break;
    case kCurrentScene: break;
    case kCommunity:
        if (self.communityId == 0)
            return session.refuse(request, ErrorCode::Refused, "You are in no community.");
        break;
    case kPrivate: {
        // A receiver is named by id with an empty name, or by name with the id -1.
        std::optional<json> target = request.targetName.empty() && request.targetId > 0
                                         ? readActorById(session.store(), request.targetId)
                                         : readActor(session.store(), request.targetName);
        bool online = false;
        if (target) {
            route.receiverId = (*target).value("id", 0);
            session.server().forEachSession([&](Session& other) {
                online = online || other.presence().playerId == route.receiverId;
            });
        }
        if (!online)
            return session.refuse(request, ErrorCode::NotFound, "That player is not online.");
        line.receiverId = route.receiverId;
        line.receiverName = (*target).value("name", "");
        break;
    }
    default: return session.refuse(request, ErrorCode::Refused, "No such chat channel.");
    }
    if ((request.channel == kWorld || request.channel == kColour) &&
        !spendSpeaker(session, request.channel))
        return session.refuse(request, ErrorCode::NotEnough, "You have no speaker left.");

    if (request.channel == kWorld)
        noteTaskEvent(session.store(), session.actorName(), session.data(), task_event::kWorldLine);
    session.reply(line);
    const int selfId = session.id();
    session.server().forEachSession([&](Session& other) {
        if (other.id() != selfId && routedTo(route, other.presence())) other.push(line);
    });
}

} // namespace

void registerChatHandlers(HandlerRegistry& registry) {
    registry.on<ChatSendMessage>(onSendMessage);

    // Every screen tells where the player is; only stored, never answered.
    registry.on<ChatChangeChannel>([](Session& session, ChatChangeChannel& request) {
        Session::Presence presence = session.presence();
        presence.location = request.location;
        session.setPresence(presence);
    });

    registry.on<ChatGetSpeakerNum>([](Session& session, ChatGetSpeakerNum& request) {
        std::optional<json> actor = readActor(session.store(), session.actorName());
        if (!actor) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        ChatGetSpeakerNumOk counts;
        counts.main = ChatGetSpeakerNum::kMain;
        counts.sub = kSpeakerCountSub;
        counts.suona = (*actor).value("suona", 0);
        counts.colorsuona = (*actor).value("colorsuona", 0);
        session.reply(counts);
    });
}

} // namespace pq::server
