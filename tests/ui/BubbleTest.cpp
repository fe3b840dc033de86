// The speech bubble: where its text goes by shape, language and guide step, its two layouts on
// a real bubble, and the scale setters.
#include "UiFixture.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/BubbleLayout.h"
#include "ui/Pictures.h"
#include "ui/WBNum.h"
#include "ui/WDialog.h"

#include <algorithm>

using namespace eng;
using pq::BubbleShape;
using uitest::UiTest;

namespace {

// Checks the layout rules as a plain function, with no bubble or scene. Each row gives the five
// inputs and then the expected numbers, so a changed rule shows up as the one row it affects.
TEST(BubbleLayout, FollowsShapeLanguageStepAndGuide) {
    struct Case {
        const char* what;
        BubbleShape shape;
        const char* language;
        int step;
        bool guide, story;
        // `cut` is taken off the picture's width to get the label's width, and `y` is a fraction
        // of the picture's height. A picture of 220 x 140 with cut 85 and y 0.5 gives a label 135
        // wide at height 70.
        float widthFactor, cut, height, x, y;
        // The label's scale is a value of its own and not in every row the inverse of the
        // picture's: step 17 pairs 0.7 with 1 / 0.7, but guide step 3 pairs 1.2 with 1 / 1.1, and
        // english step 0 pairs 1.2 with 1.
        Vec2 picture, label;
    } cases[] = {
        {"plain", BubbleShape::A, "zh-Hans", 0, false, false, 1, 70, 0, 40, 0.6f, {1, 1}, {1, 1}},
        {"english step 0",
         BubbleShape::C,
         "en",
         0,
         false,
         false,
         1,
         85,
         0,
         55,
         0.56f,
         {1.2f, 1},
         {1, 1}},
        {"step 17",
         BubbleShape::D,
         "pt",
         17,
         false,
         false,
         1,
         85,
         0,
         65,
         0.5f,
         {1, 0.7f},
         {1, 1 / 0.7f}},
        {"story", BubbleShape::B, "en", 3, true, true, 1, 85, 0, 40, 0.5f, {1.3f, 1}, {1, 1}},
        {"guide step 5",
         BubbleShape::B,
         "zh-Hant",
         5,
         true,
         false,
         1,
         85,
         0,
         40,
         0.45f,
         {1, 1},
         {1, 1}},
        {"guide step 3, other language",
         BubbleShape::A,
         "ko",
         3,
         true,
         false,
         1,
         50,
         0,
         40,
         0.55f,
         {1.2f, 1.3f},
         {1 / 1.1f, 1 / 1.3f}},
        {"guide step 3, english",
         BubbleShape::C,
         "en",
         3,
         true,
         false,
         1,
         50,
         0,
         37,
         0.6f,
         {1.3f, 0.9f},
         {1 / 1.1f, 1 / 0.9f}},
        {"portuguese step 2",
         BubbleShape::A,
         "pt",
         2,
         false,
         false,
         1,
         50,
         0.6f,
         35,
         0.2f,
         {1, 1},
         {1, 1}},
        {"japanese step 19",
         BubbleShape::C,
         "ja",
         19,
         true,
         false,
         0.8f,
         85,
         0,
         50,
         0.46f,
         {0.7f, 0.7f},
         {1 / 0.7f, 1 / 0.7f}},
    };
    for (const Case& c : cases) {
        // Names the row in any failure below, since the messages themselves show only numbers.
        SCOPED_TRACE(c.what);
        // The story row also sets `guide`, with step 3 and English, yet expects the cut of 85 and
        // not the 50 of the guide step 3 rows.
        pq::BubbleLayout l = pq::bubbleLayout(c.shape, c.language, c.step, c.guide, c.story);
        EXPECT_FLOAT_EQ(l.widthFactor, c.widthFactor);
        EXPECT_FLOAT_EQ(l.widthCut, c.cut);
        EXPECT_FLOAT_EQ(l.heightFactor, c.height);
        EXPECT_FLOAT_EQ(l.labelX, c.x);
        EXPECT_FLOAT_EQ(l.labelYFraction, c.y);
        EXPECT_FLOAT_EQ(l.pictureScale.x, c.picture.x);
        EXPECT_FLOAT_EQ(l.pictureScale.y, c.picture.y);
        EXPECT_FLOAT_EQ(l.labelScale.x, c.label.x);
        EXPECT_FLOAT_EQ(l.labelScale.y, c.label.y);
    }
    // The table has no column for the picture's offset, so the shifted story picture is checked
    // here.
    EXPECT_EQ(pq::bubbleLayout(BubbleShape::B, "en", 3, false, true).pictureOffset, Vec2(-100, 0));
}

class BubbleTest : public UiTest {};

TEST_F(BubbleTest, TheTableLayoutShowsTheFirstTextOnceTheBubbleHasPoppedIn) {
    auto scene = stage();
    auto empty = WDialog::node();
    // With no text pushed the layout must still produce a label, and it shows a placeholder.
    empty->autoAdaptDialog(false, false);
    EXPECT_EQ(empty->label()->string(), "no value");

    auto bubble = WDialog::node();
    bubble->pushString("first");
    bubble->pushString("second");
    auto own = pq::plistPicture("gameResources/ui/teach/dialog_box_6.png");
    // The picture has to be set before the layout runs, because the layout takes the one it finds.
    bubble->setPicture(own);
    bubble->autoAdaptDialog(true, true);
    EXPECT_EQ(bubble->picture(), own.get()) << "the creator's picture is used";
    EXPECT_TRUE(own->isFlipX());
    // Both flags are passed as true, yet the picture is only mirrored sideways and never turned
    // upside down.
    EXPECT_FALSE(own->isFlipY());
    EXPECT_EQ(own->anchorPoint(), Vec2(0, 1));
    Label* label = bubble->label();
    EXPECT_EQ(label->string(), "first");
    // 220 - 85 leaves 135 for the text. The next line follows the same rules: x is 65 and y is
    // half of 140, so 70.
    EXPECT_EQ(label->dimensions().width, 220 - 85) << "shape D: its own picture's width";
    EXPECT_EQ(label->position(), Vec2(65, 0.5f * 140));
    EXPECT_EQ(label->color(), WDialog::kTextColour);
    bubble->setDialogPosition(Vec2(300, 400));
    scene->addChild(bubble);
    frames(2);
    // Two frames in, the bubble is still popping in and the text is hidden, though the position is
    // already the final one. This has to be checked before the thirty frames below let the
    // animation finish.
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(bubble->position(), Vec2(300, 400));
    frames(30);
    EXPECT_TRUE(label->isVisible());
    EXPECT_FLOAT_EQ(bubble->scale(), 1.0f);
    EXPECT_EQ(bubble->anchorPoint(), Vec2(0.5f, 0.5f));
}

TEST_F(BubbleTest, TheFittedLayoutKeepsTheTextInsideTheBubbleAwayFromItsTail) {
    // The bubble pictures are 290 x 182: box 1 with a tail 36 pixels deep at the bottom, box 2
    // with one 20 pixels deep at the right; kind 1 mirrors box 1 vertically, kind 2 box 2
    // horizontally.
    enum Side { Bottom, Top, Left, Right };
    // `tailDepth` is measured on the unscaled picture. `extra` widens or narrows the text: 80
    // gives a label 290 + 80 = 370 wide, -100 gives 190.
    struct Case {
        int kind;
        Side tail;
        float tailDepth;
        float extra;
    } cases[] = {{0, Bottom, 36, 80}, {1, Top, 36, 0}, {2, Left, 20, 0}, {3, Right, 20, -100}};
    // The three lengths make the layout stretch the picture by different amounts, so the margins
    // are tested at several scales.
    const char* texts[] = {"Short.",
                           "A hint that wraps over a couple of lines in the bubble, for sure.",
                           ("A long hint that the bubble has to hold over four or five lines, "
                            "for the player must read all of it before the next step can come.")};
    for (const Case& c : cases)
        for (const char* text : texts) {
            SCOPED_TRACE(std::string("kind ") + std::to_string(c.kind) + ": " + text);
            auto bubble = WDialog::node();
            bubble->pushString(text);
            bubble->newAutoAdapt(c.kind, c.extra, true);
            Sprite* picture = bubble->picture();
            Label* label = bubble->label();
            ASSERT_NE(label, nullptr);
            EXPECT_FLOAT_EQ(label->dimensions().width, 290 + c.extra);
            // No frame has run and the bubble is on no scene, yet the text shows at once. The
            // table layout above keeps it hidden until the bubble has popped in.
            EXPECT_TRUE(label->isVisible());
            // The text keeps its size: the label undoes the picture's scale.
            const Vec2 scale = bubble->pictureScale();
            EXPECT_EQ(Vec2(picture->scaleX(), picture->scaleY()), scale);
            EXPECT_FLOAT_EQ(label->scaleX() * scale.x, 1);
            EXPECT_FLOAT_EQ(label->scaleY() * scale.y, 1);

            // In the bubble's space: the whole text within the picture, and clear of the tail.
            const Rect box = picture->boundingBox();
            // The label is a child of the picture, so its box is in the picture's space and
            // carries only its own scale. The picture's transform brings it into the bubble's
            // space, where `box` already is.
            const Rect words = picture->nodeToParentTransform().apply(label->boundingBox());
            const float left = words.origin.x - box.origin.x;
            const float bottom = words.origin.y - box.origin.y;
            const float right = box.origin.x + box.size.width - words.origin.x - words.size.width;
            const float top = box.origin.y + box.size.height - words.origin.y - words.size.height;
            // A margin turns negative when the text sticks out on that side, so this one check
            // proves both that the text is inside and that it keeps 10 units of air.
            EXPECT_GE(std::min({left, bottom, right, top}), 10);
            const float tailGap = c.tail == Bottom ? bottom
                                  : c.tail == Top  ? top
                                  : c.tail == Left ? left
                                                   : right;
            // The tail stretches with the picture along the axis it points in. At a vertical scale
            // of 1.5 a tail of 36 becomes 54 deep, and the text must then stay at least 64 from
            // that edge.
            const float tailDepth =
                c.tailDepth * (c.tail == Bottom || c.tail == Top ? scale.y : scale.x);
            EXPECT_GE(tailGap, tailDepth + 10);
        }

    auto bubble = WDialog::node();
    bubble->newAutoAdapt(2, 0, true);
    EXPECT_TRUE(bubble->picture()->isFlipX());
    Sprite* before = bubble->picture();
    // An unknown kind must leave the earlier layout in place. Comparing the pointers shows that no
    // new picture was made.
    bubble->newAutoAdapt(4, 0, true);
    EXPECT_EQ(bubble->picture(), before) << "kind 4 is not a bubble: ignored";
}

TEST_F(BubbleTest, ScaleSettersNeedAPictureAndAScale) {
    auto bubble = WDialog::node();
    bubble->setBgScaleX(0.5f); // before any layout: nothing to scale
    bubble->autoAdaptDialog(false, false);
    // The label takes the inverse of the picture's scale, so a zero would mean dividing by zero.
    // It is ignored and the scale stays 1.
    bubble->setBgScaleY(0);
    EXPECT_FLOAT_EQ(bubble->picture()->scaleY(), 1);
    bubble->setBgScaleX(0.5f);
    EXPECT_FLOAT_EQ(bubble->picture()->scaleX(), 0.5f);
    // Half the width for the picture means 1 / 0.5 = 2 for the label, which keeps the letters at
    // their size.
    EXPECT_FLOAT_EQ(bubble->label()->scaleX(), 2);
}

} // namespace

namespace {

/// The left edge of the digit a character shows, in the 20-pixel cells of the sheet.
int digitOf(const WCharacter* c) {
    // The digits stand in order from 0, one to a cell, so the cell's number is the digit: a left
    // edge of 140 gives 7.
    return int(c->textureRect().origin.x) / 20;
}

TEST_F(BubbleTest, TwoDigitNumbersShowBothDigitsAgainAfterASingleOne) {
    auto* raw = new WBNum("gameResources/ui/kit/digits.png", 10, 20, 30, 0, 0);
    Ptr<WBNum> number(raw); // the number gave its first reference to the pool
    // The Ptr has to take its reference before this: the drain gives up the pool's reference, and
    // without another holder the number would be freed. Afterwards the count of 1 is the Ptr
    // alone.
    eng::ReleasePool::instance().drain();
    ASSERT_EQ(number->refCount(), 1);
    number->setPosition(Vec2(240, 0));
    number->setNum(5);
    EXPECT_EQ(digitOf(number->units()), 5);
    EXPECT_EQ(number->units()->position(), Vec2(240, 0)) << "at the number's own x";
    EXPECT_FALSE(number->tens()->isVisible());
    // Two digits stand half a cell, 10 units, to either side of zero. The 240 that the single
    // digit left on `units` must therefore be overwritten, and `tens` must be shown again.
    number->setNum(12);
    EXPECT_EQ(digitOf(number->units()), 2);
    EXPECT_EQ(digitOf(number->tens()), 1);
    EXPECT_TRUE(number->tens()->isVisible());
    EXPECT_EQ(number->units()->position(), Vec2(10, 0));
    EXPECT_EQ(number->tens()->position(), Vec2(-10, 0));
    number->setNum(100);
    number->setNum(-1);
    // Neither 100 nor -1 changes anything, so the 2 of 12 is still there; accepting 100 would have
    // shown a 0.
    EXPECT_EQ(digitOf(number->units()), 2);
    number->setNum(0);
    EXPECT_EQ(digitOf(number->units()), 0);
    EXPECT_FALSE(number->tens()->isVisible());
}

} // namespace
