// The growth fund's rules: reached payouts, the fund's state and what the claim button does.
#include "protocol/growup/GrowthFund.h"

#include <gtest/gtest.h>

namespace {

namespace fund = pq::growth_fund;

// Each row gives tier, level and payouts already claimed, then the diamonds due, the new claimed
// count and the state before claiming. In tier 0, level 5 reaches one payout of 20 and level 12 a
// second of 30, hence 50 from a count of 0 and nothing from 2.
TEST(GrowthFund, AClaimPaysEveryReachedPayoutOnceAndTheStateFollows) {
    struct Case {
        int tier;
        int32_t level, claimed;
        int32_t diamonds, claimedAfter;
        fund::State state;
    };
    // The odd rows cover bad input: a count of 9 is cut to the five payouts, -3 acts as 0, and
    // tier 7 counts as not bought.
    const Case cases[] = {
        {0, 4, 0, 0, 0, fund::Waiting},       {0, 5, 0, 20, 1, fund::Claimable},
        {0, 12, 0, 50, 2, fund::Claimable},   {0, 12, 2, 0, 2, fund::Waiting},
        {2, 30, 0, 1200, 5, fund::Claimable}, {2, 30, 5, 0, 5, fund::AllClaimed},
        {1, 30, 9, 0, 5, fund::AllClaimed},   {7, 30, 0, 0, 0, fund::NotBought},
        {0, 12, -3, 50, 2, fund::Claimable},
    };
    for (const Case& c : cases) {
        const fund::Claim claim = fund::claimNow(c.tier, c.level, c.claimed);
        EXPECT_EQ(claim.diamonds, c.diamonds) << c.tier << " at " << c.level;
        EXPECT_EQ(claim.claimed, c.claimedAfter) << c.tier << " at " << c.level;
        EXPECT_EQ(fund::stateOf(c.tier, c.level, c.claimed), c.state)
            << c.tier << " at " << c.level;
    }
    EXPECT_EQ(fund::totalReturn(0), 200);
    EXPECT_EQ(fund::price(2), 600);
    EXPECT_EQ(fund::price(3), 0);
}

TEST(GrowthFund, TheClaimButtonAnswersEachState) {
    using A = fund::ClaimAction;
    // Arguments are fund status, player level and buying limit. The limit itself still allows
    // buying: 25 is too late, 20 is not.
    EXPECT_EQ(fund::claimAction(0, 25, 20), A::TooLate);
    EXPECT_EQ(fund::claimAction(0, 20, 20), A::NotBought);
    EXPECT_EQ(fund::claimAction(1, 9, 20), A::NotYet);
    EXPECT_EQ(fund::claimAction(2, 9, 20), A::Ask);
    EXPECT_EQ(fund::claimAction(3, 9, 20), A::AllClaimed);
    EXPECT_EQ(fund::claimAction(4, 9, 20), A::Nothing);
    EXPECT_EQ(fund::claimAction(-1, 9, 20), A::Nothing);
}

TEST(GrowthFund, ATierColumnShortOfValuesReadsZero) {
    // The first value is the price and the second the return; further ones are ignored.
    EXPECT_EQ(fund::tierFigures({}).price, 0);
    EXPECT_EQ(fund::tierFigures({}).back, 0);
    EXPECT_EQ(fund::tierFigures({100}).price, 100);
    EXPECT_EQ(fund::tierFigures({100}).back, 0);
    EXPECT_EQ(fund::tierFigures({100, 200, 7}).back, 200);
}

} // namespace
