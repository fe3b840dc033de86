// The equipment hall on the local server: the list and tables the screens read, strengthening
// with its price in gold or wholly in diamonds, the drawn outcome with the level-loss rule, and
// the refusals of what the screen would not send.
#include "ServerTestSupport.h"

#include "protocol/ErrorProtocol.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/strengthen/StrengthenMessages.h"
#include "protocol/system/SystemMessages.h"

#include <nlohmann/json.hpp>

namespace {

using pqtest::ServerFixture;

constexpr const char* kSeed = R"({"newActor": {"tutorialDone": true, "novice": [], "level": 20,
  "gold": 5000000, "ticket": 50, "items": [{"id": 1001, "count": 1, "worn": true},
  {"id": 1002, "count": 1, "strengthen": 12}, {"id": 9, "count": 200}, {"id": 13, "count": 3},
  {"id": 16, "count": 1}, {"id": 15, "count": 1}, {"id": 2201, "count": 1}]}})";

class LocalServerHall : public ServerFixture {
protected:
    std::unique_ptr<pqtest::Client> c;
    /// The text of the last refusal.
    std::string refusal;
    void enter(const char* seed = kSeed) {
        startSeeded(seed);
        c = client();
        ASSERT_NE(c->enterAs("device-h", "Smith"), nullptr);
    }
    StrengthenGetItemListOk list() {
        auto* reply = c->askFor<StrengthenGetItemListOk>(std::make_unique<StrengthenGetItemList>());
        return reply ? *reply : StrengthenGetItemListOk{};
    }
    int32_t levelOf(int32_t id) {
        const StrengthenGetItemListOk l = list();
        for (size_t i = 0; i < l.rowCount(); ++i)
            if (l.itemIds[i] == id) return l.strengthenLevels.at(i);
        return -1;
    }
    int32_t countOf(int32_t id) {
        const StrengthenGetItemListOk l = list();
        for (size_t i = 0; i < l.rowCount(); ++i)
            if (l.itemIds[i] == id) return l.counts.at(i);
        return 0;
    }
    /// The reply to a strengthening: the result, or null for a refusal.
    AbstractData* strengthen(int32_t item, std::vector<int32_t> materials, int32_t diamonds = 0) {
        auto ask = std::make_unique<StrengthenMerge>();
        ask->targetItemId = item;
        ask->materialIds = std::move(materials);
        ask->replaceWithGold = diamonds;
        AbstractData* reply = c->ask(std::move(ask), 81, 4);
        if (auto* error = dynamic_cast<ErrorProtocol*>(reply)) refusal = error->errorText;
        return reply && !reply->isError() ? reply : nullptr;
    }
    PlayerGetPlayerInfoOk info() {
        auto* reply = c->askFor<PlayerGetPlayerInfoOk>(std::make_unique<PlayerGetPlayerInfo>());
        return reply ? *reply : PlayerGetPlayerInfoOk{};
    }
};

TEST_F(LocalServerHall, TheListAndTablesTheScreensCountWith) {
    enter();
    const StrengthenGetItemListOk l = list();
    ASSERT_EQ(l.rowCount(), 7u);
    EXPECT_EQ(l.strengthenLevels.at(1), 12);
    EXPECT_EQ(l.kinds.at(2), 6);
    EXPECT_EQ(l.subKinds.at(2), 1);
    EXPECT_EQ(l.rateBonuses.at(5), 1000) << "the lucky stone's bonus";
    EXPECT_EQ(l.attackHoleStates.at(0), -1);
    EXPECT_EQ(l.extraAttacks.at(0), 40) << "the bazooka's attack";
    auto* rates = c->askFor<StrengthenGetRateListOk>(std::make_unique<StrengthenGetRateList>());
    ASSERT_NE(rates, nullptr);
    EXPECT_EQ(rates->costs.size(), 13u);
    EXPECT_EQ(rates->necklaceRates.size(), 13u);
    auto* prices =
        c->askFor<SystemGetItemPriceAndVipOk>(std::make_unique<SystemGetItemPriceAndVip>());
    ASSERT_NE(prices, nullptr);
    EXPECT_EQ(nlohmann::json::parse(prices->priceJson).value("26", 0), 100);
}

TEST_F(LocalServerHall, EveryOutcomeKeepsTheLevelRuleAndChargesTheGold) {
    enter();
    // Grade I stones: some work, some fail; above level 4 a failure costs a level.
    int level = levelOf(1001);
    int64_t gold = info().gold;
    int successes = 0, losses = 0;
    for (int i = 0; i < 60 && level < 11; ++i) {
        auto* result = dynamic_cast<StrengthenMergeOk*>(strengthen(1001, {9, 9, 9}));
        ASSERT_NE(result, nullptr) << refusal;
        const int after = levelOf(1001);
        if (result->success) {
            ++successes;
            EXPECT_EQ(after, level + 1);
        } else {
            losses += after < level;
            EXPECT_EQ(after, level > 4 ? level - 1 : level);
        }
        const int64_t now = info().gold;
        EXPECT_GT(gold, now);
        gold = now;
        level = after;
    }
    EXPECT_GT(successes, 0);
    EXPECT_GT(losses, 0);
    // The strengthened weapon is worn: the panel's attack carries its growth.
    auto look = std::make_unique<PlayerGetBodyEquipment>();
    look->playerId = -1;
    auto* worn = c->askFor<PlayerGetBodyEquipmentOk>(std::move(look));
    ASSERT_NE(worn, nullptr);
    // The weapon's slot is the fourth of the eight.
    ASSERT_EQ(worn->itemIds.at(3), 1001);
    EXPECT_EQ(worn->levels.at(3), level);
    EXPECT_GT(worn->attackValues.at(3), 40);
}

TEST_F(LocalServerHall, AHolyStoneKeepsTheLevelAndIsUsedUp) {
    enter();
    // Three grade V stones are sure at level 0; climb to 5 with them and grade I ones.
    ASSERT_NE(dynamic_cast<StrengthenMergeOk*>(strengthen(1001, {13, 13, 13})), nullptr);
    EXPECT_EQ(levelOf(1001), 1);
    EXPECT_EQ(countOf(13), 0);
    for (int i = 0; i < 80 && levelOf(1001) < 5; ++i)
        strengthen(1001, {9, 9, 9});
    ASSERT_EQ(levelOf(1001), 5);
    for (int i = 0; i < 40 && countOf(16) > 0; ++i) {
        auto* result = dynamic_cast<StrengthenMergeOk*>(strengthen(1001, {9, 16}));
        ASSERT_NE(result, nullptr);
        if (!result->success) EXPECT_EQ(levelOf(1001), 5) << "the holy stone kept it";
        if (result->success) break;
    }
    EXPECT_EQ(countOf(16), 0);
}

TEST_F(LocalServerHall, WhatTheScreenWouldNotSendIsRefusedAndChargesNothing) {
    enter();
    const PlayerGetPlayerInfoOk before = info();
    EXPECT_EQ(strengthen(1002, {9}), nullptr) << "the top level";
    EXPECT_EQ(strengthen(1001, {}), nullptr) << "no stone";
    EXPECT_EQ(strengthen(1001, {16, 15}), nullptr) << "holy and lucky stones alone";
    EXPECT_EQ(strengthen(1001, {1002}), nullptr) << "a weapon is no stone";
    EXPECT_EQ(strengthen(1001, {9, 16, 16}), nullptr) << "one holy stone at most";
    EXPECT_EQ(strengthen(1001, {9, 9, 9, 9}), nullptr) << "three stones at most";
    EXPECT_EQ(strengthen(1001, {13, 13, 13, 13}), nullptr);
    EXPECT_EQ(strengthen(1001, {375}), nullptr) << "a stone not owned";
    EXPECT_EQ(strengthen(9, {9}), nullptr) << "a stone is no equipment";
    EXPECT_EQ(strengthen(3001, {9}), nullptr) << "an item not owned";
    EXPECT_EQ(info().gold, before.gold);
    EXPECT_EQ(countOf(9), 200);
}

TEST_F(LocalServerHall, MissingGoldIsPaidWhollyInDiamondsOnlyWhenAsked) {
    enter(R"({"newActor": {"tutorialDone": true, "novice": [], "gold": 100, "ticket": 5,
      "items": [{"id": 1001, "count": 1, "worn": true}, {"id": 9, "count": 9}]}})");
    EXPECT_EQ(strengthen(1001, {9}), nullptr) << "300 gold are missing";
    // The whole price of 300 gold at 100 a diamond: 3 diamonds, the gold untouched.
    ASSERT_NE(dynamic_cast<StrengthenMergeOk*>(strengthen(1001, {9}, 1)), nullptr);
    PlayerGetPlayerInfoOk after = info();
    EXPECT_EQ(after.gold, 100);
    EXPECT_EQ(after.ticket, 2);
    EXPECT_EQ(countOf(9), 8);
    EXPECT_EQ(strengthen(1001, {9}, 1), nullptr) << "2 diamonds are too few";
    EXPECT_EQ(info().ticket, 2);
}

} // namespace
