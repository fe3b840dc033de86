#pragma once
/// Family 87: the recharge-reward screen. The reward list with its incentive rewards and its
/// lottery, claiming the incentive reward and drawing the lottery.
#include "protocol/Message.h"

/// Asks for the reward list.
struct RewardGetRewardList : Message<RewardGetRewardList, Family::Reward, 1> {};

/// The incentive rewards (at most 4 shown), the four recharge numbers, the lottery items (at most
/// 6 shown; an icon "-1" marks an empty slot) and the first-charge and may-draw flags.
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

/// Draws the lottery (1) or claims the incentive reward (0).
struct RewardGetReward : Message<RewardGetReward, Family::Reward, 3> {
    int32_t kind = 0;
    void fields(auto& io) { io(kind); }
};

/// -1 after a claim, otherwise the `lotteryIds` entry that was won.
struct RewardGetRewardOk : Message<RewardGetRewardOk, Family::Reward, 4> {
    int32_t result = 0;
    void fields(auto& io) { io(result); }
};

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::Reward> {
    using type = pq::MessageList<RewardGetRewardList, RewardGetRewardListOk, RewardGetReward,
                                 RewardGetRewardOk>;
};
