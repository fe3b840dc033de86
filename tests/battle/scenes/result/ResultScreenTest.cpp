/*
 * Runs the result screen from a finished battle's record, reads its rows and lets time pass until
 * the next screen opens. Fighters are built before show(), because a row appears only for a player
 * the record knows. Points are counted over about 3 s and the screen holds for 2 s more, which is
 * what the waits in these tests are measured against.
 */
#include "battle/scenes/BattleScreensFixture.h"

#include "battle/scenes/WBFireWorks.h"
#include "battle/scenes/result/RewardScene.h"
#include "battle/scenes/result/SettlementScene.h"
#include "battle/sim/fighters/WShopCharacter.h"
#include "core/ClientTexts.h"
#include "engine/ProgressTimer.h"
#include "protocol/account/AccountMessages.h"
#include "ui/WuiRollLabel.h"

using battletest::BattleScreensTest;
using battletest::Seat;
using uitest::find;

namespace {

class ResultScreenTest : public BattleScreensTest {
protected:
    // Borrowed from the running scene. Each show() looks it up again, and the tests leave it alone
    // once the next screen has taken over.
    SettlementLayer* layer = nullptr;

    // The record must hold the message before the scene is created, as the scene gets no argument
    // to read it from. The function returns void because ASSERT_NE needs that.
    void show(std::unique_ptr<BATTLE_GameOver> message) {
        record().setSettlement(std::move(message));
        run(SettlementScene::scene().get());
        layer = find<SettlementLayer>(director.runningScene());
        ASSERT_NE(layer, nullptr);
    }
    static std::vector<Seat> threeAgainstThree() {
        return {{101, 0, "Ada"}, {102, 0, "Bo"}, {103, 0, "Cy"},
                {201, 1, "Di"},  {202, 1, "Ed"}, {203, 1, "Flo"}};
    }
    // Checks the common height of the rows on the way. It uses EXPECT_EQ because a function that
    // returns a value cannot hold a fatal assertion.
    static std::vector<float> rowXs(const std::vector<eng::Ptr<ListSettle>>& group) {
        std::vector<float> xs;
        for (const auto& row : group) {
            EXPECT_EQ(row->position().y, 449);
            xs.push_back(row->position().x);
        }
        return xs;
    }
};

TEST_F(ResultScreenTest, CampOneWinsThreeAgainstThree) {
    buildFighters(pairing(threeAgainstThree(), 101));
    // Camp 1 wins, yet camp 0 keeps the left side. Only the fireworks move to the winners.
    show(gameOver(1, 8));
    EXPECT_EQ(rowXs(layer->leftGroup()), (std::vector<float>{204, 324, 444}));
    EXPECT_EQ(rowXs(layer->rightGroup()), (std::vector<float>{584, 704, 824}));
    for (const auto& row : layer->leftGroup()) {
        EXPECT_EQ(row->hero()->camp, 0);
        EXPECT_FALSE(row->hero()->portrait->isFlipX());
        EXPECT_EQ(row->hero()->portrait->parent(), layer);
    }
    for (const auto& row : layer->rightGroup())
        EXPECT_TRUE(row->hero()->portrait->isFlipX()) << "the right side faces left";
    EXPECT_EQ(layer->rightGroup()[2]->hero()->portrait->position(), eng::Vec2(680, 90));
    auto* fireworks = find<WBFireWorks>(layer);
    ASSERT_NE(fireworks, nullptr);
    EXPECT_EQ(fireworks->position(), eng::Vec2(530, 120)) << "on the winners' side";
}

TEST_F(ResultScreenTest, TheMixedModePutsTheWinnerAloneOnTheLeft) {
    buildFighters(pairing({{101, 1, "Ada"},
                           {102, 2, "Bo"},
                           {103, 3, "Cy"},
                           {104, 4, "Di"},
                           {105, 5, "Ed"},
                           {106, 6, "Flo"}},
                          101, 3));
    // Six camps of one fighter each: camp 4 is player 104, who stands alone on the left while the
    // other five fill the right columns.
    show(gameOver(4, 8));
    ASSERT_EQ(layer->leftGroup().size(), 1u);
    EXPECT_EQ(layer->leftGroup()[0]->hero()->playerId, 104);
    EXPECT_EQ(layer->leftGroup()[0]->position(), eng::Vec2(210, 449));
    EXPECT_EQ(rowXs(layer->rightGroup()), (std::vector<float>{324, 444, 584, 704, 824}));
    EXPECT_EQ(find<WBFireWorks>(layer)->position(), eng::Vec2(110, 120));
}

TEST_F(ResultScreenTest, ANameThatFitsItsBoxStandsStillAndALongerOneRuns) {
    buildFighters(pairing({{101, 0, "Ada"}, {201, 1, "Bartholomew the Tall"}}, 101));
    show(gameOver(0, 8));
    seconds(1.0f);
    ListSettle* shortName = layer->leftGroup()[0].get();
    // A name that fits is drawn by a plain label, so no rolling label may be found in this row.
    EXPECT_EQ(find<WuiRollLabel>(shortName), nullptr);
    auto* still = find<eng::Label>(shortName);
    ASSERT_NE(still, nullptr);
    EXPECT_EQ(still->string(), "Ada");
    EXPECT_EQ(still->position(), eng::Vec2(0, 38)) << "whole, over the middle of the row";
    auto* roll = find<WuiRollLabel>(layer->rightGroup()[0].get());
    ASSERT_NE(roll, nullptr) << "a name wider than the box runs through it";
    EXPECT_EQ(roll->getString(), "Bartholomew the Tall");
}

TEST_F(ResultScreenTest, RowsCountTheirGainAndOnlyTheOwnFighterRaisesTheLevelUp) {
    buildFighters(pairing({{101, 0, "Ada"}, {201, 1, "Bo"}}, 101));
    // Both fighters gain 30 points, starting at 0 of 100.
    auto message = gameOver(0, 8, 30, 0, 100);
    message->exp[1] = 90; // the other fighter levels up, the own one does not
    show(std::move(message));
    ListSettle* own = layer->leftGroup()[0].get();
    ListSettle* other = layer->rightGroup()[0].get();
    // At 0.1 s a point, ten points are counted by now; the extra 0.05 s keeps the check clear of
    // the tick itself. The own fighter stands at 10, while the other went from 90 to 100, levelled
    // up and restarted at 0 of 200.
    seconds(1.05f);
    EXPECT_EQ(own->count().counter, 10) << "one point every 0.1 s";
    EXPECT_EQ(other->count().counter, 0) << "the counter restarts at the level-up";
    EXPECT_EQ(other->count().requirement, 200);
    EXPECT_EQ(other->barText()->string(), "0/200");
    // The label appears for the other fighter's level too, but the pending flag belongs to the own
    // account and must stay down.
    EXPECT_FALSE(WKVT_GLOBAL.account.levelUpPending);
    EXPECT_EQ(shown(lookupClientText("E_NOTIFYSHOW_UPGRADE2")), 1);
    shot("result_counting");
    // Now 3.25 s have passed, enough for all 30 points but not for the hold that follows.
    seconds(2.2f);
    EXPECT_TRUE(own->finished());
    EXPECT_EQ(own->count().counter, 30);
    EXPECT_EQ(own->bar()->percentage(), 30);
    EXPECT_NE(find<SettlementLayer>(director.runningScene()), nullptr) << "2 s more to go";
    // Brings the total to 5.35 s, past 3 s of counting and 2 s of holding.
    seconds(2.1f);
    EXPECT_NE(find<RewardLayer>(director.runningScene()), nullptr);
}

TEST_F(ResultScreenTest, TheOwnLevelUpAtFiftyGivesOneRebirthHint) {
    AccountRoleActorLoginOk& actor = role();
    actor.level = 50;
    actor.rebirthRank = 0;
    buildFighters(pairing({{101, 0, "Ada"}, {201, 1, "Bo"}}, 101));
    // Enough to pass two levels: the hint still comes once.
    show(gameOver(0, 8, 30, 95, 10));
    // Long enough to finish counting at 3 s, yet short of the screen change at about 5 s, so the
    // rows can still be read below.
    seconds(3.5f);
    EXPECT_TRUE(WKVT_GLOBAL.account.levelUpPending);
    EXPECT_EQ(shown(lookupClientText("E_REBIRTH_LEVEL_UP_NORMAL_TIPS")), 1);
    // The first point passes 10, the 21st the next 20; the last nine count anew.
    ListSettle* own = layer->leftGroup()[0].get();
    ASSERT_TRUE(own->finished());
    EXPECT_EQ(own->count().counter, 9);
    // 9 of 20 is 45 percent: the second level keeps the requirement of 20.
    EXPECT_FLOAT_EQ(own->bar()->percentage(), 45);
}

TEST_F(ResultScreenTest, TheRoadOutFollowsTheChallengeFlagAndTheCardCount) {
    struct Case {
        bool challenge;
        int cards;
        // Seconds after which the next screen must be there. Counting and holding take about 5 s;
        // a ranked battle has nothing to count, so little more than the 2 s hold is enough.
        float after;
        const char* entry;
        int tag;
        bool bars;
    };
    const Case cases[] = {
        {false, 8, 5.5f, nullptr, 0, true},
        {false, 0, 5.5f, nullptr, 0, false},
        // A ranked battle: no bars, the rows end at once, the ranked screen with tag 0.
        {false, -1, 2.3f, "qualifying", 0, false},
        {true, -1, 5.5f, "challengeAfterResult", 191, true},
    };
    for (const Case& c : cases) {
        opened.clear();
        // Written for each case before the screen starts, since the challenge case expects it to
        // be lowered on the way out.
        WKVT_GLOBAL.battleExitFlag = c.challenge;
        buildFighters(pairing({{101, 0, "Ada"}, {201, 1, "Bo"}}, 101));
        show(gameOver(1, c.cards, 20));
        EXPECT_EQ(layer->leftGroup()[0]->bar() != nullptr, c.bars) << c.cards;
        seconds(c.after);
        if (c.entry) {
            ASSERT_EQ(opened.size(), 1u) << c.cards;
            EXPECT_EQ(opened[0].first, c.entry);
            EXPECT_EQ(opened[0].second, c.tag);
            EXPECT_FALSE(WKVT_GLOBAL.battleExitFlag);
        } else {
            EXPECT_TRUE(opened.empty());
            EXPECT_NE(find<RewardLayer>(director.runningScene()), nullptr) << c.cards;
        }
    }
}

TEST_F(ResultScreenTest, ARoadToAScreenThisClientLacksLeadsToTheHall) {
    // Without this entry the ranked screen cannot be opened, and the road has to end in the hall.
    pq::navigation().qualifying.clear();
    buildFighters(pairing({{101, 0, "Ada"}, {201, 1, "Bo"}}, 101));
    show(gameOver(1, -1, 20));
    seconds(2.3f);
    ASSERT_EQ(opened.size(), 1u) << "the player is not left on the results";
    EXPECT_EQ(opened[0].first, "hall");
}

TEST_F(ResultScreenTest, AFighterTheRecordDoesNotKnowGetsNoRow) {
    buildFighters(pairing({{101, 0, "Ada"}, {201, 1, "Bo"}}, 101));
    auto message = gameOver(0, 8);
    // The second row now names a player with no hero in the record. It is dropped, so the right
    // group stays empty and the left one is unaffected.
    message->playerIds[1] = 999;
    message->count = 5; // more rows than the columns hold
    show(std::move(message));
    EXPECT_EQ(layer->leftGroup().size(), 1u);
    EXPECT_TRUE(layer->rightGroup().empty());
}

} // namespace
