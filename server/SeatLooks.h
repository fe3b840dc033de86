#pragma once
/// How a seat looks in the room records the server sends (player-versus-player rooms, boss-map
/// rooms, challenge teams): the three records name their seat columns alike.
#include "server/Actors.h"

#include <array>
#include <cstdint>
#include <string>

namespace pq::server {

/// Appends one seat's looks to the record's seat columns: the avatar's four parts as the
/// figure builder reads them, its wing or "null", the VIP level, and zeros and empties for the
/// extras the local server keeps none of (proficiency, strengthening, title, tier, the two
/// weapon skills, rebirth, the double-experience card).
template <typename Record>
void appendSeatLooks(Record& out, const Avatar& avatar, int32_t vipLevel) {
    const std::array<std::string, 5> parts = avatarDescriptions(avatar);
    out.equipmentResources.insert(out.equipmentResources.end(), parts.begin(), parts.begin() + 4);
    out.weaponProficiency.push_back(0);
    out.strengthenLevel.push_back(0);
    out.vipLevel.push_back(vipLevel);
    out.wingResources.push_back(avatar.wing.empty() ? "null" : parts[4]);
    out.titles.push_back("");
    out.qualifyingTier.push_back(0);
    for (int skill = 0; skill < 2; ++skill) {
        out.skillIcons.push_back(0);
        out.skillValues.push_back(0);
    }
    out.rebirthRanks.push_back(0);
    out.doubleExp.push_back(false);
}

} // namespace pq::server
