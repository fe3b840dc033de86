#pragma once
/// The invite screens' small rules: where the reward icons stand on the invite screen and on
/// the reward pop-up, and whether a typed code is the player's own.
#include "engine/Geometry.h"

#include <string>
#include <vector>

namespace pq::invite {

/// The invite screen's places for `count` rewards, offsets from its centre; rewards beyond the
/// fourth have no place and are not shown.
std::vector<eng::Vec2> screenRewardPlaces(size_t count);
/// The reward pop-up's places: one row of up to five, then two rows of up to ten; rewards
/// beyond the tenth are not shown.
std::vector<eng::Vec2> popupRewardPlaces(size_t count);

/// How far right of the screen's centre the own code's box stands, by language.
float ownCodeX(const std::string& language);

/// Whether a typed code names the player's own: its letters a to z read as capitals. The code
/// itself is sent as typed.
bool isOwnCode(const std::string& typed, const std::string& ownCode);

} // namespace pq::invite
