// The three pointers run by themselves once on a screen.
#include "widgets/GuideFixture.h"

#include "tutorial/guide/WFinger.h"
#include "widgets/GuideFingerAni.h"
#include "widgets/teach_task_guide.h"

#include <algorithm>

using namespace eng;

namespace {

using Pointers = guidetest::GuideTest;

// A phase is sampled after each frame, so the test counts frames and not clock time. Two seconds
// are taken as 120 frames, which puts the lifts near frames 120 and 240; the next would fall near
// 360, past the 300 frames run, so exactly two are expected. The count also holds the ready phase
// to a single sampled frame per cycle, since a longer one would be recorded twice.
TEST_F(Pointers, APressingFingerHoldsTwoSecondsLiftsAndStartsAgain) {
    Ptr<WFinger> finger = WFinger::node();
    ASSERT_NE(finger, nullptr);
    screen->addChild(finger);
    // Frames at which the finger, lifted, was ready to come down again.
    std::vector<int> lifts;
    for (int frame = 0; frame < 300; ++frame) {
        frames(1);
        if (finger->phase() == WFinger::kReady) lifts.push_back(frame);
    }
    ASSERT_EQ(lifts.size(), 2u);
    EXPECT_NEAR(lifts[0], 120, 3);
    EXPECT_NEAR(lifts[1] - lifts[0], 120, 4);

    // Leaving the stage stops the wait; coming back starts from the beginning.
    finger->removeFromParent(false);
    seconds(3);
    EXPECT_EQ(finger->phase(), WFinger::kActing);
    screen->addChild(finger);
    // No frame has run since the finger was added, so entering the stage must itself reset the
    // phase, not the next update.
    EXPECT_EQ(finger->phase(), WFinger::kReady);
    frames(2);
    EXPECT_EQ(finger->phase(), WFinger::kActing);
}

TEST_F(Pointers, ADraggingFingerSlidesAlongItsDirectionAndJumpsBack) {
    // The drag case starts at y 200 and must sink to about 100. Without a direction the finger has
    // nowhere to slide, so its lowest point stays 200 and no return is expected.
    const Vec2 down(0, -3);
    struct Case {
        const Vec2* direction;
        float lowest;
    } cases[] = {{&down, 100}, {nullptr, 200}};
    for (const Case& c : cases) {
        Ptr<WFinger> finger = WFinger::fingerWithActionId(WFinger::kDrag, c.direction);
        finger->setPosition(200, 200);
        screen->addChild(finger);
        float lowest = 1000;
        bool back = false;
        for (int frame = 0; frame < 80; ++frame) {
            frames(1);
            const Vec2 at = finger->position();
            EXPECT_FLOAT_EQ(at.x, 200);
            lowest = std::min(lowest, at.y);
            // The finger starts at (200, 200), so being there counts as a return only once it has
            // sunk below 150. Without that condition the first frames could pass for a jump back.
            back = back || (lowest < 150 && at == Vec2(200, 200));
        }
        EXPECT_NEAR(lowest, c.lowest, 3);
        EXPECT_EQ(back, c.direction != nullptr);
        finger->removeFromParent(true);
    }
    // An unknown action id falls back to pressing, and a direction given to a finger that does not
    // drag is dropped, leaving the zero vector.
    EXPECT_EQ(WFinger::fingerWithActionId(7, &down)->mode(), WFinger::kPress);
    EXPECT_EQ(WFinger::fingerWithActionId(WFinger::kHold, &down)->dragDirection(), Vec2());
}

TEST_F(Pointers, AHoldingFingerStaysDownOverARing) {
    Ptr<WFinger> finger = WFinger::fingerWithActionId(WFinger::kHold, nullptr);
    screen->addChild(finger);
    seconds(3);
    EXPECT_EQ(finger->phase(), WFinger::kActing);
    ASSERT_EQ(finger->childCount(), 1u);
    // The negative order puts the ring behind the finger's own picture.
    EXPECT_EQ(finger->childAt(0)->zOrder(), -1);
    EXPECT_EQ(finger->childAt(0)->position(), Vec2(15, 5));
}

TEST_F(Pointers, TheTappingFingerAlternatesAndSpreadsItsDots) {
    Ptr<GuideFingerAni> tapper = GuideFingerAni::node();
    ASSERT_NE(tapper, nullptr);
    screen->addChild(tapper);
    ASSERT_EQ(tapper->dots()->childCount(), size_t(GuideFingerAni::kDotCount));
    // Find the pressed half.
    if (!GuideFingerAni::nextStepPresses()) seconds(GuideFingerAni::kPeriod);
    // Which half comes next is asked of the class and not of this finger, so the test cannot
    // assume it starts with a press. After the optional wait above, this period ends in the
    // pressed half.
    seconds(GuideFingerAni::kPeriod);
    EXPECT_EQ(tapper->finger()->currentId(), 0);
    float spread = 0;
    for (const auto& dot : tapper->dots()->children()) {
        EXPECT_GT(dot->opacity(), 0);
        // Squared offsets are summed because signed ones on opposite sides of the centre could
        // cancel to zero.
        spread += dot->position().x * dot->position().x + dot->position().y * dot->position().y;
    }
    EXPECT_GT(spread, 0);
    EXPECT_GT(tapper->circle(0)->opacity(), 0);
    seconds(GuideFingerAni::kPeriod);
    // Released: the dots and rings are hidden.
    for (const auto& dot : tapper->dots()->children())
        EXPECT_EQ(dot->opacity(), 0);
    EXPECT_EQ(tapper->circle(1)->opacity(), 0);

    // A finger that lost a dot stops animating.
    tapper->dots()->removeChild(tapper->dots()->childAt(0));
    // The number of periods must be odd. From the released half, a finger still animating would go
    // through press, release, press and end with its dots visible; after an even number it would
    // end released, and the check below would pass either way.
    seconds(GuideFingerAni::kPeriod * 3);
    for (const auto& dot : tapper->dots()->children())
        EXPECT_EQ(dot->opacity(), 0);
}

TEST_F(Pointers, TheTaskPointerFloatsUpEveryCycleAndSnapsBack) {
    Ptr<teach_task_guide> pointer = teach_task_guide::node();
    ASSERT_NE(pointer, nullptr);
    screen->addChild(pointer);
    EXPECT_EQ(pointer->movingAnimation()->position(), Vec2(240, 380));
    // A cycle lasts 1.5 seconds, so this looks 0.3 seconds into the next rise, when picture and
    // text must both be above their resting heights of 380 and 370.
    seconds(1.5f + 0.3f);
    EXPECT_GT(pointer->movingAnimation()->position().y, 380);
    EXPECT_GT(pointer->label()->position().y, 370);
    // 1.8 plus 1.15 gives 2.95 seconds from the start, 0.05 before the cycle that ends at 3.0. The
    // positions are compared exactly because the snap puts both parts back on their starting
    // points.
    seconds(1.5f - 0.3f - 0.05f); // inside the snap window before the next rise
    EXPECT_EQ(pointer->movingAnimation()->position(), Vec2(240, 380));
    EXPECT_EQ(pointer->label()->position(), Vec2(100, 370));
}

} // namespace
