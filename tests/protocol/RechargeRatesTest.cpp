// The recharge tables and the payment service's addresses, which the recharge screen and the
// local payment service both count with.
#include "protocol/purchase/RechargeRates.h"
#include "protocol/purchase/PaymentQuery.h"

#include <gtest/gtest.h>

namespace {

namespace recharge = pq::recharge;

TEST(RechargeRates, DiamondsForAnAmountFollowTheBonusLadderInSinglePrecision) {
    struct Case {
        int type;
        int32_t yuan;
        int32_t diamonds;
    };
    const Case cases[] = {
        {1, 10, 100},   {1, 11, 121},   {1, 50, 550},   {1, 51, 586},     {1, 100, 1150},
        {1, 101, 1212}, {1, 300, 3600}, {1, 301, 3762}, {0, 2000, 25000}, {0, 5, 50},
        {8, 1, 10},     {9, 100, 0},    {15, 10, 0},    {-1, 10, 0},      {16, 10, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(recharge::wholeDiamondsFor(c.type, c.yuan), c.diamonds)
            << c.yuan << " yuan of type " << c.type;
    // In double precision 100 yuan would come to 1149.
    EXPECT_EQ(static_cast<int32_t>(100 * 1.15 * 10.0), 1149);
}

TEST(RechargeRates, OnlyTheOfferedTypesHaveAmountsAndEveryCodeHasItsNames) {
    EXPECT_EQ(recharge::cardAmounts(0).size(), 12u);
    EXPECT_EQ(recharge::cardAmounts(2).size(), 2u);
    EXPECT_EQ(recharge::cardAmounts(7).front(), 1);
    EXPECT_TRUE(recharge::cardAmounts(9).empty());
    EXPECT_TRUE(recharge::cardAmounts(-1).empty());
    EXPECT_EQ(recharge::cardName(0), "ALIPAY");
    EXPECT_EQ(recharge::cardName(15), "TIANHONG");
    EXPECT_EQ(recharge::cardDescription(1), "移动充值卡");
    EXPECT_TRUE(recharge::cardName(16).empty());
    EXPECT_TRUE(recharge::cardDescription(255).empty());
    EXPECT_EQ(recharge::cardTypeNamed("SZX"), 1);
    EXPECT_EQ(recharge::cardTypeNamed("szx"), -1);
    EXPECT_TRUE(recharge::isListedAmount(2, 50));
    EXPECT_FALSE(recharge::isListedAmount(2, 30));
    EXPECT_FALSE(recharge::isListedAmount(9, 10));
}

TEST(RechargeRates, TheCardsOnlyChannelListsTheSixCardsAndEveryOtherChannelAllNineTypes) {
    EXPECT_EQ(recharge::typesForChannel(1002), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    for (int channel : {0, 1001, 1003})
        EXPECT_EQ(recharge::typesForChannel(channel), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}))
            << channel;
}

TEST(PaymentQuery, AnOrderListsItsParametersInKeyOrderEscapedAndIsRefusedPastItsBounds) {
    recharge::Parameters order{{"pay_amt", "10"},     {"card_no", "12 34"}, {"agent", "pq"},
                               {"card_pwd", "a&b=c"}, {"ip", "127.0.0.1"},  {"port", "9"}};
    EXPECT_EQ(recharge::orderAddress("http://h:5000/jovpay/post_order?", order),
              "http://h:5000/jovpay/post_order?agent=pq&card_no=12%2034&card_pwd=a%26b%3Dc&"
              "ip=127.0.0.1&pay_amt=10&port=9");
    order["card_no"] = std::string(250, '1');
    EXPECT_TRUE(recharge::orderAddress("http://h/?", order).empty()) << "a pair of 256 bytes";
    order["card_no"] = std::string(240, '1');
    order["card_pwd"] = std::string(240, '2');
    EXPECT_TRUE(recharge::orderAddress("http://h/?", order).empty()) << "an address of 512 bytes";
}

TEST(PaymentQuery, AWebKeyCarriesItsQueryAndNothingElseDecodes) {
    const recharge::Parameters values{{"app_name", "com.x"}, {"ip", "127.0.0.1"},
                                      {"port", "7000"},      {"user_token", "10001"},
                                      {"channel", "1001"},   {"money", "5"}};
    const std::string query = recharge::joinQuery(recharge::kWebKeys, values);
    EXPECT_EQ(query, "app_name=com.x&ip=127.0.0.1&port=7000&user_token=10001&channel=1001&money=5");
    const std::string key = recharge::webKey(query, "lanternfig");
    EXPECT_EQ(key.size(), (query.size() + 2) * 3 - 1);
    EXPECT_EQ(recharge::queryOfWebKey(key, "lanternfig"), query);
    EXPECT_EQ(recharge::parseQuery(query), values);

    for (const char* bad : {"", "4", "4G,00", "41;42", "41,42,", ",41"})
        EXPECT_FALSE(recharge::queryOfWebKey(bad, "lanternfig")) << '"' << bad << '"';
    for (const char* bad : {"a", "=1", "a=1&a=2", "a=%4", "a=%zz"})
        EXPECT_FALSE(recharge::parseQuery(bad)) << bad;
    EXPECT_EQ(recharge::parseQuery("a=b%20c&&d="), (recharge::Parameters{{"a", "b c"}, {"d", ""}}));
}

TEST(PaymentQuery, OnlyAPlainHostAndPortAreTakenFromTheServer) {
    for (const char* host : {"127.0.0.1", "game.example", "a-b"})
        EXPECT_TRUE(recharge::isCallbackHost(host)) << host;
    for (const char* host : {"", "a b", "a&port=1", "-a", ".a", "a/b"})
        EXPECT_FALSE(recharge::isCallbackHost(host)) << host;
    EXPECT_FALSE(recharge::isCallbackHost(std::string(64, 'a')));
    for (const char* port : {"1", "5000", "65535"})
        EXPECT_TRUE(recharge::isCallbackPort(port)) << port;
    for (const char* port : {"", "0", "65536", "80a", "-1", "123456"})
        EXPECT_FALSE(recharge::isCallbackPort(port)) << port;
    EXPECT_TRUE(recharge::isLoopbackHost("127.0.0.1"));
    EXPECT_TRUE(recharge::isLoopbackHost("localhost"));
    EXPECT_FALSE(recharge::isLoopbackHost("pay.example"));
}

} // namespace
