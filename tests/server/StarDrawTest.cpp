// The star draw on the local server: a draw spends the type's currency and gains stars up to
// eight, a reached rung is claimed once and starts the run again, the prizes refresh only before
// the first star (free ones first, then for strictly more diamonds than the price), and every
// refusal is an error reply.
#include "ServerTestSupport.h"

#include "protocol/draw/DrawMessages.h"

namespace {

using pqtest::ServerFixture;

// Every helper sends through c, so a test must seed the server, set c and enter an actor before it
// calls one. The tests also read early replies after later requests, as with start->counts in the
// first test, so they count on those replies staying alive as long as c.
class LocalServerStarDraw : public ServerFixture {
protected:
    DrawGetItemListOk* list(int32_t type) {
        auto request = std::make_unique<DrawGetItemList>();
        request->drawType = type;
        return c->askFor<DrawGetItemListOk>(std::move(request));
    }
    // The base type is returned because a test may want either outcome: a success it casts to
    // DrawOk, or a refusal it checks with isError.
    AbstractData* drawOnce(int32_t type) {
        auto request = std::make_unique<Draw>();
        request->drawType = type;
        return c->ask(std::move(request), 95, 8);
    }
    // A refresh and a claim wait under the same pair, 95 and 4, and both succeed with a fresh
    // DrawGetItemListOk, which is what the tests cast to.
    AbstractData* refresh(int32_t type) {
        auto request = std::make_unique<DrawRefresh>();
        request->drawType = type;
        return c->ask(std::move(request), 95, 4);
    }
    // The level counts from one and travels as rewardId, so level 1 is the prize at index 0 of the
    // list's names and counts.
    AbstractData* claim(int32_t type, int32_t level) {
        auto request = std::make_unique<DrawGetReward>();
        request->rewardId = level;
        request->drawType = type;
        return c->ask(std::move(request), 95, 4);
    }
    std::unique_ptr<pqtest::Client> c;
};

TEST_F(LocalServerStarDraw, DrawsSpendTheCurrencyUntilEightStarsAndAClaimStartsAgain) {
    startSeeded(R"({"newActor": {"tutorialDone": true, "level": 20, "gold": 200000}})");
    c = client();
    ASSERT_NE(c->enterAs("device-s", "Starry"), nullptr);
    auto* types = c->askFor<DrawGetDrawTypeListOk>(std::make_unique<DrawGetDrawTypeList>());
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(types->drawTypes, (std::vector<int32_t>{26, 27, 28}));
    EXPECT_EQ(types->texts2.size(), 3u);
    EXPECT_FALSE(types->introduction.empty());

    DrawGetItemListOk* start = list(26);
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->position, 0);
    EXPECT_EQ(start->icons.size(), 8u);
    EXPECT_EQ(start->names.size(), 8u);
    EXPECT_EQ(start->balance, 200000);
    int32_t gold = start->balance, cost = start->drawPrice, won = 0;
    // A draw may gain no star, so the number of draws is open. The bound of 200 ends the loop if
    // the stars stop coming, and the check for eight after it then fails.
    for (int i = 0; i < 200 && won < 8; ++i) {
        auto* drawn = dynamic_cast<DrawOk*>(drawOnce(26));
        ASSERT_NE(drawn, nullptr);
        ASSERT_GE(drawn->position, won);
        ASSERT_LE(drawn->position, 8);
        // The old cost is taken off before the reply's price replaces it, because a draw is paid
        // at the price shown before it. If the list says p and the first reply says q, the first
        // draw costs p and the second q.
        gold -= cost;
        cost = drawn->drawPrice;
        won = drawn->position;
        EXPECT_FALSE(drawn->message.empty());
    }
    ASSERT_EQ(won, 8);
    EXPECT_EQ(list(26)->balance, gold) << "each draw cost the price the list showed";
    AbstractData* ninth = drawOnce(26);
    ASSERT_NE(ninth, nullptr);
    EXPECT_TRUE(ninth->isError()) << "no draw past the eighth star";
    AbstractData* noRefresh = refresh(26);
    ASSERT_NE(noRefresh, nullptr);
    EXPECT_TRUE(noRefresh->isError()) << "the prizes stay once a star is won";

    // Eight stars are won, so level 9 is out of reach. The refusal must leave the run as it is, or
    // the claim of level 1 below would fail.
    AbstractData* beyond = claim(26, 9);
    ASSERT_NE(beyond, nullptr);
    EXPECT_TRUE(beyond->isError());
    const std::string firstPrize = start->names[0];
    auto* after = dynamic_cast<DrawGetItemListOk*>(claim(26, 1));
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->position, 0);
    // The prize of rung 1 is in the currency that type 26 spends, so it shows up in the balance on
    // top of what the draws left.
    EXPECT_EQ(after->balance, gold + start->counts[0]) << firstPrize << " was gold";
    AbstractData* twice = claim(26, 1);
    ASSERT_NE(twice, nullptr);
    EXPECT_TRUE(twice->isError()) << "a claim ends the run";
}

TEST_F(LocalServerStarDraw, TooLittleMoneyAndPaidRefreshesAreRefused) {
    // Diamonds: one free refresh, then 10 diamonds each, which 10 diamonds do not pay.
    startSeeded(R"({"newActor": {"tutorialDone": true, "level": 20, "ticket": 10, "badge": 0}})");
    c = client();
    ASSERT_NE(c->enterAs("device-t", "Poor"), nullptr);
    DrawGetItemListOk* diamonds = list(27);
    ASSERT_NE(diamonds, nullptr);
    EXPECT_EQ(diamonds->refreshPrice, 1);
    EXPECT_EQ(diamonds->refreshCost, 10);
    // The refused draw must neither win a star nor take money: a star would block the refresh that
    // follows, and the balance is checked at the end.
    AbstractData* tooDear = drawOnce(27);
    ASSERT_NE(tooDear, nullptr);
    EXPECT_TRUE(tooDear->isError()) << "a draw of 20 diamonds with 10";
    auto* free = dynamic_cast<DrawGetItemListOk*>(refresh(27));
    ASSERT_NE(free, nullptr);
    // The value goes from 1 to 0 with the free refresh, so refreshPrice counts the free ones left,
    // while refreshCost holds the price in diamonds.
    EXPECT_EQ(free->refreshPrice, 0);
    EXPECT_NE(free->names, diamonds->names) << "a refresh moves the rungs on";
    AbstractData* equal = refresh(27);
    ASSERT_NE(equal, nullptr);
    EXPECT_TRUE(equal->isError()) << "diamonds equal to the price are not enough";
    // Logging in again reads the balance anew: the refused draw, the free refresh and the refused
    // refresh together took nothing from the 10.
    EXPECT_EQ(c->actorLogin("Poor")->ticket, 10);

    AbstractData* medals = drawOnce(28);
    ASSERT_NE(medals, nullptr);
    EXPECT_TRUE(medals->isError());
    // 99 is none of the types 26, 27 and 28 that the server lists, and must give an error reply,
    // not silence.
    AbstractData* unknown = drawOnce(99);
    ASSERT_NE(unknown, nullptr);
    EXPECT_TRUE(unknown->isError());
}

} // namespace
