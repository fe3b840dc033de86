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
#include "server/PerServer.h"
#include "server/PlayerStore.h"
#include "server/RoomBattles.h"
#include "server/ServerOutlet.h"
#include "server/Session.h"

#include <map>
#include <memory>

namespace pq::server {

BattleTable& battleTable(GameServer& server) {
    return perServer<BattleTable>(
        server, [&] { return std::make_unique<BattleTable>(server.data().battle); });
}

namespace {

using nlohmann::json;

int64_t now() {
    return pq::clock().nowMs();
}

/// Registers a battle request that a member of the table answers.
template <typename Request, typename Answer>
void onBattle(HandlerRegistry& registry, Answer answer) {
    onBattleRequest<Request, ServerOutlet>(registry, &battleTable, answer);
}

} // namespace

void registerBattleHandlers(HandlerRegistry& registry) {
    using T = BattleTable;
    // Loading.
    onBattle<BATTLE_StartLoading>(registry, &T::startLoading);
    onBattle<BATTLE_LoadingPercent>(registry, &T::loadingPercent);
    onBattle<BATTLE_PositionsInMap>(registry, &T::positionsInMap);
    onBattle<BATTLE_FinishLoading>(registry, &T::finishLoading);
    // The turn and its actions.
    onBattle<BATTLE_EndCurRound>(registry, &T::endTurn);
    onBattle<BATTLE_PlayerMove>(registry, &T::move);
    onBattle<BATTLE_SkillEquip>(registry, &T::useItems);
    onBattle<BATTLE_BigSkill>(registry, &T::bigSkill);
    onBattle<BATTLE_Shoot>(registry, &T::shoot);
    onBattle<BATTLE_Fly>(registry, &T::fly);
    onBattle<BATTLE_Pass>(registry, &T::pass);
    onBattle<BATTLE_UsingFace>(registry, &T::face);
    onBattle<BATTLE_UseFly>(registry, &T::useFly);
    onBattle<BATTLE_BeFrozen>(registry, &T::frozen);
    // Damage, falls and revivals.
    onBattle<BATTLE_Hurt>(registry, &T::hurt);
    onBattle<BATTLE_OutOfScene>(registry, &T::outOfScene);
    onBattle<BATTLE_RebornPosition>(registry, &T::rebornPosition);
    // The chests, which the battle screen asks for once it listens, come in the boss-map
    // battle's family: its handlers serve both tables.
    onBattle<BATTLE_QuitBattle>(registry, &T::quit);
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
        std::vector<BattleItemData> offered = session.data().battle.skills;
        const std::vector<BattleItemData>& tutorial = session.data().tutorialItems;
        offered.insert(offered.end(), tutorial.begin(), tutorial.end());
        fillOffered(list, offered, session.language());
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
