// The invite screens' rules: where the reward icons stand, how many have a place, and which
// typed codes are the player's own.
#include "social/invite/InviteRules.h"

#include <gtest/gtest.h>

using namespace pq::invite;

namespace {

// Keeps only the x of each place, in order, so that a whole row can be compared with one list; y
// is dropped here and checked on its own.
std::vector<float> xs(const std::vector<eng::Vec2>& places) {
    std::vector<float> out;
    for (const eng::Vec2& p : places)
        out.push_back(p.x);
    return out;
}

TEST(InviteRules, TheScreenCentresUpToFourRewards) {
    EXPECT_EQ(xs(screenRewardPlaces(1)), (std::vector<float>{0}));
    EXPECT_EQ(xs(screenRewardPlaces(2)), (std::vector<float>{-75, 75}));
    // Places stand 150 apart and balance around 0: four of them span 450, so the first is at -225
    // and the last at 225.
    EXPECT_EQ(xs(screenRewardPlaces(4)), (std::vector<float>{-225, -75, 75, 225}));
    EXPECT_EQ(screenRewardPlaces(7).size(), 4u) << "only what has a place is shown";
    EXPECT_TRUE(screenRewardPlaces(0).empty());
    for (const eng::Vec2& p : screenRewardPlaces(3))
        EXPECT_EQ(p.y, -110);
}

TEST(InviteRules, ThePopupSplitsSixToTenRewardsIntoTwoRows) {
    // The upper row takes the rounded-down half, so 7 gives 3 and 4. Twelve is cut to ten places,
    // 5 and 5. A lower of 0 marks a single row.
    const struct {
        size_t count, upper, lower;
    } cases[] = {{5, 5, 0}, {6, 3, 3}, {7, 3, 4}, {8, 4, 4}, {9, 4, 5}, {10, 5, 5}, {12, 5, 5}};
    for (const auto& c : cases) {
        const std::vector<eng::Vec2> places = popupRewardPlaces(c.count);
        // Counts the places at exactly this height, so one check covers both a row's y and its
        // length.
        const auto on = [&](float y) {
            return static_cast<size_t>(
                std::count_if(places.begin(), places.end(), [y](eng::Vec2 p) { return p.y == y; }));
        };
        if (c.lower == 0) {
            EXPECT_EQ(on(-20), c.upper) << c.count;
            continue;
        }
        EXPECT_EQ(on(60), c.upper) << c.count;
        EXPECT_EQ(on(-90), c.lower) << c.count;
    }
    EXPECT_EQ(xs(popupRewardPlaces(2)), (std::vector<float>{-75, 75}));
}

TEST(InviteRules, TheOwnCodeIsRecognisedInSmallLettersOnly) {
    EXPECT_TRUE(isOwnCode("pq10003", "PQ10003"));
    EXPECT_TRUE(isOwnCode("Pq10003", "PQ10003"));
    EXPECT_FALSE(isOwnCode("pq10003 ", "PQ10003")) << "not trimmed";
    EXPECT_FALSE(isOwnCode("PQ10001", "PQ10003"));
    EXPECT_FALSE(isOwnCode("", "PQ10003"));
}

} // namespace
