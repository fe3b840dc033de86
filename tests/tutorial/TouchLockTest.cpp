// The touch lock and the guide kit's lock, driven by real touches through the dispatcher.
#include "widgets/GuideFixture.h"

#include "base/Lifeline.h"
#include "engine/Director.h"
#include "ui/WDialog.h"
#include "widgets/GuideClass.h"
#include "widgets/WuiTeachLayerLockTouch.h"

using namespace eng;

namespace {

/// A targeted touch handler that claims every touch and records what it saw.
struct Recorder : TouchDelegate {
    std::vector<std::string> seen;
    bool touchBegan(Touch*) override {
        seen.push_back("began");
        return true;
    }
    void touchMoved(Touch*) override { seen.push_back("moved"); }
    void touchEnded(Touch*) override { seen.push_back("ended"); }
};

// Fixture for the lock tests: the lock already lies on the screen, and its callback appends every
// reported kind to `kinds`, so a test can check both what was reported and what reached the
// controls beneath.
class TouchLock : public guidetest::GuideTest {
protected:
    Ptr<WuiTeachLayerLockTouch> lock;
    std::vector<int> kinds;

    void SetUp() override {
        GuideTest::SetUp();
        lock = WuiTeachLayerLockTouch::node();
        lock->setCallBack([this](int kind) { kinds.push_back(kind); });
        screen->addChild(lock, WuiTeachLayerLockTouch::kUsualZOrder);
        frames(1);
    }
    void TearDown() override {
        // The fixture's own reference goes before the base class takes the screen down.
        lock.reset();
        GuideTest::TearDown();
    }
};

TEST_F(TouchLock, OnlyTouchesThatBeginInTheOpeningReachTheControls) {
    int inside = 0, outside = 0;
    button({300, 300}, &inside);
    button({700, 300}, &outside);
    // The button is centred on (300, 300), so the opening spans x 210 to 390 and y 265 to 335.
    // That is why 391 in the table is the first whole unit outside.
    lock->setRect(Rect(210, 265, 180, 70)); // exactly the first button

    // The press counts are running totals, not counts for one tap: the second row expects 2
    // because the first tap already gave 1, and the outside rows repeat that 2. Reordering or
    // inserting rows changes the numbers of the rows after them.
    struct Case {
        Vec2 at;
        int kind;
        int insidePresses, outsidePresses;
    } cases[] = {
        {{300, 300}, WuiTeachLayerLockTouch::kInside, 1, 0},
        {{210, 265}, WuiTeachLayerLockTouch::kInside, 2, 0}, // the border passes
        {{700, 300}, WuiTeachLayerLockTouch::kOutside, 2, 0},
        {{391, 300}, WuiTeachLayerLockTouch::kOutside, 2, 0}, // just past the edge
    };
    for (const Case& c : cases) {
        // Only the reported kinds start afresh for each row, so the comparison also proves that
        // one tap gives exactly one report.
        kinds.clear();
        tap(c.at);
        EXPECT_EQ(kinds, std::vector<int>{c.kind}) << c.at.x << "," << c.at.y;
        EXPECT_EQ(inside, c.insidePresses) << c.at.x << "," << c.at.y;
        EXPECT_EQ(outside, c.outsidePresses) << c.at.x << "," << c.at.y;
    }

    // The opening moves with the step; without a callback the lock blocks all the same.
    lock->setRect(Rect(610, 265, 180, 70));
    lock->setCallBack(nullptr);
    // The opening now spans x 610 to 790. The tap at 300 is stopped and leaves `inside` at 2,
    // while the tap at 700 passes and raises `outside` from 0 to 1.
    tap(300, 300);
    tap(700, 300);
    EXPECT_EQ(inside, 2);
    EXPECT_EQ(outside, 1);
}

TEST_F(TouchLock, AnUnsetOpeningLetsOnlyTheOriginThrough) {
    int presses = 0;
    // At 180 x 70 this button spans x 0 to 180 and y 0 to 70, so both taps below land on it and
    // only the lock can tell them apart.
    button({90, 35}, &presses); // covers the origin
    tap(90, 35);
    EXPECT_EQ(presses, 0);
    tap(0, 0);
    EXPECT_EQ(presses, 1);
    // The first tap is reported as outside (1), the second as inside (0). An unset opening is an
    // empty rectangle at the origin, and since its border counts as inside, that single point
    // passes.
    EXPECT_EQ(kinds, (std::vector<int>{1, 0}));
}

TEST_F(TouchLock, OnlyTheBeginningOfATouchIsTested) {
    Recorder under;
    director.touchDispatcher().addTargetedDelegate(&under, TouchDispatcher::kMenuPriority, true);
    // The opening covers 100 to 150 on both axes: (120, 120) is in it, (500, 500) is not. View
    // coordinates run downwards from the top, hence 640 - y.
    lock->setRect(Rect(100, 100, 50, 50));
    // Down inside the opening, then out of it: the control below keeps the whole touch.
    director.queueTouchInView(TouchPhase::Began, 1, Vec2(120, 640 - 120));
    frames(1);
    director.queueTouchInView(TouchPhase::Moved, 1, Vec2(500, 640 - 500));
    frames(1);
    director.queueTouchInView(TouchPhase::Ended, 1, Vec2(500, 640 - 500));
    frames(1);
    // The move and the end both happen outside the opening and still arrive. The lock decides
    // once, when the finger goes down, and a later test of the position would cut a control off in
    // the middle of its touch.
    EXPECT_EQ(under.seen, (std::vector<std::string>{"began", "moved", "ended"}));
    // The dispatcher was given the address of a local object, so it has to be removed before the
    // test returns. The checks above are EXPECTs, which do not leave the function early.
    director.touchDispatcher().removeDelegate(&under);
}

TEST_F(TouchLock, HandlersAboveTheLockAreNotBlocked) {
    Recorder above, below;
    // -130 ranks before the lock and the menu priority after it. With no opening set, (500, 500)
    // counts as outside, so the first recorder hears the touch and the second must hear nothing.
    director.touchDispatcher().addTargetedDelegate(&above, -130, false);
    director.touchDispatcher().addTargetedDelegate(&below, TouchDispatcher::kMenuPriority, true);
    tap(500, 500);
    EXPECT_EQ(above.seen, (std::vector<std::string>{"began", "ended"}));
    EXPECT_TRUE(below.seen.empty());
    director.touchDispatcher().removeDelegate(&above);
    director.touchDispatcher().removeDelegate(&below);
}

TEST_F(TouchLock, ACallbackOfAnOwnerThatIsGoneIsNotCalled) {
    auto owner = std::make_unique<pq::Lifeline>();
    // This replaces the callback from SetUp and ties the new one to the owner through a weak
    // handle. The first tap records 1. Once the owner is destroyed the second tap records nothing,
    // so `kinds` keeps its single entry.
    lock->setCallBack([this](int kind) { kinds.push_back(kind); }, owner->weak());
    tap(500, 500);
    owner.reset();
    tap(500, 500);
    EXPECT_EQ(kinds, std::vector<int>{1});
}

TEST_F(TouchLock, ACallbackMayEndTheStepAndRemoveTheLock) {
    int presses = 0;
    button({300, 300}, &presses);
    lock->setRect(Rect(210, 265, 180, 70));
    WuiTeachLayerLockTouch* raw = lock.get();
    // The callback captures a plain pointer. A captured Ptr would let the lock hold itself alive
    // through its own callback, and removing it from the screen would never free it.
    lock->setCallBack([raw](int kind) {
        if (kind == WuiTeachLayerLockTouch::kInside) raw->removeFromParent(true);
    });
    lock.reset(); // the screen holds it alone, as in a guided step
    // The lock is removed from inside its own callback, when the screen's reference is the last
    // one. The touch must survive that and still go on to the button.
    tap(300, 300);
    frames(2);
    EXPECT_EQ(presses, 1) << "the step's control still gets its press";
    EXPECT_EQ(uitest::find<WuiTeachLayerLockTouch>(screen.get()), nullptr);
}

// The guide kit ----------------------------------------------------------------------------

struct GuidedScreen : GuideClass {};

class GuideKit : public guidetest::GuideTest {
protected:
    GuidedScreen guide;
};

TEST_F(GuideKit, AGuidedStepLocksTheScreenAndPlacesItsBubbleAboveTheOpening) {
    int presses = 0, others = 0;
    button({300, 300}, &presses);
    button({700, 300}, &others);
    const Rect opening(210, 265, 180, 70);
    guide.createGuide(screen, opening, "Tap here", Vec2(0, 0), 20, GuideClass::kAbove, true, 5);
    frames(2);

    ASSERT_NE(guide.guideLock(), nullptr);
    EXPECT_EQ(guide.guideLock()->zOrder(), GuideClass::kLockZOrder);
    WDialog* bubble = guide.guideBubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->parent(), screen.get());
    EXPECT_EQ(bubble->zOrder(), 5);
    // `kAbove` sets the bubble's position on the opening's upper edge: 265 + 70 = 335.
    EXPECT_FLOAT_EQ(bubble->dialogPosition().y, opening.maxY());

    tap(300, 300);
    tap(700, 300);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(others, 0);

    // A new step replaces the lock and the bubble; clearing takes everything away.
    guide.createGuide(screen, Rect(610, 265, 180, 70), "", Vec2(), 0, 0, false, 5);
    guide.createGuideAni(screen, opening, false, 1);
    // The animation and the finger are given the first step's rectangle, while the lock was moved
    // to the second button. The tap at 700 below still passes, so these two pieces do not change
    // where the lock is open.
    guide.createGuideFinger(screen, opening, 2);
    frames(1);
    EXPECT_EQ(guide.guideBubble(), nullptr); // a step without `automatic` has no bubble
    tap(700, 300);
    EXPECT_EQ(others, 1);
    guide.clearAll();
    frames(2);
    EXPECT_EQ(uitest::find<WuiTeachLayerLockTouch>(screen.get()), nullptr);
    EXPECT_EQ(uitest::find<WDialog>(screen.get()), nullptr);
    EXPECT_EQ(guide.guideFlash(), nullptr);
    EXPECT_EQ(guide.guideFinger(), nullptr);
    EXPECT_EQ(screen->childCount(), 2u); // the two buttons' menus
    guide.clearAll();                    // nothing left: nothing happens
}

TEST(GuideBubblePlace, ByKind) {
    // Box 200 x 100 at scale (1.5, 2) beside the rectangle (100, 500, 80, 40).
    const Rect r(100, 500, 80, 40);
    const Size box(200, 100);
    const Vec2 scale(1.5f, 2), offset(7, -9);
    // The scaled box measures 300 x 200 and the rectangle's middle is x = 100 + 40 = 140. The
    // centred kinds put 0.7 of the width left of that middle: 140 - 210 = -70. Above starts at 500
    // + 40 = 540, below at 500 - 200 = 300. `kBelowLeft` ends at the rectangle's left edge: 100 -
    // 300 = -200. Kind 7 adds the offset to the origin: 107 and 491.
    struct Case {
        int kind;
        Vec2 expected;
    } cases[] = {
        {GuideClass::kAbove, {140 - 300 * 0.7f, 540}}, // above, even off the window's top
        {GuideClass::kBelow, {140 - 300 * 0.7f, 300}},
        {GuideClass::kBelowLeft, {-200, 300}},
        {7, {107, 491}}, // other kinds use the offset
    };
    for (const Case& c : cases) {
        const Vec2 got = GuideClass::bubblePosition(r, box, scale, c.kind, offset);
        EXPECT_FLOAT_EQ(got.x, c.expected.x) << c.kind;
        EXPECT_FLOAT_EQ(got.y, c.expected.y) << c.kind;
    }
}

TEST_F(GuideKit, PiecesAndParentThatWentAwayAreSimplyAbsent) {
    guide.initLockTouch(Rect(0, 0, 10, 10), 3); // no guide parent yet: nothing
    EXPECT_EQ(guide.guideLock(), nullptr);

    Ptr<Layer> other = Layer::create();
    scene->addChild(other);
    guide.createGuide(other, Rect(0, 0, 10, 10), "x", Vec2(), 0, GuideClass::kBelow, true, 2);
    guide.createGuideFinger(other, Rect(5, 5, 0, 0), 2);
    ASSERT_NE(guide.guideLock(), nullptr);
    other->removeFromParent(true);
    // The scene's reference went with the removal and this drops the test's own. That the guide
    // then reports no parent shows it does not keep the layer alive itself.
    other.reset();
    frames(2); // the screen and its pieces are gone
    EXPECT_EQ(guide.guideParent(), nullptr);
    EXPECT_EQ(guide.guideLock(), nullptr);
    EXPECT_EQ(guide.guideFinger(), nullptr);
    guide.clearAll();
    // With the parent gone there is nothing to attach a bubble to, so the call must leave the
    // guide without one.
    guide.initAutoDialog(Rect(0, 0, 10, 10), "x", Vec2(), 0, 0, 2);
    EXPECT_EQ(guide.guideBubble(), nullptr);
}

} // namespace
