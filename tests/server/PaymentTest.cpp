// The local payment service and the receipt check: a card pays once and only for a known role
// and a listed amount, the web page credits its order once however often it is confirmed, a
// store receipt is credited once to the role that first sent it, and each result reaches the
// player as the new total.
#include "ServerTestSupport.h"

#include "net/Scrambler.h"
#include "protocol/purchase/PaymentQuery.h"
#include "protocol/purchase/PurchaseMessages.h"
#include "protocol/reward/RewardMessages.h"

#include <httplib.h>

namespace {

using pqtest::ServerFixture;
namespace recharge = pq::recharge;

// The 100 tickets are the base of each total below: a pushed total of 1250 means 1150 were added,
// 430 means 330 and 200 means 100.
constexpr const char* kSeed = R"({"newActor": {"tutorialDone": true, "level": 8, "ticket": 100}})";

// Payments arrive over HTTP while their results are pushed over the player's own link, so the
// fixture holds one logged-in client and opens HTTP connections as needed. A fatal failure in
// SetUp keeps the test body from running, so the tests use role without checking it again.
class LocalServerPayments : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        startSeeded(kSeed);
        c = client();
        role = c->enterAs("device-p", "Payer");
        ASSERT_NE(role, nullptr);
        // The results are pushed, not answers to a request, so they are listened for before any
        // payment is made. Success and failure share one sequence, which lets nextResult() report
        // whichever came first.
        c->listen({{74, 4}, {74, 5}});
    }
    // An empty Result means that no HTTP answer came at all. Tests therefore assert the Result
    // itself before they read its status.
    httplib::Result get(const std::string& target) {
        httplib::Client http("127.0.0.1", server->paymentPort());
        return http.Get(target);
    }
    // Builds a complete order whose paid amount equals the card's face value. A test spoils one
    // argument at a time, so a refusal can be put down to that argument.
    std::string cardOrder(const std::string& medium, int yuan, const std::string& number,
                          int32_t roleId, const std::string& password = "secret") {
        const std::string amount = std::to_string(yuan);
        return recharge::orderAddress("/jovpay/post_order?",
                                      {{"card_medium", medium},
                                       {"pay_amt", amount},
                                       {"card_amt", amount},
                                       {"card_no", number},
                                       {"card_pwd", password},
                                       {"user_token", std::to_string(roleId)},
                                       {"ip", "127.0.0.1"},
                                       {"port", "1"}});
    }
    /// The next result pushed to the player: 74/4 with the total, or 74/5 with the code.
    std::pair<int, int32_t> nextResult() {
        // The count is taken on entry, so a result counted earlier is not returned. Call this
        // straight after the payment, with no pumping in between.
        const size_t from = c->count();
        c->pumpUntil([&] { return c->count() > from; });
        // {0, 0} means that nothing came before the wait ended, and {-1, 0} below means a message
        // of another type. Neither equals an expected pair, so both show up as plain mismatches.
        if (c->count() == from) return {0, 0};
        AbstractData* r = c->at(from);
        if (auto* ok = dynamic_cast<PurchaseBuySuccess*>(r)) return {4, ok->diamonds};
        if (auto* failed = dynamic_cast<PurchaseBuyFailed*>(r)) return {5, failed->reason};
        return {-1, 0};
    }
    std::unique_ptr<pqtest::Client> c;
    AccountRoleActorLoginOk* role = nullptr;
};

TEST_F(LocalServerPayments, ACardPaysOnceForAKnownRoleAndAListedAmount) {
    auto paid = get(cardOrder("SZX", 100, "111", role->playerId));
    ASSERT_TRUE(paid);
    EXPECT_EQ(paid->status, 200);
    // 100 held at the start and 1150 credited for 100 yuan make 1250; the 1150 is checked by
    // itself in the reward list below.
    EXPECT_EQ(nextResult(), std::make_pair(4, 1250));
    // The same card again is a failed order; the total stays.
    ASSERT_TRUE(get(cardOrder("SZX", 100, "111", role->playerId)));
    // The repeat is reported through the player's link as 74/5 with code 1. The HTTP status is
    // left unchecked here, unlike in the refusals below, which are told apart by status.
    EXPECT_EQ(nextResult(), std::make_pair(5, 1));

    struct Refused {
        std::string target;
        int status;
    };
    // Number 222 has paid for nothing before, so no row can be refused as a repeat of card 111.
    // Faulty orders expect 400, and a sound order for an unknown role expects 404.
    const Refused refused[] = {
        {cardOrder("SZX", 20, "222", role->playerId), 400},     // not a listed amount
        {cardOrder("ALIPAY", 100, "222", role->playerId), 400}, // the web page is no card
        {cardOrder("NOSUCH", 100, "222", role->playerId), 400},
        {cardOrder("SZX", 100, "222", role->playerId, ""), 400}, // no password
        {cardOrder("SZX", 100, "", role->playerId), 400},        // no number
        {cardOrder("SZX", 100, "222", 999999), 404},             // nobody
    };
    for (const Refused& r : refused) {
        auto answer = get(r.target);
        ASSERT_TRUE(answer) << r.target;
        EXPECT_EQ(answer->status, r.status) << r.target;
    }
    // Gives late pushes time to arrive before the state is read. A refused order that had credited
    // something would raise the count, the sum or the ticket total checked next.
    c->pumpFor(100);
    // The one credit opens the recharge rewards: the chest, a draw, and the counters.
    auto* rewards = c->askFor<RewardGetRewardListOk>(std::make_unique<RewardGetRewardList>());
    ASSERT_NE(rewards, nullptr);
    EXPECT_TRUE(rewards->firstCharge);
    EXPECT_TRUE(rewards->canDrawLottery);
    EXPECT_EQ(rewards->rechargeTimes, 1);
    EXPECT_EQ(rewards->rechargeAccumulative, 1150);
    // Logging in again asks the server for the total it holds, so the check does not rest on the
    // pushed number alone.
    auto after = c->actorLogin("Payer");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->ticket, 1250);
}

TEST_F(LocalServerPayments, TheWebPageCreditsItsOrderOnceHoweverOftenItIsConfirmed) {
    // The order travels as one query string wrapped in the key. The role to credit and the amount
    // come from inside it, since the page and the confirmation are given nothing else.
    const std::string query =
        recharge::joinQuery(recharge::kWebKeys, {{"app_name", "com.x"},
                                                 {"ip", "127.0.0.1"},
                                                 {"port", "1"},
                                                 {"user_token", std::to_string(role->playerId)},
                                                 {"channel", "1001"},
                                                 {"money", "30"}});
    const std::string key = recharge::webKey(query, pq::scramblerKey());
    auto page = get("/jovpay/input?key=" + key);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_NE(page->body.find("30 yuan buy 330 diamonds"), std::string::npos);
    EXPECT_NE(page->body.find("id=\"confirm\""), std::string::npos);

    httplib::Client http("127.0.0.1", server->paymentPort());
    // Both presses send the same key and both are answered with success. The total tells them
    // apart from two credits: 100 + 330 = 430 each time, where a second credit would give 760.
    for (int press = 0; press < 2; ++press) {
        auto done = http.Post("/jovpay/confirm", httplib::Params{{"key", key}});
        ASSERT_TRUE(done);
        EXPECT_EQ(done->status, 200);
        EXPECT_EQ(nextResult(), std::make_pair(4, 430)) << "press " << press;
    }
    // Two keys were never made by webKey(), one carries nothing but the amount, and one is
    // complete but names 31 yuan, which is not sold. The last is made by replacing the final two
    // characters, so it depends on money=30 ending the query.
    for (const std::string& bad :
         {std::string("00,01"), std::string("zz"), recharge::webKey("money=30", pq::scramblerKey()),
          recharge::webKey(query.substr(0, query.size() - 2) + "31", pq::scramblerKey())}) {
        auto answer = get("/jovpay/input?key=" + bad);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 400) << bad;
    }
}

TEST_F(LocalServerPayments, AReceiptIsCreditedOnceToTheRoleThatFirstSentIt) {
    // Sends one receipt and returns the index where its answer should stand. If no answer comes,
    // that index equals the count, so compare the two before reading the message.
    auto check = [&](pqtest::Client& who, const std::string& id, const std::string& receipt) {
        auto request = std::make_unique<PurchaseSendProductCheckInfo>();
        request->transactionId = id;
        request->receipt = receipt;
        request->roleId = 1; // whatever it names, the logged-in role is the one credited
        who.send(std::move(request));
        const size_t from = who.count();
        who.pumpUntil([&] { return who.count() > from; });
        return from;
    };
    size_t at = check(*c, "store-1", "pq.diamonds.10");
    ASSERT_GT(c->count(), at);
    ASSERT_NE(dynamic_cast<PurchaseBuySuccess*>(c->at(at)), nullptr);
    // The pack adds 100 to the 100 held. The repeat below must show 200 again, since a second
    // credit would give 300.
    EXPECT_EQ(dynamic_cast<PurchaseBuySuccess*>(c->at(at))->diamonds, 200);
    // Sent again after the next log-in: the same total, nothing added.
    at = check(*c, "store-1", "pq.diamonds.10");
    ASSERT_NE(dynamic_cast<PurchaseBuySuccess*>(c->at(at)), nullptr);
    EXPECT_EQ(dynamic_cast<PurchaseBuySuccess*>(c->at(at))->diamonds, 200);

    struct Case {
        const char* receipt;
        int32_t code;
    };
    // Each receipt gets its own transaction id, such as store-forged, so none can be refused as a
    // repeat of store-1. Receipt -1 has a code of its own, 3; the others share 1.
    for (const Case k :
         {Case{"0", 1}, Case{"-1", 3}, Case{"forged", 1}, Case{"pq.diamonds.7", 1}}) {
        at = check(*c, std::string("store-") + k.receipt, k.receipt);
        auto* failed = dynamic_cast<PurchaseBuyFailed*>(c->at(at));
        ASSERT_NE(failed, nullptr) << k.receipt;
        EXPECT_EQ(failed->reason, k.code) << k.receipt;
    }

    // The second role sends the very receipt that was accepted before, under the same id, so the
    // owner of the transaction is the one thing that differs. Listening is set up per client and
    // has to be repeated here.
    auto other = client();
    ASSERT_NE(other->enterAs("device-q", "Other"), nullptr);
    other->listen({{74, 4}, {74, 5}});
    at = check(*other, "store-1", "pq.diamonds.10");
    ASSERT_GT(other->count(), at);
    auto* refused = dynamic_cast<PurchaseBuyFailed*>(other->at(at));
    ASSERT_NE(refused, nullptr) << "another role's transaction";
    EXPECT_EQ(refused->reason, 1);
}

} // namespace

namespace {

// Both packs of 100 diamonds aside, naming a product is not paying for it: the total is still 100
// when the receipt arrives, which the final 200 shows.
TEST_F(LocalServerPayments, TheStoreListsItsPacksAndTakesTheirReceiptsInEitherForm) {
    auto* list = c->askFor<PurchaseSendProductIdList>(std::make_unique<PurchaseGetProductIdList>());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->productIds.size(), 6u);
    EXPECT_EQ(list->productIds[0], "pq.diamonds.5");
    EXPECT_EQ(list->texts2.size(), 6u);

    c->listen(74, 7);
    auto chosen = std::make_unique<PurchaseSendProductId>();
    chosen->productId = list->productIds[1];
    c->send(std::move(chosen));
    // An absence cannot be waited for, so the client pumps for a fixed time and then looks for the
    // error message.
    c->pumpFor(100);
    EXPECT_EQ(c->indexOf(74, 7), -1) << "no error for the product named";

    // The other message type carries the same two fields and is answered by the same 74/4. A new
    // transaction id keeps it apart from any receipt already credited.
    auto check = std::make_unique<PurchaseAndroidSendProductCheckInfo>();
    check->transactionId = "android-1";
    check->receipt = list->productIds[1];
    auto* credited = dynamic_cast<PurchaseBuySuccess*>(c->ask(std::move(check), 74, 4));
    ASSERT_NE(credited, nullptr);
    EXPECT_EQ(credited->diamonds, 200);
}

} // namespace
