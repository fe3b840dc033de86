// Touch dispatch: priority order, swallowing, claims, changes during dispatch, and menus.
#include "EngineFixture.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"

#include <string>
#include <vector>

using namespace eng;
using enginetest::EngineTest;

namespace {

// Drives touch dispatch and menus by queueing touches on the director and running frames; queued
// touches are delivered when mainLoop runs. Handlers write their name and the event into one
// shared log, so a single comparison checks both who was asked and in what order. The dispatcher
// tests register handlers by address with a priority and a swallow flag, and one of them calls the
// dispatcher directly to control the touch object. The menu tests reuse the same log for item
// callbacks and check that presses reach the right item or pass the menu by.
struct Handler : TouchDelegate {
    std::string name;
    // Not owned. It points at the fixture's log, which outlives handlers declared inside a test.
    std::vector<std::string>* log;
    bool claim = true;
    std::function<void()> onBegan;
    Handler(std::string n, std::vector<std::string>* l, bool c = true)
        : name(std::move(n)), log(l), claim(c) {}
    bool touchBegan(Touch*) override {
        log->push_back(name + ".began");
        // Runs before claim is read, so a callback can change the registrations, or even this
        // handler's answer, in the middle of a dispatch.
        if (onBegan) onBegan();
        return claim;
    }
    void touchMoved(Touch*) override { log->push_back(name + ".moved"); }
    void touchEnded(Touch*) override { log->push_back(name + ".ended"); }
    void touchCancelled(Touch*) override { log->push_back(name + ".cancelled"); }
    void touchesBegan(const TouchSet& t) override {
        // Records the size of the set, since a standard delegate receives touches as a group and
        // not one at a time.
        log->push_back(name + ".set" + std::to_string(t.size()));
    }
};

class TouchTest : public EngineTest {
protected:
    // Bound when the fixture is constructed; `director` comes from the base class and so already
    // exists.
    TouchDispatcher& dispatcher = director.touchDispatcher();
    std::vector<std::string> log;
    // Press and release go into separate frames, so whatever the press changed is in force before
    // the release arrives.
    void tap(Vec2 view) {
        director.queueTouchInView(TouchPhase::Began, 1, view);
        director.mainLoop();
        director.queueTouchInView(TouchPhase::Ended, 1, view);
        director.mainLoop();
    }
};

TEST_F(TouchTest, LowerPriorityFirstAndTheNewestOfEqualPriorityFirst) {
    // These three refuse the touch. A claim by any of them would swallow it, and the search would
    // end before reaching the rest.
    Handler old("old", &log, false), newer("newer", &log, false), early("early", &log, false);
    Handler standard("std", &log);
    dispatcher.addTargetedDelegate(&old, -128, true);
    dispatcher.addTargetedDelegate(&newer, -128, true);
    dispatcher.addTargetedDelegate(&early, -129, true);
    dispatcher.addStandardDelegate(&standard, 0);
    director.queueTouchInView(TouchPhase::Began, 1, Vec2(10, 10));
    director.mainLoop();
    EXPECT_EQ(log,
              (std::vector<std::string>{"early.began", "newer.began", "old.began", "std.set1"}));
}

TEST_F(TouchTest, SwallowingClaimStopsTheSearchNonSwallowingLetsItGoOn) {
    Handler observer("observer", &log), modal("modal", &log), below("below", &log);
    dispatcher.addTargetedDelegate(&observer, -200, false); // claims, does not swallow
    dispatcher.addTargetedDelegate(&below, -128, true);
    dispatcher.addTargetedDelegate(&modal, -128, true); // newer: first at -128
    tap(Vec2(5, 5));
    EXPECT_EQ(log, (std::vector<std::string>{"observer.began", "modal.began", "observer.ended",
                                             "modal.ended"}));
    // Only claimers hear about moves, ends and cancels.
    log.clear();
    // With the modal handler refusing, the press goes on to the one below. The three phases queued
    // next are delivered within one frame, in order.
    modal.claim = false;
    director.queueTouchInView(TouchPhase::Began, 2, Vec2(5, 5));
    director.queueTouchInView(TouchPhase::Moved, 2, Vec2(6, 6));
    director.queueTouchInView(TouchPhase::Cancelled, 2, Vec2(6, 6));
    director.mainLoop();
    EXPECT_EQ(log, (std::vector<std::string>{"observer.began", "modal.began", "below.began",
                                             "observer.moved", "below.moved", "observer.cancelled",
                                             "below.cancelled"}));
}

TEST_F(TouchTest, DelegatesAddedOrRemovedDuringDispatchAreSafe) {
    Handler first("first", &log, false), second("second", &log, false);
    auto late = std::make_unique<Handler>("late", &log, false);
    dispatcher.addTargetedDelegate(&second, 0, true);
    dispatcher.addTargetedDelegate(&first, -1, true);
    // Changes the registrations while the dispatcher is going through them. The removed second
    // handler is not asked, and the late one waits for the next touch although its priority would
    // put it first.
    first.onBegan = [&] {
        dispatcher.removeDelegate(&first);  // itself
        dispatcher.removeDelegate(&second); // and one not yet asked
        dispatcher.addTargetedDelegate(late.get(), -5, true);
    };
    tap(Vec2(1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"first.began"}));
    log.clear();
    tap(Vec2(1, 1));
    EXPECT_EQ(log, (std::vector<std::string>{"late.began"}));
    late.reset(); // a destroyed delegate leaves the dispatcher
    // The other two were removed during the dispatch, so the late handler was the last one
    // registered.
    EXPECT_EQ(dispatcher.delegateCount(), 0u);
}

TEST_F(TouchTest, AnEndedTouchLeavesEveryClaimAndReRegistrationDuringDispatchCounts) {
    Handler observer("observer", &log), modal("modal", &log);
    dispatcher.addTargetedDelegate(&observer, -200, false);
    dispatcher.addTargetedDelegate(&modal, -128, true);
    // The test keeps its own touch object so that it can send the same address through a second
    // press, as the dispatcher would see it after memory is reused.
    auto touch = make<Touch>(1, Vec2(5, 5));
    TouchSet one{touch.get()};
    dispatcher.dispatch(TouchPhase::Began, one); // both claim
    dispatcher.setPriority(&modal, -300);        // now the swallowing one comes first
    // The observer does not hear of this end, yet its claim must be dropped all the same;
    // otherwise the Moved sent below would reach it.
    dispatcher.dispatch(TouchPhase::Ended, one); // and keeps the end from the observer
    log.clear();
    // The same object pressed again later (as a reused allocation would be): no stale claim.
    observer.claim = false;
    modal.claim = false;
    dispatcher.dispatch(TouchPhase::Moved, one);
    EXPECT_TRUE(log.empty());
    // Removed and added again inside one dispatch: registered afterwards, and said so at once.
    modal.onBegan = [&] {
        dispatcher.removeDelegate(&modal);
        dispatcher.addTargetedDelegate(&modal, -128, true);
        // The answer has to be right while the dispatch is still running, not just once the
        // pending changes are applied.
        EXPECT_TRUE(dispatcher.isRegistered(&modal));
    };
    dispatcher.dispatch(TouchPhase::Began, one);
    EXPECT_TRUE(dispatcher.isRegistered(&modal));
}

TEST_F(TouchTest, TouchIsOneObjectFromPressToReleaseAndReadableAFrameLater) {
    struct Keeper : TouchDelegate {
        Touch* kept = nullptr;
        bool touchBegan(Touch* t) override {
            kept = t;
            return true;
        }
        // Compares addresses, so each move must carry the very object that was pressed.
        void touchMoved(Touch* t) override { EXPECT_EQ(t, kept); }
    } keeper;
    dispatcher.addTargetedDelegate(&keeper, 0, true);
    director.queueTouch(TouchPhase::Began, 3, 100, 40); // window pixels, y down
    director.queueTouch(TouchPhase::Moved, 3, 110, 40);
    director.queueTouch(TouchPhase::Ended, 3, 120, 40);
    director.mainLoop();
    ASSERT_NE(keeper.kept, nullptr);
    EXPECT_EQ(keeper.kept->locationInView(), Vec2(120, 40));
    // The view's y runs down and location's runs up, so 40 from the top of a 640-high view is 600.
    // All three phases ran in one frame, so the object holds the last position.
    EXPECT_EQ(keeper.kept->location(), Vec2(120, 600));
    director.mainLoop(); // still readable during the next frame
    EXPECT_EQ(keeper.kept->id(), 3);
}

TEST_F(TouchTest, LetterboxedWindowMapsTouchesIntoDesignPoints) {
    director.renderer().setWindowSize(1920, 1080); // 16:9: bars left and right
    Rect vp = director.renderer().viewport();
    // The scale is set by the height: 1080 / 640 = 1.6875, so 960 becomes 1620 wide, and the
    // remaining 300 pixels are split into bars of 150.
    EXPECT_EQ(vp, Rect(150, 0, 1620, 1080));
    EXPECT_EQ(director.renderer().windowToView(Vec2(150 + 810, 540)), Vec2(480, 320));
    // Back to the window size the other tests count on, where one pixel is one design point.
    director.renderer().setWindowSize(960, 640);
}

class MenuTest : public TouchTest {
protected:
    Ptr<Scene> scene;
    Ptr<Menu> menu;
    Ptr<MenuItem> a, b;
    void SetUp() override {
        TouchTest::SetUp();
        // The menu has to be on a running scene to receive touches, so the stage is made before
        // the menu is added to it.
        scene = stage();
        a = MenuItem::create([this](MenuItem*) { log.push_back("a"); });
        b = MenuItem::create([this](MenuItem*) { log.push_back("b"); });
        a->setContentSize(Size(100, 40));
        b->setContentSize(Size(100, 40));
        menu = Menu::create({a, b});
        menu->alignItemsVertically(10); // a centred at y +25, b at -25 around the centre
        scene->addChild(menu);
    }
    void TearDown() override {
        // The fixture's references go first, so none of them keeps a node alive while the base
        // class tears down the director's state.
        menu.reset();
        a.reset();
        b.reset();
        scene.reset();
        TouchTest::TearDown();
    }
    // Lets tests give points with y up, as nodes are placed: y 345 is the centre of `a`, 320 + 25,
    // and becomes 295 from the top.
    static Vec2 view(float x, float y) { return Vec2(x, 640 - y); }
};

TEST_F(MenuTest, PressSelectsReleaseActivatesAndLayoutIsCentred) {
    EXPECT_EQ(menu->position(), Vec2(480, 320));
    // Two items of 40 with a gap of 10 are 90 high in all, so the upper centre lies at 45 - 20 =
    // 25 above the middle.
    EXPECT_EQ(a->position(), Vec2(0, 25));
    EXPECT_EQ(b->position(), Vec2(0, -25));
    director.queueTouchInView(TouchPhase::Began, 1, view(480, 345));
    director.mainLoop();
    EXPECT_TRUE(a->isSelected());
    director.queueTouchInView(TouchPhase::Moved, 1, view(480, 295)); // onto b
    director.mainLoop();
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(b->isSelected());
    director.queueTouchInView(TouchPhase::Ended, 1, view(480, 295));
    director.mainLoop();
    EXPECT_FALSE(b->isSelected());
    // The item under the finger at release is the one activated, although the press began on the
    // other.
    EXPECT_EQ(log, (std::vector<std::string>{"b"}));
    // Cancel only unselects.
    director.queueTouchInView(TouchPhase::Began, 1, view(480, 345));
    director.queueTouchInView(TouchPhase::Cancelled, 1, view(480, 345));
    director.mainLoop();
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(MenuTest, HiddenAncestorsDisabledItemsAndMissesAreNotClaimed) {
    // Sits behind the menu and refuses every touch, so an entry in the log means that the menu did
    // not claim that press.
    Handler under("under", &log, false);
    dispatcher.addTargetedDelegate(&under, 0, true);
    tap(view(10, 10)); // no item there
    b->setEnabled(false);
    tap(view(480, 295));
    auto holder = Node::create();
    scene->addChild(holder);
    menu->removeFromParent(false);
    holder->addChild(menu);
    holder->setVisible(false);
    // The point is on `a`, which is enabled and visible itself; the hidden parent is what keeps
    // the menu from claiming it.
    tap(view(480, 345));
    EXPECT_EQ(log, (std::vector<std::string>{"under.began", "under.began", "under.began"}));
}

TEST_F(MenuTest, ActivationMayRemoveTheMenuAndANewerMenuWins) {
    // The callback takes the menu off the scene while that menu is still handling the release. The
    // fixture's own reference keeps the object alive through it.
    a->setCallback([this](MenuItem*) {
        log.push_back("a");
        menu->removeFromParent();
    });
    auto cover = MenuItem::create([this](MenuItem*) { log.push_back("cover"); });
    cover->setContentSize(Size(960, 640));
    auto modal = Menu::create({cover});
    scene->addChild(modal, -5); // z-order does not matter: registered later, asked first
    tap(view(480, 345));
    EXPECT_EQ(log, (std::vector<std::string>{"cover"}));
    // With the covering menu gone, the same tap reaches the older one, so a menu that leaves the
    // scene also stops taking touches.
    modal->removeFromParent();
    tap(view(480, 345));
    EXPECT_EQ(log.back(), "a");
    EXPECT_EQ(menu->parent(), nullptr);
    tap(view(480, 345)); // the menu is gone: nothing more
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(MenuTest, ItemPicturesFollowTheStateAndToggleCyclesBeforeItsCallback) {
    auto box = [](Size s) {
        auto n = Node::create();
        n->setContentSize(s);
        return n;
    };
    auto normal = box(Size(80, 30)), pressed = box(Size(80, 30)), off = box(Size(80, 30));
    auto item = MenuItemSprite::create(normal, pressed, nullptr);
    EXPECT_EQ(item->contentSize(), Size(80, 30)); // the normal picture's size
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(pressed->isVisible());
    item->selected();
    EXPECT_TRUE(pressed->isVisible());
    EXPECT_FALSE(normal->isVisible());
    item->unselected();
    item->setEnabled(false); // no disabled picture: the normal one shows
    EXPECT_TRUE(normal->isVisible());
    item->setDisabledImage(off);
    // The item was already disabled, so this call must not be skipped as a repeat; it is what
    // brings the new picture into view.
    item->setEnabled(false); // set again: the picture is refreshed
    EXPECT_TRUE(off->isVisible());
    EXPECT_FALSE(normal->isVisible());
    auto bigger = box(Size(120, 50));
    item->setNormalImage(bigger); // replaced at run time: the size follows
    EXPECT_EQ(item->contentSize(), Size(120, 50));
    // The replaced picture is detached from the item, so it does not stay behind as a hidden
    // child.
    EXPECT_EQ(normal->parent(), nullptr);

    std::vector<size_t> seen;
    auto on = MenuItem::create(), offItem = MenuItem::create();
    on->setContentSize(Size(10, 10));
    offItem->setContentSize(Size(20, 10));
    auto toggle = MenuItemToggle::create({on, offItem}, [&](MenuItem* sender) {
        // The index is read inside the callback, so it shows the state after the change: 0 moves
        // to 1, then wraps round to 0. The cast holds because the toggle passes itself as sender.
        seen.push_back(static_cast<MenuItemToggle*>(sender)->selectedIndex());
    });
    EXPECT_EQ(toggle->selectedItem(), on.get());
    toggle->activate(); // from code, outside any menu
    toggle->activate();
    EXPECT_EQ(seen, (std::vector<size_t>{1, 0}));
    EXPECT_EQ(toggle->contentSize(), Size(10, 10));
    EXPECT_EQ(on->parent(), toggle.get());
    // The selected item alone is a child of the toggle, and it also gives the toggle its size; the
    // others are kept without a parent.
    EXPECT_EQ(offItem->parent(), nullptr);
}

} // namespace
