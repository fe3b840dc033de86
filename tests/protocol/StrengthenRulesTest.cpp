// The strengthen arithmetic that the screen shows and the local server decides with, as tables
// of cases worked out by hand in single precision.
#include "protocol/strengthen/StrengthenRules.h"
#include "protocol/strengthen/StrengthenMessages.h"

#include <gtest/gtest.h>

#include <climits>

namespace rules = pq::strengthen;

namespace {

// Rates are in ten-thousandths. From a sum of 309 on, a twentieth of the distance to 10000 is
// added, and the result is cut to a whole number before the bonuses multiply it: 793 x 1.15 =
// 911.95 gives 911, where the uncut 793.55 would give 912. The vip and community bonuses are added
// to each other first, 1000 + 500 making 15 percent.
TEST(StrengthenRules, TheSuccessRateCountsTheBonusFromTheThresholdOnAndCapsAtCertain) {
    struct Case {
        int32_t sum;
        std::optional<int32_t> lucky;
        int32_t vip, community, rate;
    };
    const Case cases[] = {
        {300, {}, 0, 0, 300},                             // below 309: no bonus term
        {308, {}, 0, 0, 308},       {309, {}, 0, 0, 793}, // 309 + 9691 x 0.05 = 793.55
        {309, {}, 1000, 500, 911},                        // 793 x 1.15
        {309, 1000, 0, 0, 872},                           // 793 x 1.1 = 872.3
        {9000, {}, 2000, 0, 10000},                       // 9050 x 1.2 is more than certain
        {0, 1000, 1000, 1000, 0},                         // no stone, no chance
    };
    for (const Case& c : cases)
        EXPECT_EQ(rules::successRate(c.sum, c.lucky, c.vip, c.community), c.rate) << c.sum;
}

// The level is a zero-based row, so level 1 reads the second entry. An empty result means there is
// no such row, which is distinct from a rate of 0. The sum counts a repeated stone each time: 100
// + 100 + 500 = 700.
TEST(StrengthenRules, StonesReadTheirOwnColumnAtTheItemsLevel) {
    StrengthenGetRateListOk rates;
    rates.column4 = {100, 90};   // stone 9
    rates.column8 = {500, 450};  // stone 13
    rates.column13 = {200, 190}; // stone 375
    rates.column17 = {700, 650}; // stone 379
    rates.costs = {300, 500};
    EXPECT_EQ(rules::stoneRate(rates, 9, 1), 90);
    EXPECT_EQ(rules::stoneRate(rates, 13, 0), 500);
    EXPECT_EQ(rules::stoneRate(rates, 375, 0), 200);
    EXPECT_EQ(rules::stoneRate(rates, 379, 1), 650);
    EXPECT_EQ(rules::stoneRate(rates, 16, 0), 0) << "a holy stone adds no rate";
    EXPECT_EQ(rules::stoneRate(rates, 9, 2), std::nullopt) << "past the table";
    const int32_t three[] = {9, 9, 13};
    EXPECT_EQ(rules::stoneSum(rates, three, 0), 700);
    EXPECT_EQ(rules::stoneSum(rates, three, 5), std::nullopt);
    EXPECT_EQ(rules::price(rates, 1), 500);
    EXPECT_EQ(rules::price(rates, 12), std::nullopt);
}

// Kind 2 picks its column by sub kind, and a pair without a column gives an empty result instead
// of some default column.
TEST(StrengthenRules, EachKindGrowsByItsColumn) {
    struct Case {
        int32_t kind, subKind;
        std::optional<int> column;
    };
    const Case cases[] = {{0, 0, 2},           {1, 5, 2},  {4, 1, 8},
                          {3, 1, 9},           {2, 1, 10}, {2, 2, 11},
                          {2, 3, 17},          {2, 4, 18}, {2, 5, std::nullopt},
                          {6, 1, std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(rules::growthColumn(c.kind, c.subKind), c.column) << c.kind << "/" << c.subKind;
}

// Level 0 has no growth entry and is worth 0; level n reads entry n - 1, so level 4 is past these
// three. At level 2 the value is 40 x 2100 x 0.0001 = 8.4, cut to 8, and the change from level 1
// is 8 - 4 = 4.
TEST(StrengthenRules, ALevelsValueIsTheBaseTimesItsGrowthWithoutOverflow) {
    const std::vector<int32_t> growth = {1000, 2100, 3300};
    EXPECT_EQ(rules::levelValue(40, &growth, 0), 0);
    EXPECT_EQ(rules::levelValue(40, &growth, 1), 4);
    EXPECT_EQ(rules::levelValue(40, &growth, 3), 13); // 40 x 3300 x 0.0001 = 13.2
    EXPECT_EQ(rules::valueChange(40, &growth, 1, 2), 4);
    EXPECT_EQ(rules::valueChange(40, &growth, 2, 1), -4);
    EXPECT_EQ(rules::levelValue(40, &growth, 4), std::nullopt);
    // The product of a large base and growth passes 32 bits; the value itself still fits.
    const std::vector<int32_t> big = {30000};
    EXPECT_EQ(rules::levelValue(100000, &big, 1), 300000);
    // Here even the scaled value, about 4.6 x 10^14, is past 32 bits, so the result is empty
    // rather than wrapped.
    const std::vector<int32_t> huge = {INT32_MAX};
    EXPECT_EQ(rules::levelValue(INT32_MAX, &huge, 1), std::nullopt);
    EXPECT_EQ(rules::levelValue(40, nullptr, 1), std::nullopt);
}

// Level 5 is the lowest that can drop, and 12 is the end of the ladder: 11 may still be tried.
TEST(StrengthenRules, OnlyAFailureAboveLevelFourWithoutAHolyStoneCostsALevel) {
    EXPECT_EQ(rules::levelAfterFailure(5, false), 4);
    EXPECT_EQ(rules::levelAfterFailure(4, false), 4);
    EXPECT_EQ(rules::levelAfterFailure(11, true), 11);
    EXPECT_EQ(rules::levelAfterFailure(0, false), 0);
    EXPECT_TRUE(rules::canStrengthen(11));
    EXPECT_FALSE(rules::canStrengthen(12));
}

} // namespace
