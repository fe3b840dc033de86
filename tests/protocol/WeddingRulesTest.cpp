// The marriage arithmetic both ends count: the wedding numberings, the prices and their
// defaults, the gift's level gate and the checks of a typed amount and a typed receiver.
#include "protocol/wedding/WeddingRules.h"

#include <gtest/gtest.h>

namespace {

using namespace pq::wedding;

TEST(WeddingRules, LuxuryAndRomanticSwapBetweenTheServerAndTheScreen) {
    // Indexed by the server's style: 2 is shown as 3 and 3 as 2, while 0, 1 and 4 stay as they
    // are. Styles outside 0 to 4 become 0.
    const int32_t shown[] = {0, 1, 3, 2, 4};
    for (int32_t server = 0; server <= 4; ++server)
        EXPECT_EQ(clientWeddingStyle(server), shown[server]) << server;
    EXPECT_EQ(clientWeddingStyle(5), 0);
    EXPECT_EQ(clientWeddingStyle(-1), 0);
}

TEST(WeddingRules, MissingPricesShowTheirDefaults) {
    // Kinds count from 1 and the price list from 0. With the one-entry list the first kind takes
    // its 77, and a kind beyond the end falls back to its own default. A kind outside 1 to 4 costs
    // 0 instead of reading past the table.
    const std::vector<int32_t> none, one = {77};
    for (int32_t kind = kLuxurious; kind <= kOrdinary; ++kind)
        EXPECT_EQ(weddingPrice(none, kind), kDefaultWeddingPrices[kind - 1]);
    EXPECT_EQ(weddingPrice(one, kLuxurious), 77);
    EXPECT_EQ(weddingPrice(one, kLuxury), 1999);
    EXPECT_EQ(weddingPrice({1, 2, 3, 4}, kOrdinary), 4);
    EXPECT_EQ(weddingPrice(none, 0), 0);
    EXPECT_EQ(weddingPrice(none, 5), 0);
    EXPECT_EQ(removalPrice(none, false), 500);
    EXPECT_EQ(removalPrice(none, true), 886);
    EXPECT_EQ(removalPrice(one, false), 77);
    // The single entry prices the false case only. The true case needs a later entry and falls
    // back to 886.
    EXPECT_EQ(removalPrice(one, true), 886);
}

TEST(WeddingRules, ProposalStylesUseTheirItems) {
    // Warm is item 230 and romantic 229, against the order of the styles.
    EXPECT_EQ(proposalItem(1), 228);
    // Styles 2 and 3 cross over, so adding 227 to the style would give the wrong item for both.
    EXPECT_EQ(proposalItem(2), 230);
    EXPECT_EQ(proposalItem(3), 229);
    EXPECT_EQ(proposalItem(4), 231);
    EXPECT_EQ(proposalItem(0), 0);
    EXPECT_EQ(proposalItem(5), 0);
    EXPECT_TRUE(isProposalItem(228));
    EXPECT_TRUE(isProposalItem(231));
    EXPECT_FALSE(isProposalItem(227));
    // A style number is not an item id, so 4 is refused although style 4 exists.
    EXPECT_FALSE(isProposalItem(4));
}

TEST(WeddingRules, AGiftLevelAboveThirtyFiveBecomesTwenty) {
    // Levels 0 to 35 are kept, 0 included. Both 36 and -1 fall outside and turn into 20.
    const std::pair<int32_t, int32_t> cases[] = {{50, 20}, {36, 20}, {35, 35},
                                                 {15, 15}, {0, 0},   {-1, 20}};
    for (auto [server, used] : cases)
        EXPECT_EQ(giftMinimumLevel(server), used) << server;
}

TEST(WeddingRules, TypedGiftsAreCheckedAgainstDiamondsAndAllowance) {
    struct Case {
        const char* typed;
        int32_t diamonds, allowance;
        GiftFault fault;
    };
    // An allowance of -1 sets no limit, while 0 permits nothing. Otherwise the amount must fit
    // both numbers: 60 fits 100 diamonds but not an allowance of 50. As for wrapping, 4294967301
    // is 2^32 + 5 and would pass as 5 in 32 bits.
    const Case cases[] = {
        {"", 100, -1, GiftFault::NoInput},
        {"12a", 100, -1, GiftFault::NotANumber},
        {"-5", 100, -1, GiftFault::NotANumber},
        {" 5", 100, -1, GiftFault::NotANumber},
        // Digits beyond any amount are refused, never wrapped into a small one.
        {"4294967301", 100, -1, GiftFault::NotANumber},
        {"1234567890123456789012345678901234567890", 100, -1, GiftFault::NotANumber},
        {"0", 100, -1, GiftFault::Zero},
        {"000", 100, -1, GiftFault::Zero},
        {"100", 100, -1, GiftFault::None},
        {"101", 100, -1, GiftFault::NotEnough},
        {"60", 100, 50, GiftFault::NotEnough},
        {"50", 100, 50, GiftFault::None},
        {"1", 100, 0, GiftFault::NotEnough},
    };
    for (const Case& c : cases) {
        const GiftCheck check = checkGift(c.typed, c.diamonds, c.allowance);
        EXPECT_EQ(check.fault, c.fault) << c.typed << " " << c.allowance;
    }
    // Leading zeros are plain decimal digits, not an octal prefix, so the amount is 42.
    EXPECT_EQ(checkGift("042", 100, -1).amount, 42);
}

TEST(WeddingRules, ADigitsOnlyReceiverIsAnIdAndAnyOtherAName) {
    auto id = letterReceiver("10086");
    ASSERT_TRUE(id);
    EXPECT_EQ(id->kind, pq::PlayerAddress::Kind::Id);
    EXPECT_EQ(id->id, 10086);
    EXPECT_TRUE(id->name.empty());
    auto name = letterReceiver("Tove2");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->kind, pq::PlayerAddress::Kind::Name);
    EXPECT_EQ(name->name, "Tove2");
    EXPECT_FALSE(letterReceiver(""));
    // Digits too large for a 32-bit id give no receiver at all; they do not fall back to being a
    // name.
    EXPECT_FALSE(letterReceiver("99999999999"));
}

} // namespace
