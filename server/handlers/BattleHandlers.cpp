// Family 70: the player-versus-player battle. The battle table decides; this file turns the
// requests into its calls, answers a refused request with an error reply, and reaches the
// players (pushes), the store (the result) and the rooms (the way back) for it.
#include "base/Clock.h"
#include "base/Log.h"
#include "protocol/battle/BattleMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "server/Actors.h"
#include "server/BattleTable.h"
#include "server/GameServer.h"
#include "server/HandlerRegistry.h"
#include "server/Loadout.h"
#include "server/PlayerStore.h"
#include "server/RoomBattles.h"
#include "server/ServerOutlet.h"
#include "server/Session.h"

#include <map>
#include <memory>

namespace pq::server {

BattleTable& battleTable(GameServer& server) {
    static std::mutex lock;
    static std::map<uint64_t, std::unique_ptr<BattleTable>> all;
    std::lock_guard guard(lock);
    std::unique_ptr<BattleTable>& slot = all[server.instance()];
    if (!slot) slot = std::make_unique<BattleTable>(server.data().battle);
    return *slot;
}

namespace {

using nlohmann::json;

int64_t now() {
    return pq::clock().nowMs();
}

/// Registers a battle request whose table call needs only the sender and the outlet.
template <typename Request, typename Call>
void onBattle(HandlerRegistry& registry, Call call) {
    onBattleRequest<Request, ServerOutlet>(registry, &battleTable, call);
}

} // namespace

void registerBattleHandlers(HandlerRegistry& registry) {
    using T = BattleTable;
    using O = BattleOutlet;
    // Loading.
    onBattle<BATTLE_StartLoading>(
        registry, [](T& t, int32_t self, auto& r, O& o) { return t.startLoading(self, r, o); });
    onBattle<BATTLE_LoadingPercent>(
        registry, [](T& t, int32_t self, auto& r, O& o) { return t.loadingPercent(self, r, o); });
    onBattle<BATTLE_PositionsInMap>(
        registry, [](T& t, int32_t self, auto& r, O& o) { return t.positionsInMap(self, r, o); });
    onBattle<BATTLE_FinishLoading>(registry, [](T& t, int32_t self, auto& r, O& o) {
        return t.finishLoading(self, r, o, now());
    });
    // The turn and its actions.
    onBattle<BATTLE_EndCurRound>(
        registry, [](T& t, int32_t self, auto& r, O& o) { return t.endTurn(self, r, o, now()); });
    onBattle<BATTLE_PlayerMove>(
        registry, [](T& t, int32_t self, auto& r, O& o) { return t.move(self, r, o); });
    onBattle<BATTLE_SkillEquip>(
        registry, [](T& t, int32_t self, auto& r, O& o) { return t.useItems(self, r, o); });
    onBattle<BATTLE_BigSkill>(
        registry, [](T& t, int32_t self, auto& r, O& o) { return t.bigSkill(self, r, o); });
    onBattle<BATTLE_Shoot>(registry,
                           [](T& t, int32_t self, auto& r, O& o) { return t.shoot(self, r, o); });
    onBattle<BATTLE_Fly>(registry,
                         [](T& t, int32_t self, auto& r, O& o) { return t.fly(self, r, o); });
    onBattle<BATTLE_Pass>(registry,
                          [](T& t, int32_t self, auto& r, O& o) { return t.pass(self, r, o); });
    onBattle<BATTLE_UsingFace>(
        registry, [](T& t, int32_t self, auto& r, O& o) { return t.face(self, r, o); });
    onBattle<BATTLE_UseFly>(registry,
                            [](T& t, int32_t self, auto& r, O& o) { return t.useFly(self, r, o); });
    onBattle<BATTLE_BeFrozen>(registry,
                              [](T& t, int32_t self, auto& r, O&) { return t.frozen(self, r); });
    // Damage, falls and revivals.
    onBattle<BATTLE_Hurt>(
        registry, [](T& t, int32_t self, auto& r, O& o) { return t.hurt(self, r, o, now()); });
    onBattle<BATTLE_OutOfScene>(registry, [](T& t, int32_t self, auto& r, O& o) {
        return t.outOfScene(self, r, o, now());
    });
    onBattle<BATTLE_RebornPosition>(
        registry, [](T& t, int32_t self, auto& r, O&) { return t.rebornPosition(self, r); });
    // The chests, which the battle screen asks for once it listens, come in the boss-map
    // battle's family: its handlers serve both tables.
    onBattle<BATTLE_QuitBattle>(
        registry, [](T& t, int32_t self, auto& r, O& o) { return t.quit(self, r, o, now()); });
    // The attributes a client reports before its shot: hit points and anger are the server's
    // own, so the report is only taken.
    registry.on<BATTLE_SendPlayerBattleAttribute>(
        [](Session&, BATTLE_SendPlayerBattleAttribute&) {});

    registry.on<BATTLE_BackToRoom>([](Session& session, BATTLE_BackToRoom& request) {
        if (!sendRoomBack(session, request.roomId))
            session.refuse(request, ErrorCode::NotFound, "You are not in this room.");
    });
    registry.on<BATTLE_GetTips>([](Session& session, BATTLE_GetTips&) {
        BATTLE_GetTipsOk tips;
        for (const LocalizedText& tip : session.data().battle.tips)
            tips.tips.push_back(tip.in(session.language()));
        session.reply(tips);
    });
    // The shop's reset of the failure count: there is no count to keep.
    registry.on<BATTLE_ResetFailNum>([](Session& session, BATTLE_ResetFailNum&) {
        BATTLE_ResetFailNumOk done;
        session.reply(done);
    });
    // The battle's item records, which the loading screen asks for.
    registry.on<PlayerGetSkillList>([](Session& session, PlayerGetSkillList&) {
        PlayerGetSkillListOk list;
        fillOffered(list, session.data().battle.skills, session.language());
        session.reply(list);
    });
    registry.on<PlayerGetPropList>([](Session& session, PlayerGetPropList&) {
        PlayerGetPropListOk list;
        fillOffered(list, session.data().battle.props, session.language());
        session.reply(list);
    });

    registry.onLeave([](Session& session) {
        ServerOutlet out(session.server());
        battleTable(session.server()).leave(session.presence().playerId, out, now());
    });
    registry.onTick([](GameServer& server) {
        ServerOutlet out(server);
        battleTable(server).tick(out, now());
    });
}

} // namespace pq::server
