#pragma once
/// Who the shells of a turn deal with: the hero whose turn it is and the first enemy its shot
/// hit (the pets aim at that one).
class BattleField;
class WHero;

namespace wb {

/// None when the record names no actor, else the field's hero with the actor's id.
WHero* currentHero(const BattleField* field);
/// The first hero hit this turn that is not on the current hero's side; none without either.
WHero* firstShotEnemy(const BattleField* field);

} // namespace wb
