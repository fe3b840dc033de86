// Popup frames through real touches: OK and close with their callbacks and flags, a callback
// that drops the popup, the keyboard, the title, and the touch locks and covers.
#include "UiFixture.h"
#include "engine/ImeDispatcher.h"
#include "engine/Menu.h"
#include "engine/TextField.h"
#include "ui/FadeOutColorLayer.h"
#include "ui/Pictures.h"
#include "ui/UI_BackgroundLayer.h"
#include "ui/UI_LayerFrame.h"
#include "ui/UI_PushSceneFrame.h"
#include "ui/UiHooks.h"
#include "ui/WErrShowLayer.h"
#include "ui/WuiCircleLoading.h"
#include "ui/WuiLayerLockTouch.h"
#include "ui/WuiTipsBox.h"

using namespace eng;
using uitest::UiTest;

namespace {

// Each test puts its layers over one small button and reads the below counter to learn whether a
// touch got past them.
class PopupTest : public UiTest {
protected:
    Ptr<Scene> scene;
    int below = 0;
    MenuItem* belowButton = nullptr;

    void SetUp() override {
        UiTest::SetUp();
        scene = stage();
        // A button of the screen under the popups, at the lower left corner.
        auto button = pq::plistItem("gameResources/ui/common/close.png", "", "",
                                    [this](MenuItem*) { ++below; });
        button->setPosition(Vec2(40, 40));
        belowButton = button.get();
        auto menu = Menu::create({button});
        // With the menu at the origin, the button's own position is also its window position,
        // which is why the tests tap (40, 40).
        menu->setPosition(Vec2(0, 0));
        scene->addChild(menu);
    }
    // Adds the popup to the scene and runs one frame before handing it over, so a test may call it
    // again for a second popup on the same scene.
    Ptr<UI_PushSceneFrame> open() {
        auto popup = UI_PushSceneFrame::node();
        scene->addChild(popup);
        frames(1);
        return popup;
    }
    // Tag 0 is the close button in the popup's menu. Ask while the popup is still on stage, since
    // the centre is used as a tap position.
    Vec2 closeButton(UI_PushSceneFrame* p) { return centreOf(p->getGlobalMenuItemByTag(0)); }
};

TEST_F(PopupTest, IsCentredAndBlocksTheScreenBelowButNotItsOwnButtons) {
    auto popup = open();
    EXPECT_EQ(popup->contentSize(), Size(680, 460));
    // Centred in the 960 x 640 window: (960 - 680) / 2 = 140 and (640 - 460) / 2 = 90, so the
    // position is the lower left corner.
    EXPECT_EQ(popup->position(), Vec2(140, 90));
    EXPECT_EQ(popup->okButton()->position(), Vec2(620, 60));
    // Measured inside the popup: 5 points in from the right and top edges of 680 x 460.
    EXPECT_EQ(popup->getGlobalMenuItemByTag(0)->position(), Vec2(675, 455));
    // This point is outside the popup's rectangle, which starts at x = 140, so the popup must
    // block the whole screen and not just its own area.
    tap(40, 40);
    EXPECT_EQ(below, 0);
    tap(closeButton(popup));
    EXPECT_EQ(popup->parent(), nullptr);
    tap(40, 40);
    EXPECT_EQ(below, 1);
}

TEST_F(PopupTest, OkAndCloseCallTheirCallbacksAndRemoveThePopupUnlessKept) {
    std::vector<std::string> calls;
    auto popup = open();
    popup->setOkCallback([&](UI_PushSceneFrame* sender) {
        EXPECT_EQ(sender, popup.get());
        calls.push_back("ok");
    });
    // The flag covers OK alone; the close button further down still removes the popup.
    popup->setRemoveOnOk(false);
    tap(centreOf(popup->okButton()));
    EXPECT_EQ(calls, std::vector<std::string>{"ok"});
    EXPECT_EQ(popup->parent(), scene.get()) << "kept after OK";
    popup->setCloseCallback([&](UI_PushSceneFrame*) { calls.push_back("close"); });
    tap(closeButton(popup));
    EXPECT_EQ(calls, (std::vector<std::string>{"ok", "close"}));
    EXPECT_EQ(popup->parent(), nullptr);

    auto plain = open(); // no callbacks: OK closes it too
    tap(centreOf(plain->okButton()));
    EXPECT_EQ(plain->parent(), nullptr);
}

// Under the address sanitizer: the callback drops the opener's reference and removes the popup
// from the scene, before the popup removes itself.
TEST_F(PopupTest, ACallbackMayDropTheLastHoldOnThePopup) {
    Ptr<UI_PushSceneFrame> popup = open();
    popup->setOkCallback([&](UI_PushSceneFrame* sender) {
        // Three holds go in turn: the scene's, whatever the release pool still keeps, and the
        // test's own. After the reset, the popup's touch handling can rely on nothing but a hold
        // it took itself.
        sender->removeFromParent(true);
        eng::ReleasePool::instance().drain();
        popup.reset();
    });
    tap(centreOf(popup->okButton()));
    EXPECT_EQ(popup, nullptr);
    // Further frames give any work left over from the tap a chance to touch the popup after it is
    // gone.
    frames(2);
}

TEST_F(PopupTest, CloseShutsTheKeyboardBeforeItsCallback) {
    auto popup = open();
    auto field = TextField::create("name", "Helvetica", 20);
    popup->addChild(field);
    ASSERT_TRUE(field->attachWithIme());
    // Starts as true so that the test also fails if the callback is never called.
    bool keyboardOpen = true;
    // The state is sampled inside the callback; read after the tap, it would not show which of the
    // two came first.
    popup->setCloseCallback(
        [&](UI_PushSceneFrame*) { keyboardOpen = director.ime().keyboardOpen(); });
    tap(closeButton(popup));
    EXPECT_FALSE(keyboardOpen);
}

TEST_F(PopupTest, TitlesAreCentredAtTheTopAndHideAgain) {
    auto popup = open();
    popup->setTitle("gameResources/ui/kit/title.png");
    EXPECT_TRUE(popup->title()->isVisible());
    EXPECT_EQ(popup->title()->position(), Vec2(190, 380));
    popup->setTitle("");
    EXPECT_FALSE(popup->title()->isVisible());
    // An emptied background reports no size.
    auto background = UI_BackgroundLayer::node("gameResources/ui/kit/title.png");
    EXPECT_EQ(background->setBackGround(""), Size());
    EXPECT_EQ(background->childCount(), 0u);
    // A picture that cannot be found reports the same empty size as an empty path.
    EXPECT_EQ(background->setBackGround("gameResources/ui/missing.png"), Size());

    // The language is set before open(), because the button measured below belongs to a popup
    // built under it.
    WKVT_GLOBAL.language = "ja";
    auto japanese = open();
    EXPECT_EQ(japanese->getGlobalMenuItemByTag(0)->contentSize(), Size(90, 90));
}

TEST_F(PopupTest, ATouchLockLetsTouchesThroughItsOpenRectangleOnly) {
    auto lock = WuiLayerLockTouch::node();
    lock->setRect(Rect(-480, -320, 100, 100)); // the lower left corner, around the button
    scene->addChild(lock);
    frames(1);
    tap(40, 40);
    EXPECT_EQ(below, 1);
    // The rectangle is measured from the window's centre, so this one opens x 480..580 and y
    // 320..420. The button at (40, 40) is now outside it and its count stays at 1.
    lock->setRect(Rect(0, 0, 100, 100));
    tap(40, 40);
    EXPECT_EQ(below, 1);
}

TEST_F(PopupTest, AFadeOutCoverSwallowsUntilGoneAndEndsTheLoadingIndicator) {
    auto notices = WErrShowLayer::node();
    scene->addChild(notices, WErrShowLayer::kZOrder);
    frames(1);
    // The notice is queued here and shown by the layer, so a frame has to run before loading() is
    // read.
    WNotifyManager::shareNotifyManager()->SendNotifyToShow("loading", WNotifyManager::kLoading,
                                                           nullptr, nullptr);
    frames(1);
    ASSERT_NE(notices->loading(), nullptr);
    notices->loading()->closeLock(0); // so that only the cover blocks
    auto cover = FadeOutColorLayer::layerWithDuration(0.5f);
    scene->addChild(cover, FadeOutColorLayer::kZOrder);
    frames(1);
    // Only one frame of the half second has passed, so the cover still swallows the tap.
    tap(40, 40);
    EXPECT_EQ(below, 0);
    // Together with the frame above, 31 frames outlast the 0.5 second fade; the cover then removes
    // itself and the loading indicator.
    frames(30);
    EXPECT_EQ(cover->parent(), nullptr);
    EXPECT_EQ(notices->loading(), nullptr);
    tap(40, 40);
    EXPECT_EQ(below, 1);
}

} // namespace

namespace {

TEST_F(PopupTest, APreassembledFrameCarriesTheHubPiecesItsHooksGive) {
    // Built before the hooks are set: a frame asks for its pieces when it is created, so later
    // hooks do not change it.
    auto missing = UI_LayerFrame::node();
    EXPECT_EQ(missing->childCount(), 1u) << "only the background without the hooks";
    int made = 0;
    pq::uiHooks().levelMenu = [&] {
        ++made;
        return Node::create();
    };
    pq::uiHooks().systemBar = [&] {
        ++made;
        return Node::create();
    };
    auto frame = UI_LayerFrame::node();
    // The background plus one node from each of the two hooks; the counter shows that each hook
    // ran once.
    EXPECT_EQ(frame->childCount(), 3u);
    EXPECT_EQ(made, 2);
}

TEST_F(PopupTest, ATipsBoxAnswersOnceWithItsOwnButtons) {
    uitest::Answers answers;
    auto box = WuiTipsBox::createTipsBox("Rewards!", 100, 0, WuiTipsBox::WithOkCancel, &answers,
                                         &uitest::Answers::record);
    scene->addChild(box);
    frames(30);
    // 100 gold makes one item, and an amount of 0 makes none.
    ASSERT_EQ(box->items().size(), 1u) << "gold only: no diamonds";
    EXPECT_EQ(box->titleLabel()->string(), "Rewards!");
    // Close, then OK and Cancel on the bottom edge.
    Menu* menu = uitest::find<Menu>(box);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->childCount(), 3u);
    // Children are close, cancel and OK in that order. Both centres are taken before the first
    // tap, because that tap starts to close the box.
    const Vec2 cancel = centreOf(menu->childAt(1)), ok = centreOf(menu->childAt(2));
    EXPECT_FLOAT_EQ(ok.x - cancel.x, 200);
    tap(ok);
    // A second tap before any closing frames have run must not add another answer.
    tap(cancel);
    EXPECT_EQ(answers.codes(), std::vector<int>{WuiTipsBox::Ok});
    frames(20);
    EXPECT_EQ(box->parent(), nullptr);
}

} // namespace
