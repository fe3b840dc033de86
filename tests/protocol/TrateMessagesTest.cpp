/*
 * Covers the shop lists, the promotion variant that extends them, and the buy and list requests.
 * Both list replies start with the same 31 fields, which one helper builds, and then differ in
 * their tails. Decoding a promotion list also rewrites one column for display, so its values are
 * not those on the wire. The remaining cases check copying between lists, the rate computed from
 * two columns, and the bytes of requests whose class serves more than one message id.
 */
#include "protocol/trate/TrateMessages.h"
#include "MessageTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using pqtest::Bytes;
using pqtest::decode;
using pqtest::sent;
using pqtest::Wire;

/// Fields 1 to 31 of a shop list with `count` and one row whose int entries count up from 2.
Wire sharedShopFields(int32_t count) {
    Wire w;
    w.i32(count).ints({2}).strs({"c3"}).strs({"i4"}).strs({"c5"}).strs({"d6"});
    w.bytes({7}).bytes({8}).ints({9}).ints({10}).bools({true}).ints({12});
    w.strs({"c13"}).strs({"c14"}).bools({false});
    // Each column holds its own field number, so a value found in the wrong member tells which
    // field was read instead.
    for (int n = 16; n <= 30; ++n)
        w.ints({n});
    w.bools({true});
    return w;
}

TEST(TrateShopList, DecodesItsThirtySixFieldsWithTheSevenMiddleColumns) {
    Wire w = sharedShopFields(1);
    // The tail of the plain list is page, page count and three int columns. Two of these have two
    // entries although the list's count is 1: decoding keeps the length sent and does not cut
    // columns to the count.
    w.i32(2).i32(5).ints({34, 340}).ints({35, 350}).ints({36});
    auto list = decode<TrateGetShopListOk>(w.message(61, 2));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->valueCount, 36);
    EXPECT_EQ(list->flags8, (std::vector<uint8_t>{8}));
    EXPECT_EQ(list->marks11, (std::vector<bool>{true}));
    EXPECT_EQ(list->column20, (std::vector<int32_t>{20}));
    EXPECT_EQ(list->column21, (std::vector<int32_t>{21}));
    EXPECT_EQ(list->column27, (std::vector<int32_t>{27}));
    EXPECT_EQ(list->prices, (std::vector<int32_t>{28}));
    EXPECT_EQ(list->column30, (std::vector<int32_t>{30}));
    EXPECT_EQ(list->isNew, (std::vector<bool>{true}));
    EXPECT_EQ(list->page, 2);
    EXPECT_EQ(list->pageCount, 5);
    EXPECT_EQ(list->column35, (std::vector<int32_t>{35, 350}));
    EXPECT_EQ(list->discounts, (std::vector<int32_t>{36}));
}

// A shown value is 10 minus the wire value divided by 1000: 3000 gives 10 - 3 = 7 and -2000 gives
// 10 + 2 = 12. The division drops the fraction, so 1 and -999 both give 10. Only rows within both
// the count and the column are changed, and a count of zero or less changes none.
TEST(TratePromotionList, TransformsThePromotionValuesOfTheFirstCountRows) {
    struct Case {
        int32_t count;
        std::initializer_list<int32_t> wire;
        std::vector<int32_t> shown;
    };
    const Case cases[] = {
        {2, {3000, -2000, 5000}, {7, 12, 5000}}, // the third row is past `count`
        {5, {3000}, {7}},                        // `count` past the values
        {0, {3000}, {3000}},
        {-1, {3000}, {3000}},
        {3, {1, -999, 0}, {10, 10, 10}}, // truncating toward zero
    };
    for (const Case& c : cases) {
        Wire w = sharedShopFields(c.count);
        // The promotion tail has eight fields, 32 to 39, in place of the plain list's five. It
        // carries no discounts, so that column must stay empty.
        w.ints(c.wire).ints({1}).i32(34).i32(3).i32(4).ints({37}).ints({38}).ints({39});
        auto list = decode<TrateGetPromotShopListOK>(w.message(61, 8));
        ASSERT_TRUE(list);
        EXPECT_EQ(list->promotionValues, c.shown) << "count " << c.count;
        EXPECT_EQ(list->promotionLimits, (std::vector<int32_t>{1}));
        EXPECT_EQ(list->value34, 34);
        EXPECT_EQ(list->page, 3);
        EXPECT_EQ(list->pageCount, 4);
        EXPECT_EQ(list->column37, (std::vector<int32_t>{37}));
        EXPECT_EQ(list->promotionExtras, (std::vector<int32_t>{39}));
        EXPECT_EQ(list->column30, (std::vector<int32_t>{30}));
        EXPECT_TRUE(list->discounts.empty());
        EXPECT_EQ(list->sub, 8);
    }
    // A new promotion list has sub 14, while one decoded as pair 61, 8 carries 8, so the id alone
    // does not identify the class.
    EXPECT_EQ(TrateGetPromotShopListOK().sub, 14);
}

// The sub and autoDelete belong to the target and survive the copy: they are set differently in
// the two objects first, so that copying them would be noticed.
TEST(TrateShopList, CloneCopiesTheFieldsAndKeepsTheHead) {
    TrateGetPromotShopListOK from;
    from.count = 2;
    from.itemIds = {4, 5};
    from.column27 = {1};
    from.discounts = {9};
    from.promotionValues = {7};
    from.promotionExtras = {3};
    from.page = 2;
    from.autoDelete = false;

    TrateGetPromotShopListOK to;
    to.sub = 8;
    to.clone(&from);
    EXPECT_EQ(to.itemIds, from.itemIds);
    EXPECT_EQ(to.column27, from.column27);
    EXPECT_EQ(to.discounts, from.discounts);
    EXPECT_EQ(to.page, 2);
    EXPECT_EQ(to.promotionValues, from.promotionValues);
    EXPECT_EQ(to.promotionExtras, from.promotionExtras);
    EXPECT_EQ(to.sub, 8);
    EXPECT_TRUE(to.autoDelete);

    // Through the base: only the shop list's fields.
    TrateGetPromotShopListOK base;
    // The type of the reference decides which clone runs, so the promotion columns are left out
    // even though both objects have them.
    static_cast<TrateGetShopListOk&>(base).clone(&from);
    EXPECT_EQ(base.itemIds, from.itemIds);
    EXPECT_TRUE(base.promotionValues.empty());
    // A null source leaves the target as it was.
    to.clone(nullptr);
    EXPECT_EQ(to.count, 2);
}

// The percentage is the square root of column30, capped at 10000, divided by column20: 10000 / 4 =
// 2500 gives 50. A zero or negative column20 gives 0, where plain floating-point arithmetic would
// yield infinity or no number at all. A row past either column gives 0 too.
TEST(TrateShopList, CriticalRateOfThePreview) {
    struct Case {
        std::vector<int32_t> column20, column30;
        size_t row;
        double percent;
    };
    const Case cases[] = {
        {{1}, {10000}, 0, 100.0}, {{4}, {10000}, 0, 50.0},
        {{1}, {40000}, 0, 100.0},                         // column30 capped at 10000
        {{1}, {2500}, 0, 50.0},   {{0}, {2500}, 0, 0.0},  // no divisor
        {{3}, {0}, 0, 0.0},       {{-1}, {2500}, 0, 0.0}, // no real root
        {{1}, {}, 0, 0.0},                                // short column
        {{1, 1}, {1, 1}, 2, 0.0},
    };
    for (const Case& c : cases) {
        TrateGetShopListOk list;
        list.column20 = c.column20;
        list.column30 = c.column30;
        const double got = list.criticalRatePercent(c.row);
        EXPECT_TRUE(std::isfinite(got));
        EXPECT_NEAR(got, c.percent, 1e-9);
    }
}

TEST(TrateMessages, BuyAndListRequestBytes) {
    // The request is made through the factory for sub 9, and that id must reach the wire. The
    // quantity is not set here, so its default of 1 is sent. Item 300 is 0x012C, and the length is
    // 8 + 5 + 7 + 7 = 27.
    auto promotionBuy = MessageFactory::CreateProtocol(61, 9);
    auto* buy = dynamic_cast<TrateBuyItems*>(promotionBuy.get());
    ASSERT_TRUE(buy);
    buy->optionIds = {12};
    buy->itemIds = {300};
    const Bytes expectedBuy = {0,   61, 9, 0, 0, 0, 27,  3, 4, 0, 0, 0, 1, // quantity 1
                               132, 0,  1, 0, 0, 0, 12,                    // option ids
                               132, 0,  1, 0, 0, 1, 0x2C};                 // item ids
    EXPECT_EQ(sent(*buy), expectedBuy);

    // The caller sets both the tab and the sub, as the tab alone does not choose the message id.
    // The second value, 1, is a default.
    TrateGetShopList promotion;
    promotion.shopKind = TrateGetShopList::kPromotionTab;
    promotion.sub = TrateGetShopList::kPromotionSub;
    const Bytes expectedList = {0, 61, 14, 0, 0, 0, 18, 2, 4, 0, 0, 0, 8, 4, 0, 0, 0, 1};
    EXPECT_EQ(sent(promotion), expectedList);

    // Both buy replies and both list requests share a class.
    EXPECT_TRUE(dynamic_cast<TrateBuyItemsOk*>(MessageFactory::CreateProtocol(61, 10).get()));
    EXPECT_TRUE(dynamic_cast<TrateGetShopList*>(MessageFactory::CreateProtocol(61, 14).get()));
    EXPECT_TRUE(dynamic_cast<TrateBuyItemsOk*>(MessageFactory::CreateProtocol(61, 6).get()));
}

} // namespace
