// The ranked season's rules: the rows of a season reply with columns of unequal length, the
// tier badges and names, the rate text, where the days sit, the start button's countdown and
// the rules popup's tier table.
#include "rooms/QualifyingRules.h"
#include "protocol/qualifying/QualifyingMessages.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace pq::rooms;

TEST(QualifyingRules, RowsAndRewardsAreTheShortestColumns) {
    QualifyingEnterRoomOk reply;
    reply.playerIds = {1, 2, 3, 4};
    reply.ranks = {1, 2, 3, 4};
    // One name fewer than the other columns hold, so three rows can be drawn; the fourth player
    // has no name to show.
    reply.names = {"a", "b", "c"};
    reply.points = {9, 8, 7, 6};
    reply.tiers = {3, 2, 1, 0};
    reply.winRates = {1, 2, 3, 4};
    EXPECT_EQ(rankingRows(reply), 3u);
    reply.winRates.clear();
    EXPECT_EQ(rankingRows(reply), 0u) << "a missing column draws no row";

    EXPECT_EQ(rankingRows(QualifyingEnterRoomOk()), 0u) << "an empty season";
    EXPECT_EQ(rewardRows(reply), 0u);
    reply.rewardIcons = {"a.png", "b.png", "c.png"};
    reply.rewardNames = {"A", "B", "C"};
    reply.rewardCounts = {1, 2, 3};
    // All three reward columns hold three entries, so the limit of two decides. With one count
    // left below, the shortest column decides instead.
    EXPECT_EQ(rewardRows(reply), 2u) << "two are shown";
    reply.rewardCounts = {1};
    EXPECT_EQ(rewardRows(reply), 1u);
}

TEST(QualifyingRules, TiersRatesAndTheDays) {
    // Badges exist for tiers 1 to 14. The values just outside, 0 and 15, and a negative tier give
    // an empty path.
    const std::pair<int32_t, std::string> badges[] = {
        {0, ""},
        {-3, ""},
        {1, "gameResources/ui/qualifying/qualifying_1.png"},
        {14, "gameResources/ui/qualifying/qualifying_14.png"},
        {15, ""},
    };
    for (const auto& [tier, badge] : badges)
        EXPECT_EQ(tierBadge(tier), badge) << tier;
    EXPECT_EQ(tierNameKey(8), "E_RANK8");
    // Rates come in hundredths of a percent: 1234 is 12.34%. The small values check the two padded
    // decimals, 5 as 0.05%, and the sign when the whole part is 0, -50 as -0.50%.
    const std::pair<int32_t, std::string> rates[] = {
        {1234, "12.34%"}, {0, "0.00%"}, {10000, "100.00%"}, {5, "0.05%"}, {-50, "-0.50%"}};
    for (const auto& [rate, text] : rates)
        EXPECT_EQ(rateText(rate), text) << rate;
    // A second digit moves the label 35 to the left, from 765 to 730.
    EXPECT_EQ(daysLabelX(9), 765);
    EXPECT_EQ(daysLabelX(10), 730);
}

TEST(QualifyingRules, TheStartCountdownShowsThirtyToNoughtThenOpensTheButton) {
    StartCountdown countdown;
    EXPECT_FALSE(countdown.tick()) << "no tick before a press";
    countdown.start();
    EXPECT_EQ(countdown.value(), 30);
    std::vector<int> shown;
    int ticks = 0;
    while (countdown.running()) {
        ++ticks;
        // A tick answers true just when the wait ends. From 30, thirty ticks show 29 down to 0,
        // and the thirty-first ends the run without showing a number.
        if (!countdown.tick()) shown.push_back(countdown.value());
    }
    EXPECT_EQ(ticks, 31) << "the button returns 31 s after the press";
    ASSERT_EQ(shown.size(), 30u);
    EXPECT_EQ(shown.front(), 29);
    EXPECT_EQ(shown.back(), 0);
    // A refused match ends the wait at once; a later tick does nothing.
    countdown.start();
    countdown.tick();
    countdown.stop();
    EXPECT_FALSE(countdown.running());
    EXPECT_FALSE(countdown.tick());
    // Stopping ends the run but leaves the number where the one tick had put it, 29; the tick
    // after the stop does not lower it.
    EXPECT_EQ(countdown.value(), 29);
}

TEST(QualifyingRules, TheTierTableHasSevenRowsInTwoColumns) {
    const std::vector<TierCell> cells = tierTable(-100);
    // Six head cells, then seven rows of six cells: 48 in all.
    EXPECT_EQ(cells.size(), 6u + 7u * 6u);
    // Returns a pointer into `cells`, or null when no cell matches, so the vector must not change
    // while the results are in use.
    auto cell = [&](TierCell::Kind kind, const std::string& content) {
        auto it = std::find_if(cells.begin(), cells.end(), [&](const TierCell& c) {
            return c.kind == kind && c.content == content;
        });
        return it == cells.end() ? nullptr : &*it;
    };
    const TierCell* eight = cell(TierCell::Name, "E_RANK8");
    const TierCell* one = cell(TierCell::Name, "E_RANK1");
    const TierCell* fourteen =
        cell(TierCell::Badge, "gameResources/ui/qualifying/qualifying_14.png");
    ASSERT_TRUE(eight && one && fourteen);
    EXPECT_EQ(eight->x, 560) << "tier 8 in the right column";
    // Worked out from the top at -100: tier 8 lies at -149, tier 1 in the same row at -146, and
    // the badge of tier 14, seven rows of 39 down, at -373.
    EXPECT_EQ(eight->y, -100 - 10 - 39) << "of the first row";
    EXPECT_EQ(one->y, -100 - 7 - 39);
    EXPECT_EQ(fourteen->x, 680);
    EXPECT_EQ(fourteen->y, -100 - 7 * 39) << "tier 14 in the last row";
    const TierCell* head = cell(TierCell::Head, "E_QUALIFING_ICON");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->y, -110);
}
