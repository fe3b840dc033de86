#pragma once
/// The equipment hall's tables for its gem, merge, star and recast screens: the gold prices of a
/// merge, an inlay grade and a punch, the merge rate and result of each stone, the value of each
/// gem, the star table, the pool that recasting draws attributes from, and the odds of taking a
/// gem out for free. Part of the hall's tables (`EquipmentData`), read from equipment.json's
/// "gear".
#include "protocol/star/StarMessages.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace pq::server {

class GameData;

/// A stone that merges: its base rate (hundredths of a percent) and the item it becomes; a stone
/// of the top level becomes itself.
struct MergeStone {
    int32_t rate = 0;
    int32_t into = 0;
};

/// An attribute that recasting can give a weapon.
struct GearAttribute {
    int32_t id = 0;
    int32_t grade = 0;
    std::map<std::string, std::string> text;
};

struct GearData {
    int32_t mergePrice = 0;
    int32_t inlayPricePerGrade = 0;
    int32_t punchPrice = 0;
    /// Percent of free removals that take the gem out, and that fail but keep it; the rest lose
    /// it. A paid removal always takes it out.
    int32_t removalTakenOut = 100;
    int32_t removalKept = 0;
    std::map<int32_t, MergeStone> stones;
    std::map<int32_t, int32_t> gemValues;
    StarGetStarsInfoOk stars;
    std::map<std::string, std::string> starRemark;
    std::vector<GearAttribute> attributes;

    const MergeStone* stone(int32_t itemId) const;
    int32_t gemValue(int32_t itemId) const;
    const GearAttribute* attribute(int32_t id) const;
    /// The text of an attribute in a language (the first text when the language has none).
    std::string attributeText(int32_t id, const std::string& language) const;
};

/// Throws on a malformed file or an item the catalogue lacks.
GearData gearDataOf(const nlohmann::json& file, const GameData& data);

} // namespace pq::server
