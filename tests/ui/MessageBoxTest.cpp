// The message box through real touches: its buttons by flags, the first answer winning, the
// guide's automatic OK, and the modal swallow.
#include "UiFixture.h"
#include "engine/Menu.h"
#include "ui/Pictures.h"
#include "ui/WuiMessageBox.h"

using namespace eng;
using uitest::Answers;
using uitest::UiTest;

namespace {

// Puts message boxes on a running scene and answers them with touches at the real places of their
// buttons. Most tests go through show(), which waits until the box has popped in, and read the
// recorded codes afterwards. The guide's test adds its boxes directly instead, because the 30
// frames of show() are enough for the guide to answer. The scene is held for the whole test.
class MessageBoxTest : public UiTest {
protected:
    Ptr<Scene> scene;
    void SetUp() override {
        UiTest::SetUp();
        scene = stage();
    }
    /// Adds the box and lets it pop in.
    Ptr<WuiMessageBox> show(Ptr<WuiMessageBox> box) {
        scene->addChild(box);
        frames(30);
        return box;
    }
};

TEST_F(MessageBoxTest, FlagsChooseTheButtons) {
    // The flags act as a sum: 5 gives OK, 6 gives OK and Cancel, 36 gives the same as 5, and 4
    // alone leaves just the close button. With two buttons they stand 120 pixels either side of
    // the middle, at 180 and 420. The last okX is not read.
    struct Case {
        int flags;
        bool ok, cancel, close;
        float okX; // centre 300 of the 600-pixel panel
    } cases[] = {{5, true, false, true, 300},
                 {6, true, true, true, 180},
                 {36, true, false, true, 300},
                 {4, false, false, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        auto box = WuiMessageBox::createMessageBox("Hello", c.flags, nullptr, nullptr, 20);
        EXPECT_EQ(box->position(), Vec2(480, 320));
        EXPECT_EQ(box->okButton() != nullptr, c.ok);
        EXPECT_EQ(box->cancelButton() != nullptr, c.cancel);
        // Stops the test if it fails, because the close button is used below without another
        // check.
        ASSERT_EQ(box->closeButton() != nullptr, c.close);
        if (c.ok) EXPECT_EQ(box->okButton()->position(), Vec2(c.okX, 70));
        if (c.cancel) EXPECT_EQ(box->cancelButton()->position(), Vec2(420, 70));
        EXPECT_EQ(box->closeButton()->position(), Vec2(592, 292));
        // The anchor is the top right corner, so x = 592 leaves 8 pixels to the edge of the
        // 600-pixel panel.
        EXPECT_EQ(box->closeButton()->anchorPoint(), Vec2(1, 1));
    }
}

TEST_F(MessageBoxTest, TextSizeAndCloseButtonFollowTheLanguage) {
    struct Case {
        const char* language;
        float scale;
        int size;
    } cases[] = {{"en", 1, 40}, {"ja", 1, 32}, {"pt", 1, 28}, {"ja", 2, 16}, {"pt", 2, 14}};
    // The same base size of 20 gives a different result per language, and a scale of 2 halves it:
    // 32 becomes 16 for ja, 28 becomes 14 for pt.
    for (const Case& c : cases)
        EXPECT_EQ(WuiMessageBox::standardFontSize(20, c.language, c.scale), c.size) << c.language;
    // Set before the box is created, so that the box is built for this language.
    WKVT_GLOBAL.language = "ja";
    auto box = WuiMessageBox::createMessageBox("Hello", 4, nullptr, nullptr, 20);
    EXPECT_EQ(box->closeButton()->contentSize(), Size(90, 90));
}

TEST_F(MessageBoxTest, OnlyTheFirstAnswerCounts) {
    Answers answers;
    Ptr<WuiMessageBox> box =
        show(WuiMessageBox::createMessageBox("Sure?", 6, &Answers::record, &answers, 20));
    // Both places are taken before the first tap, since the box moves and goes away once it is
    // answered.
    const Vec2 ok = centreOf(box->okButton()), cancel = centreOf(box->cancelButton());
    tap(ok);
    tap(cancel);
    tap(ok);
    EXPECT_EQ(answers.codes(), std::vector<int>{WuiMessageBox::Ok});
    EXPECT_FALSE(box->cancelButton()->isEnabled());
    frames(20);
    // The test's Ptr keeps the box readable after the scene has let go of it.
    EXPECT_EQ(box->parent(), nullptr) << "gone after its exit";

    // Custom buttons stay enabled, yet the second press is ignored.
    Answers custom;
    box = show(WuiMessageBox::createMessageBox("Pick", "gameResources/ui/kit/left",
                                               "gameResources/ui/kit/right", &Answers::record,
                                               &custom));
    ASSERT_EQ(box->menu()->childCount(), 2u);
    const Vec2 left = centreOf(box->menu()->childAt(0)), right = centreOf(box->menu()->childAt(1));
    EXPECT_FLOAT_EQ(left.x, 480 - 150);
    EXPECT_FLOAT_EQ(right.x, 480 + 150);
    tap(left);
    tap(right);
    EXPECT_EQ(custom.codes(), std::vector<int>{WuiMessageBox::Left});

    // A box without a callback still closes.
    box =
        show(WuiMessageBox::createMessageBox("Bye", "gameResources/ui/kit/left", nullptr, nullptr));
    tap(centreOf(box->menu()->childAt(0)));
    frames(20);
    EXPECT_EQ(box->parent(), nullptr);
}

TEST_F(MessageBoxTest, TheGuideAnswersOkByItselfUnlessThePlayerWasFirst) {
    WKVT_GLOBAL.teachRunning = true;
    Answers automatic;
    scene->addChild(WuiMessageBox::createMessageBox("Go", 4, &Answers::record, &automatic, 20));
    // The guide's answer falls between frame 20 and frame 30.
    frames(20);
    EXPECT_TRUE(automatic.got.empty());
    frames(10);
    EXPECT_EQ(automatic.codes(), std::vector<int>{WuiMessageBox::Ok}) << "even without OK button";

    Answers pressed;
    auto box = WuiMessageBox::createMessageBox("Go", 5, &Answers::record, &pressed, 20);
    scene->addChild(box);
    frames(12); // popped in, not yet faded in
    tap(centreOf(box->closeButton()));
    // Runs past the moment at which the guide would have answered, so an answer still pending
    // would show as a second code.
    frames(30);
    EXPECT_EQ(pressed.codes(), std::vector<int>{WuiMessageBox::Close});
}

TEST_F(MessageBoxTest, SwallowsEveryTouchOutsideItsButtonsUntilAnswered) {
    int below = 0;
    auto button =
        pq::plistItem("gameResources/ui/common/close.png", "", "", [&](MenuItem*) { ++below; });
    // Well outside the panel, which spans x from 180 to 780. What stops the tap is therefore the
    // box as a whole and not its picture.
    button->setPosition(Vec2(60, 600));
    auto menu = Menu::create({button});
    menu->setPosition(Vec2(0, 0));
    scene->addChild(menu);
    // Shows first that the button works when no box is up; otherwise the blocked taps below would
    // prove nothing.
    tap(60, 600);
    EXPECT_EQ(below, 1);
    Answers answers;
    Ptr<WuiMessageBox> box =
        show(WuiMessageBox::createMessageBox("Modal", 5, &Answers::record, &answers, 20));
    tap(60, 600);
    tap(480, 320); // the panel itself, not a button
    EXPECT_EQ(below, 1);
    EXPECT_TRUE(answers.got.empty());
    tap(centreOf(box->okButton()));
    // The box must still be on stage for the next tap to fall within its fade.
    ASSERT_NE(box->parent(), nullptr) << "still fading away";
    tap(60, 600);
    EXPECT_EQ(below, 2) << "an answered box lets the touches through as it fades";
    frames(20);
    tap(60, 600);
    EXPECT_EQ(below, 3) << "free once the box is gone";
}

} // namespace
