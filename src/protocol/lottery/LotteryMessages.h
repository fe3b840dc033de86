#pragma once
/// Messages of the lottery.
#include "protocol/Message.h"

/// LotteryGetRewardList 83/1, sent by client.
struct LotteryGetRewardList : Message<LotteryGetRewardList, Family::Lottery, 1> {};

/// LotterySendRewardList 83/2, sent by server.
struct LotterySendRewardList : Message<LotterySendRewardList, Family::Lottery, 2> {
    std::vector<std::string> names;
    std::vector<std::string> icons;
    std::vector<int32_t> counts;
    int32_t drawCount = 0;
    int32_t hearts = 0;
    int32_t accumulated = 0;
    void fields(auto& io) { io(names, icons, counts, drawCount, hearts, accumulated); }
};

/// LotteryReceiveReward 83/3, sent by client.
struct LotteryReceiveReward : Message<LotteryReceiveReward, Family::Lottery, 3> {};

/// LotteryReceiveRewardOk 83/4, sent by server.
struct LotteryReceiveRewardOk : Message<LotteryReceiveRewardOk, Family::Lottery, 4> {
    int32_t rewardIndex = 0;
    int32_t drawCount = 0;
    int32_t hearts = 0;
    std::string message;
    void fields(auto& io) { io(rewardIndex, drawCount, hearts, message); }
};

/// LotterySendNotice 83/5, sent by client.
struct LotterySendNotice : Message<LotterySendNotice, Family::Lottery, 5> {
    std::string notice;
    void fields(auto& io) { io(notice); }
};
