// The small pieces the battle HUDs show: the round banners with the boss-map goal panel, the
// wait indicator, and the face panels that send a face and show it over the own fighter.
#include "BattleWidgetFixture.h"
#include "battle/scenes/BattleScene.h"
#include "battle/scenes/hud/FaceLayer.h"
#include "battle/scenes/hud/WCircleLoading.h"
#include "battle/scenes/hud/WRound.h"
#include "battle/scenes/loading/WBNotScaleLayer.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WBossHero.h"
#include "battle/sim/fighters/WHero.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "protocol/battle/BattleMessages.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"

using namespace battletest;

namespace {

// Builds the round banners, the wait indicator and the face panels one by one and checks their
// layout, timing and outgoing messages. The pieces take their input from the shared battle record
// and the current language, so a test sets those first and creates the piece afterwards. Messages
// are compared as whole plain bodies with an expected message filled in by the test.
class HudPiecesTest : public BattleWidgetTest {
protected:
    WBattleGlobal& record = WBattleGlobal::shared();
    /// Outlives the scenes, which may still point at it while they go.
    eng::Ptr<WHero> own;
    // The record is shared between tests, so what they put there is cleared again. The order
    // matters at the end: the base class tears down while the hero still exists, then the record's
    // raw pointer is dropped, and only then is the hero released.
    void TearDown() override {
        record.bossMapText.clear();
        record.gotoBattleExtra = 0;
        record.ownBossHero = nullptr;
        BattleWidgetTest::TearDown();
        record.ownHero = nullptr;
        own.reset();
    }
    /// The pictures of the goal panel in order, by their sizes.
    static std::vector<eng::Size> goalSizes(WBossRound& banner) {
        std::vector<eng::Size> out;
        for (const auto& child : banner.goalPanel()->children())
            out.push_back(child->contentSize());
        return out;
    }
};

TEST_F(HudPiecesTest, TheRoundNumberStandsBesideItsTextByLanguage) {
    struct Case {
        const char* language;
        // Separate expectations for WRound and WBossRound; they differ only in the Japanese row,
        // where the boss banner centres its number at x 110.
        eng::Vec2 anchor, position, bossAnchor, bossPosition;
    };
    // The round text is 180 px wide at the origin.
    for (const Case& c : {Case{"en", {0, 0.5f}, {100, 2}, {0, 0.5f}, {100, 2}},
                          Case{"ja", {0, 0.5f}, {100, 2}, {0.5f, 0.5f}, {110, 2}},
                          Case{"ko", {0.5f, 0.5f}, {0, 2}, {0.5f, 0.5f}, {0, 2}},
                          Case{"zh-Hans", {0.5f, 0.5f}, {-20, 2}, {0.5f, 0.5f}, {-20, 2}}}) {
        // Has to come before node(), since the banners built next are checked against this
        // language's layout.
        language(c.language);
        eng::Ptr<WRound> round = WRound::node();
        ASSERT_TRUE(round->number() && round->text()) << c.language;
        EXPECT_EQ(round->text()->contentSize().width, 180);
        EXPECT_EQ(round->number()->anchorPoint(), c.anchor) << c.language;
        EXPECT_EQ(round->number()->position(), c.position) << c.language;
        EXPECT_EQ(round->number()->string(), "1");
        eng::Ptr<WBossRound> boss = WBossRound::node();
        EXPECT_EQ(boss->number()->anchorPoint(), c.bossAnchor) << c.language;
        EXPECT_EQ(boss->number()->position(), c.bossPosition) << c.language;
    }
    // Two digits grow to the right of a left anchor.
    language("en");
    eng::Ptr<WRound> round = WRound::node();
    round->roundNum(12);
    EXPECT_EQ(round->number()->string(), "12");
    // Two digits of 30 px each: with the left anchor at x 100 the number covers 100 to 160, and
    // the position itself does not move.
    EXPECT_EQ(round->number()->contentSize().width, 60);
    EXPECT_EQ(round->number()->position().x, 100);
}

TEST_F(HudPiecesTest, TheGoalPanelShowsTheRoundLimitOnlyFromOneToNinetyNine) {
    language("zh-Hans");
    // A goal text of "-1" means no goal, and the banner then has no panel at all.
    record.bossMapText = "-1";
    eng::Ptr<WBossRound> none = WBossRound::node();
    EXPECT_FALSE(none->goalPanel());
    // Showing the goal must also work on a banner without a panel.
    none->setTargetShow(true);

    record.bossMapText = "target_boss.png";
    // The values just outside the range 1 to 99 at either end; both leave the limit out.
    for (int limit : {0, 100}) {
        record.gotoBattleExtra = limit;
        eng::Ptr<WBossRound> banner = WBossRound::node();
        ASSERT_TRUE(banner->goalPanel());
        // "target.png" and the goal picture only; the goal stands at (180, -30).
        ASSERT_EQ(banner->goalPanel()->children().size(), 2u) << limit;
        EXPECT_EQ(banner->goalPanel()->children()[1]->position(), eng::Vec2(180, -30));
        // The width is the sum of the picture widths, 150 for the heading and 280 for the goal.
        EXPECT_EQ(banner->goalPanel()->contentSize(), eng::Size(150 + 280, 44));
    }
    record.gotoBattleExtra = 5;
    eng::Ptr<WBossRound> limited = WBossRound::node();
    // A limit within the range adds two children between the heading and the goal: the number at
    // index 1 and one more at index 2, which moves the goal picture to index 3.
    ASSERT_EQ(limited->goalPanel()->children().size(), 4u);
    auto* limit = dynamic_cast<eng::LabelAtlas*>(limited->goalPanel()->children()[1].get());
    ASSERT_TRUE(limit);
    EXPECT_EQ(limit->string(), "5");
    EXPECT_EQ(limit->position(), eng::Vec2(115, -52));
    // The goal moves right by the 130 px that the limit takes up: 180 + 130 = 310.
    EXPECT_EQ(limited->goalPanel()->children()[3]->position(), eng::Vec2(310, -30));
    EXPECT_EQ(limited->goalPanel()->contentSize(), eng::Size(150 + 130 + 280, 44));
    limited->setTargetShow(false);
    EXPECT_FALSE(limited->goalPanel()->isVisible());

    // Japanese draws the pictures at half size and counts them at half width.
    language("ja");
    eng::Ptr<WBossRound> ja = WBossRound::node();
    EXPECT_EQ(ja->goalPanel()->children()[0]->scaleX(), 0.5f);
    // (150 + 130 + 280) / 2 = 280, so the panel's width follows the drawn size of the pictures and
    // not their full size.
    EXPECT_EQ(ja->goalPanel()->contentSize().width, (150 + 130 + 280) / 2.0f);
}

TEST_F(HudPiecesTest, TheWaitIndicatorAppearsOnlyAfterATenthOfASecond) {
    auto scene = stage();
    eng::Ptr<WCircleLoading> shortWait = WCircleLoading::loadingWithString("wait");
    scene->addChild(shortWait);
    // Three frames are still inside the 0.1 s delay, while the eight frames given to the second
    // indicator are past it.
    frames(3);
    EXPECT_FALSE(shortWait->isVisible());
    shortWait->end();
    // Runs on past the delay, to show that end() also cancels the pending appearance and does not
    // merely remove the node.
    frames(10);
    EXPECT_FALSE(shortWait->parent());
    EXPECT_FALSE(shortWait->isVisible()) << "ended within 0.1 s: never seen";

    eng::Ptr<WCircleLoading> longWait = WCircleLoading::loadingWithString("wait");
    ASSERT_TRUE(longWait->spinner());
    EXPECT_EQ(longWait->spinner()->position(), eng::Vec2(480, 320));
    scene->addChild(longWait);
    frames(8);
    EXPECT_TRUE(longWait->isVisible());
    EXPECT_NE(longWait->spinner()->rotation(), 0.0f);
    // It keeps no touch from the battle.
    EXPECT_FALSE(longWait->isTouchEnabled());

    eng::Ptr<WCircleLoading> never = WCircleLoading::loadingWithString("x");
    // end() must also cope with an indicator that was never added to a parent.
    never->end();
    EXPECT_FALSE(never->parent());
}

TEST_F(HudPiecesTest, FacesStandSixARowAndSkipTwentyThree) {
    eng::Ptr<FaceLayer> panel = FaceLayer::layerWithPosition(eng::Vec2(150, 60));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->position(), eng::Vec2(150, 60));
    EXPECT_EQ(panel->anchorPoint(), eng::Vec2(0, 0));
    EXPECT_EQ(panel->contentSize(), eng::Size(410, 290));
    auto* menu = uitest::find<eng::Menu>(panel.get());
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->children().size(), 24u);
    std::vector<int> tags;
    for (const auto& item : menu->children())
        tags.push_back(item->tag());
    // Tags run from 1 and leave out 23, so index 21 still holds 22 while index 22 holds 24 and the
    // last holds 25.
    EXPECT_EQ(tags[21], 22);
    EXPECT_EQ(tags[22], 24);
    EXPECT_EQ(tags[23], 25);
    EXPECT_EQ(menu->children()[0]->position(), eng::Vec2(37, 250));
    // Items are 67 apart both ways. Index 23 is column 5 of row 3, counted from zero: 37 + 67 * 5
    // = 372 and 250 - 67 * 3 = 49.
    EXPECT_EQ(menu->children()[23]->position(), eng::Vec2(372, 49));
}

TEST_F(HudPiecesTest, ATouchedFaceIsSentAndShownAtOnceAndTheButtonComesBack) {
    connect();
    eng::Ptr<BattleScene> battle = BattleScene::scene();
    director.runWithScene(battle);
    frames(1);
    eng::Ptr<WBNotScaleLayer> overlay = WBNotScaleLayer::node();
    battle->addChild(overlay);
    // The scene keeps a plain pointer here; the overlay stays alive through the child list and the
    // local reference.
    battle->m_overlay = overlay.get();
    own = WHero::BuildHero({"bhead=bhead1"}, 0, 0);
    ASSERT_TRUE(own);
    // The hero's player id and the room id below are the values expected back in the sent message.
    own->playerId = 4242;
    record.ownHero = own.get();
    record.roomId = 77;

    eng::Ptr<FaceLayer> panel = FaceLayer::layerWithPosition(eng::Vec2(150, 60));
    panel->setScene(battle.get());
    battle->addChild(panel, 20);
    // Lets the 0.1 s growth finish, because the tap below is worked out for a panel at full scale.
    seconds(0.2);
    EXPECT_EQ(panel->scaleX(), 1.0f) << "grown in 0.1 s";

    // The 23rd item is face 24: at (37 + 67 * 4, 250 - 67 * 3) in the panel.
    tap(150 + 37 + 67 * 4, 60 + 250 - 67 * 3);
    // The face reaches the overlay through the scene given to the panel, in the same step as the
    // tap and with no reply delivered.
    ASSERT_EQ(overlay->faces().size(), 1u) << "shown without waiting for the server";
    EXPECT_TRUE(panel->isClosing());
    std::vector<Sent> sent = sentMessages();
    // The scene's own handshake goes out too; the face is the one of 70/43.
    std::erase_if(sent, [](const Sent& s) { return !(s.main == 70 && s.sub == 43); });
    ASSERT_EQ(sent.size(), 1u);
    BATTLE_UsingFace expected;
    expected.roomId = 77;
    // Sender and player are both the own hero.
    expected.senderId = 4242;
    expected.playerId = 4242;
    expected.faceId = 24;
    EXPECT_EQ(sent[0].plain, hubtest::plainBytes(expected));
    // The panel only starts closing on the tap and leaves its parent after a short animation.
    seconds(0.2);
    EXPECT_FALSE(panel->parent());
}

TEST_F(HudPiecesTest, ATouchOutsideClosesThePanelWithoutSending) {
    connect();
    auto scene = stage();
    int enabled = 0;
    eng::Ptr<BossFaceLayer> panel = BossFaceLayer::layerWithPosition(eng::Vec2(150, 60));
    // Stands in for the HUD's face button, which the panel has to give back exactly once, even
    // when no face was chosen.
    panel->enableFaceButton = [&] { ++enabled; };
    int shown = 0;
    panel->showFace = [&](WBossHero*, int) { ++shown; };
    scene->addChild(panel);
    seconds(0.2);
    // The panel covers x 150 to 560 and y 60 to 350, so this point lies outside it.
    tap(800, 600);
    EXPECT_TRUE(panel->isClosing());
    seconds(0.2);
    EXPECT_FALSE(panel->parent());
    EXPECT_EQ(enabled, 1);
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(sentMessages().empty());

    // A boss-map face goes out with the value 1 and the own fighter's battle id.
    record.roomId = 9;
    // This panel gets neither callback, so choosing a face must work with both of them empty.
    eng::Ptr<BossFaceLayer> second = BossFaceLayer::layerWithPosition(eng::Vec2(150, 60));
    scene->addChild(second);
    seconds(0.2);
    // The first item's centre, (37, 250) in the panel, which carries face 1.
    tap(150 + 37, 60 + 250);
    std::vector<Sent> sent = sentMessages();
    ASSERT_EQ(sent.size(), 1u);
    BOSSMAPBATTLE_UsingFace expected;
    expected.roomId = 9;
    expected.charaType = 1;
    // This test sets no own boss hero in the record, and the id is then sent as -1.
    expected.charaId = -1;
    expected.faceId = 1;
    EXPECT_EQ(sent[0].plain, hubtest::plainBytes(expected));
}

} // namespace
