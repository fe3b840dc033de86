// The notice layer: one notice at a time, boxes answered through real touches, fading texts
// that replace each other, the loading indicator, owned notices, and the periodic tips.
#include "UiFixture.h"
#include "base/Random.h"
#include "core/GameStateHooks.h"
#include "core/SceneTag.h"
#include "engine/Menu.h"
#include "spritekit/WCharacter.h"
#include "ui/Layer_Frame.h"
#include "ui/OwnedNotice.h"
#include "ui/Pictures.h"
#include "ui/ScenePattern.h"
#include "ui/WBLevelUp.h"
#include "ui/WErrShowLayer.h"
#include "ui/WFadeOutNotify.h"
#include "ui/WuiCircleLoading.h"
#include "ui/WuiMessageBox.h"

using namespace eng;
using uitest::Answers;
using uitest::find;
using uitest::UiTest;

namespace {

/// Frames of a whole fading text (pop and fade) and a little more.
constexpr int kFadeFrames = 100;

class NoticeTest : public UiTest {
protected:
    // One queue serves the whole program: tests post to it, and the layer on stage takes the
    // notices from it.
    WNotifyManager& queue = *WNotifyManager::shareNotifyManager();
    Ptr<WuiScene> scene;
    // Layer and screen are borrowed from the scene and valid only as long as it lives; a test that
    // drops the scene must not touch them afterwards.
    WErrShowLayer* layer = nullptr;
    Layer_Frame* screen = nullptr;

    void SetUp() override {
        UiTest::SetUp();
        auto frame = Layer_Frame::node();
        screen = frame.get();
        // The wrapped scene brings its own notice layer, which is looked up here instead of being
        // made by the test.
        scene = pq::wrapScreen(frame, pq::SceneTag::Island);
        layer = find<WErrShowLayer>(scene);
        zrQoxDirector::sharedDirector()->runWithScene(scene);
        frames(1);
    }
    // Searched anew at each call and null when nothing shows, since notices come and go from one
    // frame to the next.
    WuiMessageBox* box() { return find<WuiMessageBox>(layer); }
    WFadeOutNotify* fading() { return find<WFadeOutNotify>(layer); }
    /// Taps a button of the showing box once it has popped in.
    void press(MenuItem* (WuiMessageBox::*button)() const) {
        frames(30);
        // A failed ASSERT leaves only this helper, not the calling test, which goes on with its
        // own checks.
        ASSERT_NE(box(), nullptr);
        MenuItem* item = (box()->*button)();
        ASSERT_NE(item, nullptr);
        tap(centreOf(item));
    }
};

TEST_F(NoticeTest, BoxesAnswerThroughTouchesWhileLaterNoticesWait) {
    struct Case {
        int kind;
        MenuItem* (WuiMessageBox::*button)() const;
        int code;
    } cases[] = {{WNotifyManager::kMessageBox, &WuiMessageBox::okButton, 2},
                 {WNotifyManager::kOkCancelBox, &WuiMessageBox::cancelButton, 3},
                 {WNotifyManager::kOkCancelBox, &WuiMessageBox::closeButton, 4},
                 {WNotifyManager::kDownloadBox, &WuiMessageBox::okButton, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind * 10 + c.code);
        Answers box, text;
        // The local box hides the method of the same name, which is why the test writes
        // this->box() below.
        queue.SendNotifyToShow("Sure?", c.kind, &Answers::record, &box);
        // Posted while the box is up and before it is answered, to show that it waits its turn
        // instead of getting lost.
        queue.SendNotifyToShow("Done", WNotifyManager::kFadingText, &Answers::record, &text);
        frames(2);
        ASSERT_NE(this->box(), nullptr);
        EXPECT_EQ(fading(), nullptr) << "the fading text waits behind the box";
        press(c.button);
        EXPECT_EQ(box.codes(), std::vector<int>{c.code});
        // Five frames are enough: the waiting text must follow the answer at once and not after a
        // pause.
        ASSERT_TRUE(framesUntil([&] { return fading() != nullptr; }, 5));
        EXPECT_EQ(fading()->string(), "Done");
        EXPECT_TRUE(text.got.empty());
        frames(kFadeFrames);
        EXPECT_EQ(text.codes(), std::vector<int>{1}) << "a fading text answers 1 at its end";
        EXPECT_EQ(fading(), nullptr);
        EXPECT_EQ(this->box(), nullptr);
        EXPECT_TRUE(layer->isReady());
    }
}

TEST_F(NoticeTest, AWaitingFadingTextCutsTheShowingOneShortAndOnlyThatText) {
    queue.SendNotifyToShow("loading", WNotifyManager::kLoading, nullptr, nullptr);
    frames(1);
    ASSERT_NE(layer->loading(), nullptr);
    Answers first, second;
    // Both texts are queued before a frame runs. The first frame shows "one", the second removes
    // it because "two" is waiting, and the third shows "two".
    queue.SendNotifyToShow("one", WNotifyManager::kFadingText, &Answers::record, &first);
    queue.SendNotifyToShow("two", WNotifyManager::kFadingText, &Answers::record, &second);
    frames(1);
    ASSERT_NE(fading(), nullptr);
    EXPECT_EQ(fading()->string(), "one");
    frames(1);
    EXPECT_EQ(fading(), nullptr) << "cut off on the next frame";
    EXPECT_NE(layer->loading(), nullptr) << "the loading indicator stays";
    EXPECT_EQ(layer->loading()->parent(), layer);
    frames(1);
    ASSERT_NE(fading(), nullptr);
    EXPECT_EQ(fading()->string(), "two");
    frames(kFadeFrames);
    EXPECT_TRUE(first.got.empty()) << "a cut-short text does not answer";
    EXPECT_EQ(second.codes(), std::vector<int>{1});

    // The indicator still ends, and the next request shows a new one.
    queue.EndShowLoading();
    // Checked without running a frame: the indicator is gone as soon as the call returns.
    EXPECT_EQ(layer->loading(), nullptr);
    queue.SendNotifyToShow("again", WNotifyManager::kLoading, nullptr, nullptr);
    frames(1);
    EXPECT_NE(layer->loading(), nullptr);
}

TEST_F(NoticeTest, TheLoadingIndicatorBlocksTouchesForTenSecondsAndLeavesWithItsScreen) {
    int presses = 0;
    auto button = pq::plistItem("gameResources/ui/common/button_ok.png", "", "",
                                [&](MenuItem*) { ++presses; });
    auto menu = Menu::create({button});
    menu->setPosition(Vec2(0, 0));
    button->setPosition(Vec2(100, 100));
    screen->addChild(menu);
    queue.SendNotifyToShow("loading", WNotifyManager::kLoading, nullptr, nullptr);
    // Posted while the first indicator is still due. It must neither show a second one nor stay in
    // the queue and hold up later notices.
    queue.SendNotifyToShow("second request", WNotifyManager::kLoading, nullptr, nullptr);
    frames(2);
    ASSERT_NE(layer->loading(), nullptr);
    EXPECT_TRUE(layer->loading()->isVisible());
    tap(100, 100);
    EXPECT_EQ(presses, 0) << "blocked";
    // The lock of 10 s at 60 frames a second makes 600 frames. Only the blocking ends then; the
    // indicator itself waits for its screen or for EndShowLoading.
    frames(int(WuiCircleLoading::kLockSeconds * 60));
    tap(100, 100);
    EXPECT_EQ(presses, 1) << "no longer blocking after 10 s";
    ASSERT_NE(layer->loading(), nullptr) << "but still spinning";
    EXPECT_EQ(queue.queuedCount(), 0u) << "the queued second request was taken and dropped";

    // A screen leaving the stage takes the indicator with it.
    zrQoxDirector::sharedDirector()->replaceScene(Scene::create());
    frames(1);
    EXPECT_EQ(layer->loading(), nullptr);
    EXPECT_FALSE(layer->isLoadingShown());
}

TEST_F(NoticeTest, OwnedNoticesAnswerOnlyALiveOwnerAndAlwaysEnd) {
    std::vector<std::string> events;
    // Builds a reply that logs under a name. The name is copied into both callbacks because they
    // run long after this call has returned.
    auto reply = [&](std::string name, std::optional<pq::WeakLifeline> owner) {
        pq::NoticeReply r;
        r.owner = std::move(owner);
        r.onAnswer = [&events, name](int code) {
            events.push_back(name + ":" + std::to_string(code));
        };
        r.onEnd = [&events, name] { events.push_back(name + ":end"); };
        return r;
    };
    // The screen that asked is gone before the player answers.
    auto asker = Layer_Frame::node();
    pq::sendNotice("Buy?", WNotifyManager::kOkCancelBox, reply("gone", asker->lifeline()));
    // The asker was never on stage, so this drops its last reference while the box is still to
    // come.
    asker.reset();
    frames(2);
    press(&WuiMessageBox::okButton);
    // With the owner gone the press is heard by nobody: neither the answer nor the end is logged.
    EXPECT_TRUE(events.empty());

    // A live owner hears the answer, then the end.
    auto owner = Layer_Frame::node();
    pq::sendNotice("Buy?", WNotifyManager::kOkCancelBox, reply("live", owner->lifeline()));
    frames(2);
    press(&WuiMessageBox::cancelButton);
    // Code 3 is Cancel, and the answer comes before the end.
    EXPECT_EQ(events, (std::vector<std::string>{"live:3", "live:end"}));

    // Cut short, dropped, or taken down with the scene: only the end.
    events.clear();
    // Without an owner the reply is not tied to any life and is always heard.
    pq::sendNotice("cut", WNotifyManager::kFadingText, reply("cut", std::nullopt));
    pq::sendNotice("next", WNotifyManager::kFadingText, reply("next", std::nullopt));
    // No notice exists for this kind, so it is dropped without being shown; its end must still be
    // reported.
    pq::sendNotice("unknown kind", 6, reply("dropped", std::nullopt));
    // Three frames show "cut", remove it and show "next"; the rest lets "next" fade out fully.
    frames(3 + kFadeFrames);
    pq::sendNotice("Stay?", WNotifyManager::kMessageBox, reply("scene", std::nullopt));
    frames(2);
    ASSERT_NE(box(), nullptr);
    zrQoxDirector::sharedDirector()->replaceScene(Scene::create());
    // Drops the test's own hold on the replaced scene, so the box goes down with it unanswered.
    scene.reset();
    frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"cut:end", "next:1", "next:end", "dropped:end",
                                                "scene:end"}));
    // Each reply has been released by now, including the one whose owner died.
    EXPECT_EQ(pq::pendingOwnedNotices(), 0u);
}

TEST_F(NoticeTest, LongTextsShowAnEmptyPlateAndSizesFollowTheLanguage) {
    // At 301 characters the text is too long to show, so the plate comes up empty, but the notice
    // still counts as showing.
    queue.SendNotifyToShow(std::string(301, 'x'), WNotifyManager::kFadingText, nullptr, nullptr);
    frames(1);
    ASSERT_NE(fading(), nullptr);
    EXPECT_EQ(fading()->string(), "");
    EXPECT_FLOAT_EQ(WFadeOutNotify::fontSizeFor("ja", 1), 32);
    EXPECT_FLOAT_EQ(WFadeOutNotify::fontSizeFor("pt", 1), 26);
    EXPECT_FLOAT_EQ(WFadeOutNotify::fontSizeFor("en", 1), 40);
    // A scale of 2 halves the size of 40.
    EXPECT_FLOAT_EQ(WFadeOutNotify::fontSizeFor("en", 2), 20);
}

TEST_F(NoticeTest, ATextWiderThanTheWindowStaysInsideIt) {
    // A text that is still wider than the window once laid out (no plate to wrap it in) pops
    // up to a scale that fits; one that wraps inside its plate keeps its size.
    EXPECT_FLOAT_EQ(WFadeOutNotify::fitScale(400, 920), 1);
    // The window leaves 920: a text of 1840 needs 920 / 1840 = 0.5, while 400 already fits and is
    // not enlarged.
    EXPECT_FLOAT_EQ(WFadeOutNotify::fitScale(1840, 920), 0.5f);
    queue.SendNotifyToShow(std::string(80, 'W'), WNotifyManager::kFadingText, nullptr, nullptr);
    frames(1);
    ASSERT_NE(fading(), nullptr);
    const float wide = fading()->contentSize().width;
    EXPECT_FLOAT_EQ(fading()->shownScale(), WFadeOutNotify::fitScale(wide, 920));
    frames(10);
    // The extra half pixel allows for rounding in the scale.
    EXPECT_LE(wide * fading()->scaleX(), 920.5f) << "popped up inside the window";
}

/// A tip that shows when asked, and counts.
struct Tip : GlobalTipsDialogTips {
    std::string name;
    std::vector<std::string>* shown;
    // Set by the test and not by show(), so one tip can be made to look open while the other one's
    // turn is checked.
    bool showing = false;
    float time = 0;
    Tip(std::string n, std::vector<std::string>* s) : name(std::move(n)), shown(s) {}
    bool show(Node*) override {
        shown->push_back(name);
        return true;
    }
    void update(float dt) override { time += dt; }
    bool isShowing() override { return showing; }
};

TEST_F(NoticeTest, PeriodicTipsTakeTurnsAndWaitForTheGuide) {
    std::vector<std::string> shown;
    Tip bind("bind", &shown), vip("vip", &shown);
    GlobalTipsDialog& tips = *GlobalTipsDialog::sharedTipsDialog();
    // The dialog is shared and keeps plain pointers to these local tips, which is why the last
    // line of the test puts other tips in their place.
    tips.reset(&bind, &vip);
    tips.setEnable(true);
    EXPECT_TRUE(bind.isEnable() && vip.isEnable());

    tips.update(4.9f);
    tips.show(screen);
    EXPECT_TRUE(shown.empty()) << "the first tip is due 5 s after start";
    WKVT_GLOBAL.teachRunning = true;
    // Ten seconds that must not count: if they did, the first tip would be overdue as soon as the
    // guide ends.
    tips.update(10);
    tips.show(screen);
    EXPECT_TRUE(shown.empty());
    EXPECT_FLOAT_EQ(bind.time, 4.9f) << "nothing advances while the guide runs";
    WKVT_GLOBAL.teachRunning = false;
    // 4.9 + 0.1 makes the 5 s, so the first tip shows at the next call.
    tips.update(0.1f);
    tips.show(screen);
    // One second short of the 1800 s between two tips, so this call to show() brings nothing.
    tips.update(1799);
    tips.show(screen);
    tips.update(1);
    // The time is up now, but an open tip holds back the next one, even when the open one is the
    // tip whose turn it is.
    vip.showing = true;
    tips.show(screen);
    EXPECT_EQ(shown, std::vector<std::string>{"bind"}) << "not due yet, then one is showing";
    vip.showing = false;
    // No time has passed since the refusal: the turn was kept and is taken as soon as nothing
    // shows any more.
    tips.show(screen);
    tips.update(1800);
    tips.show(screen);
    EXPECT_EQ(shown, (std::vector<std::string>{"bind", "vip", "bind"}));
    tips.reset(nullptr, VIPTipsDialog::sharedTipsDailog());
}

} // namespace

namespace {

TEST_F(NoticeTest, ALevelUpPlaysByItselfWhileTheNextNoticeShows) {
    // A fixed seed makes the random numbers the same in every run.
    pq::random().srand48(7);
    queue.SendNotifyToShow("", WNotifyManager::kLevelUp, nullptr, nullptr);
    queue.SendNotifyToShow("Level 5!", WNotifyManager::kFadingText, nullptr, nullptr);
    frames(1);
    WBLevelUp* levelUp = find<WBLevelUp>(layer);
    ASSERT_NE(levelUp, nullptr);
    // The level-up still plays, but it is no longer the current notice, so the text behind it can
    // show on the next frame.
    EXPECT_EQ(layer->current(), nullptr) << "its record is done with at once";
    frames(1);
    EXPECT_NE(fading(), nullptr);
    auto* glow = find<WCharacter>(levelUp);
    ASSERT_NE(glow, nullptr) << "the glow plays from the sheet";
    frames(60);
    EXPECT_NE(find<WBLevelUpStar>(levelUp), nullptr);
    // 122 frames in all, a little over 2 s and so past the end at 1.9 s; the stars were looked for
    // halfway, after 62.
    frames(60);
    EXPECT_EQ(find<WBLevelUp>(layer), nullptr) << "gone after 1.9 s";
}

} // namespace

namespace {

struct Chat : Node, pq::ChatPanel {
    int ticks = 0;
    void onTimer(float) override { ++ticks; }
    void enableTouch() override {}
};

TEST_F(NoticeTest, TheChatPanelRunsOnTheNoticeLayersClockOnceInitialised) {
    Ptr<Chat> chat = Ptr<Chat>::adopt(new Chat());
    // Hands out the test's own panel, so its ticks can be read here while the layer drives it.
    pq::gameStateHooks().makeChatPanel = [&] { return Ptr<Node>(chat); };
    frames(3);
    // The layer runs from the start, but before the game state is initialised the panel gets no
    // tick.
    EXPECT_EQ(chat->ticks, 0);
    WKVT_GLOBAL.initialised = true;
    frames(3);
    WKVT_GLOBAL.initialised = false;
    // One tick for each of the three frames, the first one included.
    EXPECT_EQ(chat->ticks, 3);
    // The hook refers to the local panel, so it is removed before that goes out of scope.
    pq::gameStateHooks().makeChatPanel = nullptr;
}

} // namespace
