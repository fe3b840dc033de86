#pragma once
/// Family 93: the star upgrade of equipment in the equipment hall.
#include "protocol/Message.h"

/// Asks for the star table.
struct StarGetStarsInfo : Message<StarGetStarsInfo, Family::Star, 1> {};

/// The star table, read by the item's star level: success rates in hundredths of a percent, gold
/// costs, growth in percent and the player levels an upgrade needs.
struct StarGetStarsInfoOk : Message<StarGetStarsInfoOk, Family::Star, 2> {
    std::vector<int32_t> column1;
    std::vector<int32_t> successRates;
    std::vector<int32_t> costs;
    std::vector<int32_t> hpRates;
    std::vector<int32_t> defenceRates;
    std::vector<int32_t> attackRates;
    std::vector<int32_t> requiredLevels;
    void fields(auto& io) {
        io(column1, successRates, costs, hpRates, defenceRates, attackRates, requiredLevels);
    }
};

/// Asks for the star screen's explanation.
struct StarGetStarsRemark : Message<StarGetStarsRemark, Family::Star, 3> {};

/// The star screen's explanation text.
struct StarGetStarsRemarkOk : Message<StarGetStarsRemarkOk, Family::Star, 4> {
    std::string remark;
    void fields(auto& io) { io(remark); }
};

/// Upgrades the star level of an item, with an extra item in the second slot or -1 for none.
struct StarUpgrade : Message<StarUpgrade, Family::Star, 5> {
    static constexpr int32_t kNoExtraItem = -1;
    int32_t itemId = 0;
    int32_t extraItemId = kNoExtraItem;
    int32_t replaceWithGold = 0;
    void fields(auto& io) { io(itemId, extraItemId, replaceWithGold); }
};

/// The upgrade result (0 success) and its message.
struct StarUpgradeResult : Message<StarUpgradeResult, Family::Star, 6> {
    int32_t result = 0;
    std::string message;
    void fields(auto& io) { io(result, message); }
};

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::Star> {
    using type = pq::MessageList<StarGetStarsInfo, StarGetStarsInfoOk, StarGetStarsRemark,
                                 StarGetStarsRemarkOk, StarUpgrade, StarUpgradeResult>;
};
