// The screens after a boss-map battle: the result rules (stars, places, the road, the reward
// table and the eggs' board), the boss-map result screen's roads and level-ups, the world-boss
// result, and the egg rewards' phases, touches and replies.
#include "battle/scenes/BossScreensFixture.h"

#include "battle/scenes/result/BossResultRules.h"
#include "battle/scenes/result/BossRewardScene.h"
#include "battle/scenes/result/BossSettlementScene.h"
#include "battle/scenes/result/WorldBossSettlementScene.h"
#include "core/WNotifyManager.h"
#include "engine/Label.h"
#include "engine/Menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using battletest::BossScreensTest;
using battletest::Seat;
using uitest::find;
namespace br = pq::bossresult;

namespace {

// Star values come from the message unchecked, so both ends are clamped: 5 reads as 3 and -2 as 0.
// An index past the column reads 0 instead of going outside the vector.
TEST(BossResultRules, StarsAreClampedToTheThreePlaces) {
    BOSSMAPBATTLE_GameOver m;
    m.stars = {5, -2, 2};
    EXPECT_EQ(br::starsAt(m, 0), 3);
    EXPECT_EQ(br::starsAt(m, 1), 0);
    EXPECT_EQ(br::starsAt(m, 2), 2);
    EXPECT_EQ(br::starsAt(m, 3), 0) << "past the column";
    EXPECT_EQ(br::starsAt(BOSSMAPBATTLE_GameOver{}, 0), 0) << "an empty column";
}

TEST(BossResultRules, TheRoadAfterTheResult) {
    using A = br::After;
    struct Case {
        bool won;
        int stars;
        bool room;
        A road;
    };
    // Stars matter only after a win. Both lost rows have 3 stars, and there the room alone decides
    // between going back to it and the hall.
    for (const Case& c :
         {Case{true, 2, true, A::Eggs}, Case{true, 0, true, A::BossMapList},
          Case{false, 3, true, A::BackToRoom}, Case{false, 3, false, A::WorldBossHall}})
        EXPECT_EQ(br::roadAfterResult(c.won, c.stars, c.room), c.road);
    // Sizes 0 and 4 have no layout, so the result must be tested before it is dereferenced.
    EXPECT_FALSE(br::groupPlaces(0));
    EXPECT_FALSE(br::groupPlaces(4));
    EXPECT_EQ((*br::groupPlaces(3))[2].row, eng::Vec2(480, 452));
}

TEST(BossResultRules, TheRewardTableKeepsSixKnownRewardsAFighterWithinTheColumns) {
    BOSSMAPBATTLE_GameOver m;
    m.count = 3; // one more than the ids
    m.playerIds = {1, 2};
    m.rewardCount = 9; // one more than the owners
    // The owner column has nine entries, while icons and counts have eight. Fighter 1 owns the
    // first seven, the unknown id 9 the eighth, and fighter 2 the ninth, which has an owner but no
    // icon.
    m.rewardOwners = {1, 1, 1, 1, 1, 1, 1, 9, 2};
    for (int i = 0; i < 8; ++i)
        m.rewardIcons.push_back("shopitems/r" + std::to_string(i) + ".png");
    m.rewardCounts = {10, 11, 12, 13, 14, 15, 16, 17};
    const std::vector<br::RewardEntry> table = br::rewardTable(m);
    ASSERT_EQ(table.size(), 2u);
    // Amounts 10 to 15 stay, in message order, and 16 is cut off. The table has two entries
    // although count says 3, because the shorter id column sets the limit.
    ASSERT_EQ(table[0].rewards.size(), 6u) << "the seventh of fighter 1 is dropped";
    EXPECT_EQ(table[0].rewards[5].amount, 15);
    ASSERT_EQ(table[1].rewards.size(), 1u) << "an unknown owner's reward is skipped";
    EXPECT_EQ(table[1].rewards[0].icon, "") << "past the icon column";
    EXPECT_EQ(br::entryIndex(table, 2), 1);
    EXPECT_EQ(br::entryIndex(table, 9), -1);

    // The copy can be opened without touching the table. The number of opened rewards is also the
    // index of the next one: 0 gives amount 10, and 6 is past the end.
    br::RewardEntry entry = table[0];
    EXPECT_EQ(entry.next()->amount, 10);
    entry.opened = 6;
    EXPECT_EQ(entry.next(), nullptr) << "nothing past the last reward";

    m.value20 = {30, 40};
    // The same role twice makes the choice visible: both entries match and the later price, 40, is
    // taken.
    m.playerIds = {1, 1};
    m.count = 2;
    EXPECT_EQ(br::eggPrice(m, 1), 40) << "the last entry of the role";
    EXPECT_EQ(br::eggPrice(m, 5), 30) << "an unlisted role reads the first fighter's price";
    m.value20.clear();
    EXPECT_EQ(br::eggPrice(m, 5), 0) << "a missing price column reads 0";
}

TEST(BossResultRules, EggsAreShuffledOntoEveryPlaceAndStandSixToARow) {
    int next = 0;
    // The draw is fixed rather than random, so a failure repeats. Comparing the sorted slots with
    // 0 to 12 proves that no place is used twice or left out.
    const std::vector<int> slots = br::shuffleSlots(13, [&](int n) { return (next += 5) % n; });
    std::vector<int> sorted = slots;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> all(13);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(sorted, all);
    // A negative remainder used as an index would fall outside the vector, so the draw has to be
    // brought into range first.
    EXPECT_EQ(br::shuffleSlots(3, [](int) { return -7; }).size(), 3u) << "a negative draw wraps";
    EXPECT_TRUE(br::shuffleSlots(0, [](int) { return 0; }).empty());
    const eng::Size egg(100, 120);
    // The step is the egg's size plus a gap of 30 across and 10 down: 100 + 30 and 120 + 10. Index
    // 12 is row 12 / 6 = 2, column 0. At content scale 2 the gaps halve as well, giving steps of
    // 115 and 125.
    EXPECT_EQ(br::eggPlace(5, egg), eng::Vec2(120 + 5 * 130, 380));
    EXPECT_EQ(br::eggPlace(12, egg), eng::Vec2(120, 380 - 2 * 130)) << "the third row";
    EXPECT_EQ(br::eggPlace(7, egg, 2), eng::Vec2(60 + 1 * 115, 190 - 1 * 125))
        << "at content scale 2 the design pixels halve and the eggs keep their size";
}

// The boss-map result screen ---------------------------------------------------------------------

class BossResultTest : public BossScreensTest {
protected:
    // Borrowed from the scene tree and set by show(); it is valid only as long as that scene
    // lives.
    BossSettlementLayer* layer = nullptr;

    void SetUp() override {
        BossScreensTest::SetUp();
        buildBossFighters(bossPairing({{kOwnId, 0, "Ada"}, {102, 0, "Bo"}}, {}));
    }
    void show(std::unique_ptr<BOSSMAPBATTLE_GameOver> over) {
        // The scene takes no result as an argument and finds it in the record, so the result has
        // to be stored before the scene is built.
        record().setBossSettlement(std::move(over));
        eng::Ptr<eng::Scene> scene = BossSettlementScene::scene();
        run(scene.get());
        layer = find<BossSettlementLayer>(scene.get());
        ASSERT_NE(layer, nullptr);
    }
    // Stores the room a lost battle can return to. Call it before the result screen takes its
    // road; without it the road leads to the world-boss hall.
    void room() {
        auto reply = std::make_unique<BossmapRoomEnterRoomOk>();
        reply->roomId = 4242;
        WKVT_GLOBAL.account.bossmapEnterReply = std::move(reply);
    }
    int backToRoomRequests() {
        int n = 0;
        // Reading the sent messages also empties the list, so each call counts what was sent since
        // the last one. The local keeps the messages alive while the loop uses pointers to them.
        const auto sent = sentDecoded();
        for (auto* m : of<BOSSMAPBATTLE_BackToRoom>(sent))
            n += m->roomId == 4242;
        return n;
    }
};

TEST_F(BossResultTest, AWinWithStarsOpensTheEggsAndWithoutThemTheBossMapList) {
    show(bossGameOver(0, {2, 0}));
    ASSERT_EQ(layer->group().size(), 2u);
    EXPECT_TRUE(layer->playersWon());
    EXPECT_EQ(layer->group()[0]->stars(), 2);
    shot("boss_result");
    seconds(5.5f);
    EXPECT_NE(find<BossRewardScene>(director.runningScene()), nullptr);

    show(bossGameOver(0, {0, 3}));
    EXPECT_TRUE(layer->noStars()) << "the first row decides";
    seconds(5.5f);
    // One entry after two battles: the way to the eggs changes the running scene directly and is
    // not recorded here.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], (std::pair<std::string, int>("selectBossmap", 100)));
}

TEST_F(BossResultTest, ALostBattleAsksForTheRoomUntilItAnswers) {
    connect();
    room();
    show(bossGameOver(1, {}));
    seconds(5.5f);
    EXPECT_EQ(backToRoomRequests(), 1);
    // The first request went out about five seconds in. 35.5 s is still too early for a repeat,
    // and 38.5 s is past it.
    seconds(30);
    EXPECT_EQ(backToRoomRequests(), 0);
    seconds(3);
    EXPECT_EQ(backToRoomRequests(), 1) << "again after 32 s";

    BossmapRoomEnterRoomOk reply;
    reply.roomId = 5151;
    reply.difficulty = 2;
    deliverTo(reply, &BossSettlementLayer::OnNetWork, layer);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], (std::pair<std::string, int>("bossmapRoom", 130)));
    auto* kept = dynamic_cast<BossmapRoomEnterRoomOk*>(WKVT_GLOBAL.account.bossmapEnterReply.get());
    ASSERT_NE(kept, nullptr);
    // The reply replaces the stored room 4242, so later code reads the new one.
    EXPECT_EQ(kept->roomId, 5151);
    EXPECT_TRUE(record().bossHeroes.empty()) << "the boss-map battle state is ended";
}

TEST_F(BossResultTest, ARefusedRoomShowsItsTextAndLeadsToTheBossMapList) {
    room();
    show(bossGameOver(1, {}));
    // No time passes in this test: a refusal is acted on as soon as it arrives, without waiting
    // for the screen's own delay.
    deliverError(18, 6, "room closed", &BossSettlementLayer::OnNetWork, layer);
    EXPECT_EQ(shown("room closed"), 1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, "selectBossmap");
    auto* kept = dynamic_cast<BossmapRoomEnterRoomOk*>(WKVT_GLOBAL.account.bossmapEnterReply.get());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->roomId, 4242) << "the refusal is not stored as the room";
}

TEST_F(BossResultTest, ALostBattleWithoutARoomGoesToTheWorldBossHall) {
    show(bossGameOver(1, {}));
    seconds(5.5f);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], (std::pair<std::string, int>("worldBossHall", 171)));
}

TEST_F(BossResultTest, EveryRequirementReachedIsALevel) {
    // The gain of 25 against a requirement of 10 passes it twice, 25 - 10 - 10, and leaves 5 on
    // the counter.
    show(bossGameOver(0, {3, 9}, 25, 0, 10));
    BossListSettle* own = layer->group()[0].get();
    ASSERT_EQ(own->battleId(), kOwnId);
    EXPECT_EQ(own->stars(), 3);
    int starCount = 0;
    // The stars are recognised by their scale alone, so another child at half size would be
    // counted too.
    for (const auto& child : own->children())
        if (child->scale() == 0.5f) ++starCount;
    EXPECT_EQ(starCount, 3) << "three half-size stars";
    EXPECT_EQ(layer->group()[1]->stars(), 3) << "9 is clamped";
    // The count must be done before the screen leaves at about five seconds, hence the shorter
    // wait.
    seconds(3.5f);
    EXPECT_TRUE(own->finished());
    EXPECT_EQ(own->levelUps(), 2);
    EXPECT_EQ(own->count().counter, 5);
    EXPECT_EQ(WKVT_GLOBAL.account.actorInfo->level, 51) << "49 + 2";
    EXPECT_TRUE(WKVT_GLOBAL.account.levelUpPending);
    // Two levels are gained but the notice comes once, on passing 50 and not again at 51.
    EXPECT_EQ(shown(lookupClientText("E_REBIRTH_LEVEL_UP_NORMAL_TIPS")), 1) << "at level 50";
}

// The world-boss result screen -------------------------------------------------------------------

class WorldBossResultTest : public BossScreensTest {
protected:
    WorldBossSettlementScene* screen = nullptr;
    void show() {
        // The number given here comes back as the second value when the hall is opened.
        eng::Ptr<eng::Scene> scene = WorldBossSettlementScene::scene(171);
        run(scene.get());
        screen = find<WorldBossSettlementScene>(scene.get());
        ASSERT_NE(screen, nullptr);
    }
};

TEST_F(WorldBossResultTest, NoKeptResultShowsTheDefaultsAndTheScreenLeavesAfterFiveSeconds) {
    show();
    for (const char* text : {"100", "5", "0.10%"})
        EXPECT_EQ(shown(text), 1) << text;
    EXPECT_EQ(shown(lookupClientText("E_UN_LAST_KILL_GIFT")), 1);
    seconds(4.5f);
    EXPECT_TRUE(opened.empty());
    seconds(1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], (std::pair<std::string, int>("worldBossHall", 171)));
}

TEST_F(WorldBossResultTest, AVictoryWithTheLastBlowShowsItsNumbers) {
    auto kept = std::make_unique<WorldBossHallSendSettlementInfo>();
    kept->value1 = 7;
    kept->value2 = 3;
    // Hundredths of a percent: 1234 is shown as 12.34%.
    kept->hurtPercent = 1234;
    kept->lastKill = true;
    kept->won = true;
    WKVT_GLOBAL.worldBossSettlement = std::move(kept);
    show();
    for (const char* text : {"7", "3", "12.34%"})
        EXPECT_EQ(shown(text), 1) << text;
    frames(3);
    shot("world_boss_result");
    EXPECT_EQ(shown(lookupClientText("E_LAST_KILL_GIFT")), 1);
    // The second click stands for a player tapping again before the hall has replaced the screen.
    screen->onExitClick();
    screen->onExitClick();
    EXPECT_EQ(opened.size(), 1u) << "the hall opens once";
}

// The egg rewards --------------------------------------------------------------------------------

class EggTest : public BossScreensTest {
protected:
    BossRewardScene* screen = nullptr;

    void SetUp() override {
        BossScreensTest::SetUp();
        buildBossFighters(bossPairing({{kOwnId, 0, "Ada"}, {102, 0, "Bo"}}, {}));
    }
    /// Rewards of the package's gold picture: `own` for this player, `other` for the mate.
    void show(int own, int other) {
        auto over = bossGameOver(0, {2, 2});
        // The own rewards come first, and the amount is the running index, so with show(4, 3) this
        // player has 0 to 3 and the mate 4 to 6.
        for (int i = 0; i < own + other; ++i) {
            over->rewardOwners.push_back(i < own ? kOwnId : 102);
            over->rewardIcons.push_back("shopitems/gold.png");
            over->rewardCounts.push_back(i);
        }
        // The count has to match the columns, since the reward table is limited by it.
        over->rewardCount = own + other;
        record().setBossSettlement(std::move(over));
        eng::Ptr<eng::Scene> scene = BossRewardScene::scene(0);
        run(scene.get());
        screen = find<BossRewardScene>(scene.get());
        ASSERT_NE(screen, nullptr);
        seconds(4); // the prizes show, then the eggs close
    }
    // Returns the first egg still closed, or null when all are open.
    MenuItemEgg* closedEgg() {
        for (MenuItemEgg* egg : screen->eggs())
            if (!egg->isOpened()) return egg;
        return nullptr;
    }
    void touch(MenuItemEgg* egg) { screen->onClickGlobalMenu(egg); }
    int rewardRequests() {
        const auto sent = sentDecoded();
        return int(of<BOSSMAPBATTLE_Reward>(sent).size());
    }
    const br::RewardEntry& entry(int id) {
        // The id must be in the table: an unknown one gives -1, which turns into a huge index
        // here.
        return screen->table()[size_t(screen->getPlayerItemsIndex(id))];
    }
};

TEST_F(EggTest, TwoFreeEggsThenTheAutomaticOpeningsThenPaidEggsInOrder) {
    connect();
    show(4, 3);
    ASSERT_EQ(screen->eggs().size(), 7u);
    EXPECT_TRUE(screen->isFreePhase());

    MenuItemEgg* first = closedEgg();
    touch(first);
    EXPECT_TRUE(screen->isBusy());
    // An opening takes a moment and is counted when it ends, so the counter is still 0 here and
    // the first egg is the one that opens.
    touch(closedEgg());
    EXPECT_EQ(screen->ownTouches(), 0) << "a touch while busy is ignored";
    seconds(0.4f);
    EXPECT_TRUE(first->isOpened());
    EXPECT_FALSE(screen->isBusy());
    touch(closedEgg());
    seconds(0.4f);
    EXPECT_EQ(screen->ownTouches(), 2);
    touch(closedEgg());
    EXPECT_FALSE(screen->isBusy()) << "a third free touch is ignored";
    EXPECT_EQ(entry(kOwnId).opened, 2);
    shot("boss_eggs_free");

    // The mate opened nothing: two eggs open for it at the end of the free phase.
    framesUntil([&] { return !screen->isFreePhase(); }, 12 * 60);
    // The own two were opened by hand, so nothing is opened for this player. That leaves 7 - 4 = 3
    // closed eggs for the paid phase.
    EXPECT_EQ(entry(102).opened, 2);
    EXPECT_EQ(screen->priceLabel()->string(), "30");
    EXPECT_EQ(screen->timeLeft(), 10);
    seconds(0.5f);
    shot("boss_eggs_paid");

    // A paid egg asks the server; the reply opens it with the own third reward.
    sentDecoded();
    MenuItemEgg* paid = closedEgg();
    touch(paid);
    touch(closedEgg());
    EXPECT_EQ(rewardRequests(), 1) << "one request while it is unanswered";
    BOSSMAPBATTLE_RewardOk ok;
    ok.status = 0;
    // The reply names no egg; the screen remembers the one touched and opens that.
    EXPECT_TRUE(screen->OnReceiveCallback(&ok));
    EXPECT_TRUE(paid->isOpened());
    EXPECT_EQ(entry(kOwnId).opened, 3);
    EXPECT_FALSE(screen->isBusy());

    // A refused egg leaves the screen busy: no further egg is asked for until it closes.
    touch(closedEgg());
    ErrorProtocol refused;
    refused.status = kErrorStatus;
    EXPECT_FALSE(screen->OnReceiveCallback(&refused));
    EXPECT_TRUE(screen->isBusy());
    EXPECT_EQ(rewardRequests(), 1);
    touch(closedEgg());
    EXPECT_EQ(rewardRequests(), 0) << "a touch after a refusal asks nothing";

    // Other players' eggs: known ids open one, unknown ones nothing.
    BOSSMAPBATTLE_OtherRewardOk mate;
    mate.playerId = 102;
    // The screen is still busy from the refusal, yet the mate's egg opens: the lock holds back own
    // touches, not messages about others.
    screen->OnReceiveCallback(&mate);
    EXPECT_EQ(entry(102).opened, 3);
    mate.playerId = 999;
    screen->OnReceiveCallback(&mate);
    mate.playerId = 102; // its three rewards are all shown
    screen->OnReceiveCallback(&mate);
    EXPECT_EQ(entry(102).opened, 3);
}

TEST_F(EggTest, NoRewardLeftSendsNothingAndTheScreenClosesAfterBothPhases) {
    connect();
    show(1, 0);
    touch(closedEgg());
    seconds(0.4f);
    EXPECT_EQ(entry(kOwnId).opened, 1);
    framesUntil([&] { return !screen->isFreePhase(); }, 12 * 60);
    EXPECT_EQ(closedEgg(), nullptr) << "only one reward, one egg";
    sentDecoded();
    // No closed egg is left, so an opened one is touched. With no reward to come, the server must
    // not be asked for a paid egg.
    touch(screen->eggs()[0]);
    EXPECT_EQ(rewardRequests(), 0);
    // The paid phase starts at 10 seconds, so this wait runs past its end and the screen leaves by
    // itself.
    seconds(11.5f);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], (std::pair<std::string, int>("selectBossmap", 100)));
}

} // namespace
