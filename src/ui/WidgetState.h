#pragma once
/// The few markers of the game state that the widgets read: whether the new-player guide runs,
/// the returned-from-background flag that the vertical scroll layer consumes, and the language
/// the client runs in.
#include <string>

namespace pq {

bool guideRunning();
/// Whether the application came back from the background since the last call; clears it.
bool takeReturnedFromBackground();
/// The language code the client runs in ("zh-Hans", "en", "ja", "pt", ...).
std::string widgetLanguage();

} // namespace pq
