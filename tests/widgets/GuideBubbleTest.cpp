// The new-player guide bubble: one node for the process, moved between screens, its prompts,
// its lock list and its bounce.
#include "widgets/GuideFixture.h"

#include "core/ClientTexts.h"
#include "engine/Label.h"
#include "widgets/NewerTaskGuide.h"
#include "widgets/WIslandTaskDialog.h"

using namespace eng;

namespace {

// The guide, its step and its locks are reached through static calls and outlive a test, so both
// ends of the fixture clear them. Otherwise a lock left by one test could hide a prompt in the
// next.
class GuideBubble : public guidetest::GuideTest {
protected:
    pq::ClientTextMap texts = {{"E_MAIL_HAVE_NEW", "New mail!"},
                               {"E_MAIL_CLOSE", "Close it here"},
                               {"E_TASK_FINISH", "Task done"},
                               {"E_TEACH_DIALOG_33", "Take it"},
                               {"E_MAIL_OPEN", "Open it"}};

    void SetUp() override {
        GuideTest::SetUp();
        // extraPicture leaves an existing file alone, so a size changed here has no effect until
        // the old picture is gone from the folder.
        guidetest::extraPicture("gameResources/ui/island/island_bg_3.png", 300, 150);
        guidetest::extraPicture("gameResources/ui/island/island_bg_4.png", 360, 120);
        guidetest::extraPicture("gameResources/ui/island/guide_button.png", 120, 56);
        pq::setClientTexts(&texts);
        NewerTaskGuide::ClearLock();
        NewerTaskGuide::Clear();
    }
    void TearDown() override {
        // The guide leaves its screen before the base class lets go of the scene, and the text
        // pointer is dropped while the map it points to still exists.
        NewerTaskGuide::Clear();
        NewerTaskGuide::ClearLock();
        pq::setClientTexts(nullptr);
        GuideTest::TearDown();
    }
    static std::string text(NewerTaskGuide* guide) {
        return guide->bubble()->textLabel()->string();
    }
};

TEST_F(GuideBubble, EachPromptSaysItsTextAtItsPlace) {
    using Show = NewerTaskGuide* (*)();
    // One row per prompt. bubbleAt is compared in pixels but buttonAt with the plain position, so
    // the two columns must not be mixed.
    struct Case {
        Show show;
        unsigned step;
        const char* text;
        Vec2 bubbleAt;
        unsigned direction;
        Vec2 buttonScale, buttonAt;
    } cases[] = {
        {&NewerTaskGuide::GetTaskFinish, 2, "Task done", {518, 300}, 1, {1, 1}, {631, 45}},
        {&NewerTaskGuide::GetTaskReward, 3, "Take it", {520, 350}, 3, {1, 1}, {0, 0}},
        {&NewerTaskGuide::GetHaveMail, 4, "New mail!", {440, 300}, 1, {1, 1}, {546, 45}},
        {&NewerTaskGuide::GetOpenMail, 5, "Open it", {0, 0}, 3, {8, 1}, {345, 41}},
        {&NewerTaskGuide::GetCloseMail, 6, "Close it here", {380, 670}, 4, {1, 1}, {345, 41}},
    };
    // Nothing is cleared between rows, so each prompt must also overwrite what the one before it
    // set: GetOpenMail stretches the button to 8, and GetCloseMail has to bring it back to 1.
    for (const Case& c : cases) {
        NewerTaskGuide* guide = c.show();
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(guide, NewerTaskGuide::guide()) << "always the one node";
        EXPECT_EQ(NewerTaskGuide::getStep(), c.step);
        WIslandTaskDialog* bubble = guide->bubble();
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(text(guide), c.text) << c.step;
        EXPECT_EQ(bubble->direction(), int(c.direction)) << c.step;
        EXPECT_EQ(bubble->positionInPixels(), c.bubbleAt) << c.step;
        EXPECT_FLOAT_EQ(bubble->scaleY(), 0.9f) << c.step;
        EXPECT_EQ(guide->button()->position(), c.buttonAt) << c.step;
        EXPECT_EQ(guide->button()->scaleX(), c.buttonScale.x) << c.step;
        // The button is placed and scaled even though these prompts keep it hidden.
        EXPECT_FALSE(guide->button()->isVisible()) << c.step;
        EXPECT_TRUE(guide->isVisible()) << c.step;
    }
    NewerTaskGuide::GetNormal();
    EXPECT_EQ(NewerTaskGuide::getStep(), 1u);
    EXPECT_FALSE(NewerTaskGuide::checkQualify(1));
}

TEST_F(GuideBubble, ThePromptMovesFromScreenToScreenAndClearDetachesIt) {
    // A borrowed pointer: the test holds no reference of its own, so the later checks rely on the
    // guide being kept alive elsewhere once it has no parent.
    NewerTaskGuide* guide = NewerTaskGuide::GetHaveMail();
    screen->addChild(guide, 3);
    frames(1);
    Ptr<Layer> other = Layer::create();
    scene->addChild(other);
    // Showing detaches it from the old screen; the caller puts it where it wants.
    EXPECT_EQ(NewerTaskGuide::GetTaskFinish(), guide);
    EXPECT_EQ(guide->parent(), nullptr);
    other->addChild(guide, 3);
    frames(1);
    NewerTaskGuide::Clear();
    EXPECT_EQ(guide->parent(), nullptr);
    EXPECT_EQ(NewerTaskGuide::getStep(), 0u);
    // Frames run while the guide has no parent, so a node that nobody owned would have had time to
    // go away before the next prompt.
    frames(2);
    // Still alive for the next prompt, with its bubble.
    EXPECT_EQ(NewerTaskGuide::GetHaveMail(), guide);
    EXPECT_EQ(text(guide), "New mail!");
    NewerTaskGuide::setStep(3);
    NewerTaskGuide::Clear(); // a guide standing nowhere: only the step is reset
    EXPECT_EQ(NewerTaskGuide::getStep(), 0u);
}

TEST_F(GuideBubble, ALockedPromptStaysHiddenUntilItsLockIsCheckedAgain) {
    // Locks go by step number: 4 is the step GetHaveMail sets. The second call must not add a
    // second entry.
    NewerTaskGuide::lock(4);
    NewerTaskGuide::lock(4);
    NewerTaskGuide::unlock(2); // not locked: nothing changes
    NewerTaskGuide* guide = NewerTaskGuide::GetHaveMail();
    EXPECT_FALSE(guide->isVisible());
    EXPECT_EQ(text(guide), "New mail!") << "the bubble is updated all the same";
    NewerTaskGuide::unlock(4);
    EXPECT_FALSE(guide->isVisible()) << "unlocking alone shows nothing";
    // Visibility is decided when a prompt is shown or when checkLock runs, so unlock needs one of
    // the two after it to have a visible effect.
    NewerTaskGuide::checkLock();
    EXPECT_TRUE(guide->isVisible());
    // One entry for the double lock: a single unlock frees it.
    NewerTaskGuide::lock(4);
    // 6 is the step of GetCloseMail. It stays locked while 4 is freed, which also shows that
    // unlocking one step leaves the others alone.
    NewerTaskGuide::lock(6);
    NewerTaskGuide::unlock(4);
    EXPECT_TRUE(NewerTaskGuide::GetHaveMail()->isVisible());
    // The closed-mail prompt ignores its lock.
    EXPECT_TRUE(NewerTaskGuide::GetCloseMail()->isVisible());
    NewerTaskGuide::ClearLock();
    EXPECT_FALSE(NewerTaskGuide::isLocked(6));
}

TEST_F(GuideBubble, ASidewaysBubbleBouncesTowardsItsTail) {
    struct Case {
        unsigned direction;
        // Multiplying by the side makes both bounces read as positive: at x 370 direction 4 gives
        // (370 - 400) * -1 = 30, and at x 430 direction 14 gives 30 as well.
        float side; // -1 left, +1 right
    } cases[] = {{4, -1}, {14, +1}};
    for (const Case& c : cases) {
        NewerTaskGuide* guide =
            NewerTaskGuide::Get("Look", {1, 1}, {400, 300}, c.direction, {1, 1}, {0, 0}, true);
        screen->addChild(guide, 3);
        // Half a second comes to int(0.5 * 60) + 1 = 31 frames, so the bubble is only near its
        // peak and the check allows 2 pixels.
        seconds(0.5f); // the top of the jump
        const Vec2 at = guide->bubble()->positionInPixels();
        EXPECT_FLOAT_EQ(at.y, 300) << c.direction;
        EXPECT_NEAR((at.x - 400) * c.side, 30, 2) << c.direction;
        // The resting position stays at the point passed to Get while the bubble itself is 30
        // pixels away from it.
        EXPECT_EQ(guide->restingPosition(), Vec2(400, 300));
        EXPECT_TRUE(guide->button()->isVisible());
        // Takes the guide off the screen so that the next direction can add the same node again.
        NewerTaskGuide::Clear();
    }
    // An upright bubble jumps up and stays on its column.
    NewerTaskGuide* guide =
        NewerTaskGuide::Get("Look", {1, 1}, {400, 300}, 1, {1, 1}, {0, 0}, false);
    screen->addChild(guide, 3);
    seconds(0.5f);
    EXPECT_FLOAT_EQ(guide->bubble()->positionInPixels().x, 400);
    // The same jump of 30 pixels, now on the other axis: 300 + 30 = 330.
    EXPECT_NEAR(guide->bubble()->positionInPixels().y, 330, 2);
}

TEST_F(GuideBubble, TheLabelSizeReachesTheBubble) {
    NewerTaskGuide::setLabelSize(20);
    EXPECT_EQ(NewerTaskGuide::getLabelSize(), 20);
    // The label's font is twice the size that was set: 20 gives 40.
    EXPECT_FLOAT_EQ(NewerTaskGuide::guide()->bubble()->textLabel()->fontSize(), 40);
    // The size is set through a static call and is not tied to this test's guide, so it is set to
    // 16 for the tests that follow.
    NewerTaskGuide::setLabelSize(16);
}

} // namespace
