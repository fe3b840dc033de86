// The scroll menu driven through the touch dispatcher: taps, drags, rubber band, flings,
// bounces, clipping, lists rebuilt by their own items, tab rows and auto-scrolling.
#include "WidgetFixture.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "ui/WuiScrollMenu.h"

#include <string>
#include <vector>

using namespace eng;

namespace {

/// Claims everything that reaches it: shows which touches the menu let through.
struct Below : TouchDelegate {
    int began = 0;
    bool touchBegan(Touch*) override {
        ++began;
        return true;
    }
};

constexpr Color4B kRed{255, 0, 0, 255};

class ScrollMenuTest : public widgettest::WidgetTest {
protected:
    // A list of ten 100 x 40 items in the clip (100, 100, 200, 200): item i spans
    // y = 260 - 40i to 300 - 40i and x = 150 to 250 once aligned.
    static constexpr Rect kClip{100, 100, 200, 200};
    Ptr<WuiScrollMenu> menu;
    std::vector<int> activated;
    Below below;

    void SetUp() override {
        WidgetTest::SetUp();
        scrollBarPictures();
        director.touchDispatcher().addTargetedDelegate(&below, 100, true);
        menu = WuiScrollMenu::node();
        menu->setPosition(0, 0);
        menu->setClipPosition(kClip.origin);
        menu->setClipContentSize(kClip.size);
        for (int i = 0; i < 10; ++i)
            menu->addChild(item(i), 0, i);
        menu->alignItemsVerticallyWithPadding(0, true);
        scene->addChild(menu);
        step();
    }
    void TearDown() override {
        menu.reset();
        WidgetTest::TearDown();
    }
    Ptr<MenuItemSprite> item(int index, Size size = {100, 40}) {
        auto face = Sprite::createWithTexture(solid(int(size.width), int(size.height), kRed));
        return MenuItemSprite::create(face, nullptr, nullptr,
                                      [this, index](MenuItem*) { activated.push_back(index); });
    }
    float firstTop() const { return menu->childAt(0)->positionY(); }
    float lastBottom() const { return menu->childAt(menu->childCount() - 1)->boundingBox().minY(); }
    MenuItem* itemAt(size_t i) const { return static_cast<MenuItem*>(menu->childAt(i)); }
};

TEST_F(ScrollMenuTest, AlignedItemsStackDownFromTheClipTop) {
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(menu->childAt(i)->position(), Vec2(200, 300 - 40.0f * float(i)));
        EXPECT_EQ(menu->childAt(i)->anchorPoint(), Vec2(0.5f, 1));
    }
    EXPECT_TRUE(menu->isMoreThanOnePage());
    EXPECT_EQ(menu->getSelect(), -1);
    // A freshly added item waits off screen until the next ordering pass stacks it.
    menu->addChild(item(10));
    EXPECT_EQ(menu->childAt(10)->positionX(), WuiScrollMenu::kParkedX);
    step();
    EXPECT_EQ(menu->childAt(10)->position(), Vec2(200, -100));
}

TEST_F(ScrollMenuTest, TapActivatesAndADragBeyondFivePointsDoesNot) {
    tap({200, 280});
    EXPECT_EQ(activated, std::vector<int>{0});
    // 4 points between two events keep the tap, 6 points make it a drag.
    struct Case {
        float travel;
        bool activates;
    };
    for (Case c : {Case{4, true}, Case{6, false}}) {
        activated.clear();
        press({200, 200});
        const int touched = menu->getSelect();
        moveTo({200, 200 + c.travel});
        lift({200, 200 + c.travel});
        EXPECT_EQ(!activated.empty(), c.activates) << c.travel;
        if (c.activates) EXPECT_EQ(activated.back(), touched);
        seconds(2.5f); // let any bounce end
    }
    EXPECT_EQ(below.began, 0);
}

TEST_F(ScrollMenuTest, OnlyTouchesOnAnItemInsideTheClipAreClaimed) {
    tap({120, 280}); // inside the clip, beside the items
    tap({200, 50});  // on item 6, which lies below the clip
    EXPECT_EQ(below.began, 2);
    EXPECT_TRUE(activated.empty());
    menu->setVisible(false); // a hidden menu claims nothing
    tap({200, 280});
    EXPECT_EQ(below.began, 3);
}

TEST_F(ScrollMenuTest, ItemsFollowTheFingerAndTheRubberBandHalvesAPullPastTheTop) {
    drag({200, 150}, {200, 180}, 3, false); // up 30: the list follows one to one
    EXPECT_FLOAT_EQ(firstTop(), 330);
    lift({200, 180});
    seconds(2.5f);
    const float rest = firstTop();
    EXPECT_GE(rest, 330); // a fling may carry it further up, within the end
    EXPECT_LE(lastBottom(), kClip.minY() + 0.01f);

    // Bring it back to the top, then pull down past it: every step after the first is halved.
    menu->setReorder();
    step();
    EXPECT_EQ(firstTop(), 300);
    drag({200, 280}, {200, 200}, 8, false);
    EXPECT_FLOAT_EQ(firstTop(), 300 - 10 - 7 * 5);
    lift({200, 200});
    EXPECT_TRUE(activated.empty());
    seconds(0.3f);
    EXPECT_LT(firstTop(), 300); // still on its way back
    seconds(2);
    EXPECT_NEAR(firstTop(), 300, 0.01f);
}

TEST_F(ScrollMenuTest, AFlingCarriesTheListOnAndBouncesAtTheEnd) {
    drag({200, 150}, {200, 210}, 3); // a quick 60-point swipe upwards
    const float released = firstTop();
    EXPECT_FLOAT_EQ(released, 360);
    seconds(0.1f);
    EXPECT_GT(firstTop(), released + 50); // flung on without the finger
    seconds(4);
    // It stopped with the last item's bottom on the clip's bottom.
    EXPECT_NEAR(lastBottom(), kClip.minY(), 0.01f);
    EXPECT_NEAR(firstTop(), 500, 0.01f);
    EXPECT_TRUE(activated.empty());

    // Back to the start, also in the middle of a fling: the list stands at its top and stays.
    menu->resetStart();
    EXPECT_NEAR(firstTop(), kClip.maxY(), 0.01f);
    drag({200, 150}, {200, 210}, 3);
    seconds(0.1f);
    menu->resetStart();
    seconds(3);
    EXPECT_NEAR(firstTop(), kClip.maxY(), 0.01f);
}

TEST_F(ScrollMenuTest, TheClipHidesItemsOutsideIt) {
    useGL();
    step();
    Image shot = director.renderer().readPixels();
    EXPECT_EQ(pixelAt(shot, 200, 280), kRed); // item 0, inside
    EXPECT_EQ(pixelAt(shot, 200, 40).r, 0);   // item 6 lies below the clip
    EXPECT_EQ(pixelAt(shot, 200, 98).r, 0);   // item 5 is cut at the clip's bottom
    EXPECT_EQ(pixelAt(shot, 200, 102), kRed);
    EXPECT_NE(menu->scissorRect(), Rect());
}

TEST_F(ScrollMenuTest, AnItemsActionMayRebuildOrDropTheMenu) {
    // A list refresh from inside an item's action: every old item goes, new ones come.
    itemAt(0)->setCallback([this](MenuItem*) {
        activated.push_back(0);
        menu->removeAllChildren();
        for (int i = 20; i < 23; ++i)
            menu->addChild(item(i));
        menu->alignItemsVerticallyWithPadding(0, true);
    });
    tap({200, 280});
    step();
    ASSERT_EQ(menu->childCount(), 3u);
    tap({200, 240}); // the second new item
    EXPECT_EQ(activated, (std::vector<int>{0, 21}));

    // Selection from code walks a snapshot while the chosen item rebuilds the list.
    itemAt(1)->setCallback([this](MenuItem*) {
        menu->removeAllChildren();
        menu->addChild(item(30));
    });
    menu->setSelect(1);
    step();
    EXPECT_EQ(menu->childCount(), 1u);

    // An action that drops the whole menu: nothing more runs on it.
    itemAt(0)->setCallback([this](MenuItem*) { menu->removeFromParent(); });
    tap({200, 280});
    menu.reset();
    step(3);
}

TEST_F(ScrollMenuTest, RemovingTheHighlightedItemMidTouchActivatesNothing) {
    press({200, 280});
    EXPECT_EQ(menu->getSelect(), 0);
    menu->removeAllChildren(); // a list refresh while the finger is down
    for (int i = 40; i < 45; ++i)
        menu->addChild(item(i));
    menu->alignItemsVerticallyWithPadding(0, true);
    step();
    lift({200, 280});
    EXPECT_TRUE(activated.empty());
    tap({200, 280}); // the menu is free for the next touch
    EXPECT_EQ(activated, std::vector<int>{40});
}

TEST_F(ScrollMenuTest, SetSelectActivatesOneEnabledItemAndUnselectsTheRest) {
    itemAt(3)->setEnabled(false);
    itemAt(5)->selected();
    menu->setSelect(3); // disabled: nothing runs
    EXPECT_TRUE(activated.empty());
    menu->setSelect(itemAt(2));
    EXPECT_EQ(activated, std::vector<int>{2});
    EXPECT_EQ(menu->getSelect(), 2);
    EXPECT_FALSE(itemAt(5)->isSelected());
}

TEST_F(ScrollMenuTest, AutoScrollKeepsTheNewestLineInViewUnlessAFingerIsDown) {
    auto chat = Chat_ScrollMenu::node();
    chat->setPosition(0, 0);
    chat->setClipPosition(Vec2(400, 100));
    chat->setClipContentSize(Size(200, 100));
    chat->setScrollAutoEnd(true);
    chat->alignItemsVerticallyWithPadding(0, true); // empty: nothing known yet
    scene->addChild(chat);
    chat->addChild(item(100));
    step();
    // One item and nothing known: it snaps to the top centre of the clip.
    EXPECT_EQ(chat->childAt(0)->position(), Vec2(500, 200));
    for (int i = 101; i < 105; ++i) {
        chat->addChild(item(i));
        seconds(2.2f);
    }
    auto last = [&] { return chat->childAt(chat->childCount() - 1)->boundingBox().minY(); };
    EXPECT_NEAR(last(), 100, 0.01f);
    press({500, 150}); // a finger on the list holds it
    chat->addChild(item(105));
    seconds(2.2f);
    EXPECT_NEAR(last(), 60, 0.01f);
    lift({500, 150});
}

TEST_F(ScrollMenuTest, TabRowWithScrollingOffActivatesTheTabTouchedFirst) {
    auto tabs = WuiScrollMenu::node();
    tabs->setPosition(0, 0);
    tabs->setClipPosition(Vec2(0, 500));
    tabs->setClipContentSize(Size(0, 0));
    tabs->setIsEnableClip(false);
    tabs->scrollEnabled = false;
    for (int i = 50; i < 53; ++i)
        tabs->addChild(item(i));
    tabs->alignItemsHorizontallyWithPadding(10, true);
    scene->addChild(tabs);
    EXPECT_EQ(tabs->childAt(1)->position(), Vec2(110, 500));
    drag({50, 500}, {270, 500}, 4); // from the first tab to the third
    EXPECT_EQ(activated, std::vector<int>{50});
    EXPECT_EQ(tabs->childAt(0)->positionX(), 0); // nothing moved
}

TEST_F(ScrollMenuTest, AMenuThatLeftTheStageMidTouchTakesTouchesAgain) {
    press({200, 280});
    Ptr<WuiScrollMenu> keep = menu;
    menu->removeFromParent(false); // leaves while the finger is down
    lift({200, 280});
    scene->addChild(menu);
    tap({200, 280});
    EXPECT_EQ(activated, std::vector<int>{0});
    // A cancelled touch activates nothing and frees the menu too.
    press({200, 280});
    cancel({200, 280});
    tap({200, 240});
    EXPECT_EQ(activated, (std::vector<int>{0, 1}));
}

} // namespace
