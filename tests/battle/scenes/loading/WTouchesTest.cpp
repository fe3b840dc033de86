// Touch slots: pressed and released states last one frame for the ordinary updates.
#include "battle/scenes/loading/WTouches.h"
#include "engine/Director.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using eng::TouchPhase;

class WTouchesTest : public ::testing::Test {
protected:
    eng::Director& director = eng::Director::instance();
    eng::Ptr<WTouches> touches;
    // An ordinary update writes down what it sees of slots 0 and 1 each frame.
    struct Probe : eng::Ref {};
    eng::Ptr<Probe> probe = eng::make<Probe>();
    std::string seen;

    void SetUp() override {
        director.reset();
        touches = eng::make<WTouches>();
        touches->EnableTouch(0);
        director.scheduler().scheduleUpdate(probe, 0, [this](float) {
            seen += std::to_string(touches->getPointStatus(0));
            seen += std::to_string(touches->getPointStatus(1));
            seen += ' ';
        });
    }
    void TearDown() override {
        touches.reset();
        director.reset();
    }
    void frame() { director.mainLoop(); }
};

TEST_F(WTouchesTest, EachPressAndReleaseIsSeenInExactlyOneFrame) {
    director.queueTouchInView(TouchPhase::Began, 1, {100, 200});
    frame();
    director.queueTouchInView(TouchPhase::Began, 2, {300, 200});
    frame();
    director.queueTouchInView(TouchPhase::Moved, 1, {110, 210});
    frame();
    EXPECT_EQ(touches->getPoint(0), eng::Vec2(110, 210)); // read live, view coordinates
    director.queueTouchInView(TouchPhase::Ended, 1, {110, 210});
    frame();
    director.queueTouchInView(TouchPhase::Cancelled, 2, {300, 200});
    frame();
    frame();
    EXPECT_EQ(seen, "30 23 22 12 01 00 ");
    EXPECT_EQ(touches->getTouch(0), nullptr);
    EXPECT_EQ(touches->getPoint(0), eng::Vec2(-1, -1));
}

TEST_F(WTouchesTest, PressAndReleaseInOneFrameReadAsAPressThenARelease) {
    // A quick tap: both events come before the frame's updates read the slots.
    director.queueTouchInView(TouchPhase::Began, 1, {100, 200});
    director.queueTouchInView(TouchPhase::Ended, 1, {100, 200});
    frame();
    EXPECT_EQ(touches->getPoint(0), eng::Vec2(100, 200));
    frame();
    frame();
    // A second quick tap right after, then one that is cancelled.
    director.queueTouchInView(TouchPhase::Began, 2, {300, 200});
    director.queueTouchInView(TouchPhase::Ended, 2, {300, 200});
    frame();
    director.queueTouchInView(TouchPhase::Began, 3, {300, 200});
    director.queueTouchInView(TouchPhase::Cancelled, 3, {300, 200});
    frame();
    frame();
    frame();
    // The third tap comes while the second's release still holds slot 0: it takes slot 1.
    EXPECT_EQ(seen, "30 10 00 30 13 01 00 ");
    EXPECT_EQ(touches->GetFirstEmpty(), 0);
}

TEST_F(WTouchesTest, ANinthFingerIsSwallowedAndChangesNoSlot) {
    for (int id = 1; id <= 8; ++id)
        director.queueTouchInView(TouchPhase::Began, id, {10.0f * id, 100});
    frame();
    EXPECT_EQ(touches->GetFirstEmpty(), -1);
    struct Below : eng::TouchDelegate {
        int began = 0;
        bool touchBegan(eng::Touch*) override { return ++began, true; }
    } below;
    director.touchDispatcher().addTargetedDelegate(&below, 10, true);
    // The engine has room for eight fingers; a ninth arrives when one slot's finger is
    // replaced by a new one in the same frame, so feed the tracker a foreign touch directly.
    eng::Ptr<eng::Touch> ninth = eng::make<eng::Touch>(99, eng::Vec2(500, 500));
    EXPECT_TRUE(touches->touchBegan(ninth));
    EXPECT_EQ(touches->GetTouchIndex(ninth), -1);
    for (int i = 0; i < WTouches::kSlots; ++i)
        EXPECT_EQ(touches->getPointStatus(i), 3);
    touches->touchEnded(ninth); // a touch in no slot is ignored
    for (int i = 0; i < WTouches::kSlots; ++i)
        EXPECT_EQ(touches->getPointStatus(i), 3);
    EXPECT_EQ(touches->getPointStatus(-1), 0);
    EXPECT_EQ(touches->getPointStatus(8), 0);
    EXPECT_EQ(below.began, 0);
    director.touchDispatcher().removeDelegate(&below);
}

TEST_F(WTouchesTest, DisabledTrackerHearsNothing) {
    touches->DisableTouch();
    director.queueTouchInView(TouchPhase::Began, 1, {100, 200});
    frame();
    EXPECT_EQ(touches->getPointStatus(0), 0);
}

} // namespace
