#pragma once

namespace pq {

/// Fills the battle's hooks and navigation entries: the battle state record, the loading scene
/// of a paired room, and what the battle screens open.
void fillBattleScreens();

} // namespace pq
