/*
 * Pins how a price turns into an offer in whole diamonds. rateIn reads the rate from JSON text,
 * wholePrice divides the price by it into a rounded figure to show and a rounded-up figure to
 * need, and affordable holds a balance against the second. A rate of zero or less gives no offer,
 * and affordable refuses that too.
 */
#include "protocol/system/DiamondOffer.h"

#include <gtest/gtest.h>

namespace {

using pq::diamond_offer::affordable;
using pq::diamond_offer::ceilingPrice;
using pq::diamond_offer::wholePrice;

TEST(DiamondOffer, TheBoxShowsHalfUpWhileThePlayerNeedsTheCeiling) {
    struct Case {
        int64_t price;
        int32_t rate;
        int32_t shown;
        int64_t needed;
    };
    const Case cases[] = {
        {5000, 1000, 5, 5},  {5200, 1000, 5, 6},  {500, 200, 3, 3},
        {1050, 100, 11, 11}, {1020, 100, 10, 11}, {0, 100, 0, 0},
    };
    for (const Case& c : cases) {
        const auto offer = wholePrice(c.price, c.rate);
        ASSERT_TRUE(offer) << c.price << " at " << c.rate;
        EXPECT_EQ(offer->shown, c.shown) << c.price << " at " << c.rate;
        EXPECT_EQ(offer->needed, c.needed) << c.price << " at " << c.rate;
    }
    EXPECT_TRUE(affordable(5, wholePrice(5000, 1000)));
    EXPECT_FALSE(affordable(4, wholePrice(5000, 1000)));
    // 5200 at 1000 is 5.2, so the box shows 5 while a balance of 5 still falls short of the 6
    // needed.
    EXPECT_FALSE(affordable(5, wholePrice(5200, 1000)));
    EXPECT_FALSE(affordable(2, wholePrice(500, 200)));
    EXPECT_TRUE(affordable(3, wholePrice(500, 200)));
}

TEST(DiamondOffer, AMissingRateOffersNothing) {
    EXPECT_FALSE(wholePrice(5000, 0));
    EXPECT_FALSE(wholePrice(5000, -3));
    // Without an offer even a huge balance is refused, so a missing rate can't pass for a price of
    // zero.
    EXPECT_FALSE(affordable(1'000'000, wholePrice(5000, 0)));
    EXPECT_FALSE(ceilingPrice(1000, 0));
    EXPECT_FALSE(wholePrice(int64_t{1} << 40, 1)) << "an offer past an int32 is refused";
}

TEST(DiamondOffer, ThePetsCeilingForm) {
    // 1000 / 3 is 333.33 and goes up to 334, while the exact 900 / 90 stays at 10.
    EXPECT_EQ(ceilingPrice(1000, 3), 334);
    EXPECT_EQ(ceilingPrice(1000, 90), 12);
    EXPECT_EQ(ceilingPrice(900, 90), 10);
    EXPECT_EQ(ceilingPrice(0, 90), 0);
}

TEST(DiamondOffer, TheRateIsReadFromThePriceTable) {
    using pq::diamond_offer::rateIn;
    // The rate sits under the key "26". The unusable tables below give 0, a rate at which
    // wholePrice makes no offer.
    EXPECT_EQ(rateIn(R"({"26": 100, "13": 500})"), 100);
    EXPECT_EQ(rateIn(R"({"13": 500})"), 0) << "a missing key";
    EXPECT_EQ(rateIn(R"({"26": "100"})"), 0) << "not an integer";
    EXPECT_EQ(rateIn(R"({"26": -5})"), 0);
    EXPECT_EQ(rateIn("not json"), 0);
    EXPECT_EQ(rateIn("[26]"), 0);
}

} // namespace
