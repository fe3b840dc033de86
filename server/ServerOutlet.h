#pragma once
/// The battle tables' way out of themselves on a running server: pushes to the connected
/// players, results and rewards into the store, and the rooms the battles came from. The money
/// and level pushes of a result go out when the outlet is done, after the result itself.
#include "server/BossTable.h"
#include "server/HandlerRegistry.h"
#include "server/Session.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace pq::server {

class GameServer;
class Session;

/// Answers a refusal of a battle table with an error reply under the request's pair.
void answerRefusal(Session& session, const AbstractData& request, BattleRefusal refusal);

/// Registers a battle request whose table call needs only the sender and an outlet: the
/// table's answer, a refusal, becomes an error reply.
template <typename Request, typename Outlet, typename Table, typename Call>
void onBattleRequest(HandlerRegistry& registry, Table& (*table)(GameServer&), Call call) {
    registry.on<Request>([table, call](Session& session, Request& request) {
        const int32_t self = session.presence().playerId;
        if (self <= 0) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        Outlet out(session.server());
        answerRefusal(session, request, call(table(session.server()), self, request, out));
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
