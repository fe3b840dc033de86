// Action timing, grouping, easing and frame animation.
#include "EngineFixture.h"
#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/Ease.h"
#include "engine/InstantActions.h"
#include "engine/Sprite.h"

#include <string>
#include <vector>

using namespace eng;
using enginetest::EngineTest;

namespace {

// Shared setup for the action tests. An action's first frame shows it at time 0 and each later
// frame adds 1/60 s by default, so n frames after runAction() put it at (n - 1) / 60 s. That is
// why the frame counts below are often one more than the time they stand for.
class ActionTest : public EngineTest {
protected:
    Ptr<Scene> scene;
    Ptr<Sprite> node;
    // The base class has to go first: it resets the director, which stage() then uses to run the
    // scene. The frame that stage() steps is over before the sprite exists, so it takes no time
    // from a test's actions.
    void SetUp() override {
        EngineTest::SetUp();
        scene = stage();
        node = Sprite::create();
        scene->addChild(node);
    }
    // The handles are dropped before the base class resets the director and the texture cache, so
    // the fixture holds no node past that point.
    void TearDown() override {
        node.reset();
        scene.reset();
        EngineTest::TearDown();
    }
};

// The position is worked out as start plus offset times progress, not by adding a step to the
// present position. One frame after the jump to 1000, t is 31/60 s, which gives 0 + 60 * 31/60 =
// 31.
TEST_F(ActionTest, MoveIsAbsoluteFromItsStartWhateverElseMovedTheNode) {
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    frames(31); // t = 0.5
    EXPECT_NEAR(node->positionX(), 30, 1e-3);
    node->setPosition(1000, 0); // someone else moves it: the action does not accumulate
    frames(1);
    EXPECT_NEAR(node->positionX(), 31, 1e-3);
    frames(100);
    EXPECT_NEAR(node->positionX(), 60, 1e-3);
    EXPECT_EQ(node->runningActionCount(), 0u);
}

TEST_F(ActionTest, SequenceRunsEveryStepEvenWithAHugeTimeStep) {
    std::vector<int> calls;
    Ptr<Action> seq = node->runAction(Sequence::create(
        {MoveTo::create(0.5f, Vec2(10, 0)), CallFunc::create([&] { calls.push_back(1); }),
         DelayTime::create(2), CallFunc::create([&] { calls.push_back(2); }),
         MoveBy::create(1, Vec2(0, 5)), CallFunc::create([&] { calls.push_back(3); })}));
    // The second frame advances 100 s, far past the 3.5 s of the whole sequence. Each step must
    // still begin where the one before ended: the MoveBy starts from (10, 0), hence (10, 5).
    director.setAnimationInterval(100); // one enormous frame after the first
    frames(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(node->position(), Vec2(10, 5));
    EXPECT_TRUE(seq->isDone()); // a kept handle still answers
}

TEST_F(ActionTest, ZeroDelayMeansTheNextStepAndCallbacksMayStopTheirGroup) {
    node->setVisible(false);
    node->runAction(Sequence::create({DelayTime::create(0), Show::create()}));
    frames(1);
    EXPECT_TRUE(node->isVisible());
    int after = 0;
    // The callback stops the sequence it is running in. The sequence must survive that call and
    // must not go on to its next step, so the counter stays 0.
    node->runAction(Sequence::create({CallFunc::create([](Node* n) { n->stopAllActions(); }),
                                      CallFunc::create([&] { ++after; })}));
    frames(1);
    // And a callback that replaces its group with a new action.
    node->runAction(Sequence::create({CallFunc::create([](Node* n) {
                                          n->stopAllActions();
                                          n->runAction(MoveBy::create(0.1f, Vec2(1, 0)));
                                      }),
                                      CallFunc::create([&] { ++after; })}));
    frames(20);
    EXPECT_EQ(after, 0);
    EXPECT_NEAR(node->positionX(), 1, 1e-4);
}

TEST_F(ActionTest, RepeatRotateAccumulatesAndRepeatForeverIsNeverDone) {
    Ptr<Action> spin = node->runAction(RepeatForever::create(RotateBy::create(0.5f, 90)));
    frames(1 + 60); // two full turns of 90 degrees
    EXPECT_NEAR(node->rotation(), 180, 1e-2);
    EXPECT_FALSE(spin->isDone());
    node->stopAction(spin);
    // The second round starts from the scale the first one left: 1 to 2, then 2 to 4.
    Ptr<Action> twice = node->runAction(Repeat::create(ScaleBy::create(0.1f, 2), 2));
    frames(30);
    EXPECT_NEAR(node->scale(), 4, 1e-3);
    EXPECT_TRUE(twice->isDone());
}

TEST_F(ActionTest, FadesIgnoreThePresentOpacityAndTwoFadesApplyInStartOrder) {
    node->setOpacity(100);
    node->runAction(FadeIn::create(1));
    frames(1);
    EXPECT_EQ(node->opacity(), 0);
    frames(60);
    EXPECT_EQ(node->opacity(), 255);
    node->runAction(FadeTo::create(1, 0));
    // At t = 0.5 this fade is a quarter through, 255 * 0.75 = 191.25, kept as 191. The FadeTo
    // alone would be half way down, near 127.
    node->runAction(FadeOut::create(2)); // started later: its value wins each frame
    frames(31);
    EXPECT_EQ(node->opacity(), 191);
    Ptr<FiniteTimeAction> back = FadeIn::create(1)->reverse();
    EXPECT_NE(dynamic_cast<FadeOut*>(back.get()), nullptr);
}

TEST_F(ActionTest, SpawnJumpBezierAndEasingLandExactlyOnTheirEnds) {
    node->runAction(Spawn::create({easeBounceOut(JumpBy::create(0.5f, Vec2(40, 0), 30, 2)),
                                   easeExponentialOut(ScaleTo::create(0.7f, 3)),
                                   Ease::create(EaseCurve::BackOut, RotateTo::create(0.3f, 45))}));
    frames(10);
    EXPECT_GT(node->positionY(), 0); // in the air
    frames(60);
    // Compared exactly, not within a tolerance: the last step has to land on the end value itself,
    // whatever rounding the curve brings.
    EXPECT_EQ(node->position(), Vec2(40, 0));
    EXPECT_EQ(node->scale(), 3);
    EXPECT_EQ(node->rotation(), 45);
    for (EaseCurve c : {EaseCurve::ExponentialOut, EaseCurve::BounceOut, EaseCurve::ElasticOut,
                        EaseCurve::SineOut, EaseCurve::BackOut})
        EXPECT_EQ(easeValue(c, 1), 1.0f);
    node->setPosition(0, 0);
    // The points are offsets from the start, and the last is the end. Half way, at frame 16, y is
    // 0.375 * 50 + 0.375 * 50 = 37.5.
    node->runAction(BezierBy::create(0.5f, {Vec2(0, 50), Vec2(50, 50), Vec2(50, 0)}));
    frames(16);
    EXPECT_GT(node->positionY(), 30);
    frames(20);
    EXPECT_EQ(node->position(), Vec2(50, 0));
}

TEST_F(ActionTest, BlinkEndsVisibleAndOrbitOnlyScalesTheDrawing) {
    node->runAction(Blink::create(1, 4));
    int hidden = 0;
    for (int i = 0; i < 62; ++i) {
        director.mainLoop();
        hidden += node->isVisible() ? 0 : 1;
    }
    EXPECT_GT(hidden, 20);
    EXPECT_TRUE(node->isVisible());
    node->setContentSize(Size(100, 100));
    // A quarter turn about the vertical axis leaves the sprite edge-on, with a drawn width of 0.
    // The node's own scale and bounding box must not follow, so layout and hit areas keep their
    // size.
    node->runAction(OrbitY::create(0.2f, 0, 90));
    frames(14);
    EXPECT_NEAR(node->drawScaleX(), 0, 1e-3);
    EXPECT_EQ(node->scaleX(), 1);
    EXPECT_EQ(node->boundingBox().size.width, 100);
}

TEST_F(ActionTest, FrameAnimationRestoresTheStartingFrameAtItsEnd) {
    auto texture = solid(40, 10, {255, 0, 0, 255});
    auto first = SpriteFrame::create(texture, Rect(0, 0, 10, 10));
    std::vector<Ptr<SpriteFrame>> frames4;
    // The frames lie side by side, 10 pixels wide, so the origin's x divided by 10 tells which one
    // is shown.
    for (int i = 0; i < 4; ++i)
        frames4.push_back(SpriteFrame::create(texture, Rect(i * 10.f, 0, 10, 10)));
    node->setDisplayFrame(first);
    node->setDisplayFrame(frames4[3]);
    Ptr<Action> play = node->runAction(Animate::create(Animation::create(frames4, 0.1f)));
    frames(13); // t = 0.2: frame 2
    EXPECT_EQ(node->textureRect().origin.x, 20);
    frames(20);
    EXPECT_TRUE(play->isDone());
    EXPECT_EQ(node->textureRect().origin.x, 30); // the frame shown when it started
    // Played for ever, every round starts again at frame 0 and stopping shows the frame shown
    // before the first round, not the last frame of a round.
    node->setDisplayFrame(first);
    Ptr<Action> loop =
        node->runAction(RepeatForever::create(Animate::create(Animation::create(frames4, 0.1f))));
    frames(1 + 33); // 0.55 s: one round and frame 1 of the next
    EXPECT_EQ(node->textureRect().origin.x, 10);
    // Now 0.65 s in, the loop is at frame 2 (x = 20). Stopping must bring back x = 0 at once,
    // since no frame runs before the check.
    frames(6);
    node->stopAction(loop);
    EXPECT_EQ(node->textureRect().origin.x, 0);
}

TEST_F(ActionTest, StopByTagAndActionsOfAStoppedNodeAreHarmless) {
    Ptr<Action> a = MoveBy::create(1, Vec2(10, 0));
    a->setTag(5);
    node->runAction(a);
    node->runAction(RotateBy::create(1, 10));
    EXPECT_EQ(node->actionByTag(5), a.get());
    node->stopActionByTag(5);
    EXPECT_EQ(node->actionByTag(5), nullptr);
    EXPECT_EQ(node->runningActionCount(), 1u);
    // Many actions started one per frame on one node.
    for (int i = 0; i < 30; ++i) {
        node->runAction(MoveBy::create(0.2f, Vec2(1, 0)));
        director.mainLoop();
    }
    // The last MoveBy needs 13 of these frames. The RotateBy left over from above has had 70
    // frames by the end, more than the 61 it needs, so it is gone from the count too.
    frames(40);
    EXPECT_EQ(node->runningActionCount(), 0u);
}

} // namespace
