// The feature-tutorial hints: the step table, the slots and what removal takes away.
#include "widgets/GuideFixture.h"

#include "core/ClientTexts.h"
#include "engine/Label.h"
#include "spritekit/WCharacter.h"
#include "ui/WDialog.h"
#include "ui/WuiButtonBackgroundAni.h"
#include "widgets/OptionalTeach.h"

using namespace eng;

namespace {

class Hints : public guidetest::GuideTest {
protected:
    // A fresh object for each test, so its slots start empty. It is destroyed after TearDown has
    // let go of the screen its bubbles stood on.
    OptionalTeach hints;
    pq::ClientTextMap texts = {{"E_OPTIONALTEACH_DIALOG_27", "Tap the star"},
                               {"E_OPTIONALTEACH_DIALOG_11", "Pick a friend"},
                               {"E_OPTIONALTEACH_DIALOG_4", "Press the button"}};

    void SetUp() override {
        GuideTest::SetUp();
        pq::setClientTexts(&texts);
    }
    void TearDown() override {
        pq::setClientTexts(nullptr);
        GuideTest::TearDown();
    }
    // Reads the screen's direct children, not the slots, so it also finds bubbles that the hints
    // no longer track.
    std::vector<WDialog*> bubbles() const {
        std::vector<WDialog*> out;
        for (const auto& child : screen->children())
            if (auto* d = dynamic_cast<WDialog*>(child.get())) out.push_back(d);
        return out;
    }
    // Counts the nodes really on the screen, while hints.highlight() tells which one is tracked.
    // The removal test needs both, since they can differ.
    size_t highlightsOnScreen() const {
        size_t n = 0;
        for (const auto& child : screen->children())
            n += dynamic_cast<WCharacter*>(child.get()) != nullptr;
        return n;
    }
};

TEST_F(Hints, AStepShowsItsTextAtItsPlaceWithItsHighlight) {
    // The arguments are the parent, the step and the slot. The slot must be the one the step
    // belongs to, here 2 for step 10.
    hints.setNextOptionalTeach(screen, 10, 2);
    frames(1);
    WDialog* bubble = hints.dialog(2);
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->zOrder(), 2);
    ASSERT_NE(bubble->label(), nullptr);
    EXPECT_EQ(bubble->label()->string(), "Pick a friend");
    EXPECT_EQ(bubble->dialogPosition(), Vec2(235, 300));
    WCharacter* frame = hints.highlight();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->parent(), screen.get());
    // Below the bubble's order of 2, so the highlight is drawn under it.
    EXPECT_EQ(frame->zOrder(), 0);
    EXPECT_EQ(frame->position(), Vec2(230, 400));

    // Step 11 says text 27: the keys do not follow the step numbers.
    hints.removeCurrentDialog(2);
    hints.setNextOptionalTeach(screen, 11, 2);
    frames(1);
    ASSERT_NE(hints.dialog(2), nullptr);
    EXPECT_EQ(hints.dialog(2)->label()->string(), "Tap the star");
}

TEST_F(Hints, RemovingASlotTakesTheHighlightAwayOnlyForSlotsZeroThreeAndFive) {
    // A step of each slot, then a step with a highlight (10, slot 2), then the slot's removal.
    const int stepOfSlot[OptionalTeach::kSlotCount] = {1, 4, 10, 28, 7, 25};
    for (int slot = 0; slot < OptionalTeach::kSlotCount; ++slot) {
        // Clears bubbles and highlights left by the round before, so the count below starts from
        // zero.
        screen->removeAllChildren(true);
        frames(1);
        hints.setNextOptionalTeach(screen, stepOfSlot[slot], slot);
        // For slot 2 the step shown above is already step 10, and showing it again would leave a
        // second highlight to count.
        if (slot != 2) hints.setNextOptionalTeach(screen, 10, 2);
        ASSERT_NE(hints.highlight(), nullptr) << slot;
        hints.removeCurrentDialog(slot);
        frames(1);
        // Three outcomes: slots 0, 3 and 5 remove the highlight and forget it; slot 2 forgets it
        // but leaves it on the screen, so one is counted while highlight() is null; slots 1 and 4
        // leave it both shown and tracked.
        const bool takenAway = slot == 0 || slot == 3 || slot == 5;
        const bool forgotten = takenAway || slot == 2;
        EXPECT_EQ(hints.dialog(slot), nullptr) << slot;
        EXPECT_EQ(highlightsOnScreen(), takenAway ? 0u : 1u) << slot;
        EXPECT_EQ(hints.highlight() == nullptr, forgotten) << slot;
        hints.removeCurrentDialog(2);
    }
}

TEST_F(Hints, StepThreeFlashesAButtonThatRemovalLeavesAlone) {
    for (const char* language : {"en", "zh-Hans"}) {
        screen->removeAllChildren(true);
        // Set before the step is shown, because the bubble's place depends on it: x is 240 in
        // English and 200 in Chinese.
        WKVT_GLOBAL.language = language;
        hints.setNextOptionalTeach(screen, 3, 1);
        frames(1);
        WDialog* bubble = hints.dialog(1);
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->tag(), OptionalTeach::kFlashBubbleTag);
        EXPECT_EQ(bubble->dialogPosition().x, std::string(language) == "en" ? 240 : 200);
        auto* flash =
            dynamic_cast<WuiButtonBackgroundAni*>(screen->childByTag(OptionalTeach::kFlashTag));
        ASSERT_NE(flash, nullptr);
        EXPECT_EQ(flash->position(), Vec2(420, -137));
        hints.removeCurrentDialog(1);
        frames(1);
        EXPECT_EQ(bubbles().size(), 0u);
        // Only the bubble goes with its slot. The flash stays until the screen is emptied, which
        // the next round does first, so the tag then finds the new one.
        EXPECT_NE(screen->childByTag(OptionalTeach::kFlashTag), nullptr);
    }
}

TEST_F(Hints, ShowingAStepTwiceLeavesTwoBubblesAndTracksTheNewOne) {
    hints.setNextOptionalTeach(screen, 11, 2);
    WDialog* first = hints.dialog(2);
    hints.setNextOptionalTeach(screen, 11, 2);
    WDialog* second = hints.dialog(2);
    EXPECT_NE(first, second);
    EXPECT_EQ(bubbles().size(), 2u);
    hints.removeCurrentDialog(2);
    frames(1);
    // The first bubble is still a child of the screen, so its pointer stays valid, but no slot
    // leads to it any more and removing the slot cannot reach it.
    EXPECT_EQ(bubbles(), std::vector<WDialog*>{first});
}

TEST_F(Hints, CallsOutsideTheTableDoNothingOrAddAnEmptyBubble) {
    // Each of these calls breaks one condition: a slot past the end, a negative slot, a slot that
    // is not the step's own, and no parent. None of them may leave a bubble or fill a slot.
    hints.setNextOptionalTeach(screen, 11, 6);  // no such slot
    hints.setNextOptionalTeach(screen, 11, -1); // no such slot
    hints.setNextOptionalTeach(screen, 11, 0);  // step 11 belongs to slot 2
    hints.setNextOptionalTeach(nullptr, 11, 2);
    hints.removeCurrentDialog(9);
    EXPECT_TRUE(bubbles().empty());
    for (int slot = 0; slot < OptionalTeach::kSlotCount; ++slot)
        EXPECT_EQ(hints.dialog(slot), nullptr);

    // Unlike a step given to the wrong slot, a step past the end still adds a bubble, but one with
    // a null label, so callers must check the label before reading it.
    hints.setNextOptionalTeach(screen, 29, 4); // past the table: an empty bubble
    ASSERT_EQ(bubbles().size(), 1u);
    EXPECT_EQ(bubbles()[0]->label(), nullptr);
}

TEST_F(Hints, ABubbleThatWentAwayWithItsScreenIsNoLongerTracked) {
    Ptr<Layer> other = Layer::create();
    scene->addChild(other);
    // Shown on a layer of its own, so that layer can go away while the scene and the hints live
    // on.
    hints.setNextOptionalTeach(other, 0, 0);
    ASSERT_NE(hints.dialog(0), nullptr);
    ASSERT_NE(hints.highlight(), nullptr);
    other->removeFromParent(true);
    // Drops the test's own reference too; otherwise the layer would keep its children alive and
    // the checks below would prove nothing.
    other.reset();
    frames(2);
    EXPECT_EQ(hints.dialog(0), nullptr);
    EXPECT_EQ(hints.highlight(), nullptr);
    hints.removeCurrentDialog(0); // safe
    hints.forgetDialog(0);
}

} // namespace
