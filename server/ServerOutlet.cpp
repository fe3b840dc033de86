/*
 * Carries what a battle decides to the connected players, the stored actors and the rooms.
 * Messages are pushed at once, whereas award, charge and grant go through `change`, which updates
 * the store and keeps a copy of the changed actor in `results_`; the destructor then pushes the
 * new values. The end of an outlet's scope is therefore part of its work. Match counts and ranked
 * points bypass `results_`, so they push nothing themselves. The boss variant hands room events to
 * hooks that may be unset.
 */
#include "server/ServerOutlet.h"

#include "protocol/player/PlayerMessages.h"
#include "server/Actors.h"
#include "server/BossBattles.h"
#include "server/GameServer.h"
#include "server/PlayerStore.h"
#include "server/RankedSeason.h"
#include "server/RoomBattles.h"
#include "server/Session.h"
#include "server/TaskProgress.h"

namespace pq::server {

using nlohmann::json;

// `None` queues nothing, so a request that succeeds gets only what the table itself sent.
void answerRefusal(Session& session, const AbstractData& request, BattleRefusal refusal) {
    switch (refusal) {
    case BattleRefusal::None: return;
    case BattleRefusal::NoBattle:
        return session.refuse(request, ErrorCode::NotFound, "There is no such battle.");
    case BattleRefusal::NotFighter:
        return session.refuse(request, ErrorCode::Refused, "You do not fight in this battle.");
    case BattleRefusal::NotYours:
        return session.refuse(request, ErrorCode::Refused, "That is not yours to do now.");
    case BattleRefusal::Malformed:
        return session.refuse(request, ErrorCode::Refused, "The request does not hold together.");
    }
}

// Results go out in the order they were made, each with its own copy of the actor: two awards to
// one player push two money messages, the later state last. A player with no session gets no push,
// but the store already holds the change.
ServerOutlet::~ServerOutlet() {
    for (const Result& result : results_)
        server_.forEachSession([&](Session& session) {
            if (session.presence().playerId != result.playerId) return;
            PlayerUpdateAttribute money;
            money.attributeJson = attributesJson(result.actor);
            session.push(money);
            if (result.levels > 0) {
                PlayerGetPlayerInfoOk info = playerInfo(result.actor, server_.data());
                session.push(info);
            }
        });
}

void ServerOutlet::send(int32_t playerId, AbstractData& message) {
    // Sessions that have not logged in carry player id 0; without this check a message for id 0
    // would reach all of them.
    if (playerId <= 0) return;
    server_.forEachSession([&](Session& session) {
        if (session.presence().playerId == playerId) session.push(message);
    });
}

// The store is updated by name, so the id is first resolved to one. An edit that returns false
// leaves `after` null, and then no result is recorded and the caller gets false.
bool ServerOutlet::change(int32_t playerId, const std::function<bool(json&, int&)>& edit) {
    std::optional<json> found = readActorById(server_.store(), playerId);
    if (!found) return false;
    json after;
    int levels = 0;
    updateActor(server_.store(), found->value("name", ""), [&](json& actor) {
        if (!edit(actor, levels)) return false;
        after = actor;
        return true;
    });
    // The money and, after a level-up, the player's information follow the result.
    if (after.is_null()) return false;
    results_.push_back({playerId, after, levels});
    return true;
}

ExpBar ServerOutlet::award(int32_t playerId, int32_t exp, int32_t gold) {
    const GameData& data = server_.data();
    ExpBar bar;
    change(playerId, [&](json& actor, int& levels) {
        const int32_t level = actor.value("level", 1);
        // Read before `grantExp` runs, so the bar describes the state before the award: a player
        // at level 4 gets the needs of levels 4 and 5, even if this award raises the level.
        bar.before = actor.value("exp", 0);
        bar.required = data.levels.expToNext(level);
        bar.nextRequired = data.levels.expToNext(level + 1);
        levels = grantExp(actor, data, exp);
        addValue(actor, "gold", gold);
        return true;
    });
    return bar;
}

bool ServerOutlet::charge(int32_t playerId, int32_t diamonds) {
    return change(playerId, [&](json& actor, int&) {
        // A balance of 30 charged 50 returns false with nothing taken; an actor without the field
        // counts as having 0.
        if (actor.value("ticket", 0) < diamonds) return false;
        addValue(actor, "ticket", -diamonds);
        return true;
    });
}

void ServerOutlet::grant(int32_t playerId, const Reward& reward) {
    change(playerId, [&](json& actor, int& levels) {
        levels = applyReward(actor, server_.data(), reward);
        return true;
    });
}

void ServerOutlet::ended(int32_t roomId) {
    endRoomBattle(server_, roomId);
}

void ServerOutlet::leftForHall(int32_t roomId, int32_t playerId) {
    leaveRoomOf(server_, roomId, playerId);
}

void ServerOutlet::played(int32_t playerId, bool won) {
    std::optional<json> found = readActorById(server_.store(), playerId);
    if (!found) return;
    updateActor(server_.store(), found->value("name", ""), [&](json& actor) {
        addValue(actor, "games", 1);
        if (won) addValue(actor, "wins", 1);
        if (won) noteTaskEvent(actor, server_.data(), task_event::kBattleWon);
        return true;
    });
}

void ServerOutlet::rankedMatch(int32_t playerId, bool won) {
    const RankedSeasonData* season = server_.data().ranked.get();
    std::optional<json> found = readActorById(server_.store(), playerId);
    if (!season || !found) return;
    // Only the points change: the award's pushes tell the player the rest.
    updateActor(server_.store(), found->value("name", ""), [&](json& actor) {
        recordRankedMatch(actor, *season, won);
        return true;
    });
}

void ServerOutlet::won(int32_t, const std::vector<int32_t>&, int32_t) {}

std::string ServerOutlet::language(int32_t playerId) {
    std::string found;
    // The result stays empty when the player has no session.
    server_.forEachSession([&](Session& session) {
        if (session.presence().playerId == playerId) found = session.language();
    });
    return found;
}

void BossServerOutlet::ended(int32_t roomId) {
    if (auto& hook = bossRoomHooks(server_).ended) hook(server_, roomId);
}

void BossServerOutlet::leftForHall(int32_t roomId, int32_t playerId) {
    if (auto& hook = bossRoomHooks(server_).left) hook(server_, roomId, playerId);
}

void BossServerOutlet::won(int32_t roomId, const std::vector<int32_t>& playerIds, int32_t stars) {
    if (auto& hook = bossRoomHooks(server_).won) hook(server_, roomId, playerIds, stars);
}

} // namespace pq::server
