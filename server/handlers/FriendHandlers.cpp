// Family 27: the friend list, a page at a time, with who of them is online.
#include "protocol/friend/FriendMessages.h"
#include "server/Actors.h"
#include "server/GameServer.h"
#include "server/HandlerRegistry.h"
#include "server/Session.h"

#include <set>

namespace pq::server {
namespace {
constexpr int32_t kFriendsPerPage = 10;
} // namespace

void registerFriendHandlers(HandlerRegistry& registry) {
    registry.on<FriendGetFriendList>([](Session& session, FriendGetFriendList& request) {
        std::optional<nlohmann::json> self = readActor(session.store(), session.actorName());
        if (!self) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        std::set<std::string> online;
        session.server().forEachSession(
            [&](Session& other) { online.insert(other.presence().actorName); });
        std::vector<nlohmann::json> friends;
        for (const auto& name : (*self).value("friends", nlohmann::json::array())) {
            if (!name.is_string()) continue;
            std::optional<nlohmann::json> other = readActor(session.store(), name);
            if (!other) continue;
            if (request.sexFilter >= 0 && (*other).value("sex", 0) != request.sexFilter) continue;
            friends.push_back(std::move(*other));
        }
        const int32_t count = static_cast<int32_t>(friends.size());
        FriendSendFriendList page;
        page.pageCount = std::max(1, (count + kFriendsPerPage - 1) / kFriendsPerPage);
        page.page = std::clamp(request.page, 1, page.pageCount);
        for (int32_t i = (page.page - 1) * kFriendsPerPage;
             i < std::min(count, page.page * kFriendsPerPage); ++i) {
            const auto& f = friends[static_cast<size_t>(i)];
            page.playerIds.push_back(f.value("id", 0));
            page.playerNames.push_back(f.value("name", ""));
            page.levels.push_back(f.value("level", 1));
            page.sexes.push_back(f.value("sex", 0) != 0);
            page.online.push_back(online.count(f.value("name", "")) > 0);
            page.rebirthRanks.push_back(f.value("rebirthRank", 0));
        }
        session.reply(page);
    });
}

} // namespace pq::server
