// The gem, recast and transfer rules that the hall screens and the local server share.
#include "protocol/strengthen/GemHoles.h"
#include "protocol/strengthen/PropertyTransfer.h"
#include "protocol/strengthen/RecastRules.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(GemHoles, InlayPriceSumsTheGradesOfTheGemsPutIn) {
    const std::vector<int32_t> twoAndThree = {2, 3};
    EXPECT_EQ(pq::gem_holes::inlayPrice(twoAndThree, 100), 500);
    EXPECT_EQ(pq::gem_holes::inlayPrice({}, 100), 0);
    const std::vector<int32_t> large = {5, 5, 5};
    EXPECT_EQ(pq::gem_holes::inlayPrice(large, 2'000'000'000), 30'000'000'000)
        << "the product does not wrap";
    EXPECT_EQ(pq::gem_holes::removalFee(3), 300);
}

TEST(GemHoles, EachGemKindFitsOneHole) {
    using namespace pq::gem_holes;
    EXPECT_EQ(holeForGemKind(11), kAttackHole);
    EXPECT_EQ(holeForGemKind(12), kDefendHole);
    EXPECT_EQ(holeForGemKind(13), kSpecialHole);
    EXPECT_EQ(holeForGemKind(6), 0);
    EXPECT_EQ(gemKindForHole(kSpecialHole), 13);
    EXPECT_EQ(gemKindForHole(4), 0);
    EXPECT_TRUE(isGem(11, 4));
    EXPECT_FALSE(isGem(13, 4)) << "special gems have three subkinds";
    EXPECT_FALSE(isGem(6, 5));
}

TEST(RecastRules, LevelLocksAndColours) {
    using namespace pq::recast;
    EXPECT_FALSE(levelAllows(5));
    EXPECT_TRUE(levelAllows(6));
    EXPECT_TRUE(lockable(1, 1));
    EXPECT_FALSE(lockable(3, 0));
    EXPECT_EQ(colourOfGrade(2), Colour::White);
    EXPECT_EQ(colourOfGrade(3), Colour::Green);
    EXPECT_EQ(colourOfGrade(4), Colour::Green);
    EXPECT_EQ(colourOfGrade(5), Colour::Purple);
}

TEST(RecastRules, TheRequestNamesTheLockThatGuardsTheAttribute) {
    using namespace pq::recast;
    struct Case {
        bool lasting;
        int32_t placed;
        int32_t inRequest;
        bool locksFirst;
    };
    const Case cases[] = {
        {true, 381, 381, false},  // a weapon that keeps its lasting lock
        {true, 0, 381, false},    // shown again with its lasting lock, nothing placed
        {false, 381, 381, true},  // a lasting lock placed now is asked for first
        {false, 531, 531, false}, // a single-use lock goes with the recast itself
        {false, 0, 0, false},     // no lock
        {false, 77, 0, false},    // anything else is no lock
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lockInRequest(c.lasting, c.placed), c.inRequest) << c.placed;
        EXPECT_EQ(locksFirst(c.lasting, c.placed), c.locksFirst) << c.placed;
    }
    EXPECT_EQ(keptAttribute(1, 70, 80), 70);
    EXPECT_EQ(keptAttribute(2, 70, 80), 80);
    EXPECT_EQ(keptAttribute(0, 70, 80), 0);
}

TEST(PropertyTransfer, PairsAndCosts) {
    using namespace pq::property_transfer;
    struct Case {
        int32_t sourceKind;
        int32_t sourceLevel;
        int32_t targetKind;
        int32_t targetLevel;
        int64_t cost;
    };
    const Case cases[] = {
        {0, 3, 0, 3, 0},     // the target must be lower
        {0, 5, 1, 0, 300},   // weapons of both kinds
        {3, 5, 4, 0, 0},     // a face piece to a head piece
        {4, 10, 4, 2, 400},  // armour pays a third of a weapon
        {0, 10, 0, 9, 1200}, //
        {2, 4, 2, 1, 64},    // kind 2 of any subkinds
        {0, 0, 0, -1, 0},    // nothing to transfer
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cost(c.sourceKind, c.sourceLevel, c.targetKind, c.targetLevel), c.cost)
            << c.sourceKind << ":" << c.sourceLevel << " -> " << c.targetKind << ":"
            << c.targetLevel;
        EXPECT_EQ(eligible(c.sourceKind, c.sourceLevel, c.targetKind, c.targetLevel), c.cost > 0);
    }
}

} // namespace
