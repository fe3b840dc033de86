/*
 * Finds the two heroes a turn's shells care about, asking the field first and falling back on the
 * shared battle record; the enemy search builds on the current hero.
 */
#include "battle/sim/shells/ShellTurn.h"

#include "battle/sim/BattleField.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WHero.h"

namespace wb {

WHero* currentHero(BattleField* field) {
    if (!field) return nullptr;
    if (WHero* hero = field->GetCurrentHero()) return hero;
    // A field that does not say: the record's actor among the field's heroes.
    const WBattleGlobal& record = WBattleGlobal::shared();
    // Tested before the search, so a hero whose id is also -1 cannot pass for the actor.
    if (record.curActorId == -1) return nullptr;
    for (const auto& hero : field->m_heroes)
        if (hero && hero->playerId == record.curActorId) return hero.get();
    return nullptr;
}

WHero* firstShotEnemy(BattleField* field) {
    if (!field) return nullptr;
    if (WHero* hero = field->getFirstShootedHero()) return hero;
    const WHero* current = currentHero(field);
    if (!current) return nullptr;
    // Heroes of the shooter's own side may stand in this list too and are passed over.
    for (const auto& hero : WBattleGlobal::shared().shotHeroes)
        if (hero && hero->camp != current->camp) return hero.get();
    return nullptr;
}

} // namespace wb
