#pragma once
/// Family 83: the lottery wheel. Its reward list, one draw, and the notice the client sends back
/// after a draw.
#include "protocol/Message.h"

#include <optional>

/// Asks for the wheel's reward list.
struct LotteryGetRewardList : Message<LotteryGetRewardList, Family::Lottery, 1> {};

namespace pq {

/// One field of the wheel.
struct LotteryReward {
    std::string name;
    std::string icon;
    int32_t count = 0;
};

} // namespace pq

/// The wheel: one field per row of parallel columns, the draws left, the player's hearts and the
/// accumulated value.
struct LotterySendRewardList : Message<LotterySendRewardList, Family::Lottery, 2> {
    std::vector<std::string> names;
    std::vector<std::string> icons;
    std::vector<int32_t> counts;
    int32_t drawCount = 0;
    int32_t hearts = 0;
    int32_t accumulated = 0;
    void fields(auto& io) { io(names, icons, counts, drawCount, hearts, accumulated); }

    /// The number of fields: the length of `names`.
    size_t rewardCount() const { return names.size(); }
    /// The field of a draw reply's 1-based `rewardIndex`; none for an index outside the list.
    std::optional<pq::LotteryReward> reward(int32_t rewardIndex) const;
};

/// Draws once; the daily-reward screen sends it too.
struct LotteryReceiveReward : Message<LotteryReceiveReward, Family::Lottery, 3> {};

/// A draw: the 1-based row won, the draws left (0 keeps the shown count), the player's new heart
/// count and a message that the client sends back as `LotterySendNotice` when it is not empty.
struct LotteryReceiveRewardOk : Message<LotteryReceiveRewardOk, Family::Lottery, 4> {
    int32_t rewardIndex = 0;
    int32_t drawCount = 0;
    int32_t hearts = 0;
    std::string message;
    void fields(auto& io) { io(rewardIndex, drawCount, hearts, message); }
};

/// Sends a draw reply's message back unchanged once the wheel has stopped.
struct LotterySendNotice : Message<LotterySendNotice, Family::Lottery, 5> {
    std::string notice;
    void fields(auto& io) { io(notice); }
};

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::Lottery> {
    using type = pq::MessageList<LotteryGetRewardList, LotterySendRewardList, LotteryReceiveReward,
                                 LotteryReceiveRewardOk, LotterySendNotice>;
};
