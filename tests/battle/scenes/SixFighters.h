#pragma once
// Six fighters of a player-versus-player battle on a map, two camps taking turns in seat order,
// the first one this client's own, each with full hit points, energy and room for anger; the
// benchmarks and the battle replay play their battles with them.
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WMap.h"
#include "battle/sim/fighters/WHero.h"

#include <string>

namespace pqtest {

inline constexpr int kSixFighters = 6;

/// Makes the record an ordinary battle of `room` that no turn has started yet, adds the
/// fighters (ids `firstId` on) at the map's points and makes the first one the own hero.
inline void addSixFighters(WBattleGlobal& rec, const WMap& map, int room, int firstId) {
    rec.roomId = room;
    rec.battleType = 1;
    rec.curActorId = -1;
    rec.prevActorId = -1;
    for (int i = 0; i < kSixFighters; ++i) {
        eng::Ptr<WHero> hero = WHero::BuildHero(
            {"bhead=bhead1", "bface=bface1", "bbody=bbody1", "weapon=weapon2a"}, i % 2, 1);
        hero->playerId = firstId + i;
        hero->accountName = "Player " + std::to_string(i + 1);
        hero->roomId = room;
        hero->camp = i % 2;
        hero->ctrlType = i == 0 ? WHero::OwnPlayer : WHero::Remote;
        hero->maxHp = hero->hp = 1000;
        hero->maxEnergy = hero->energy = 100;
        hero->maxAngryValue = 100;
        const b2Vec2 at = size_t(i) < map.points.size()
                              ? map.points[size_t(i)]
                              : b2Vec2(200.0f + 300.0f * float(i), 700.0f);
        hero->pos = hero->prevPos = at;
        hero->setPosition(at.x, at.y);
        rec.heroes.push_back(hero);
    }
    rec.ownHero = rec.heroes.front().get();
}

} // namespace pqtest
