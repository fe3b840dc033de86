#pragma once
/// The room hall's idle hint: left untouched for the island state's delay, the hall points the
/// player at its quick-game button with a side-tailed bubble.
#include "ui/WTouchDialog.h"

namespace pq::rooms {

/// A new hint as the hall adds it, for the game state's language and island state; without an
/// island state it never shows.
eng::Ptr<WTouchDialog> makeHallHint();

} // namespace pq::rooms
