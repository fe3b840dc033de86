// The buying rules as tables: which price options a reply holds, when the discount note shows,
// which request a shop kind sends, what a purchase reply means and which balance it changes.
#include "widgets/ShopRules.h"
#include "economy/shop/Scene_Shop.h"
#include "protocol/trate/TrateMessages.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace pq::shop;

namespace {
// A sound reply of two rows for the tests to spoil. Row 0 is priced in gold at 3000 for 7 days;
// row 1 is in diamonds at 40, reduced from 50, without a day limit. The columns of the currency
// not used hold 0.
TrateGetItemPriceOk twoOptions() {
    TrateGetItemPriceOk reply;
    reply.optionCount = 2;
    reply.itemIds = {1, 1};
    reply.optionIds = {101, 102};
    reply.days = {7, -1};
    reply.counts = {-1, -1};
    reply.priceTypes = {1, 0};
    reply.goldPrices = {3000, 0};
    reply.goldFullPrices = {3000, 0};
    reply.ticketPrices = {0, 40};
    reply.ticketFullPrices = {0, 50};
    return reply;
}
} // namespace

TEST(PriceOptions, ReadTheColumnsOfTheOptionsCurrency) {
    const auto options = priceOptions(twoOptions());
    ASSERT_EQ(options.size(), 2u);
    // The names cross here: optionId is filled from the itemIds column, and priceId from
    // optionIds.
    EXPECT_EQ(options[0].optionId, 1);
    EXPECT_EQ(options[0].priceId, 101);
    EXPECT_EQ(options[0].days, 7);
    EXPECT_TRUE(options[0].priced);
    EXPECT_EQ(options[0].price, 3000);
    EXPECT_EQ(options[1].kind, kDiamonds);
    // The currency picks the column: row 1 reads 40 from the ticket prices, where its gold price
    // would have been 0.
    EXPECT_EQ(options[1].price, 40);
    EXPECT_EQ(options[1].fullPrice, 50);
}

TEST(PriceOptions, HostileCountsAndShortColumnsGiveOnlyWholeRows) {
    struct Case {
        const char* name;
        // A captureless lambda converts to this plain function pointer, so a case can carry its
        // own damage to the reply.
        void (*spoil)(TrateGetItemPriceOk&);
        size_t rows;
    };
    // The rows are limited by the declared count and by the id and currency columns, whichever is
    // shortest. A count of 9 still gives two rows, and -3 gives none.
    const Case cases[] = {
        {"count above the columns", [](TrateGetItemPriceOk& r) { r.optionCount = 9; }, 2},
        {"negative count", [](TrateGetItemPriceOk& r) { r.optionCount = -3; }, 0},
        {"currency column short", [](TrateGetItemPriceOk& r) { r.priceTypes.pop_back(); }, 1},
        {"second id column short", [](TrateGetItemPriceOk& r) { r.optionIds.clear(); }, 0},
        // Limits and prices read as their defaults where they lack a row.
        {"limits short", [](TrateGetItemPriceOk& r) { r.days.clear(), r.counts.clear(); }, 2},
        {"prices short", [](TrateGetItemPriceOk& r) { r.ticketPrices.clear(); }, 2},
    };
    for (const Case& c : cases) {
        // Built afresh for each case, so the damage of one does not reach the next.
        TrateGetItemPriceOk reply = twoOptions();
        c.spoil(reply);
        EXPECT_EQ(priceOptions(reply).size(), c.rows) << c.name;
    }
    TrateGetItemPriceOk reply = twoOptions();
    reply.days.clear();
    reply.ticketFullPrices.clear();
    const auto options = priceOptions(reply);
    EXPECT_EQ(options[1].days, -1);
    // With no full price sent, the price of 40 stands in for it; a default of 0 would differ from
    // the price.
    EXPECT_EQ(options[1].fullPrice, 40) << "a missing full price is no discount";
}

TEST(PriceOptions, FreeAndUnknownCurrenciesHaveNoPrice) {
    TrateGetItemPriceOk reply = twoOptions();
    // 0xFF is read as free. Currency 2 is kept as it came but gets no price, so a caller has to
    // look at priced before using the number.
    reply.priceTypes = {0xFF, 2};
    const auto options = priceOptions(reply);
    EXPECT_EQ(options[0].kind, kFree);
    EXPECT_FALSE(options[0].priced);
    EXPECT_EQ(options[1].kind, 2);
    EXPECT_FALSE(options[1].priced);
}

TEST(DiscountNote, NeedsAReducedLastOptionAndAVipLevel) {
    // The last two values are the price and the full price: equal in full, 40 of 50 in reduced.
    const PriceOption full{1, 101, -1, -1, kGold, true, 300, 300};
    const PriceOption reduced{1, 102, -1, -1, kDiamonds, true, 40, 50};
    struct Case {
        std::vector<PriceOption> options;
        int vip, shopKind;
        const char* key;
    };
    // Three things must hold together: the last option is reduced, the VIP level is above 0, and
    // the list is not empty. The kind of shop then only chooses between the two texts.
    const Case cases[] = {
        {{}, 3, kOrdinaryShop, nullptr}, // an empty list has no last option
        {{reduced}, 0, kPromotionShop, nullptr},
        {{reduced, full}, 2, kOrdinaryShop, nullptr}, // only the last option counts
        {{full, reduced}, 2, kOrdinaryShop, "E_SHOP_VIP_DISCOUNT"},
        {{reduced}, 1, kPromotionShop, "E_EXCHANGE_MSG_PROMOT_BUY_TIPS"},
    };
    for (const Case& c : cases) {
        // A null key means that no note is shown, so it is checked apart from the text comparison.
        const char* key = discountNoteKey(c.options, c.vip, c.shopKind);
        if (!c.key)
            EXPECT_EQ(key, nullptr);
        else
            EXPECT_STREQ(key, c.key);
    }
}

TEST(PurchaseRules, RequestOutcomeShortfallAndBalance) {
    EXPECT_EQ(purchaseRequest(kExchangeShop, true), Request::Exchange);
    EXPECT_EQ(purchaseRequest(kSmsShop, true), Request::SmsSerial);
    EXPECT_EQ(purchaseRequest(kPromotionShop, true), Request::Promotion);
    // Kinds without a request of their own fall through to the ordinary one.
    for (int other : {0, 2, 6, 10})
        EXPECT_EQ(purchaseRequest(other, true), Request::Ordinary) << other;
    // With false as the second argument nothing is sent, even for an ordinary shop.
    EXPECT_EQ(purchaseRequest(kOrdinaryShop, false), Request::None);

    // Success is looked at first, so the negative code beside it does not matter. On failure 0 and
    // -1 both mean too little money, and -2 means sold out.
    EXPECT_EQ(buyOutcome(true, -5), Outcome::Bought);
    EXPECT_EQ(buyOutcome(false, 0), Outcome::ShortOfMoney);
    EXPECT_EQ(buyOutcome(false, -1), Outcome::ShortOfMoney);
    EXPECT_EQ(buyOutcome(false, -2), Outcome::SoldOut);

    EXPECT_EQ(shortfallFor(kDiamonds), Shortfall::Diamonds);
    EXPECT_EQ(shortfallFor(kGold), Shortfall::Gold);
    // Only gold and diamonds lead to an offer to get more; the other two kinds give Nothing.
    EXPECT_EQ(shortfallFor(kMedals), Shortfall::Nothing);
    EXPECT_EQ(shortfallFor(kFree), Shortfall::Nothing);

    struct Case {
        int32_t diamonds, gold, medals;
        Balance changed;
    };
    // A balance that is not 0 marks the change, and gold is looked at before diamonds: 300 with
    // 5000 means gold, 300 with 0 means diamonds. Medals are found with both at 0.
    for (const Case& c : {Case{300, 5000, 0, Balance::Gold}, Case{300, 0, 0, Balance::Diamonds},
                          Case{0, 0, 7, Balance::Medals}, Case{0, 0, 0, Balance::None}}) {
        TrateBuyItemsOk reply;
        reply.diamonds = c.diamonds;
        reply.gold = c.gold;
        reply.badges = c.medals;
        EXPECT_EQ(changedBalance(reply), c.changed) << c.diamonds << " " << c.gold;
    }
}

TEST(ItemCellRules, EquipmentKindsPromotionPicturesAndStones) {
    // Kinds 0 to 4 can be worn; the cases stand on both ends of that range and just outside them.
    for (auto [kind, worn] : {std::pair{-1, false}, {0, true}, {4, true}, {5, false}, {9, false}})
        EXPECT_EQ(isEquipmentKind(kind), worn) << kind;
    // Whole tens are counted and the rest dropped: 85 gives 8, and 5 gives 0.
    EXPECT_EQ(promotionPictureNumber(85), 8);
    EXPECT_EQ(promotionPictureNumber(5), 0);

    // Grade 0 takes no room: the second kind's glowing stone stands on top.
    const auto marks = stoneMarks(0, 4, 2);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].slot, 1);
    EXPECT_TRUE(marks[0].glows);
    EXPECT_STREQ(marks[0].picture, "gameResources/ui/property/property_stone8.png");
    EXPECT_EQ(marks[0].drop, 0);
    EXPECT_EQ(marks[1].slot, 2);
    EXPECT_FALSE(marks[1].glows);
    EXPECT_STREQ(marks[1].picture, "gameResources/ui/property/property_stone4.png");
    EXPECT_EQ(marks[1].drop, 20);
    // A negative grade shows the plain stone; above 5 shows nothing.
    EXPECT_EQ(stoneMarks(-1, 6, 5).size(), 2u);
    // Grade 6 adds no mark, so the second one here belongs to the third kind, whose grade is 5.
    EXPECT_STREQ(stoneMarks(-1, 6, 5)[1].picture, "gameResources/ui/property/property_stone6.png");
}

// previewHp takes the HP of the replaced part off the total and adds the new one. The return value
// says whether anything changed.
TEST(WornPreview, AnItemReplacesThePartItWouldTakeAndMovesTheTotal) {
    using pq::shop::WornParts;
    struct Case {
        const char* name;
        WornParts before;
        int kind, subkind, itemId, hp;
        bool changed;
        int total, left, right;
    };
    // The second value is the face's HP, the eighth the total and the ninth the id of the left
    // ring. For the face case this gives 1000 - 20 + 50 = 1030.
    const WornParts worn{10, 20, 30, 0, 0, 0, 5, 1000, 0};
    // Rings are kind 2, subkind 3. They fill the left slot first, then the right (1040 + 25 =
    // 1065), and after that replace the left (1065 - 40 + 10 = 1035). Ring 501 is recognised by
    // its id as the one already on the left, so its 40 is not added again.
    const Case cases[] = {
        {"a face replaces the face", worn, 3, 0, 229, 50, true, 1030, 0, 0},
        {"a weapon has no HP to preview", worn, 0, 0, 1, 99, false, 1000, 0, 0},
        {"a first ring fills the left slot", worn, 2, 3, 501, 40, true, 1040, 40, 0},
        {"with the left worn the right fills",
         {0, 0, 0, 0, 40, 0, 0, 1040, 501},
         2,
         3,
         502,
         25,
         true,
         1065,
         40,
         25},
        {"with both worn the left is replaced",
         {0, 0, 0, 0, 40, 25, 0, 1065, 501},
         2,
         3,
         503,
         10,
         true,
         1035,
         10,
         25},
        {"the worn ring itself changes nothing",
         {0, 0, 0, 0, 40, 25, 0, 1065, 501},
         2,
         3,
         501,
         40,
         false,
         1065,
         40,
         25},
    };
    for (const Case& c : cases) {
        // previewHp changes the parts it is given, so it works on a copy of the constant case.
        WornParts parts = c.before;
        EXPECT_EQ(pq::shop::previewHp(parts, c.kind, c.subkind, c.itemId, c.hp), c.changed)
            << c.name;
        // Checked for unchanged cases too: a false return must leave the total and both rings as
        // they were.
        EXPECT_EQ(parts.totalHp, c.total) << c.name;
        EXPECT_EQ(parts.leftRing, c.left) << c.name;
        EXPECT_EQ(parts.rightRing, c.right) << c.name;
    }
}
