#pragma once
/// Messages of stars.
#include "protocol/Message.h"

/// StarGetStarsInfo 93/1, sent by client.
struct StarGetStarsInfo : Message<StarGetStarsInfo, Family::Star, 1> {};

/// StarGetStarsInfoOk 93/2, sent by server.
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

/// StarGetStarsRemark 93/3, sent by client.
struct StarGetStarsRemark : Message<StarGetStarsRemark, Family::Star, 3> {};

/// StarGetStarsRemarkOk 93/4, sent by server.
struct StarGetStarsRemarkOk : Message<StarGetStarsRemarkOk, Family::Star, 4> {
    std::string remark;
    void fields(auto& io) { io(remark); }
};

/// StarUpgrade 93/5, sent by client.
struct StarUpgrade : Message<StarUpgrade, Family::Star, 5> {
    int32_t itemId = 0;
    int32_t extraItemId = 0;
    int32_t replaceWithGold = 0;
    void fields(auto& io) { io(itemId, extraItemId, replaceWithGold); }
};

/// StarUpgradeResult 93/6, sent by server.
struct StarUpgradeResult : Message<StarUpgradeResult, Family::Star, 6> {
    int32_t result = 0;
    std::string message;
    void fields(auto& io) { io(result, message); }
};
