// The marquee, the chunked label, the clipping node, the progress bar and the text helpers.
#include "WidgetFixture.h"
#include "engine/Sprite.h"
#include "ui/PercentFrame.h"
#include "ui/StrUtil.h"
#include "ui/WuiCliper.h"
#include "ui/WuiMultiLabelTTF.h"
#include "ui/WuiRollLabel.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace eng;

namespace {

using SmallWidgetsTest = widgettest::WidgetTest;
// Only the green channel is lit, so the clip checks can tell drawn from undrawn pixels by `g`
// alone.
constexpr Color4B kGreen{0, 255, 0, 255};

TEST_F(SmallWidgetsTest, MarqueeRunsFromTheRightEdgeUntilTheTextHasLeftThenAgain) {
    auto roll = WuiRollLabel::labelWithString("A notice far wider than its little box", "Helvetica",
                                              24, Size(100, 30), 0, 1);
    const float width = roll->label()->contentSize().width;
    ASSERT_GT(width, 100);
    EXPECT_EQ(roll->clipRect(), Rect(0, 0, 100, 30));
    roll->setPosition(480, 320);
    scene->addChild(roll);
    EXPECT_EQ(roll->label()->position(), Vec2(100, 0));
    step(31); // the first frame of a run shows its start
    // A run covers the box width plus the text width in 60 frames. With a text 300 wide that is
    // 400 points, so 30 frames of travel put the label at 100 - 200 = -100. The tolerance of 1
    // absorbs rounding in the frame times.
    EXPECT_NEAR(roll->label()->positionX(), 100 - (100 + width) * 30 / 60, 1);
    // The run ends with the last character past the left edge, and starts again at once.
    float least = 100;
    // Steps 32 to 62 since the start take in both the last frame of the first run and the jump
    // back to 100. The minimum is kept because the end position stands for a single frame only.
    for (int i = 0; i < 31; ++i) {
        step();
        least = std::min(least, roll->label()->positionX());
    }
    EXPECT_FLOAT_EQ(least, -width);
    EXPECT_EQ(roll->label()->positionX(), 100);
    step(2);
    EXPECT_LT(roll->label()->positionX(), 100);
    EXPECT_GT(roll->label()->positionX(), 90);
    roll->removeFromParent();
    // `roll` still holds a reference after the removal, so the label can be read while off stage.
    const Vec2 parked = roll->label()->position();
    step(10); // off stage it rests
    EXPECT_EQ(roll->label()->position(), parked);
}

TEST_F(SmallWidgetsTest, LongTextIsCutIntoWholeCharacterPiecesLaidSideBySide) {
    std::string chinese;
    for (int i = 0; i < 100; ++i)
        chinese += "中";
    auto pieces = WuiMultiLabelTTF::chunks(chinese);
    // Each character takes 3 bytes in UTF-8, 300 in all: seven pieces of 42 bytes (14 characters)
    // use 294, and the last 6 bytes are two characters.
    ASSERT_EQ(pieces.size(), 8u);
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(pieces[i].size(), 42u);
    EXPECT_EQ(pieces[7], "中中");
    // Empty text gives one empty piece, not an empty list, unlike `StrUtil::Split` below.
    EXPECT_EQ(WuiMultiLabelTTF::chunks(""), std::vector<std::string>{""});
    // A text cut inside its last character: the stepping stops at the end.
    EXPECT_EQ(WuiMultiLabelTTF::chunks("ab\xE4\xB8"), std::vector<std::string>{"ab\xE4\xB8"});
    // 0x80 is a continuation byte with no lead byte before it; it has to come through unchanged.
    EXPECT_EQ(WuiMultiLabelTTF::chunks("x\x80"), std::vector<std::string>{"x\x80"});
    // 0xF0 announces four bytes but only two exist, so trusting the announced length would step
    // past the end.
    EXPECT_EQ(WuiMultiLabelTTF::chunks("\xF0\x9F"), std::vector<std::string>{"\xF0\x9F"});
    // A space where a piece ends still stands between the words.
    const std::string words = std::string(39, 'x') + " duel";
    EXPECT_EQ(WuiMultiLabelTTF::chunks(words),
              (std::vector<std::string>{std::string(39, 'x'), " duel"}));
    // Both labels hold the same letters, so the extra width can only come from the space that
    // opens the second piece.
    EXPECT_GT(WuiMultiLabelTTF::labelWithString(words, "Helvetica", 20)->contentSize().width,
              WuiMultiLabelTTF::labelWithString(std::string(39, 'x') + "duel", "Helvetica", 20)
                  ->contentSize()
                  .width);

    auto label = WuiMultiLabelTTF::labelWithString(chinese, "Helvetica", 20);
    label->setColor({10, 20, 30});
    ASSERT_EQ(label->childCount(), 8u);
    // The comparisons are exact, so the label's layout has to arrive at the same running sum of
    // piece widths.
    float x = 0;
    for (auto& piece : label->children()) {
        EXPECT_EQ(piece->position(), Vec2(x, 0));
        EXPECT_EQ(piece->color(), (Color3B{10, 20, 30}));
        x += piece->contentSize().width;
    }
    EXPECT_EQ(label->contentSize().width, x);
    label->setString("short");
    EXPECT_EQ(label->childCount(), 1u);
    // The colour was set before the text changed, so it must outlast the change from eight pieces
    // to one.
    EXPECT_EQ(label->childAt(0)->color(), (Color3B{10, 20, 30}));
}

TEST_F(SmallWidgetsTest, CliperShowsItsChildrenOnlyInsideItsBox) {
    auto cliper = WuiCliper::node();
    EXPECT_EQ(cliper->clipRect(), Rect(0, 0, 100, 100));
    cliper->setContentSize(Size(50, 40));
    EXPECT_EQ(cliper->clipRect(), Rect(0, 0, 50, 40));
    cliper->setAnchorPoint(Vec2(0, 0));
    cliper->setPosition(200, 200);
    // The sprite spans 150 to 350 on both axes, while the box spans x 200 to 250 and y 200 to 240.
    // Every point sampled below lies on the sprite, so a dark one proves the clip: 260 is past the
    // right edge, 245 past the top and 190 before the left.
    auto big = Sprite::createWithTexture(solid(200, 200, kGreen));
    big->setAnchorPoint(Vec2(0, 0));
    big->setPosition(-50, -50);
    cliper->addChild(big);
    scene->addChild(cliper);
    useGL();
    step();
    Image shot = director.renderer().readPixels();
    EXPECT_EQ(pixelAt(shot, 225, 220), kGreen);
    EXPECT_EQ(pixelAt(shot, 260, 220).g, 0);
    EXPECT_EQ(pixelAt(shot, 225, 245).g, 0);
    EXPECT_EQ(pixelAt(shot, 190, 220).g, 0);
}

TEST_F(SmallWidgetsTest, ProgressBarShowsTheShareAndTheCount) {
    picture("gameResources/ui/player/experience_bg.png", 220, 30);
    picture("gameResources/ui/player/experience.png", 200, 20);
    auto frame = PercentFrame::create("", "");
    ASSERT_NE(frame->bar(), nullptr);
    // The size is that of the 220 x 30 background, not of the 200 x 20 bar.
    EXPECT_EQ(frame->contentSize(), Size(220, 30));
    EXPECT_EQ(frame->label()->string(), "0  /  100");
    struct Case {
        int a, b;
        float percent;
    };
    // 30 of 120 is 25 percent; a total of 0 gives 0 instead of a division; 150 of 100 stops at 100
    // and -5 at 0. Only the bar is clamped: the label still reads "150  /  100".
    for (Case c : {Case{30, 120, 25}, Case{5, 0, 0}, Case{150, 100, 100}, Case{-5, 100, 0}}) {
        frame->setPercent(c.a, c.b);
        EXPECT_FLOAT_EQ(frame->bar()->percentage(), c.percent) << c.a << "/" << c.b;
        EXPECT_EQ(frame->label()->string(), std::to_string(c.a) + "  /  " + std::to_string(c.b));
    }
}

TEST_F(SmallWidgetsTest, TrimmingTakesSpacesOnlyAndSplittingKeepsInnerEmptyPieces) {
    struct Trim {
        const char *in, *both, *left, *right;
    };
    // A tab is not a space: it stays, and it also shields whatever follows it from the left trim.
    for (Trim t : {Trim{"  a  ", "a", "a  ", "  a"}, Trim{"   ", "", "", ""},
                   Trim{"a b", "a b", "a b", "a b"}, Trim{"\ta ", "\ta", "\ta ", "\ta"}}) {
        // The trims change their argument in place, so each one gets its own copy.
        std::string both = t.in, left = t.in, right = t.in;
        StrUtil::TrimSpace(both);
        StrUtil::TrimSpaceL(left);
        StrUtil::TrimSpaceR(right);
        EXPECT_EQ(both, t.both);
        EXPECT_EQ(left, t.left);
        EXPECT_EQ(right, t.right);
    }
    struct Case {
        const char* text;
        std::vector<std::string> pieces;
    };
    // An empty piece is kept at the start or in the middle, but the empty rest after a final
    // separator is dropped. So "a,,b," gives three pieces and "," gives just the empty one before
    // the comma.
    for (const Case& c : {Case{"a,,b,", {"a", "", "b"}}, Case{",a", {"", "a"}}, Case{"", {}},
                          Case{"abc", {"abc"}}, Case{",", {""}}}) {
        // A new vector for each case keeps earlier pieces out of the comparison.
        std::vector<std::string> pieces;
        StrUtil::Split(c.text, ",", pieces);
        EXPECT_EQ(pieces, c.pieces) << c.text;
    }
}

} // namespace
