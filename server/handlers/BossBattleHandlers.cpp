// Family 71: the boss-map and world-boss battles. The boss table decides; this file turns the
// requests into its calls and answers a refused one with an error reply. The chest requests of
// this family serve the player-versus-player battles too: the table that knows the player
// answers.
#include "base/Clock.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"
#include "server/BattleTable.h"
#include "server/BossBattles.h"
#include "server/BossTable.h"
#include "server/GameServer.h"
#include "server/HandlerRegistry.h"
#include "server/PerServer.h"
#include "server/ServerOutlet.h"
#include "server/Session.h"

#include <map>
#include <memory>
#include <mutex>

namespace pq::server {

BossTable& bossTable(GameServer& server) {
    return perServer<BossTable>(server,
                                [&] { return std::make_unique<BossTable>(server.data().battle); });
}

BossRoomHooks& bossRoomHooks(GameServer& server) {
    return perServer<BossRoomHooks>(server);
}

namespace {

int64_t now() {
    return pq::clock().nowMs();
}

/// Registers a battle request that a member of the table answers.
template <typename Request, typename Answer>
void onBoss(HandlerRegistry& registry, Answer answer) {
    onBattleRequest<Request, BossServerOutlet>(registry, &bossTable, answer);
}

/// A chest request: the boss table's when the player fights (or fought) there, else the
/// player-versus-player table's.
template <typename Request, typename Call>
void onChest(HandlerRegistry& registry, Call call) {
    registry.on<Request>([call](Session& session, Request& request) {
        const int32_t self = session.presence().playerId;
        if (self <= 0) return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        BossServerOutlet bossOut(session.server());
        const BattleRefusal boss = call(bossTable(session.server()), self, request, bossOut);
        if (boss != BattleRefusal::NoBattle && boss != BattleRefusal::NotFighter)
            return answerRefusal(session, request, boss);
        ServerOutlet out(session.server());
        answerRefusal(session, request, call(battleTable(session.server()), self, request, out));
    });
}

} // namespace

void registerBossBattleHandlers(HandlerRegistry& registry) {
    using T = BossTable;
    // Loading.
    onBoss<BOSSMAPBATTLE_StartLoading>(registry, &T::startLoading);
    onBoss<BOSSMAPBATTLE_LoadingPercent>(registry, &T::loadingPercent);
    onBoss<BOSSMAPBATTLE_FinishLoading>(registry, &T::finishLoading);
    // The turn and what its actors do.
    onBoss<BOSSMAPBATTLE_EndCurRound>(registry, &T::endTurn);
    onBoss<BOSSMAPBATTLE_PlayerMove>(registry, &T::move);
    onBoss<BOSSMAPBATTLE_SkillEquip>(registry, &T::useItems);
    onBoss<BOSSMAPBATTLE_BigSkill>(registry, &T::bigSkill);
    onBoss<BOSSMAPBATTLE_Shoot>(registry, &T::shoot);
    onBoss<BOSSMAPBATTLE_Fly>(registry, &T::fly);
    onBoss<BOSSMAPBATTLE_Pass>(registry, &T::pass);
    onBoss<BOSSMAPBATTLE_UsingFace>(registry, &T::face);
    onBoss<BOSSMAPBATTLE_UseFly>(registry, &T::useFly);
    onBoss<BOSSMAPBATTLE_NearAttack>(registry, &T::nearAttack);
    onBoss<BOSSMAPBATTLE_ChangePosition>(registry, &T::changePosition);
    // Monsters that come and go.
    onBoss<BOSSMAPBATTLE_BuildGuai>(registry, &T::buildMonsters);
    onBoss<BOSSMAPBATTLE_RequestGuaiBattleId>(registry, &T::requestIds);
    onBoss<BOSSMAPBATTLE_BossChange>(registry, &T::bossChange);
    onBoss<BOSSMAPBATTLE_KillGuai>(registry, &T::killMonsters);
    // Hit points and falls.
    onBoss<BOSSMAPBATTLE_Hurt>(registry, &T::hurt);
    onBoss<BOSSMAPBATTLE_OutOfScene>(registry, &T::outOfScene);
    // The chests of both battles.
    onChest<BOSSMAPBATTLE_GetTreasureInfo>(registry, [](auto& t, int32_t self, auto& r, auto& o) {
        return t.treasureTable(self, r, o);
    });
    onChest<BOSSMAPBATTLE_TreasureContact>(registry, [](auto& t, int32_t self, auto& r, auto& o) {
        return t.treasureContact(self, r, o);
    });
    // After the battle and leaving.
    onBoss<BOSSMAPBATTLE_Reward>(registry, &T::smashEgg);
    onBoss<BOSSMAPBATTLE_QuitBattle>(registry, &T::quit);
    registry.on<BOSSMAPBATTLE_BackToRoom>([](Session& session, BOSSMAPBATTLE_BackToRoom& request) {
        auto& back = bossRoomHooks(session.server()).sendRoomBack;
        if (!back || !back(session, request.roomId))
            session.refuse(request, ErrorCode::NotFound, "You are not in this room.");
    });
    // What the clients tell without needing an answer: the attributes before a shot (hit
    // points and anger are the server's own), revival places (boss maps revive nobody).
    registry.on<BOSSMAPBATTLE_SendPlayerBattleAttribute>(
        [](Session&, BOSSMAPBATTLE_SendPlayerBattleAttribute&) {});
    registry.on<BOSSMAPBATTLE_RebornPosition>([](Session&, BOSSMAPBATTLE_RebornPosition&) {});

    registry.onLeave([](Session& session) {
        BossServerOutlet out(session.server());
        bossTable(session.server()).leave(session.presence().playerId, out, now());
    });
    registry.onTick([](GameServer& server) {
        BossServerOutlet out(server);
        bossTable(server).tick(out, now());
    });
}

} // namespace pq::server
