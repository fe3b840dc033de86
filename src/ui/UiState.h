#pragma once
/// What the kit reads of the global game state, in one place: the language, the new-player
/// guide, and the game connection.
#include "core/kvt_global.h"

#include <string>

class NetSocketConnection;

namespace pq::ui {

inline const std::string& language() {
    return WKVT_GLOBAL.language;
}
inline bool guideRunning() {
    return WKVT_GLOBAL.teachRunning;
}
inline int guideStep() {
    return WKVT_GLOBAL.teachStep;
}
inline NetSocketConnection* connection() {
    return WKVT_GLOBAL.getConnection();
}

/// Pixels per point (fixed at 1 on the desktop; layouts keep the factor where they name it).
float contentScale();
/// A label size of the layouts: the size doubled unless the content scale factor is 2.
float doubledFontSize(float size);

} // namespace pq::ui
