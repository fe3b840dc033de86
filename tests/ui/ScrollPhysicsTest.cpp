// The touch history's flings and the fading scroll bar.
#include "WidgetFixture.h"
#include "engine/Touch.h"
#include "ui/zrQoxScroll.h"
#include "ui/zrQoxScrollLine.h"

#include <vector>

using namespace eng;

namespace {

class ScrollPhysicsTest : public widgettest::WidgetTest {
protected:
    /// Feeds view samples (x, y, milliseconds after the previous one) and returns the history.
    zrQoxScroll history(const std::vector<Vec2>& points, const std::vector<int>& gapsMs) {
        zrQoxScroll scroll;
        Touch t(1, points[0]);
        scroll.tagStart(&t);
        for (size_t i = 1; i < points.size(); ++i) {
            clock.advance(gapsMs[i - 1]);
            t.moveTo(points[i]);
            scroll.tagPush(&t);
        }
        return scroll;
    }
    /// Where a fling action takes a node from (0, 0), and how long it takes.
    static std::pair<Vec2, float> outcome(const Ptr<FiniteTimeAction>& action) {
        auto node = Node::create();
        action->startWithTarget(node);
        action->update(1);
        return {node->position(), action->duration()};
    }
};

TEST_F(ScrollPhysicsTest, VerticalFlingFollowsTheSummedTravelOfTheLastSamples) {
    struct Case {
        std::vector<float> ys; // view y of the samples, 10 ms apart
        float maxUp, maxDown;
        bool fling;
        float distance, seconds;
    };
    const Case cases[] = {
        {{300, 300}, 640, 640, false, 0, 0},             // a tap
        {{300, 300, 298}, 640, 640, false, 0, 0},        // DY -2: d = 20 is no fling
        {{300, 299, 298}, 640, 640, true, 30, 0.5f},     // DY -3: d = 30, raised to 0.5 s
        {{300, 290, 288}, 640, 640, true, 220, 1.833f},  // DY -22: 220 / 120 s
        {{300, 280, 260}, 640, 640, true, 600, 2},       // 5 s lowered to 2
        {{300, 250, 250}, 640, 640, true, 640, 2},       // DY -100 clamped to maxUp
        {{300, 310, 330}, 640, 100, true, -100, 0.833f}, // downwards, clamped to maxDown
        // Only the last three samples count, each measured from the first of them.
        {{500, 300, 300, 299, 298}, 640, 640, true, 30, 0.5f},
    };
    for (const Case& c : cases) {
        std::vector<Vec2> points;
        for (float y : c.ys)
            points.emplace_back(100, y);
        auto scroll = history(points, std::vector<int>(points.size(), 10));
        EXPECT_LE(scroll.samples().size(), zrQoxScroll::kCapacity);
        auto fling = scroll.tagEnd(c.maxUp, c.maxDown, 20, 0.5f, 2);
        ASSERT_EQ(bool(fling), c.fling) << c.ys.back();
        if (!fling) continue;
        auto [moved, seconds] = outcome(fling);
        EXPECT_EQ(moved, Vec2(0, c.distance)) << c.ys.back();
        EXPECT_NEAR(seconds, c.seconds, 1e-3) << c.ys.back();
    }
}

TEST_F(ScrollPhysicsTest, APauseInTheDragRestartsTheHistory) {
    // A fast stroke, a pause of 160 ms, then a creep: only the creep counts.
    auto paused = history({{100, 400}, {100, 300}, {100, 299}, {100, 297}}, {10, 160, 10});
    ASSERT_EQ(paused.samples().size(), 2u);
    EXPECT_EQ(paused.tagEnd(640, 640, 20, 0.5f, 2), nullptr);
    auto steady = history({{100, 400}, {100, 300}, {100, 299}, {100, 297}}, {10, 149, 10});
    EXPECT_NE(steady.tagEnd(640, 640, 20, 0.5f, 2), nullptr);
}

TEST_F(ScrollPhysicsTest, HorizontalFlingGoesHalfTheClampedDistance) {
    auto scroll = history({{300, 100}, {295, 100}, {295, 100}}, {10, 10}); // DX -10
    auto [moved, seconds] = outcome(scroll.tagEndX(10000, 10000, 20, 0.5f, 2));
    EXPECT_EQ(moved, Vec2(-50, 0)); // 5 x DX
    EXPECT_NEAR(seconds, 100.0f / 120, 1e-3);
    auto far = history({{300, 100}, {250, 100}, {250, 100}}, {10, 10}); // DX -100
    EXPECT_EQ(outcome(far.tagEndX(100, 100, 20, 0.5f, 2)).first, Vec2(-50, 0));
}

class ScrollLineTest : public ScrollPhysicsTest {
protected:
    void SetUp() override {
        ScrollPhysicsTest::SetUp();
        scrollBarPictures(); // caps 6 high, middle 10 high, 8 wide
    }
    static float bottom(Node* n) { return n->positionY(); }
    static float barTop(zrQoxScrollLine& bar) { return bar.topPiece()->positionY() + 6; }
};

TEST_F(ScrollLineTest, BarLengthAndPlaceFollowViewAndContent) {
    const Rect view(0, 0, 100, 200);
    zrQoxScrollLine bar;
    // Content shorter than the view: the bar spans the whole view.
    bar.adjust(view, Rect(0, 50, 100, 150), Vec2(), true);
    EXPECT_EQ(bottom(bar.endPiece()), 0);
    EXPECT_EQ(barTop(bar), 200);
    EXPECT_FLOAT_EQ(bar.middlePiece()->scaleY(), (200 - 12) / 10.0f);
    EXPECT_EQ(bar.endPiece()->positionX(), 100 - 2 * 8);
    // Four views of content, scrolled to the middle: a quarter-length bar in the middle.
    bar.adjust(view, Rect(0, -300, 100, 800), Vec2(), true);
    EXPECT_FLOAT_EQ(barTop(bar) - bottom(bar.endPiece()), 50);
    EXPECT_FLOAT_EQ(bottom(bar.endPiece()), 75);
    // Very long content: never shorter than the two caps, at the top and at the end.
    bar.adjust(view, Rect(0, 200 - 100000, 100, 100000), Vec2(), true);
    EXPECT_FLOAT_EQ(barTop(bar), 200);
    EXPECT_FLOAT_EQ(bottom(bar.endPiece()), 188);
    EXPECT_FLOAT_EQ(bar.middlePiece()->scaleY(), 0);
    bar.adjust(view, Rect(0, 0, 100, 100000), Vec2(), true);
    EXPECT_FLOAT_EQ(bottom(bar.endPiece()), 0);
    EXPECT_FLOAT_EQ(barTop(bar), 12);
}

TEST_F(ScrollLineTest, BarStaysWhileTheContentMovesAndFadesOnceItStandsStill) {
    const Rect view(0, 0, 100, 200);
    zrQoxScrollLine bar;
    EXPECT_FALSE(bar.getLineSprite()->isVisible());
    auto frame = [&](float contentY) {
        clock.advance(kFrameMs);
        bar.adjust(view, Rect(0, contentY, 100, 800), Vec2(), true);
    };
    bar.setTouchState(zrQoxScrollLine::kDragging);
    frame(-100);
    EXPECT_TRUE(bar.getLineSprite()->isVisible());
    bar.setTouchState(zrQoxScrollLine::kReleased);
    for (int i = 0; i < 20; ++i) // a fling keeps moving the content
        frame(-100 - float(i));
    EXPECT_EQ(bar.touchState(), zrQoxScrollLine::kReleased);
    EXPECT_EQ(bar.topPiece()->opacity(), 255);
    // Still for more than 99 ms: 6 frames of 17 ms, then 11 frames of fading.
    int frames = 0;
    while (bar.touchState() == zrQoxScrollLine::kReleased && frames < 100) {
        frame(-119);
        ++frames;
    }
    EXPECT_EQ(frames, 6);
    frames = 0;
    while (bar.getLineSprite()->isVisible() && frames < 100) {
        frame(-119);
        ++frames;
    }
    EXPECT_EQ(frames, 11);
    EXPECT_EQ(bar.touchState(), zrQoxScrollLine::kIdle);
    // A new drag brings it back at full strength.
    bar.setTouchState(zrQoxScrollLine::kDragging);
    frame(-119);
    EXPECT_TRUE(bar.getLineSprite()->isVisible());
    EXPECT_EQ(bar.endPiece()->opacity(), 255);
}

TEST_F(ScrollLineTest, HorizontalBarIsNeverShown) {
    zrQoxScrollLineHorizontal bar;
    bar.setTouchState(zrQoxScrollLine::kDragging);
    bar.adjust(Rect(0, 0, 200, 100), Rect(-300, 0, 800, 100), Vec2());
    EXPECT_FALSE(bar.getLineSprite()->isVisible());
    // It is placed all the same: a quarter of the width, half way along.
    EXPECT_FLOAT_EQ(bar.endPiece()->positionX() + 8 - bar.topPiece()->positionX(), 50);
    EXPECT_FLOAT_EQ(bar.topPiece()->positionX(), 75);
}

} // namespace
