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
#include "server/ServerOutlet.h"
#include "server/Session.h"

#include <map>
#include <memory>
#include <mutex>

namespace pq::server {

BossTable& bossTable(GameServer& server) {
    static std::mutex lock;
    static std::map<uint64_t, std::unique_ptr<BossTable>> all;
    std::lock_guard guard(lock);
    std::unique_ptr<BossTable>& slot = all[server.instance()];
    if (!slot) slot = std::make_unique<BossTable>(server.data().battle);
    return *slot;
}

BossRoomHooks& bossRoomHooks(GameServer& server) {
    static std::mutex lock;
    static std::map<uint64_t, BossRoomHooks> all;
    std::lock_guard guard(lock);
    return all[server.instance()];
}

namespace {

int64_t now() {
    return pq::clock().nowMs();
}

template <typename Request, typename Call>
void onBoss(HandlerRegistry& registry, Call call) {
    onBattleRequest<Request, BossServerOutlet>(registry, &bossTable, call);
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
    using O = BossOutlet;
    // Loading.
    onBoss<BOSSMAPBATTLE_StartLoading>(
        registry, [](T& t, int32_t self, auto& r, O& o) { return t.startLoading(self, r, o); });
    onBoss<BOSSMAPBATTLE_LoadingPercent>(
        registry, [](T& t, int32_t self, auto& r, O& o) { return t.loadingPercent(self, r, o); });
    onBoss<BOSSMAPBATTLE_FinishLoading>(registry, [](T& t, int32_t self, auto& r, O& o) {
        return t.finishLoading(self, r, o, now());
    });
    // The turn and what its actors do.
    onBoss<BOSSMAPBATTLE_EndCurRound>(
        registry, [](T& t, int32_t self, auto& r, O& o) { return t.endTurn(self, r, o, now()); });
    onBoss<BOSSMAPBATTLE_PlayerMove>(
        registry, [](T& t, int32_t self, auto& r, O& o) { return t.move(self, r, o); });
    onBoss<BOSSMAPBATTLE_SkillEquip>(
        registry, [](T& t, int32_t self, auto& r, O& o) { return t.useItems(self, r, o); });
    onBoss<BOSSMAPBATTLE_BigSkill>(
        registry, [](T& t, int32_t self, auto& r, O& o) { return t.bigSkill(self, r, o); });
    onBoss<BOSSMAPBATTLE_Shoot>(
        registry, [](T& t, int32_t self, auto& r, O& o) { return t.shoot(self, r, o, now()); });
    onBoss<BOSSMAPBATTLE_Fly>(registry,
                              [](T& t, int32_t self, auto& r, O& o) { return t.fly(self, r, o); });
    onBoss<BOSSMAPBATTLE_Pass>(
        registry, [](T& t, int32_t self, auto& r, O& o) { return t.pass(self, r, o); });
    onBoss<BOSSMAPBATTLE_UsingFace>(
        registry, [](T& t, int32_t self, auto& r, O& o) { return t.face(self, r, o); });
    onBoss<BOSSMAPBATTLE_UseFly>(
        registry, [](T& t, int32_t self, auto& r, O& o) { return t.useFly(self, r, o); });
    onBoss<BOSSMAPBATTLE_NearAttack>(registry, [](T& t, int32_t self, auto& r, O& o) {
        return t.nearAttack(self, r, o, now());
    });
    onBoss<BOSSMAPBATTLE_ChangePosition>(
        registry, [](T& t, int32_t self, auto& r, O& o) { return t.changePosition(self, r, o); });
    // Monsters that come and go.
    onBoss<BOSSMAPBATTLE_BuildGuai>(
        registry, [](T& t, int32_t self, auto& r, O& o) { return t.buildMonsters(self, r, o); });
    onBoss<BOSSMAPBATTLE_RequestGuaiBattleId>(
        registry, [](T& t, int32_t self, auto& r, O& o) { return t.requestIds(self, r, o); });
    onBoss<BOSSMAPBATTLE_BossChange>(
        registry, [](T& t, int32_t self, auto& r, O& o) { return t.bossChange(self, r, o); });
    onBoss<BOSSMAPBATTLE_KillGuai>(registry, [](T& t, int32_t self, auto& r, O& o) {
        return t.killMonsters(self, r, o, now());
    });
    // Hit points and falls.
    onBoss<BOSSMAPBATTLE_Hurt>(
        registry, [](T& t, int32_t self, auto& r, O& o) { return t.hurt(self, r, o, now()); });
    onBoss<BOSSMAPBATTLE_OutOfScene>(registry, [](T& t, int32_t self, auto& r, O& o) {
        return t.outOfScene(self, r, o, now());
    });
    // The chests of both battles.
    onChest<BOSSMAPBATTLE_GetTreasureInfo>(registry, [](auto& t, int32_t self, auto& r, auto& o) {
        return t.treasureTable(self, r, o);
    });
    onChest<BOSSMAPBATTLE_TreasureContact>(registry, [](auto& t, int32_t self, auto& r, auto& o) {
        return t.treasureContact(self, r, o);
    });
    // After the battle and leaving.
    onBoss<BOSSMAPBATTLE_Reward>(
        registry, [](T& t, int32_t self, auto&, O& o) { return t.smashEgg(self, o); });
    onBoss<BOSSMAPBATTLE_QuitBattle>(
        registry, [](T& t, int32_t self, auto& r, O& o) { return t.quit(self, r, o, now()); });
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
