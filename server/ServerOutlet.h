#pragma once
/// The battle tables' way out of themselves on a running server: pushes to the connected
/// players, results and rewards into the store, and the rooms the battles came from. The money
/// and level pushes of a result go out when the outlet is done, after the result itself.
#include "base/Clock.h"
#include "server/BossTable.h"
#include "server/HandlerRegistry.h"
#include "server/Session.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <type_traits>
#include <vector>

namespace pq::server {

class GameServer;
class Session;

/// Answers a refusal of a battle table with an error reply under the request's pair.
void answerRefusal(Session& session, const AbstractData& request, BattleRefusal refusal);

/// Calls a battle table's answer to a request with what it takes, in this order: the sender,
/// the request, the outlet and the clock's time now.
template <typename Table, typename Answer, typename Request, typename Outlet>
BattleRefusal callTable(Table& table, Answer answer, int32_t self, const Request& request,
                        Outlet& out) {
    if constexpr (std::is_invocable_v<Answer, Table&, int32_t, const Request&, Outlet&, int64_t>)
        return std::invoke(answer, table, self, request, out, pq::clock().nowMs());
    else if constexpr (std::is_invocable_v<Answer, Table&, int32_t, const Request&, Outlet&>)
        return std::invoke(answer, table, self, request, out);
    else if constexpr (std::is_invocable_v<Answer, Table&, int32_t, const Request&>)
        return std::invoke(answer, table, self, request);
    else
        return std::invoke(answer, table, self, out);
}

/// Registers a battle request that one of the table's members answers (see `callTable`): the
/// answer, a refusal, becomes an error reply.
template <typename Request, typename Outlet, typename Table, typename Answer>
void onBattleRequest(HandlerRegistry& registry, Table& (*table)(GameServer&), Answer answer) {
    registry.on<Request>([table, answer](Session& session, Request& request) {
        const int32_t self = session.presence().playerId;
        if (self <= 0) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        Outlet out(session.server());
        answerRefusal(session, request,
                      callTable(table(session.server()), answer, self, request, out));
    });
}

class ServerOutlet : public BossOutlet {
public:
    explicit ServerOutlet(GameServer& server) : server_(server) {}
    ~ServerOutlet() override;

    void send(int32_t playerId, AbstractData& message) override;
    ExpBar award(int32_t playerId, int32_t exp, int32_t gold) override;
    void ended(int32_t roomId) override;
    void leftForHall(int32_t roomId, int32_t playerId) override;
    void played(int32_t playerId, bool won) override;
    void rankedMatch(int32_t playerId, bool won) override;
    std::string language(int32_t playerId) override;
    bool charge(int32_t playerId, int32_t diamonds) override;
    void grant(int32_t playerId, const Reward& reward) override;
    void won(int32_t roomId, const std::vector<int32_t>& playerIds, int32_t stars) override;

protected:
    GameServer& server_;

private:
    /// Changes a player's record; the pushes of the change follow when the outlet is done.
    bool change(int32_t playerId, const std::function<bool(nlohmann::json&, int&)>& edit);
    struct Result {
        int32_t playerId;
        nlohmann::json actor;
        int levels;
    };
    std::vector<Result> results_;
};

/// The outlet of the boss-map battles: their rooms are the boss-map rooms.
class BossServerOutlet final : public ServerOutlet {
public:
    using ServerOutlet::ServerOutlet;
    void ended(int32_t roomId) override;
    void leftForHall(int32_t roomId, int32_t playerId) override;
    void won(int32_t roomId, const std::vector<int32_t>& playerIds, int32_t stars) override;
};

} // namespace pq::server
