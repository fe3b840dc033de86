// The pets' arithmetic, as the screens show it and the local server checks it.
#include "protocol/pet/PetRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace pr = pq::pet_rules;

// barPercent turns a value into its share of start..end, and shownPercent then adjusts the share
// for drawing. The rows run both together; the two checks at the end run barPercent alone.
TEST(PetRules, BarPercentAndItsClamps) {
    struct Case {
        int64_t value, start, end;
        bool floorAtStart;
        double lowest, shown;
    };
    // For 110 in 60..160 the share is (110 - 60) / (160 - 60) = 50 %, which lies above the lowest
    // mark and below 85, so it is drawn unchanged.
    const Case cases[] = {
        {3, 0, 100, false, pr::kBarLowest, 5},          // below 5 drawn at 5
        {90, 0, 100, false, pr::kBarLowest, 85},        // 85..95 drawn at 85
        {95, 0, 100, false, pr::kBarLowest, 85},        // 95 inclusive
        {96, 0, 100, false, pr::kBarLowest, 96},        // above 95 as it is
        {150, 0, 100, false, pr::kBarLowest, 150},      // beyond 100 as it is
        {7, 0, 100, false, pr::kTrainingBarLowest, 8},  // the training panel's floor
        {50, 100, 100, false, pr::kBarLowest, 5},       // zero divisor: 0 %, drawn at 5
        {50, 0, 0, false, pr::kBarLowest, 5},           // a cap of 0
        {40, 60, 160, true, pr::kTrainingBarLowest, 8}, // below the level start counts as 0
        {110, 60, 160, false, pr::kBarLowest, 50},      // experience within a level
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(
            pr::shownPercent(pr::barPercent(c.value, c.start, c.end, c.floorAtStart), c.lowest),
            c.shown)
            << c.value << " of " << c.start << ".." << c.end;
    // barPercent does not clamp at 0 itself. A caller that skips shownPercent must expect a
    // negative share.
    EXPECT_DOUBLE_EQ(pr::barPercent(-20, 0, 100, false), -20);
    // A negative range gives 0 just like an empty one, where plain division would give -20.
    EXPECT_DOUBLE_EQ(pr::barPercent(1, 0, -5, false), 0);
}

TEST(PetRules, LevelSignsShowTwoDigitsAtMost) {
    EXPECT_TRUE(pr::levelHasDigits(0));
    EXPECT_TRUE(pr::levelHasDigits(99));
    EXPECT_FALSE(pr::levelHasDigits(100));
    EXPECT_FALSE(pr::levelHasDigits(-1));
}

// The price follows whole minutes left, rounded down from seconds, and the result is rounded up.
// The rows fit full x minutes / 240, times 0.999 for each minute below 240: for 7200 s and 100
// that is 120 minutes, 50 x 0.887 = 44.3, so 45.
TEST(PetRules, FinishNowPrice) {
    struct Case {
        int64_t seconds, full;
        int32_t price;
    };
    const Case cases[] = {
        {14399, 240, 239}, // 239 minutes: ceil(239 x 0.999)
        {59, 100, 0},      // less than a minute left
        {7200, 100, 45},   // ceil(50 x 0.999^120)
        {0, 100, 0},
        {-30, 100, 0},
        {600, 0, 0},
        {600, -5, 0},
        // Large server values: 64-bit products and a clamped result, never a wrap.
        {int64_t(1) << 40, std::numeric_limits<int32_t>::max(),
         std::numeric_limits<int32_t>::max()},
        {3600000, 1000000, std::numeric_limits<int32_t>::max()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pr::finishNowPrice(c.seconds, c.full), c.price) << c.seconds << " s, " << c.full;
    // With 241 minutes left the price exceeds the full price.
    EXPECT_GT(pr::finishNowPrice(241 * 60, 240), 240);
}

// The table fixes the order in which a call is decided as well as each outcome: owned first, then
// a full bag, then the level, then payment. Swapping two of these checks changes the answer for a
// case that meets both conditions.
TEST(PetRules, CallDecisions) {
    using S = pr::CallStep;
    // The base case passes every check and pays in gold. Each row bends only what it tests.
    pr::CallCase base;
    base.count = 2;
    base.capacity = 6;
    base.level = 10;
    base.requiredLevel = 5;
    base.price = 1000;
    base.gold = 5000;
    base.diamonds = 50;
    // With gold short, the whole price is converted and rounded up: 1000 / 90 = 11.1, so 12
    // diamonds. Converting just the missing 990 would give exactly 11.
    base.rate = 90;
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas capture nothing.
        void (*change)(pr::CallCase&);
        S step;
        int32_t diamonds;
    };
    const Case cases[] = {
        {"gold enough", [](pr::CallCase&) {}, S::PayGold, 0},
        {"owned even when full",
         [](pr::CallCase& c) {
             c.owned = true;
             // The bag is full here too, so the answer shows that ownership is asked first.
             c.count = 6;
         },
         S::AlreadyOwned, 0},
        {"full before the level",
         [](pr::CallCase& c) {
             c.count = 6;
             c.level = 1;
         },
         S::BagFull, 0},
        {"level below", [](pr::CallCase& c) { c.level = 4; }, S::LevelTooLow, 0},
        {"level equal", [](pr::CallCase& c) { c.level = 5; }, S::PayGold, 0},
        {"gold short, rate 90", [](pr::CallCase& c) { c.gold = 10; }, S::OfferDiamonds, 12},
        {"gold short, rate 100",
         [](pr::CallCase& c) {
             c.gold = 10;
             c.rate = 100;
         },
         S::OfferDiamonds, 10},
        {"gold short, diamonds short",
         [](pr::CallCase& c) {
             c.gold = 10;
             // One below the 12 needed, so no offer is made.
             c.diamonds = 11;
         },
         S::NotEnoughDiamonds, 0},
        {"gold short, no rate",
         [](pr::CallCase& c) {
             c.gold = 10;
             // A rate of 0 offers no conversion, and it must be caught before the price is divided
             // by it.
             c.rate = 0;
         },
         S::NotEnoughDiamonds, 0},
        {"diamond pet",
         [](pr::CallCase& c) {
             c.currency = 1;
             // Exactly the 50 diamonds held, which is enough; 51 in the next row is not.
             c.price = 50;
         },
         S::PayDiamonds, 50},
        {"diamond pet short",
         [](pr::CallCase& c) {
             c.currency = 1;
             c.price = 51;
         },
         S::NotEnoughDiamonds, 0},
        {"unknown currency", [](pr::CallCase& c) { c.currency = 7; }, S::Nothing, 0},
    };
    for (const Case& c : cases) {
        // A fresh copy for each row keeps one row's change from leaking into the next.
        pr::CallCase one = base;
        c.change(one);
        const pr::CallDecision d = pr::decideCall(one);
        EXPECT_EQ(d.step, c.step) << c.what;
        // The amount is 0 for each step that does not pay or offer diamonds, gold payment
        // included.
        EXPECT_EQ(d.diamonds, c.diamonds) << c.what;
    }
}

TEST(PetRules, InheritancePreview) {
    // The result does not fall below the second level: 10 against 20 stays 20. At 25 against 20
    // nothing is gained yet, while 27 gives 21.
    EXPECT_EQ(pr::inheritedLevel(27, 20), 21);
    EXPECT_EQ(pr::inheritedLevel(10, 20), 20);
    EXPECT_EQ(pr::inheritedLevel(25, 20), 20);
    struct Case {
        int64_t level, growth, base, culture, current, giverCulture;
        int32_t gain, value;
    };
    // First row: base 100, plus growth 2 for each of the 20 levels above the first, plus culture
    // 24 makes 164, which is 24 more than the current 140. The giver's culture of 30 counts as 24
    // here. In the third row the sum is 100, below the current 140, so the current value stands.
    const Case cases[] = {
        {21, 25000, 100, 10, 140, 30, 24, 164}, // growth floored to 2, culture max(24, 10)
        {21, 25000, 100, 30, 140, 30, 30, 170}, // the receiver's culture is kept when larger
        {1, 0, 100, 0, 140, 0, 0, 140},         // a negative gain shows + 0
        {1, 0, 100, 0, 100, 0, 0, 100},         // a zero gain too
        // Server values beyond the int range clamp instead of wrapping.
        {100, int64_t(1) << 40, 0, 0, 0, 0, std::numeric_limits<int32_t>::max(),
         std::numeric_limits<int32_t>::max()},
    };
    for (const Case& c : cases) {
        const pr::InheritedValue v =
            pr::inheritedValue(c.level, c.growth, c.base, c.culture, c.current, c.giverCulture);
        EXPECT_EQ(v.gain, c.gain);
        EXPECT_EQ(v.value, c.value);
    }
    // The same number on both sides refuses the inheritance, and so does the flag of either side.
    EXPECT_TRUE(pr::inheritanceAllowed(1, false, 2, false));
    EXPECT_FALSE(pr::inheritanceAllowed(1, true, 2, false));
    EXPECT_FALSE(pr::inheritanceAllowed(1, false, 2, true));
    EXPECT_FALSE(pr::inheritanceAllowed(3, false, 3, false));
}
