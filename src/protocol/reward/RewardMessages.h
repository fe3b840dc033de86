#pragma once
/// Messages of rewards.
#include "protocol/Message.h"

/// RewardGetRewardList 87/1, sent by client.
struct RewardGetRewardList : Message<RewardGetRewardList, Family::Reward, 1> {};

/// RewardGetRewardListOk 87/2, sent by server.
struct RewardGetRewardListOk : Message<RewardGetRewardListOk, Family::Reward, 2> {
    std::vector<std::string> incentiveIcons;
    std::vector<std::string> incentiveNames;
    std::vector<std::string> incentiveDescriptions;
    std::vector<int32_t> incentiveCounts;
    int32_t rechargeAccumulative = 0;
    int32_t rechargeExtract = 0;
    int32_t rechargeDiamond = 0;
    int32_t rechargeTimes = 0;
    std::vector<std::string> lotteryIcons;
    std::vector<std::string> lotteryNames;
    std::vector<std::string> lotteryDescriptions;
    std::vector<int32_t> lotteryIds;
    std::vector<int32_t> lotteryCounts;
    bool firstCharge = false;
    bool canDrawLottery = false;
    void fields(auto& io) {
        io(incentiveIcons, incentiveNames, incentiveDescriptions, incentiveCounts,
           rechargeAccumulative, rechargeExtract, rechargeDiamond, rechargeTimes, lotteryIcons,
           lotteryNames, lotteryDescriptions, lotteryIds, lotteryCounts, firstCharge,
           canDrawLottery);
    }
};

/// RewardGetReward 87/3, sent by client.
struct RewardGetReward : Message<RewardGetReward, Family::Reward, 3> {
    int32_t kind = 0;
    void fields(auto& io) { io(kind); }
};

/// RewardGetRewardOk 87/4, sent by server.
struct RewardGetRewardOk : Message<RewardGetRewardOk, Family::Reward, 4> {
    int32_t result = 0;
    void fields(auto& io) { io(result); }
};
