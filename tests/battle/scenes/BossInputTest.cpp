// The own player's fingers on a boss map: a drag from the hero fires (or flies) with every hero's
// and monster's place, a release close to the press fires nothing and gives the bar back, a second
// finger cancels, a still press beside the hero walks each frame while energy lasts, the pinch
// stops at its floor and the locked mode after the game over takes no finger.
#include "battle/scenes/BossLayerFixture.h"
#include "battle/scenes/FingerMoves.h"

#include "battle/sim/WBUtil.h"
#include "engine/Touch.h"

#include <gtest/gtest.h>

namespace {

using namespace bosslayertest;

class BossInput : public BossLayerFixture {
protected:
    void SetUp() override {
        BossLayerFixture::SetUp();
        startTurn(turnOf(WChara::Player, kOwnId, 0, 0, {1, 2}, {3, 4}));
        // The hero stands on the floor before it takes a finger.
        ASSERT_TRUE(framesUntil([&] { return own->runStatus == 0 && !own->isFalling; }))
            << "hero " << own->runStatus;
        layer->requests.clear();
    }

    /// The own hero's body centre in view points (y down), where a press aims.
    eng::Vec2 onHero() const {
        eng::Vec2 centre = own->anchorPointInPoints();
        centre.y += own->contentSize().height / 2;
        return director.convertToUI(own->convertToWorldSpace(centre));
    }
    void finger(eng::TouchPhase phase, int id, eng::Vec2 view) {
        director.queueTouchInView(phase, id, view);
        director.mainLoop();
    }
    void drag(eng::Vec2 from, eng::Vec2 by) {
        finger(eng::TouchPhase::Began, 1, from);
        for (int i = 1; i <= 8; ++i)
            finger(eng::TouchPhase::Moved, 1, from + eng::Vec2(by.x * i / 8, by.y * i / 8));
        finger(eng::TouchPhase::Ended, 1, from + by);
    }
};

TEST_F(BossInput, ADragFromTheHeroFiresWithEveryHerosAndMonstersPlace) {
    const eng::Vec2 start = onHero();
    finger(eng::TouchPhase::Began, 1, start);
    EXPECT_EQ(layer->m_touchMode, Layer::FingersAim);
    EXPECT_TRUE(own->isTouchControl);
    for (int i = 1; i <= 8; ++i)
        finger(eng::TouchPhase::Moved, 1, start + eng::Vec2(-10.f * i, 6.f * i));
    finger(eng::TouchPhase::Ended, 1, start + eng::Vec2(-80, 48));
    EXPECT_EQ(layer->m_touchMode, Layer::FingersIdle);

    ASSERT_EQ(layer->sent<BOSSMAPBATTLE_Shoot>().size(), 1u);
    EXPECT_TRUE(layer->sent<BOSSMAPBATTLE_Fly>().empty());
    const BOSSMAPBATTLE_Shoot& shot = *layer->sent<BOSSMAPBATTLE_Shoot>()[0];
    EXPECT_EQ(shot.roomId, kRoom);
    EXPECT_EQ(shot.charaType, WChara::Player);
    EXPECT_EQ(shot.charaId, kOwnId);
    EXPECT_EQ(shot.velocityX, WBUtil::floatToInt(own->shootVelocity.x));
    EXPECT_EQ(shot.pointY, WBUtil::floatToInt(own->shootPos.y));
    EXPECT_EQ(shot.facing, own->leftRight);
    EXPECT_EQ(shot.playerIds, (std::vector<int32_t>{kOwnId, kMateId}));
    EXPECT_EQ(shot.curPositionX[1], WBUtil::floatToInt(mate->pos.x));
    EXPECT_EQ(shot.guaiCount, 1);
    EXPECT_EQ(shot.guaiBattleIds, std::vector<int32_t>{kMonsterId});
    EXPECT_EQ(shot.guaiCurPositionX[0], WBUtil::floatToInt(monster->pos.x));
    // The display goes off and the replay waits for the shot.
    EXPECT_FALSE(hud->enabled);
    EXPECT_FALSE(layer->m_acceptServerMessage);
}

TEST_F(BossInput, AFlyingHerosDragFliesAndLeavesTheReplayOpen) {
    own->isFly = true;
    drag(onHero(), eng::Vec2(-60, 60));
    EXPECT_TRUE(layer->sent<BOSSMAPBATTLE_Shoot>().empty());
    ASSERT_EQ(layer->sent<BOSSMAPBATTLE_Fly>().size(), 1u);
    const BOSSMAPBATTLE_Fly& fly = *layer->sent<BOSSMAPBATTLE_Fly>()[0];
    EXPECT_EQ(fly.charaId, kOwnId);
    EXPECT_EQ(fly.velocityY, WBUtil::floatToInt(own->shootVelocity.y));
    EXPECT_EQ(fly.count, 2);
    EXPECT_EQ(fly.guaiCount, 1);
    EXPECT_TRUE(layer->m_acceptServerMessage);
}

TEST_F(BossInput, AReleaseCloseToThePressOrASecondFingerFiresNothing) {
    const eng::Vec2 start = onHero();
    // The bar was open when the aim began: a shot not taken gives it back.
    hud->openBar();
    finger(eng::TouchPhase::Began, 1, start);
    EXPECT_TRUE(layer->m_barWasOpen);
    EXPECT_FALSE(hud->barOpen) << "aiming closes the bar";
    finger(eng::TouchPhase::Moved, 1, start + eng::Vec2(3, 3));
    finger(eng::TouchPhase::Ended, 1, start + eng::Vec2(3, 3)); // 4.2 points away
    frames(2);
    EXPECT_TRUE(layer->sent<BOSSMAPBATTLE_Shoot>().empty());
    EXPECT_TRUE(hud->barOpen);

    finger(eng::TouchPhase::Began, 1, start);
    finger(eng::TouchPhase::Moved, 1, start + eng::Vec2(-60, 40));
    finger(eng::TouchPhase::Began, 2, eng::Vec2(800, 100));
    frames(1);
    EXPECT_EQ(layer->m_touchMode, Layer::FingersIdle);
    EXPECT_FALSE(own->isTouchControl) << "the second finger cancels the aim";
    finger(eng::TouchPhase::Ended, 1, start + eng::Vec2(-60, 40));
    finger(eng::TouchPhase::Ended, 2, eng::Vec2(800, 100));
    frames(2);
    EXPECT_TRUE(layer->sent<BOSSMAPBATTLE_Shoot>().empty());
    EXPECT_TRUE(layer->sent<BOSSMAPBATTLE_Fly>().empty());
}

TEST_F(BossInput, AStillPressBesideTheHeroWalksEachFrameWhileEnergyLasts) {
    const eng::Vec2 beside = onHero() + eng::Vec2(-120, 0);
    finger(eng::TouchPhase::Began, 1, beside);
    // A quarter of a second of a still press is not yet a walk; a third is.
    frames(15);
    EXPECT_EQ(layer->m_touchMode, Layer::FingersIdle);
    EXPECT_TRUE(layer->sent<BOSSMAPBATTLE_PlayerMove>().empty());
    frames(5);
    EXPECT_EQ(layer->m_touchMode, Layer::FingersWalk);
    frames(5);
    const std::vector<BOSSMAPBATTLE_PlayerMove*> moves = layer->sent<BOSSMAPBATTLE_PlayerMove>();
    ASSERT_GE(moves.size(), 4u);
    EXPECT_EQ(moves[0]->directions, std::vector<uint8_t>{1}) << "to the left";
    EXPECT_EQ(moves[0]->stepCount, 1);
    EXPECT_EQ(moves[0]->charaId, kOwnId);
    EXPECT_LT(own->pos.x, 300) << "the hero walked";

    own->energy = 0;
    frames(1); // the step queued last is still taken, and sent as it is
    const size_t before = layer->sent<BOSSMAPBATTLE_PlayerMove>().size();
    frames(5);
    EXPECT_EQ(layer->sent<BOSSMAPBATTLE_PlayerMove>().size(), before);
    finger(eng::TouchPhase::Ended, 1, beside);
    frames(1);
    EXPECT_EQ(layer->m_touchMode, Layer::FingersIdle);
}

TEST_F(BossInput, APressThatMovesBeforeTheWalkDelayScrollsTheCamera) {
    const eng::Vec2 beside = onHero() + eng::Vec2(-120, 0);
    finger(eng::TouchPhase::Began, 1, beside);
    frames(5);
    finger(eng::TouchPhase::Moved, 1, beside + eng::Vec2(0, 10));
    EXPECT_EQ(layer->m_touchMode, Layer::FingersScroll);
    frames(20);
    EXPECT_TRUE(layer->sent<BOSSMAPBATTLE_PlayerMove>().empty());
    finger(eng::TouchPhase::Ended, 1, beside + eng::Vec2(0, 10));
    EXPECT_EQ(layer->m_touchMode, Layer::FingersIdle);
}

TEST_F(BossInput, PinchStopsAtItsFloorAndTheLockedModeIgnoresFingers) {
    layer->m_camera->m_zoomOutLimit = 0.3f;
    layer->setScale(0.8f);
    fingermoves::pinchIn(director, [&] {
        EXPECT_EQ(layer->m_touchMode, Layer::FingersZoom);
        EXPECT_FLOAT_EQ(layer->scale(), 0.65f);
    });
    EXPECT_EQ(layer->m_touchMode, Layer::FingersIdle);

    // After the game over the fingers are locked out.
    layer->m_touchMode = Layer::FingersLocked;
    drag(onHero(), eng::Vec2(-80, 40));
    EXPECT_EQ(layer->m_touchMode, Layer::FingersLocked);
    EXPECT_TRUE(layer->sent<BOSSMAPBATTLE_Shoot>().empty());
    EXPECT_FALSE(own->isTouchControl);
}

} // namespace
