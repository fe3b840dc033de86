/*
 * Checks the arithmetic of one star upgrade against a small three-row table: the success rate
 * shown, the values after the step, and the level still missing. Both next and missingLevel read
 * the table by row, with the item's current star as the index of the row for its next step.
 */
#include "protocol/star/StarStep.h"

#include <gtest/gtest.h>

namespace {

using namespace pq::star_step;

// The bonus columns are running totals, not increments, so a step is worth its row minus the row
// before. Rates are in hundredths of a percent, bonuses in whole percent.
StarGetStarsInfoOk table() {
    StarGetStarsInfoOk t;
    t.column1 = {0, 0, 0};
    t.successRates = {3050, 2000, 1000};
    t.costs = {1000, 2000, 4000};
    t.hpRates = {10, 25, 45};
    t.defenceRates = {5, 15, 30};
    t.attackRates = {10, 30, 60};
    t.requiredLevels = {20, 30, 40};
    return t;
}

TEST(StarStep, TheRateIsCutToAWholePercentBeforeTheLuckyFactor) {
    // 3000 becomes 30 %, and a bonus of 2000 gives the factor 1 + 2000 / 10000 = 1.2, hence 36.
    EXPECT_EQ(shownRate(3000, luckyFactor(true, 2000)), 36);
    EXPECT_EQ(shownRate(3050, luckyFactor(true, 2000)), 36) << "30.5 % is cut to 30 first";
    EXPECT_EQ(shownRate(3050, luckyFactor(true, 0)), 30);
    EXPECT_EQ(shownRate(3050, luckyFactor(false, 9000)), 30);
    EXPECT_FLOAT_EQ(luckyFactor(true, 1500), 1.15F);
}

TEST(StarStep, EachStepAddsWhatItsRowHoldsBeyondTheLast) {
    const StarGetStarsInfoOk t = table();
    // A weapon at star 1: +20 % of its base attack (30 - 10).
    const auto weapon = next(t, Item{0, 0, 1, 1100, 1000, 0, 0, 0, 0}, 1.0F);
    ASSERT_TRUE(weapon);
    // 1100 + 1000 x 20 % = 1300: the bonus is taken from the base value and added to the current
    // one.
    EXPECT_EQ(weapon->attack, 1300);
    EXPECT_EQ(weapon->cost, 2000);
    EXPECT_EQ(weapon->shownRate, 20);
    // A ring at star 0 takes row 0 whole; 333 x 5 % = 16.65, truncated after the sum.
    const auto ring = next(t, Item{2, 4, 0, 0, 0, 400, 333, 900, 900}, 1.0F);
    ASSERT_TRUE(ring);
    EXPECT_EQ(ring->defence, 416);
    EXPECT_EQ(ring->hp, 990);
    EXPECT_EQ(ring->attack, 0);
    // The top grade and a table too short for the step take no step.
    EXPECT_FALSE(next(t, Item{0, 0, 3, 1, 1, 0, 0, 0, 0}, 1.0F));
    StarGetStarsInfoOk shortTable = t;
    // One short column is enough to refuse the step: star 1 needs row 1, and only row 0 is left
    // here.
    shortTable.requiredLevels.resize(1);
    EXPECT_FALSE(next(shortTable, Item{0, 0, 1, 1, 1, 0, 0, 0, 0}, 1.0F));
    EXPECT_FALSE(next(StarGetStarsInfoOk{}, Item{}, 1.0F)) << "no table yet";
}

// The answer is the first unmet level from row 0 up to the item's star: star 2 at level 10 reports
// 20, not 40. One rebirth lifts the gates even at level 1.
TEST(StarStep, LevelGatesByStep) {
    const StarGetStarsInfoOk t = table();
    struct Case {
        int32_t from;
        int32_t level;
        int32_t rebirths;
        std::optional<int32_t> missing;
    };
    const Case cases[] = {
        {0, 19, 0, 20},           {0, 20, 0, std::nullopt}, {1, 29, 0, 30},
        {1, 35, 0, std::nullopt}, // star 1 needs rows 0 and 1 only
        {2, 35, 0, 40},           {2, 10, 0, 20},           {2, 1, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(missingLevel(t, c.from, c.level, c.rebirths), c.missing)
            << "star " << c.from << " at level " << c.level;
    }
}

} // namespace
