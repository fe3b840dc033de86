// The sign-in calendar and the daily login gift on a clock whose date the test sets: a day is
// signed once and pays its packs when a run or the month's count is reached, the gift of a
// login day is paid once a day and only for the day the server names, and both survive a
// restart.
#include "ServerTestSupport.h"

#include "base/Clock.h"
#include "protocol/exchange/ExchangeMessages.h"
#include "protocol/exchangecode/ExchangecodeMessages.h"
#include "protocol/lottery/LotteryMessages.h"
#include "protocol/reward/RewardMessages.h"
#include "protocol/task/SignInCalendar.h"
#include "protocol/task/TaskMessages.h"

namespace {

using pqtest::ServerFixture;

constexpr const char* kSeed = R"({"newActor": {"tutorialDone": true, "novice": [], "level": 8,
  "gold": 1000, "ticket": 100, "items": []}})";

/// Real milliseconds for the connection's time-outs, and a calendar date the test chooses.
class DatedClock final : public pq::Clock {
public:
    int64_t nowMs() const override { return real_.nowMs(); }
    int64_t wallSeconds() const override { return day_.load() * 86400 + 12 * 3600; }
    void setDate(const pq::sign_in::Date& date) { day_ = pq::sign_in::dayNumber(date); }
    void nextDay(int days = 1) { day_ += days; }

private:
    pq::SystemClock real_;
    std::atomic<int64_t> day_{0};
};

class LocalServerRewards : public ServerFixture {
protected:
    DatedClock clock;
    std::unique_ptr<pqtest::Client> c;

    void SetUp() override {
        ServerFixture::SetUp();
        clock.setDate({2026, 3, 1});
        pq::setClock(&clock);
    }
    void TearDown() override {
        c.reset();
        ServerFixture::TearDown();
        pq::setClock(nullptr);
    }
    void enter() {
        c = client();
        ASSERT_NE(c->enterAs("device-r", "Signer"), nullptr);
    }
    TaskSendSignInList* calendar() {
        return c->askFor<TaskSendSignInList>(std::make_unique<TaskGetSignInList>());
    }
    /// Signs in; the rewards reply, or null when the sign-in was refused.
    TaskAttendanceGetRewardOk* sign() {
        c->listen({{20, 22}, {20, 19}, {21, 47}});
        const size_t from = c->count();
        AbstractData* answer = c->ask(std::make_unique<TaskSign>(), 20, 22);
        if (!answer || answer->isError()) return nullptr;
        EXPECT_NE(c->waitFor(20, 19, from), nullptr) << "the calendar comes back";
        return dynamic_cast<TaskAttendanceGetRewardOk*>(answer);
    }
    int32_t gold() {
        auto* player = c->askFor<PlayerGetPlayerInfoOk>(std::make_unique<PlayerGetPlayerInfo>());
        return player ? player->gold : -1;
    }
    TaskSendEverydayRewardList* gifts() {
        return c->askFor<TaskSendEverydayRewardList>(std::make_unique<TaskGetEverydayRewardList>());
    }
    AbstractData* claim(const std::string& key) {
        auto request = std::make_unique<TaskReceivedReward>();
        request->rewardKey = key;
        return c->ask(std::move(request), 20, 17);
    }
};

TEST_F(LocalServerRewards, ADayIsSignedOnceAndARunOfThreePaysItsPack) {
    startSeeded(kSeed);
    enter();
    TaskSendSignInList* first = calendar();
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->calendarDays.size(), 42u);
    EXPECT_EQ(first->calendarDays[0], 1) << "1 March 2026 is a Sunday";
    EXPECT_FALSE(first->signedToday);
    EXPECT_EQ(first->continuousTarget, 3);
    EXPECT_EQ(first->markedDays.size(), 42u);

    const int32_t before = gold();
    TaskAttendanceGetRewardOk* day1 = sign();
    ASSERT_NE(day1, nullptr);
    EXPECT_EQ(day1->rewardNames.size(), 1u) << "the daily reward alone";
    EXPECT_EQ(gold(), before + day1->rewardCounts[0]);
    EXPECT_EQ(sign(), nullptr) << "today is signed already";
    TaskSendSignInList* signed1 = calendar();
    ASSERT_NE(signed1, nullptr);
    EXPECT_TRUE(signed1->signedToday);
    EXPECT_TRUE(signed1->markedDays[0]);
    EXPECT_EQ(signed1->continuousDays, 1);

    clock.nextDay();
    ASSERT_NE(sign(), nullptr);
    clock.nextDay();
    TaskAttendanceGetRewardOk* day3 = sign();
    ASSERT_NE(day3, nullptr);
    EXPECT_EQ(day3->rewardNames.size(), 3u) << "the daily reward and the run's two items";

    // A gap ends the run; the month's count goes on.
    clock.nextDay(2);
    ASSERT_NE(sign(), nullptr);
    TaskSendSignInList* later = calendar();
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->continuousDays, 1);
    EXPECT_EQ(later->accumulatedDays, 4);
    EXPECT_EQ(std::count(later->markedDays.begin(), later->markedDays.end(), true), 4);

    // After a restart the days are as they were.
    start(options());
    enter();
    TaskSendSignInList* restarted = calendar();
    ASSERT_NE(restarted, nullptr);
    EXPECT_TRUE(restarted->signedToday);
    EXPECT_EQ(restarted->accumulatedDays, 4);
}

TEST_F(LocalServerRewards, TheRulesListEveryPackWithItsItems) {
    startSeeded(kSeed);
    enter();
    auto* rules = c->askFor<TaskSendSignifo>(std::make_unique<TaskGetSignIfo>());
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->kinds, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(rules->days, (std::vector<int32_t>{1, 3, 10}));
    int32_t items = 0;
    for (int32_t n : rules->goodsPerEntry)
        items += n;
    EXPECT_EQ(size_t(items), rules->goodsNames.size());
    EXPECT_EQ(rules->goodsNames.size(), rules->goodsCounts.size());
}

TEST_F(LocalServerRewards, TheGiftOfTheDayIsPaidOnceAndTheDaysFollowTheLogins) {
    startSeeded(kSeed);
    enter();
    TaskSendEverydayRewardList* list = gifts();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->currentFlags.size(), 5u);
    EXPECT_TRUE(list->currentFlags[0]);
    EXPECT_FALSE(list->received);
    EXPECT_EQ(list->itemNames.size(), list->itemCounts.size());

    AbstractData* wrongDay = claim("2");
    ASSERT_NE(wrongDay, nullptr);
    EXPECT_TRUE(wrongDay->isError()) << "only today's gift";
    const int32_t before = gold();
    AbstractData* ok = claim("1");
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->isError());
    EXPECT_EQ(gold(), before + 300);
    AbstractData* again = claim("1");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isError()) << "once a day";

    start(options());
    enter();
    list = gifts();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->received) << "kept over a restart";

    // The next day is day 2; a day missed starts again at day 1.
    clock.nextDay();
    list = gifts();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->currentFlags[1]);
    EXPECT_FALSE(list->received);
    clock.nextDay(2);
    list = gifts();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->currentFlags[0]);
}

} // namespace

namespace {

class LocalServerGiftCodes : public pqtest::ServerFixture {
protected:
    std::unique_ptr<pqtest::Client> enter(const std::string& device, const std::string& name) {
        auto c = client();
        EXPECT_NE(c->enterAs(device, name), nullptr);
        return c;
    }
    static AbstractData* redeem(pqtest::Client& c, const std::string& code) {
        auto request = std::make_unique<ExchangecodeSendExchangeCode>();
        request->code = code;
        return c.ask(std::move(request), 82, 2);
    }
};

TEST_F(LocalServerGiftCodes, ACodeGivesItsRewardsOnceToTheFirstPlayer) {
    startSeeded(kSeed);
    auto first = enter("device-g1", "Coder");
    struct Case {
        std::string code;
        bool accepted;
    };
    const Case refused[] = {{"PELLOQUIN-WELCOME-GIFT", false},   // 22 characters
                            {"PELLOQUIN-WELCOME-GIFTSS", false}, // 24
                            {"PELLOQUIN-WELCOME-GIFTX", false}}; // not listed
    for (const Case& c : refused) {
        AbstractData* answer = redeem(*first, c.code);
        ASSERT_NE(answer, nullptr) << c.code;
        EXPECT_TRUE(answer->isError()) << c.code;
    }
    auto* info = first->askFor<PlayerGetPlayerInfoOk>(std::make_unique<PlayerGetPlayerInfo>());
    ASSERT_NE(info, nullptr);
    const int32_t gold = info->gold;
    auto* ok =
        dynamic_cast<ExchangecodeSendExchangeCodeOk*>(redeem(*first, "PELLOQUIN-WELCOME-GIFTS"));
    ASSERT_NE(ok, nullptr);
    EXPECT_NE(ok->message.find("Gold x500"), std::string::npos) << ok->message;
    info = first->askFor<PlayerGetPlayerInfoOk>(std::make_unique<PlayerGetPlayerInfo>());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->gold, gold + 500);

    // Used: refused to the same player and to another, also after a restart.
    AbstractData* again = redeem(*first, "PELLOQUIN-WELCOME-GIFTS");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isError());
    first.reset();
    start(options());
    auto second = enter("device-g2", "Other");
    AbstractData* other = redeem(*second, "PELLOQUIN-WELCOME-GIFTS");
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->isError());
    AbstractData* fresh = redeem(*second, "PELLOQUIN-ISLAND-PRIZES");
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(fresh->isError());
}

} // namespace

namespace {

class LocalServerExchange : public pqtest::ServerFixture {};

TEST_F(LocalServerExchange, AnExchangeIsPricedByTheServerAndARefreshBringsNewOffers) {
    startSeeded(R"({"newActor": {"tutorialDone": true, "novice": [], "level": 8,
      "gold": 1000, "ticket": 15, "badge": 40, "items": []}})");
    auto c = client();
    ASSERT_NE(c->enterAs("device-x", "Trader"), nullptr);
    auto* list = c->askFor<ExchangeResponseItemList>(std::make_unique<ExchangeRequestItemList>());
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->itemIds.size(), 3u);
    EXPECT_GT(list->refreshSeconds, 0);
    const std::vector<int32_t> first = list->itemIds;

    // The request names a price of 1; the server takes its own (30 medals).
    auto cheap = std::make_unique<ExchangeRequestExchange>();
    cheap->itemId = first[0];
    cheap->price = 1;
    cheap->priceType = 1;
    auto* done = dynamic_cast<ExchangeResponseExchange*>(c->ask(std::move(cheap), 62, 4));
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->result, 0) << done->message;
    auto* info = c->askFor<PlayerGetPlayerInfoOk>(std::make_unique<PlayerGetPlayerInfo>());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->badge, 10);
    EXPECT_EQ(info->gold, 1000);

    // 3000 gold is more than the player holds: refused, nothing paid.
    auto dear = std::make_unique<ExchangeRequestExchange>();
    dear->itemId = first[1];
    auto* refused = dynamic_cast<ExchangeResponseExchange*>(c->ask(std::move(dear), 62, 4));
    ASSERT_NE(refused, nullptr);
    EXPECT_NE(refused->result, 0);
    // An item not on offer is refused too.
    auto absent = std::make_unique<ExchangeRequestExchange>();
    absent->itemId = 4003;
    auto* gone = dynamic_cast<ExchangeResponseExchange*>(c->ask(std::move(absent), 62, 4));
    ASSERT_NE(gone, nullptr);
    EXPECT_NE(gone->result, 0);

    // A refresh for 10 diamonds brings the next three; a second one is more than is left.
    auto refresh = std::make_unique<ExchangeRequestRefresh>();
    refresh->payKind = 0;
    refresh->price = 0;
    auto* renewed = dynamic_cast<ExchangeResponseRefresh*>(c->ask(std::move(refresh), 62, 6));
    ASSERT_NE(renewed, nullptr);
    EXPECT_EQ(renewed->result, 0);
    list = c->askFor<ExchangeResponseItemList>(std::make_unique<ExchangeRequestItemList>());
    ASSERT_NE(list, nullptr);
    EXPECT_NE(list->itemIds, first);
    auto again = std::make_unique<ExchangeRequestRefresh>();
    again->payKind = 0;
    auto* broke = dynamic_cast<ExchangeResponseRefresh*>(c->ask(std::move(again), 62, 6));
    ASSERT_NE(broke, nullptr);
    EXPECT_NE(broke->result, 0);
    info = c->askFor<PlayerGetPlayerInfoOk>(std::make_unique<PlayerGetPlayerInfo>());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->ticket, 5);
}

} // namespace

namespace {

class LocalServerLottery : public pqtest::ServerFixture {};

TEST_F(LocalServerLottery, ASpinSpendsOneTicketAndPaysTheSlotItNames) {
    startSeeded(R"({"newActor": {"tutorialDone": true, "novice": [], "level": 8, "gold": 0,
      "ticket": 0, "badge": 0, "suona": 0, "items": [{"id": 284, "count": 2}]}})");
    auto c = client();
    ASSERT_NE(c->enterAs("device-l", "Spinner"), nullptr);
    auto* wheel = c->askFor<LotterySendRewardList>(std::make_unique<LotteryGetRewardList>());
    ASSERT_NE(wheel, nullptr);
    ASSERT_EQ(wheel->rewardCount(), 16u);
    EXPECT_EQ(wheel->hearts, 2);
    const LotterySendRewardList prizes = *wheel;

    for (int spin = 0; spin < 2; ++spin) {
        auto* won = dynamic_cast<LotteryReceiveRewardOk*>(
            c->ask(std::make_unique<LotteryReceiveReward>(), 83, 4));
        ASSERT_NE(won, nullptr);
        ASSERT_GE(won->rewardIndex, 1);
        ASSERT_LE(won->rewardIndex, 16);
        const std::optional<pq::LotteryReward> prize = prizes.reward(won->rewardIndex);
        ASSERT_TRUE(prize.has_value());
        EXPECT_NE(won->message.find(prize->name), std::string::npos) << won->message;
        // The wheel's count after the spin leaves a won ticket for the client to add.
        auto* after = c->askFor<LotterySendRewardList>(std::make_unique<LotteryGetRewardList>());
        ASSERT_NE(after, nullptr);
        const int wonTicket = prize->icon == "shopitems/lottery.png" ? prize->count : 0;
        EXPECT_EQ(won->hearts + wonTicket, after->hearts);
        EXPECT_EQ(after->accumulated, 10 * (spin + 1));
        if (after->hearts == 0) break;
    }
    // Out of tickets: refused.
    while (true) {
        AbstractData* answer = c->ask(std::make_unique<LotteryReceiveReward>(), 83, 4);
        ASSERT_NE(answer, nullptr);
        if (answer->isError()) break;
    }
    auto* empty = c->askFor<LotterySendRewardList>(std::make_unique<LotteryGetRewardList>());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->hearts, 0);
}

} // namespace

namespace {

class LocalServerRechargeReward : public pqtest::ServerFixture {};

TEST_F(LocalServerRechargeReward, TheChestOpensOnceAfterARechargeAndEachDrawIsGranted) {
    struct Case {
        const char* seed;
        bool chest;
        int draws;
    };
    const Case cases[] = {
        {R"({"newActor": {"tutorialDone": true, "novice": [], "ticket": 0}})", false, 0},
        {R"({"newActor": {"tutorialDone": true, "novice": [], "ticket": 0, "recharged": true,
             "rechargeDraws": 2}})",
         true, 2},
    };
    for (const Case& c : cases) {
        startSeeded(c.seed);
        auto client = this->client();
        ASSERT_NE(client->enterAs(std::string("device-r") + (c.chest ? "1" : "0"), "Payer"),
                  nullptr);
        auto* panel =
            client->askFor<RewardGetRewardListOk>(std::make_unique<RewardGetRewardList>());
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->firstCharge, c.chest);
        EXPECT_EQ(panel->canDrawLottery, c.draws > 0);
        EXPECT_EQ(panel->lotteryIds.size(), 6u);
        auto claim = [&] {
            auto request = std::make_unique<RewardGetReward>();
            request->kind = 0;
            return client->ask(std::move(request), 87, 4);
        };
        AbstractData* opened = claim();
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(!opened->isError(), c.chest);
        AbstractData* again = claim();
        ASSERT_NE(again, nullptr);
        EXPECT_TRUE(again->isError()) << "the chest opens once";
        for (int draw = 0; draw <= c.draws; ++draw) {
            auto request = std::make_unique<RewardGetReward>();
            request->kind = 1;
            AbstractData* answer = client->ask(std::move(request), 87, 4);
            ASSERT_NE(answer, nullptr);
            if (draw == c.draws) {
                EXPECT_TRUE(answer->isError()) << "no draw left";
                continue;
            }
            auto* won = dynamic_cast<RewardGetRewardOk*>(answer);
            ASSERT_NE(won, nullptr);
            EXPECT_NE(std::find(panel->lotteryIds.begin(), panel->lotteryIds.end(), won->result),
                      panel->lotteryIds.end());
        }
        client.reset();
        server->stop();
        server.reset();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
}

} // namespace
