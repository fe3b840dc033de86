/*
 * Checks the exchange shop's messages and the gift code pair against known bytes. Replies are
 * decoded and read back field by field; requests are encoded and compared whole, head included.
 * Since fields are told apart by their order alone, the values are chosen to show when two of them
 * trade places.
 */
#include "protocol/exchange/ExchangeMessages.h"
#include "MessageTestSupport.h"
#include "protocol/exchangecode/ExchangecodeMessages.h"

#include <gtest/gtest.h>

namespace {

using pqtest::Bytes;
using pqtest::decode;
using pqtest::sent;
using pqtest::Wire;

TEST(ExchangeMessages, ItemListDecodesFromHandBytes) {
    Wire w;
    w.ints({40}).strs({"Axe"}).strs({"i/axe.png"}).strs({"t4"}).strs({"t5"}).bytes({1});
    // Each of columns 7 to 20 holds its own position as its value, so a field read from the wrong
    // column shows at once: hp has to be 9 and defense 14.
    for (int n = 7; n <= 20; ++n)
        w.ints({n});
    w.i32(21).i32(30).i32(50).i32(3599);
    auto list = decode<ExchangeResponseItemList>(w.message(62, 2));
    ASSERT_TRUE(list);
    // Twenty columns and the four single integers after them make 24 values.
    EXPECT_EQ(list->valueCount, 24);
    EXPECT_EQ(list->names, (std::vector<std::string>{"Axe"}));
    EXPECT_EQ(list->kinds, (std::vector<uint8_t>{1}));
    EXPECT_EQ(list->hp, (std::vector<int32_t>{9}));
    EXPECT_EQ(list->aoe, (std::vector<int32_t>{12}));
    EXPECT_EQ(list->defense, (std::vector<int32_t>{14}));
    EXPECT_EQ(list->priceTypes, (std::vector<int32_t>{19}));
    EXPECT_EQ(list->column20, (std::vector<int32_t>{20}));
    EXPECT_EQ(list->medalRefreshPrice, 30);
    EXPECT_EQ(list->diamondRefreshPrice, 50);
    EXPECT_EQ(list->refreshSeconds, 3599);
}

TEST(ExchangeMessages, ExchangeAndGiftCodeAnswersFromHandBytes) {
    // The result is signed: a refusal such as -2 has to come back negative.
    auto exchanged =
        decode<ExchangeResponseExchange>(Wire().i32(-2).str("Sold out").message(62, 4));
    ASSERT_TRUE(exchanged);
    EXPECT_EQ(exchanged->result, -2);
    EXPECT_EQ(exchanged->message, "Sold out");

    auto redeemed = decode<ExchangecodeSendExchangeCodeOk>(
        {0, 82, 2, 0, 0, 0, 17, 1, 6, 0, 6, 'R', 'e', 'd', 'e', 'e', 'm'});
    ASSERT_TRUE(redeemed);
    EXPECT_EQ(redeemed->main, 82);
    EXPECT_EQ(redeemed->sub, 2);
    EXPECT_EQ(redeemed->message, "Redeem");
}

TEST(ExchangeMessages, RequestBytes) {
    ExchangeRequestRefresh refresh;
    refresh.payKind = 1;
    refresh.price = 30;
    const Bytes expectedRefresh = {0, 62, 5, 0, 0, 0, 18, 2, 4, 0, 0, 0, 1, 4, 0, 0, 0, 30};
    EXPECT_EQ(sent(refresh), expectedRefresh);

    ExchangecodeSendExchangeCode code;
    code.code = "GIFT";
    const Bytes expectedCode = {0, 82, 1, 0, 0, 0, 15, 1, 6, 0, 4, 'G', 'I', 'F', 'T'};
    EXPECT_EQ(sent(code), expectedCode);
}

} // namespace
