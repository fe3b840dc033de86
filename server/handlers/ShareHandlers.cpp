// Sharing: a post reported sent counts for the sharing task, and the poster's platform id is
// kept on the actor ("weibo"), where the view-player replies find it. The id's companion text
// stands for the platform's access token: it is neither kept nor logged.
#include "protocol/player/PlayerMessages.h"
#include "protocol/task/TaskMessages.h"
#include "server/Actors.h"
#include "server/HandlerRegistry.h"
#include "server/Session.h"
#include "server/TaskProgress.h"

namespace pq::server {
namespace {

constexpr std::string_view kShared = "share";
/// Longer than any platform id; a longer text is not an id and is not kept.
constexpr size_t kUserIdLimit = 64;

} // namespace

void registerShareHandlers(HandlerRegistry& registry) {
    registry.on<TaskSendWeibo>([](Session& session, TaskSendWeibo&) {
        noteTaskEvent(session.store(), session.actorName(), session.data(), kShared);
    });
    registry.on<PlayerSetWeiboId>([](Session& session, PlayerSetWeiboId& request) {
        const std::string& userId = request.weiboText1;
        if (userId.empty() || userId.size() > kUserIdLimit || request.weiboText2.empty()) return;
        updateActor(session.store(), session.actorName(), [&](nlohmann::json& actor) {
            actor["weibo"] = userId;
            return true;
        });
    });
}

} // namespace pq::server
