// The scroll layers driven through the touch dispatcher: drags inside the clip, the rubber
// band, flings through the carrier node, bounces, cancelled touches and the horizontal twin.
#include "WidgetFixture.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "ui/WuiScrollLayer.h"

#include <vector>

using namespace eng;

namespace {

struct Below : TouchDelegate {
    int began = 0;
    bool touchBegan(Touch*) override {
        ++began;
        return true;
    }
};

constexpr Color4B kBlue{0, 0, 255, 255};

class ScrollLayerTest : public widgettest::WidgetTest {
protected:
    // Ten 180 x 40 rows in the clip (100, 100, 200, 200); after `autoCalContentSize` row i
    // spans y = 260 - 40i to 300 - 40i.
    static constexpr Rect kClip{100, 100, 200, 200};
    Ptr<WuiScrollLayer> layer;
    Below below;

    void SetUp() override {
        WidgetTest::SetUp();
        scrollBarPictures();
        director.touchDispatcher().addTargetedDelegate(&below, 100, true);
        layer = WuiScrollLayer::node();
        layer->setPosition(0, 0);
        layer->setClipPosition(kClip.origin);
        layer->setClipContentSize(kClip.size);
        fill(*layer, 10, Size(180, 40));
        layer->autoCalContentSize();
        scene->addChild(layer);
        step();
    }
    void TearDown() override {
        layer.reset();
        WidgetTest::TearDown();
    }
    void fill(Node& parent, int rows, Size size) {
        for (int i = 0; i < rows; ++i) {
            auto row = Sprite::createWithTexture(solid(int(size.width), int(size.height), kBlue));
            row->setAnchorPoint(Vec2(0, 0));
            row->setPosition(110, -size.height * float(i));
            parent.addChild(row);
        }
    }
    float top() const { return layer->contentRect().maxY(); }
};

TEST_F(ScrollLayerTest, ContentStartsAtTheClipTopAndOnlyTouchesInsideTheClipScrollIt) {
    EXPECT_FLOAT_EQ(top(), 300);
    drag({200, 50}, {200, 150}, 4); // begins below the clip
    EXPECT_EQ(below.began, 1);
    EXPECT_FLOAT_EQ(top(), 300);
    drag({200, 200}, {200, 220}, 2, false);
    EXPECT_FLOAT_EQ(top(), 320);
    moveTo({200, 330}); // out of the clip: the content stays
    EXPECT_FLOAT_EQ(top(), 320);
    moveTo({200, 290}); // back inside: on from the last point inside
    EXPECT_FLOAT_EQ(top(), 390);
    lift({200, 290});
    EXPECT_EQ(below.began, 1);
}

TEST_F(ScrollLayerTest, APullPastTheTopMovesAtHalfSpeedAndBouncesBackWithinASecond) {
    drag({200, 250}, {200, 210}, 4, false);
    EXPECT_FLOAT_EQ(top(), 300 - 10 - 3 * 5);
    lift({200, 210});
    seconds(0.2f);
    EXPECT_LT(top(), 300);
    seconds(0.9f);
    EXPECT_NEAR(top(), 300, 0.01f);
    EXPECT_EQ(layer->moveNode()->position(), Vec2());
}

TEST_F(ScrollLayerTest, AFlingRunsOnThroughTheCarrierAndStopsAtTheEnd) {
    drag({200, 120}, {200, 180}, 3); // a quick swipe upwards
    EXPECT_FLOAT_EQ(top(), 360);
    seconds(0.1f);
    EXPECT_GT(top(), 400);
    seconds(3);
    EXPECT_NEAR(layer->contentRect().minY(), kClip.minY(), 0.01f); // last row on the bottom
    EXPECT_FALSE(layer->moveNode()->isVisible());
}

TEST_F(ScrollLayerTest, ACancelledTouchIsForgottenAndTheLayerScrollsAgain) {
    press({200, 200});
    moveTo({200, 180}); // pulled below the top
    cancel({200, 180});
    EXPECT_EQ(layer->trackedTouch(), nullptr);
    seconds(1.1f);
    EXPECT_NEAR(top(), 300, 0.01f); // gone back as after a release
    drag({200, 200}, {200, 230}, 3, false);
    EXPECT_FLOAT_EQ(top(), 330);
    lift({200, 230});
}

TEST_F(ScrollLayerTest, LeavingTheStageForgetsTheTouchAndKeepsTheTimer) {
    press({200, 200});
    Ptr<WuiScrollLayer> keep = layer;
    layer->removeFromParent(); // with cleanup, finger still down
    lift({200, 200});
    scene->addChild(layer);
    drag({200, 120}, {200, 180}, 3); // a fling needs the timer to reach the rows
    seconds(0.1f);
    EXPECT_GT(top(), 400);
}

TEST_F(ScrollLayerTest, RemovingAllChildrenKeepsTheCarrierAndTheLayerScrollable) {
    layer->removeAllChildrenWithCleanup(true);
    EXPECT_EQ(layer->childCount(), 1u);
    EXPECT_EQ(layer->childAt(0), layer->moveNode());
    // Empty: drags and releases only move the invisible carrier.
    drag({200, 200}, {200, 260}, 3);
    seconds(2);
    EXPECT_EQ(layer->contentRect(), Rect(kClip.minX(), 0, kClip.size.width, 0));
    fill(*layer, 6, Size(180, 40));
    layer->autoCalContentSize();
    drag({200, 200}, {200, 230}, 3, false);
    EXPECT_FLOAT_EQ(top(), 330);
    lift({200, 230});
}

TEST_F(ScrollLayerTest, RowsOutsideTheClipAreNotDrawn) {
    useGL();
    step();
    Image shot = director.renderer().readPixels();
    EXPECT_EQ(pixelAt(shot, 200, 250), kBlue);
    EXPECT_EQ(pixelAt(shot, 200, 90).b, 0); // row 5 lies below the clip
    EXPECT_EQ(pixelAt(shot, 200, 350).b, 0);
}

TEST_F(ScrollLayerTest, HorizontalDragsGoTwiceTheFingerAndShortContentRestsOnTheRight) {
    auto strip = WuiScrollLayerHorizontal::node();
    strip->setPosition(0, 0);
    strip->setClipPosition(Vec2(400, 400));
    strip->setClipContentSize(Size(300, 100));
    for (int i = 0; i < 2; ++i) { // 200 wide in all: shorter than the clip
        auto cell = Sprite::createWithTexture(solid(100, 100, kBlue));
        cell->setAnchorPoint(Vec2(0, 0));
        cell->setPosition(400 + 100 * float(i), 400);
        strip->addChild(cell);
    }
    strip->setStartOffsetX(0);
    strip->autoCalContentSize();
    scene->addChild(strip);
    // A short strip stands beyond the rubber band's start: every step is halved, 2 x 10 / 2.
    drag({450, 450}, {460, 450}, 1, false);
    EXPECT_FLOAT_EQ(strip->contentRect().minX(), 410);
    lift({460, 450});
    seconds(1.1f);
    EXPECT_NEAR(strip->contentRect().maxX(), 700, 0.01f);
    EXPECT_FALSE(strip->scrollLine().getLineSprite()->isVisible());
}

} // namespace
