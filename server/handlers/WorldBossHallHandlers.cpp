// Family 97: the world-boss hall. Every player fights the one world boss in battles of their
// own; its hit points, the damage ranking and each player's cool-down are the boss battles'.
// The hall asks for its state every few seconds; paying to clear the cool-down is answered with
// the new state.
#include "protocol/worldbosshall/WorldBossHallMessages.h"
#include "server/BossBattles.h"
#include "server/BossMaps.h"
#include "server/GameData.h"
#include "server/GameServer.h"
#include "server/HandlerRegistry.h"
#include "server/ServerOutlet.h"
#include "server/Session.h"

namespace pq::server {
namespace {

/// The one hall of the local server.
constexpr int32_t kHall = 0;
constexpr size_t kIcons = 4;
constexpr int32_t kDefaultClearPrice = 20;
constexpr const char* kSpareIcon = "shopitems/gold.png";

/// The hall's rules, with "\n" as the hall writes line breaks; short enough for its box.
const LocalizedText& explanation() {
    static const LocalizedText text{
        {{"en", "Fight the world boss alone; its hit points are shared by all.\\n"
                "Rest after a fight, or clear the rest with diamonds."},
         {"zh-Hans", "每位玩家单独挑战世界首领，首领的血量由所有人共享。\\n"
                     "每次战斗后需要休息一段时间，也可以花费钻石清除冷却。"}}};
    return text;
}

WorldBossHallGetRoomStateOk hallState(Session& session) {
    const int32_t self = session.presence().playerId;
    const WorldBossStanding standing = worldBossStanding(session.server(), kHall, self);
    const BossMapData* map =
        session.data().bossMaps ? worldBossMap(*session.data().bossMaps) : nullptr;
    WorldBossHallGetRoomStateOk state;
    state.hallId = kHall;
    state.hallIds = {kHall};
    state.bossHpMax = standing.hpMax;
    state.bossHp = standing.hp;
    for (size_t k = 0; k < kIcons; ++k)
        state.bossResources.push_back(map && k < map->rewardIcons.size() ? map->rewardIcons[k]
                                                                         : kSpareIcon);
    for (const auto& [name, damage] : standing.ranking) {
        state.rankPlayerName.push_back(name);
        state.rankHurt.push_back(damage);
    }
    state.myHurt = standing.ownDamage;
    state.coolDown = standing.coolDownSeconds;
    state.explainText = explanation().in(session.language());
    state.clearCdPrice = map && map->refreshPrice > 0 ? map->refreshPrice : kDefaultClearPrice;
    return state;
}

template <typename Request, typename Body>
void onHall(HandlerRegistry& registry, Body body) {
    registry.on<Request>([body](Session& session, Request& request) {
        if (session.presence().playerId <= 0)
            return session.refuse(request, ErrorCode::Refused, "Please log in first.");
        body(session, request);
    });
}

} // namespace

void registerWorldBossHallHandlers(HandlerRegistry& registry) {
    onHall<WorldBossHallGetRoomState>(registry, [](Session& session, WorldBossHallGetRoomState&) {
        WorldBossHallGetRoomStateOk state = hallState(session);
        session.reply(state);
    });
    onHall<WorldBossHallStart>(registry, [](Session& session, WorldBossHallStart& request) {
        WorldBossHallStartOk reply;
        if (startWorldBossBattle(session, request.hallId, reply)) return session.reply(reply);
        // The hall ends its loading notice on this.
        WorldBossHallStartFail failed;
        session.reply(failed);
    });
    onHall<WorldBossHallGetHallState>(registry, [](Session& session, WorldBossHallGetHallState&) {
        const WorldBossStanding standing =
            worldBossStanding(session.server(), kHall, session.presence().playerId);
        WorldBossHallGetHallStateOk list;
        for (const auto& [name, damage] : standing.ranking) {
            list.playerNames.push_back(name);
            list.hurts.push_back(damage);
        }
        session.reply(list);
    });
    onHall<WorldBossHallAccelerate>(
        registry, [](Session& session, WorldBossHallAccelerate& request) {
            const int32_t self = session.presence().playerId;
            WorldBossHallGetRoomStateOk state = hallState(session);
            if (state.coolDown > 0) {
                ServerOutlet out(session.server());
                if (!out.charge(self, state.clearCdPrice))
                    return session.refuse(request, ErrorCode::NotEnough, "Not enough diamonds.");
                clearWorldBossCoolDown(session.server(), kHall, self);
                state = hallState(session);
            }
            // The hall has no reply of its own for this: the new state answers it.
            session.reply(state);
        });
}

} // namespace pq::server
