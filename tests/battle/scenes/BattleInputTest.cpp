// The own player's fingers on the battlefield: aiming and firing from the hero, a still press
// beside it that walks while energy lasts, a second finger that cancels, the pinch's floor and
// the locked mode after the game over; and this client's AI playing a hero the server handed it.
#include "battle/scenes/BattleLayerFixture.h"
#include "battle/scenes/FingerMoves.h"
#include "battle/scenes/loading/PanZoomController.h"
#include "battle/scenes/loading/WTouches.h"
#include "battle/sim/WBItemSkill.h"
#include "battle/sim/WBUtil.h"

#include <gtest/gtest.h>

namespace {

using namespace battlelayertest;

class BattleInput : public BattleLayerFixture {
protected:
    void SetUp() override {
        BattleLayerFixture::SetUp();
        if (HasFatalFailure()) return;
        // The own player's turn, taking input.
        BATTLE_CanStartCurRound turn;
        turn.roomId = kRoom;
        turn.currentPlayerId = kOwnId;
        turn.randomNumbers2 = {1, 2};
        layer->receiveMessage(std::make_unique<BATTLE_CanStartCurRound>(turn));
        ASSERT_TRUE(framesUntil([&] {
            return layer->m_screenState == GameFrontLayer::ScreenInput &&
                   layer->GetCurrentHero() == own.get() && settled();
        })) << "screen "
            << layer->m_screenState << " actor " << WBattleGlobal::shared().curActorId << " queue "
            << layer->m_eventQueue.size();
        // The hero lands on the floor before it takes input.
        ASSERT_TRUE(framesUntil([&] { return own->runStatus == 0 && !own->isFalling; }))
            << "hero " << own->runStatus;
        layer->requests.clear();
    }

    /// The own hero's body centre in view points (y down), where a press aims.
    eng::Vec2 onHero() const {
        eng::Vec2 centre = own->anchorPointInPoints();
        centre.y += own->contentSize().height / 2;
        eng::Vec2 world = own->convertToWorldSpace(centre);
        return director.convertToUI(world);
    }
    void finger(eng::TouchPhase phase, int id, eng::Vec2 view) {
        director.queueTouchInView(phase, id, view);
        director.mainLoop();
    }
};

TEST_F(BattleInput, ADragFromTheHeroFiresWithEveryHerosPlace) {
    const eng::Vec2 start = onHero();
    finger(eng::TouchPhase::Began, 1, start);
    EXPECT_EQ(layer->m_touchMode, GameFrontLayer::TouchAim);
    for (int i = 1; i <= 8; ++i)
        finger(eng::TouchPhase::Moved, 1, start + eng::Vec2(-10.f * i, 6.f * i));
    finger(eng::TouchPhase::Ended, 1, start + eng::Vec2(-80, 48));
    EXPECT_EQ(layer->m_touchMode, GameFrontLayer::TouchIdle);

    ASSERT_EQ(layer->sent<BATTLE_Shoot>().size(), 1u);
    const BATTLE_Shoot& shot = *layer->sent<BATTLE_Shoot>()[0];
    EXPECT_EQ(shot.roomId, kRoom);
    EXPECT_EQ(shot.playerId, kOwnId);
    EXPECT_EQ(shot.velocityX, WBUtil::floatToInt(own->shootVelocity.x));
    EXPECT_EQ(shot.pointY, WBUtil::floatToInt(own->shootPos.y));
    EXPECT_EQ(shot.count, 2);
    EXPECT_EQ(shot.playerIds, (std::vector<int32_t>{kOwnId, kRemoteId}));
    EXPECT_EQ(shot.curPositionX[1], WBUtil::floatToInt(remote->pos.x));
    // The own numbers go first, and the replay waits for the shot.
    ASSERT_EQ(layer->sent<BATTLE_SendPlayerBattleAttribute>().size(), 1u);
    EXPECT_EQ(layer->sent<BATTLE_SendPlayerBattleAttribute>()[0]->hp, 1000);
    EXPECT_FALSE(layer->m_acceptServerMessage);
}

TEST_F(BattleInput, AReleaseCloseToThePressOrASecondFingerFiresNothing) {
    const eng::Vec2 start = onHero();
    finger(eng::TouchPhase::Began, 1, start);
    finger(eng::TouchPhase::Moved, 1, start + eng::Vec2(3, 3));
    finger(eng::TouchPhase::Ended, 1, start + eng::Vec2(3, 3)); // 4.2 points away
    frames(2);
    EXPECT_TRUE(layer->sent<BATTLE_Shoot>().empty());

    finger(eng::TouchPhase::Began, 1, start);
    finger(eng::TouchPhase::Moved, 1, start + eng::Vec2(-60, 40));
    finger(eng::TouchPhase::Began, 2, eng::Vec2(800, 100));
    frames(1);
    EXPECT_EQ(layer->m_touchMode, GameFrontLayer::TouchIdle);
    finger(eng::TouchPhase::Ended, 1, start + eng::Vec2(-60, 40));
    finger(eng::TouchPhase::Ended, 2, eng::Vec2(800, 100));
    frames(2);
    EXPECT_TRUE(layer->sent<BATTLE_Shoot>().empty());
    EXPECT_FALSE(own->isTouchControl);
}

TEST_F(BattleInput, AStillPressBesideTheHeroWalksEachFrameWhileEnergyLasts) {
    const eng::Vec2 beside = onHero() + eng::Vec2(-120, 0);
    finger(eng::TouchPhase::Began, 1, beside);
    // A quarter of a second of a still press is not yet a walk; a third is.
    frames(15);
    EXPECT_EQ(layer->m_touchMode, GameFrontLayer::TouchIdle);
    EXPECT_TRUE(layer->sent<BATTLE_PlayerMove>().empty());
    frames(5);
    EXPECT_EQ(layer->m_touchMode, GameFrontLayer::TouchWalk);
    frames(5);
    std::vector<BATTLE_PlayerMove*> moves = layer->sent<BATTLE_PlayerMove>();
    ASSERT_GE(moves.size(), 4u);
    EXPECT_EQ(moves[0]->directions, std::vector<uint8_t>{1}); // to the left
    EXPECT_EQ(moves[0]->stepCount, 1);
    EXPECT_EQ(moves[0]->playerId, kOwnId);

    own->energy = 0;
    frames(1); // the step queued last is still taken, and sent as it is
    const size_t before = layer->sent<BATTLE_PlayerMove>().size();
    frames(5);
    EXPECT_EQ(layer->sent<BATTLE_PlayerMove>().size(), before);
    finger(eng::TouchPhase::Ended, 1, beside);
    frames(1);
    EXPECT_EQ(layer->m_touchMode, GameFrontLayer::TouchIdle);
}

TEST_F(BattleInput, PinchStopsAtItsFloorAndTheLockedModeIgnoresFingers) {
    layer->m_camera->m_zoomOutLimit = 0.3f;
    layer->setScale(0.8f);
    fingermoves::pinchIn(director, [&] {
        EXPECT_EQ(layer->m_touchMode, GameFrontLayer::TouchZoom);
        EXPECT_FLOAT_EQ(layer->scale(), 0.65f);
    });

    layer->m_touchMode = GameFrontLayer::TouchLocked;
    finger(eng::TouchPhase::Began, 1, onHero());
    finger(eng::TouchPhase::Moved, 1, onHero() + eng::Vec2(-80, 40));
    finger(eng::TouchPhase::Ended, 1, onHero() + eng::Vec2(-80, 40));
    EXPECT_EQ(layer->m_touchMode, GameFrontLayer::TouchLocked);
    EXPECT_TRUE(layer->sent<BATTLE_Shoot>().empty());
    EXPECT_FALSE(own->isTouchControl);
}

TEST_F(BattleInput, AnAiHeroEndsItsTurnWithOneShotLikeAPlayersButKeepsTheMessageGate) {
    own->ctrlType = WHero::ClientAi;
    own->aiIndex = 0;
    own->buildAiCombination();
    // The built-in loadout names props this battle has no record of (all but the third
    // here): the AI asks for none of them.
    auto power = std::make_unique<WBItemSkill>();
    power->id = 3;
    power->subtype = WBItemSkill::PropStrongerShot;
    WBattleGlobal::shared().itemSkills.push_back(std::move(power));
    ASSERT_TRUE(framesUntil([&] { return !layer->sent<BATTLE_Shoot>().empty(); }, 1800));
    const BATTLE_Shoot& shot = *layer->sent<BATTLE_Shoot>()[0];
    EXPECT_EQ(shot.playerId, kOwnId);
    EXPECT_EQ(shot.playerIds, (std::vector<int32_t>{kOwnId, kRemoteId}));
    // Aimed at the one opponent, on its right: a facing to the right, from the hero's right.
    EXPECT_EQ(shot.facing, 1);
    EXPECT_GT(WBUtil::intToFloat(shot.pointX), own->pos.x);
    EXPECT_GT(WBUtil::intToFloat(shot.velocityX), 0);
    EXPECT_EQ(layer->m_aiStep, 0);
    EXPECT_TRUE(layer->sent<BATTLE_SendPlayerBattleAttribute>().empty());
    for (BATTLE_SkillEquip* use : layer->sent<BATTLE_SkillEquip>()) {
        EXPECT_EQ(use->count, 1);
        EXPECT_EQ(use->roomId, kRoom);
        ASSERT_EQ(use->skillIds.size(), 1u);
        EXPECT_NE(WBattleGlobal::shared().getItemSkillWithId(use->skillIds[0]), nullptr)
            << use->skillIds[0];
    }
}

TEST_F(BattleInput, TheAiMemoryIsTheLayersAndATurnStartClearsIt) {
    // An AI turn cut short by the timer in the middle of a combination.
    layer->m_aiStep = 3;
    layer->m_aiWaitDrawn = true;
    layer->m_aiSubStep = 2;
    layer->m_aiCombination = 5;
    layer->m_aiEntry = 3;
    layer->m_aiTimer = 0.7f;
    layer->m_aiWalkFrames = 12;
    EXPECT_EQ(RecordingLayer::create()->m_aiCombination, 0); // another layer keeps its own

    BATTLE_CanStartCurRound turn;
    turn.roomId = kRoom;
    turn.currentPlayerId = kRemoteId;
    turn.randomNumbers2 = {1, 2};
    layer->receiveMessage(std::make_unique<BATTLE_CanStartCurRound>(turn));
    ASSERT_TRUE(framesUntil([&] {
        return layer->GetCurrentHero() == remote.get() && layer->m_eventQueue.empty() &&
               (!layer->m_currentEvent || layer->m_currentEvent->isEnd());
    }));
    EXPECT_EQ(layer->m_aiStep, 0);
    EXPECT_FALSE(layer->m_aiWaitDrawn);
    EXPECT_EQ(layer->m_aiSubStep, 0);
    EXPECT_EQ(layer->m_aiCombination, 0);
    EXPECT_EQ(layer->m_aiEntry, 0);
    EXPECT_EQ(layer->m_aiTimer, 0);
    EXPECT_EQ(layer->m_aiWalkFrames, 0);
}

} // namespace
