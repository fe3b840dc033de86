#pragma once
/// What the challenge screen's files share: its pictures, sounds and the small calls every part
/// of it makes. Only the screen's own sources include it.
#include "rooms/RoomCalls.h"

#include <string>
#include <string_view>

namespace pq::challenge {

using namespace pq::rooms::calls;
constexpr const char* kChallengeUi = "gameResources/ui/challenge/";
/// Where the pages' own coordinates start on the screen: the pages are laid out on a canvas
/// larger than the window, whose middle part the screen shows.
constexpr float kPageOriginX = -450, kPageOriginY = -230;
/// The right end of what the pages may fill: the screen's panel less its rim, in page
/// coordinates.
constexpr float kContentRight = 1380;

inline std::string ui(std::string_view name) {
    return kChallengeUi + std::string(name);
}

} // namespace pq::challenge
