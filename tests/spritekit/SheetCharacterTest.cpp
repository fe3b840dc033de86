// Sprite-sheet characters: cutting grids of frames out of one picture, the ping-pong walk, and
// the character that stores and plays them.
#include "KitTestSupport.h"
#include "engine/Scene.h"
#include "spritekit/WCharacter.h"

using namespace kittest;

namespace {

// The rectangles are copied out in frame order, so the result stays valid when a caller passes a
// node that lives only for that one statement. The node must have an animation, though its frame
// list may be empty.
std::vector<eng::Rect> rects(const WAnimationNode& node) {
    std::vector<eng::Rect> out;
    for (const auto& f : node.animation()->frames())
        out.push_back(f->rect());
    return out;
}

// The sheets hold whole cells of 54 x 64 and nothing more: the row is 10 * 54 = 540 wide, the
// column 9 * 64 = 576 high, and the sheet with a gap 54 + 10 + 54 = 118 wide. Changing a size
// changes the number of frames the tests expect.
class SheetCharacterTest : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        write("sheets/row.png", png(540, 64, {255, 255, 0, 255}));
        write("sheets/column.png", png(54, 576, {255, 255, 0, 255}));
        write("sheets/gaps.png", png(118, 64, {255, 255, 0, 255}));
    }
};

TEST_F(SheetCharacterTest, CutsFramesRowByRow) {
    eng::Ptr<WAnimationNode> row =
        WCharacter::AnimationWithFile("sheets/row.png", 10, 54, 64, 0, 0, 0.1f);
    std::vector<eng::Rect> cut = rects(*row);
    ASSERT_EQ(cut.size(), 10u);
    for (size_t i = 0; i < cut.size(); ++i)
        EXPECT_EQ(cut[i], eng::Rect(54.0f * float(i), 0, 54, 64));
    EXPECT_FLOAT_EQ(row->animation()->delay(), 0.1f);
    EXPECT_EQ(row->anchorPoint(), eng::Vec2(0.5f, 0.5f));

    std::vector<eng::Rect> column =
        rects(*WCharacter::AnimationWithFile("sheets/column.png", 9, 54, 64, 0, 0, 0.1f));
    ASSERT_EQ(column.size(), 9u);
    // With one cell to a row, the ninth frame starts at 8 * 64 = 512.
    EXPECT_EQ(column[8], eng::Rect(0, 512, 54, 64));

    // More frames asked for than there are cells: the cutting stops at the last cell.
    EXPECT_EQ(
        rects(*WCharacter::AnimationWithFile("sheets/row.png", 15, 54, 64, 0, 0, 0.1f)).size(),
        10u);
    // The gap of 10 lies between cells only. The second cell starts at 54 + 10 = 64 and ends at
    // 118, the sheet's very edge, so no gap is needed after it.
    std::vector<eng::Rect> gaps =
        rects(*WCharacter::AnimationWithFile("sheets/gaps.png", 2, 54, 64, 10, 0, 0.1f));
    ASSERT_EQ(gaps.size(), 2u);
    EXPECT_EQ(gaps[1], eng::Rect(64, 0, 54, 64));
}

// The way back repeats the last cell, so ten cells give 20 frames and frame 10 equals frame 9.
TEST_F(SheetCharacterTest, PingPongGoesBackOverTheCellsCut) {
    std::vector<eng::Rect> frames =
        rects(*WCharacter::AnimationWithFileCircle("sheets/row.png", 10, 54, 64, 0, 0, 0.1f));
    ASSERT_EQ(frames.size(), 20u);
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(frames[19 - i], frames[i]);
    // Asked for more than the sheet holds: back over the ten it has.
    frames = rects(*WCharacter::AnimationWithFileCircle("sheets/row.png", 12, 54, 64, 0, 0, 0.1f));
    // The length follows the ten cells cut, not the twelve asked for, which would give 24.
    ASSERT_EQ(frames.size(), 20u);
    EXPECT_EQ(frames[10], frames[9]);
}

// Bad input still gives a node with an animation, as rects() reads through both; only its frame
// list is empty.
TEST_F(SheetCharacterTest, AMissingSheetOrAnOversizedFrameGivesNoFrames) {
    EXPECT_TRUE(
        rects(*WCharacter::AnimationWithFile("sheets/absent.png", 5, 10, 10, 0, 0, 0.1f)).empty());
    EXPECT_TRUE(
        rects(*WCharacter::AnimationWithFile("sheets/row.png", 5, 600, 64, 0, 0, 0.1f)).empty());
    EXPECT_TRUE(
        rects(*WCharacter::AnimationWithFile("sheets/row.png", 5, 54, 65, 0, 0, 0.1f)).empty());
    EXPECT_TRUE(
        rects(*WCharacter::AnimationWithFile("sheets/row.png", 5, 0, 64, 0, 0, 0.1f)).empty());
    // A gap of -54 cancels the frame width, 54 - 54 = 0, so the cutting position would never move
    // along the row.
    EXPECT_TRUE(
        rects(*WCharacter::AnimationWithFileCircle("sheets/row.png", 5, 54, 64, -54, 0, 0.1f))
            .empty());
}

TEST_F(SheetCharacterTest, TheCharacterStoresAndPlaysAnimations) {
    eng::Ptr<eng::Scene> scene = stage();
    eng::Ptr<WCharacter> c = WCharacter::node();
    scene->addChild(c);
    ASSERT_TRUE(c->texture()); // the package's icon until an animation shows
    EXPECT_EQ(c->currentId(), -1);
    EXPECT_FALSE(c->isCurrentAnimationDone()); // nothing was started
    c->PlayRepeat();
    EXPECT_FALSE(c->isCurrentAnimationDone());

    eng::Ptr<WAnimationNode> row =
        WCharacter::AnimationWithFile("sheets/row.png", 10, 54, 64, 0, 0, 0.1f);
    // An anchor other than the default 0.5, 0.5 shows below that the character takes over the
    // anchor of the animation it displays.
    row->setAnchorPoint(eng::Vec2(0, 0));
    ASSERT_TRUE(c->AddAnimationToDict(3, row));
    // An id already in use is refused and its first animation stays: frame 4, shown next, exists
    // in the row but not in this one-frame animation.
    EXPECT_FALSE(c->AddAnimationToDict(
        3, WCharacter::AnimationWithFile("sheets/gaps.png", 1, 54, 64, 0, 0, 0.1f)));
    c->setDisplayFrameWithAnimationName(3, 4);
    EXPECT_EQ(c->currentId(), 3);
    EXPECT_EQ(c->anchorPoint(), eng::Vec2(0, 0));
    // Frame 4 of the row starts at 4 * 54 = 216.
    EXPECT_EQ(c->textureRect(), eng::Rect(216, 0, 54, 64));

    c->PlayOnce();
    EXPECT_FALSE(c->isCurrentAnimationDone());
    // One pass takes 10 * 0.1 = 1 second, and the 70 steps have to outlast it.
    frames(70); // ten frames of 0.1 s
    EXPECT_TRUE(c->isCurrentAnimationDone());
    EXPECT_EQ(c->textureRect(), eng::Rect(216, 0, 54, 64)); // the frame it started from

    c->PlayRepeat();
    frames(200);
    // A repeating animation does not report itself done, however many passes it has made.
    EXPECT_FALSE(c->isCurrentAnimationDone());
    c->setAnimation(9); // not stored: only stops playing
    EXPECT_EQ(c->currentId(), 3);
    EXPECT_FALSE(c->isCurrentAnimationDone());
    // Deleting the animation on display also clears the current id, back to the -1 of a new
    // character.
    c->DeleteAnimationFromDict(3);
    EXPECT_EQ(c->currentId(), -1);
}

} // namespace
