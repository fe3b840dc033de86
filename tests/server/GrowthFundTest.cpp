// The growth fund on the local server: one tier bought once up to level 20, payouts collected as
// levels are reached, every refusal an error reply.
#include "ServerTestSupport.h"

#include "protocol/growup/GrowUpMessages.h"

namespace {

using pqtest::ServerFixture;

class LocalServerGrowthFund : public ServerFixture {
protected:
    GrowUpInfoData* info() {
        return dynamic_cast<GrowUpInfoData*>(c->ask(std::make_unique<GrowUpGetInfo>(), 88, 2));
    }
    AbstractData* buy(int tier) {
        auto request = std::make_unique<GrowUpBuyData>();
        request->fundLevel = tier;
        return c->ask(std::move(request), 88, 4);
    }
    std::unique_ptr<pqtest::Client> c;
};

TEST_F(LocalServerGrowthFund, OneTierIsBoughtOnceAndPaysItsReachedLevels) {
    startSeeded(R"({"newActor": {"tutorialDone": true, "level": 12, "ticket": 150}})");
    c = client();
    ASSERT_NE(c->enterAs("device-g", "Saver"), nullptr);
    GrowUpInfoData* before = info();
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->fundStatus, 0);
    EXPECT_TRUE(before->canBuyIntermediate);
    EXPECT_EQ(before->primary, (std::vector<int32_t>{100, 200}));

    auto* poor = dynamic_cast<GrowUpBuyData*>(buy(1));
    ASSERT_NE(poor, nullptr);
    EXPECT_FALSE(poor->success) << "300 diamonds are more than 150";
    auto* bought = dynamic_cast<GrowUpBuyData*>(buy(0));
    ASSERT_NE(bought, nullptr);
    EXPECT_TRUE(bought->success);
    AbstractData* again = buy(2);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isError()) << "one fund only";

    GrowUpInfoData* held = info();
    EXPECT_EQ(held->fundStatus, 2);
    EXPECT_FALSE(held->canBuyPrimary);
    AbstractData* claim = c->ask(std::make_unique<GrowUpGetFund>(), 88, 6);
    ASSERT_NE(claim, nullptr);
    EXPECT_FALSE(claim->isError());
    GrowUpInfoData* after = info();
    EXPECT_EQ(after->rebates, 50) << "levels 5 and 10 at once";
    EXPECT_EQ(after->accumulative, 150);
    EXPECT_EQ(after->fundStatus, 1);
    AbstractData* nothing = c->ask(std::make_unique<GrowUpGetFund>(), 88, 6);
    ASSERT_NE(nothing, nullptr);
    EXPECT_TRUE(nothing->isError());
    EXPECT_EQ(c->actorLogin("Saver")->ticket, 100);
}

TEST_F(LocalServerGrowthFund, PastLevelTwentyNoFundIsSold) {
    startSeeded(R"({"newActor": {"tutorialDone": true, "level": 25, "ticket": 5000}})");
    c = client();
    ASSERT_NE(c->enterAs("device-h", "Late"), nullptr);
    EXPECT_FALSE(info()->canBuyPrimary);
    AbstractData* refused = buy(0);
    ASSERT_NE(refused, nullptr);
    EXPECT_TRUE(refused->isError());
    auto* table = dynamic_cast<GrowupGetExplainDataOk*>(
        c->ask(std::make_unique<GrowupGetExplainData>(), 88, 10));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->advancedDiamonds.size(), 5u);
}

} // namespace
