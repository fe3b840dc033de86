// The equipment hall's gem, merge, star, recast and transfer requests against the local server:
// what each takes and gives, and the refusals that leave the player's record as it was.
#include "ServerTestSupport.h"

#include "base/Random.h"
#include "protocol/star/StarMessages.h"
#include "protocol/strengthen/StrengthenMessages.h"
#include "protocol/trate/TrateMessages.h"

namespace {

using pqtest::ServerFixture;

constexpr const char* kSeed = R"({"newActor": {"tutorialDone": true, "novice": [], "level": 20,
  "gold": 5000, "ticket": 600, "items": [
  {"id": 1001, "count": 1, "worn": true, "strengthen": 6},
  {"id": 1002, "count": 1, "strengthen": 2},
  {"id": 1003, "count": 1},
  {"id": 2001, "count": 1, "worn": true, "strengthen": 5, "star": 2},
  {"id": 9, "count": 3}, {"id": 13, "count": 2}, {"id": 24, "count": 1},
  {"id": 1401, "count": 1}, {"id": 1402, "count": 1}, {"id": 1403, "count": 1},
  {"id": 25, "count": 1}, {"id": 1102, "count": 1}, {"id": 1201, "count": 2},
  {"id": 438, "count": 2}, {"id": 15, "count": 1},
  {"id": 17, "count": 3}, {"id": 381, "count": 1}, {"id": 531, "count": 1}]}})";

class LocalServerGear : public ServerFixture {
protected:
    std::unique_ptr<pqtest::Client> c;
    void SetUp() override {
        ServerFixture::SetUp();
        startSeeded(kSeed);
        c = client();
        ASSERT_NE(c->enterAs("device-g", "Jeweller"), nullptr);
        c->listen(21, 33);
    }
    /// The hall's list row of an item; a row of item 0 when the list lacks it.
    pq::StrengthenItemRow row(int32_t itemId) {
        auto* list = c->askFor<StrengthenGetItemListOk>(std::make_unique<StrengthenGetItemList>());
        if (list != nullptr)
            for (size_t i = 0; i < list->rowCount(); ++i)
                if (list->itemIds[i] == itemId) return list->row(i);
        return {};
    }
    int32_t count(int32_t itemId) { return row(itemId).count; }
    PlayerGetPlayerInfoOk* player() {
        auto ask = std::make_unique<PlayerGetPlayerInfo>();
        return c->askFor<PlayerGetPlayerInfoOk>(std::move(ask));
    }
    /// Sends and expects the request's own pair back as a refusal.
    void expectRefused(std::unique_ptr<AbstractData> request, const char* what) {
        AbstractData* reply = c->ask(std::move(request));
        ASSERT_NE(reply, nullptr) << what;
        EXPECT_TRUE(reply->isError()) << what;
    }
    template <typename Message>
    static std::unique_ptr<Message> make(auto fill) {
        auto message = std::make_unique<Message>();
        fill(*message);
        return message;
    }
};

TEST_F(LocalServerGear, MergingStonesUsesThemUpEitherWayAndPaysTheMergePrice) {
    const auto* before = player();
    ASSERT_NE(before, nullptr);
    const int32_t gold = before->gold;
    pq::random().seed48(1);
    auto* merged = c->askFor<StrengthenMergeOk>(make<StrengthenMerge>([](StrengthenMerge& m) {
        m.materialIds = {24, 9, 9};
    }));
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->itemId, 10) << "the result names the stone the merge makes";
    EXPECT_EQ(merged->column16, 11) << "and carries its own merge result";
    EXPECT_NE(c->indexOf(21, 33), -1) << "the charge is pushed";
    EXPECT_EQ(count(9), 1);
    EXPECT_EQ(count(24), 0);
    EXPECT_EQ(count(10), merged->success ? 1 : 0);
    EXPECT_EQ(player()->gold, gold - 500);

    // Refusals leave everything as it was: a top-level stone first, one stone alone, three
    // fragments, the same fragment twice, stones that merge into different stones.
    const std::vector<std::vector<int32_t>> refused = {
        {13, 13}, {9}, {1401, 1402, 1403}, {1401, 1401, 1402, 1403}, {9, 1201}};
    for (const auto& ids : refused)
        expectRefused(make<StrengthenMerge>([&](StrengthenMerge& m) { m.materialIds = ids; }),
                      "merge");
    EXPECT_EQ(count(9), 1);
    EXPECT_EQ(count(1401), 1);
    EXPECT_EQ(player()->gold, gold - 500);
}

TEST_F(LocalServerGear, PunchingInlayingAndTakingOutGems) {
    auto punch = [](int32_t hole, int32_t remove, int32_t pay) {
        return make<StrengthenPunch>([=](StrengthenPunch& p) {
            p.itemId = 1002;
            p.hole = hole;
            p.remove = remove;
            p.payDiamonds = pay;
        });
    };
    // An inlay into a hole not yet punched is refused.
    expectRefused(make<StrengthenMosaic>([](StrengthenMosaic& m) {
                      m.itemId = 1002;
                      m.stoneIds = {1102};
                  }),
                  "inlay into a locked hole");
    auto* punched = c->askFor<StrengthenPunchOk>(punch(1, 0, 0));
    ASSERT_NE(punched, nullptr);
    EXPECT_EQ(punched->hole, 1);
    EXPECT_EQ(count(25), 0) << "the drill is used up";
    expectRefused(punch(2, 0, 0), "a punch without a drill");
    expectRefused(punch(1, 0, 0), "punching an open hole");

    const int32_t gold = player()->gold;
    ASSERT_NE(c->askFor<StrengthenMosaicOk>(make<StrengthenMosaic>([](StrengthenMosaic& m) {
        m.itemId = 1002;
        m.stoneIds = {1102};
    })),
              nullptr);
    EXPECT_EQ(player()->gold, gold - 2 * 300) << "grade 2 at 300 a grade";
    pq::StrengthenItemRow weapon = row(1002);
    EXPECT_EQ(weapon.attackHoleState, 1);
    EXPECT_EQ(weapon.attackStoneLevel, 2);
    EXPECT_EQ(weapon.attackStoneKind, 11);
    EXPECT_EQ(weapon.attackStoneValue, 70);
    EXPECT_EQ(weapon.defendHoleState, -1);
    EXPECT_EQ(count(1102), 0);

    // A defend gem cannot go into the attack hole's place, nor into its own locked hole.
    expectRefused(make<StrengthenMosaic>([](StrengthenMosaic& m) {
                      m.itemId = 1002;
                      m.stoneIds = {1201};
                  }),
                  "a gem for a locked hole");

    // A paid removal always takes the gem out, for 100 diamonds a grade.
    const int32_t diamonds = player()->ticket;
    auto* removed = c->askFor<StrengthenPunchOk>(punch(1, 1, 1));
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->removeResult, 0);
    EXPECT_EQ(removed->returnedItemId, 1102);
    EXPECT_EQ(player()->ticket, diamonds - 200);
    EXPECT_EQ(count(1102), 1);
    EXPECT_EQ(row(1002).attackHoleState, 0);
    expectRefused(punch(1, 1, 0), "taking a gem out of an empty hole");
}

TEST_F(LocalServerGear, AStarStepUsesItsStonesAndKeepsTheGates) {
    auto step = [](int32_t item, int32_t lucky) {
        return make<StarUpgrade>([=](StarUpgrade& s) {
            s.itemId = item;
            s.extraItemId = lucky;
        });
    };
    auto* table = c->askFor<StarGetStarsInfoOk>(std::make_unique<StarGetStarsInfo>());
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->costs.size(), 3u);
    const int32_t gold = player()->gold;
    auto* result = c->askFor<StarUpgradeResult>(step(1001, 15));
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(player()->gold, gold - table->costs[0]);
    EXPECT_EQ(count(438), 1);
    EXPECT_EQ(count(15), 0);
    EXPECT_EQ(row(1001).starLevel, result->result == 0 ? 1 : 0);
    // The suit is at star 2: the third step needs level 25; a lucky stone not owned is refused.
    expectRefused(step(2001, -1), "a level gate");
    expectRefused(step(1002, 15), "a lucky stone not owned");
}

TEST_F(LocalServerGear, TheHallsStarStoneOfferSellsTheStoneTheStarStepTakes) {
    auto* prices = c->askFor<TrateGetItemPriceOk>(make<TrateGetItemPrice>([](auto& ask) {
        ask.itemId = 438;
        ask.buyMode = 6;
    }));
    ASSERT_NE(prices, nullptr);
    ASSERT_GE(prices->optionCount, 1);
    // The buy carries the option's second id column first, then its first.
    auto* bought = c->askFor<TrateBuyItemsOk>(make<TrateBuyItems>([&](auto& buy) {
        buy.quantity = 1;
        buy.optionIds = {prices->optionIds.front()};
        buy.itemIds = {prices->itemIds.front()};
    }));
    ASSERT_NE(bought, nullptr);
    EXPECT_TRUE(bought->success) << bought->message;
    const pq::StrengthenItemRow stone = row(438);
    EXPECT_EQ(stone.count, 3);
    EXPECT_EQ(std::pair(stone.kind, stone.subKind), std::pair(6, 6));
}

TEST_F(LocalServerGear, RecastingKeepsTheLockedAttribute) {
    auto recast = [](int32_t weapon, int32_t lock, int32_t kept) {
        return make<StrengthenPurify_New>([=](StrengthenPurify_New& r) {
            r.itemId = weapon;
            r.materialIds = {17, lock};
            r.lockedSkillId = kept;
        });
    };
    expectRefused(recast(1002, 0, 0), "a weapon of level 2");
    auto* first = c->askFor<StrengthenPurifyOk>(recast(1001, 0, 0));
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->texts.size(), 2u);
    EXPECT_GE(first->values[0], 1);
    pq::StrengthenItemRow weapon = row(1001);
    EXPECT_EQ(weapon.skillText1, first->texts[0]);
    EXPECT_NE(weapon.skillId1, weapon.skillId2);

    // A lasting lock: asked for first, then kept through every recast until it is unlocked.
    const int32_t kept = weapon.skillId2;
    ASSERT_NE(
        c->askFor<StrengthenLockSkillOk>(make<StrengthenLockSkill>([&](StrengthenLockSkill& l) {
            l.itemId = 1001;
            l.skillId = kept;
        })),
        nullptr);
    EXPECT_EQ(count(381), 0);
    EXPECT_EQ(row(1001).lockedSkillId, kept);
    expectRefused(recast(1001, 0, 0), "a recast that ignores the lasting lock");
    ASSERT_NE(c->askFor<StrengthenPurifyOk>(recast(1001, 381, kept)), nullptr);
    EXPECT_EQ(row(1001).skillId2, kept);
    ASSERT_NE(c->askFor<StrengthenUnlockSkillOk>(
                  make<StrengthenUnlockSkill>([](StrengthenUnlockSkill& u) { u.itemId = 1001; })),
              nullptr);

    // A single-use lock goes with the recast and is used up.
    const int32_t again = row(1001).skillId1;
    ASSERT_NE(c->askFor<StrengthenPurifyOk>(recast(1001, 531, again)), nullptr);
    weapon = row(1001);
    EXPECT_EQ(weapon.skillId1, again);
    EXPECT_EQ(weapon.lockedSkillId, 0);
    EXPECT_EQ(count(531), 0);
    EXPECT_EQ(count(17), 0) << "three recasts, three stones";
    expectRefused(recast(1001, 0, 0), "no stone left");
}

TEST_F(LocalServerGear, TransferMovesTheLevelForDiamonds) {
    auto transfer = [](int32_t from, int32_t to) {
        return make<StrengthenChangeProperty>([=](StrengthenChangeProperty& t) {
            t.fromItemId = from;
            t.toItemId = to;
        });
    };
    expectRefused(transfer(1001, 2001), "items of different types");
    expectRefused(transfer(1003, 1002), "a source without a level");
    const int32_t diamonds = player()->ticket;
    ASSERT_NE(c->askFor<StrengthenChangePropertyOk>(transfer(1001, 1003)), nullptr);
    EXPECT_NE(c->indexOf(21, 33), -1);
    EXPECT_EQ(player()->ticket, diamonds - 12 * 6 * 6);
    EXPECT_EQ(row(1003).strengthenLevel, 6);
    EXPECT_EQ(row(1001).strengthenLevel, 0);
    expectRefused(transfer(1003, 1002), "more diamonds than the player holds");
}

} // namespace
