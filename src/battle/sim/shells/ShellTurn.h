#pragma once
/// Who the shells of a turn deal with: the hero whose turn it is and the first enemy its shot
/// hit (the pets aim at that one).
class BattleField;
class WHero;

namespace wb {

/// The field's own answer; for a field that gives none, the record's actor among its heroes
/// (none when the record names no actor).
WHero* currentHero(BattleField* field);
/// The field's own answer, else the first hero hit this turn that is not on the current hero's
/// side; none without either.
WHero* firstShotEnemy(BattleField* field);

} // namespace wb
