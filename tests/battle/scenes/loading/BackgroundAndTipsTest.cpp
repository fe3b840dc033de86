/*
 * Checks two parts of the battle screens: the far background that trails the battle field, and the
 * tips node that chooses its texts by the player's level. The background test loads a map into a
 * battle scene, then moves and scales the field by hand and calls the background's update itself.
 * The tips test sets the thresholds on the connected role, makes a node below and at the level,
 * and serves replies that reach the node when the connection's receive listener is run.
 */
#include "battle/scenes/BattleScreensFixture.h"

#include "battle/scenes/BattleScene.h"
#include "battle/scenes/GameFrontLayer.h"
#include "battle/scenes/loading/PanZoomController.h"
#include "battle/scenes/loading/WBBackGroundLayer.h"
#include "battle/scenes/loading/WTips.h"
#include "battle/sim/WMap.h"
#include "core/ClientTexts.h"
#include "protocol/account/AccountMessages.h"

using battletest::BattleScreensTest;

namespace {

using BackgroundTest = BattleScreensTest;

TEST_F(BackgroundTest, TheFarBackgroundFollowsTheFieldSlowerAndNeverShrinksBelowItsFloor) {
    std::optional<WMap> map = WMap::GetMapFromResource("meadow");
    ASSERT_TRUE(map);
    eng::Ptr<BattleScene> scene = BattleScene::scene();
    scene->LoadingResource(*map);
    WBBackGroundLayer* far = scene->m_background;
    GameFrontLayer* field = scene->m_battleLayer;
    ASSERT_NE(far, nullptr);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(far->parallax(), map->bgParallax);
    EXPECT_GE(far->controller()->m_zoomOutLimit, WBBackGroundLayer::kFarZoomOutFloor);

    field->setScale(1.5f);
    field->setPosition(-900, -100);
    far->update(0);
    EXPECT_FLOAT_EQ(far->scale(), 1.5f * WBBackGroundLayer::kScaleAgainstField);
    // Both later checks measure from this spot: a nudge of 3 points must survive an update, and
    // the shift after the next field move is taken from here.
    const eng::Vec2 followed = far->position();
    // A camera that stands still causes no work: a moved background stays where it was put.
    far->setPosition(followed + eng::Vec2(3, 0));
    far->update(0);
    EXPECT_EQ(far->position(), followed + eng::Vec2(3, 0));
    // The field moves 100 points; the background by a fraction of that.
    field->setPosition(-1000, -100);
    far->update(0);
    const float moved = std::abs(far->position().x - followed.x);
    EXPECT_GT(moved, 0);
    EXPECT_LT(moved, 100);
    // However far the field zooms out, the background keeps its floor.
    field->setScale(0.3f);
    far->update(0);
    EXPECT_GE(far->scale(), WBBackGroundLayer::kFarZoomOutFloor);
}

using TipsTest = BattleScreensTest;

TEST_F(TipsTest, BuiltInTipsUntilTheLevelThenTheServersList) {
    connect();
    AccountRoleActorLoginOk& actor = role();
    actor.bulletGuideNumber = 5;
    actor.tipsLevel = 15;
    actor.level = 14;
    eng::Ptr<WTips> young = WTips::node();
    ASSERT_EQ(young->tips().size(), 6u);
    EXPECT_EQ(young->tips()[0], lookupClientText("E_BATTLE_TIP_0"));
    // The built-in texts carry the role's numbers: tip 4 contains the bulletGuideNumber 5, tip 5
    // the tipsLevel 15.
    EXPECT_NE(young->tips()[4].find('5'), std::string::npos);
    EXPECT_NE(young->tips()[5].find("15"), std::string::npos);
    EXPECT_TRUE(sentMessages().empty()) << "below the level nothing is asked";

    // Reaching the level is enough: at 15 of 15 the node asks the server with the pair 70/47,
    // while at 14 of 15 it sent nothing.
    actor.level = 15;
    eng::Ptr<WTips> tips = WTips::node();
    auto sent = sentMessages();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(std::make_pair(sent[0].main, sent[0].sub), std::make_pair(70, 47));
    BATTLE_GetTipsOk reply;
    reply.tips = {"From the server"};
    serve({reply.peerDataToBytes()});
    ASSERT_TRUE(framesUntil([&] {
        WKVT_GLOBAL.getConnection()->receiveListener();
        return tips->tips().size() == 1;
    }));
    EXPECT_EQ(tips->getRandTip(), "From the server");
    reply.tips.clear();
    serve({reply.peerDataToBytes()});
    ASSERT_TRUE(framesUntil([&] {
        WKVT_GLOBAL.getConnection()->receiveListener();
        return tips->tips().empty();
    }));
    EXPECT_EQ(tips->getRandTip(), "") << "an empty list leaves no tip";
    // A tips object that is gone no longer listens.
    tips = nullptr;
    young = nullptr;
    serve({reply.peerDataToBytes()});
    frames(5);
    // No expectation follows: the test holds if the reply is taken in without a crash although
    // both nodes are gone.
    WKVT_GLOBAL.getConnection()->receiveListener();
}

} // namespace
