/*
 * Lays out a bubble, two looping animations and a text once in init(), then moves one animation
 * and the text from a countdown in update(). When the countdown runs out both start to rise and it
 * begins again; late in the next cycle, with both rises over, they are put back at their starting
 * places. The bubble and the other animation stay where they are.
 */
#include "widgets/teach_task_guide.h"

#include "core/ClientTexts.h"
#include "engine/Actions.h"
#include "spritekit/WAnimationManager.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"

using namespace eng;

namespace {
// Design pixels; divided by the content scale factor.
constexpr Vec2 kBubbleAt{-90, 300};
constexpr float kBubbleScaleX = 1.1f;
constexpr Vec2 kMovingAt{240, 380}, kMovingTop{240, 450};
constexpr Vec2 kStillAt{80, 360};
constexpr Vec2 kLabelAt{100, 370}, kLabelTop{100, 410};
// Both rises must be over before the snap. The window opens 1.2 s after a rise starts (1.5 - 0.3),
// and the longer rise takes 0.8 s.
constexpr float kMovingRise = 0.6f, kLabelRise = 0.8f;
/// While the countdown lies in this window the pieces are put back in place.
constexpr float kSnapFrom = 0.2f, kSnapTo = 0.3f;
constexpr float kFrameDelay = 0.1f;
constexpr Color3B kTextColour{58, 0, 0};
enum Z : int { kBubbleZ = 1, kAnimationZ = 3, kLabelZ = 4 };

// At a content scale of 2 the place 240, 380 becomes 120, 190.
Vec2 points(Vec2 pixels) {
    return pixels * (1 / pq::ui::contentScale());
}
} // namespace

Ptr<teach_task_guide> teach_task_guide::node() {
    auto guide = Ptr<teach_task_guide>::adopt(new teach_task_guide());
    if (!guide->init()) return nullptr;
    return guide;
}

bool teach_task_guide::init() {
    const Vec2 lowerLeft(0, 0);
    bubble_ = pq::plistSprite(kBubble);
    if (bubble_) {
        bubble_->setAnchorPoint(lowerLeft);
        bubble_->setPosition(points(kBubbleAt));
        bubble_->setScaleX(kBubbleScaleX);
        addChild(bubble_, kBubbleZ);
    }

    moving_ = WAnimationManagerQox::GetSampleAnimation(kAnimationSet, "teach12", kFrameDelay);
    moving_->setAnchorPoint(lowerLeft);
    moving_->setPosition(points(kMovingAt));
    moving_->setScale(1.1f);
    moving_->playRepeat();
    addChild(moving_, kAnimationZ);

    still_ = WAnimationManagerQox::GetSampleAnimation(kAnimationSet, "teach13", kFrameDelay);
    still_->setAnchorPoint(lowerLeft);
    still_->setPosition(points(kStillAt));
    still_->setScaleX(1.3f);
    still_->setScaleY(1.4f);
    still_->playRepeat();
    addChild(still_, kAnimationZ);

    const bool portuguese = pq::ui::language() == "pt";
    // Halved at a content scale of 2 like the places: 26 becomes 13, and 24 becomes 12.
    const float size =
        pq::ui::contentScale() == 2 ? (portuguese ? 12 : 13) : (portuguese ? 24 : 26);
    // The text box takes its size from the still animation, which therefore has to be built first.
    label_ = Label::create(lookupClientText(kTextKey), "Helvetica", size, still_->contentSize(),
                           TextAlign::Left);
    label_->setAnchorPoint(lowerLeft);
    label_->setColor(kTextColour);
    label_->setPosition(points(kLabelAt));
    addChild(label_, kLabelZ);

    // Comes last because update() uses the moving animation and the label.
    scheduleUpdate();
    return true;
}

void teach_task_guide::update(float dt) {
    countdown_ -= dt;
    // At 60 updates a second about six fall into this window; setting the same places again
    // changes nothing.
    if (countdown_ > kSnapFrom && countdown_ < kSnapTo) {
        moving_->setPosition(points(kMovingAt));
        label_->setPosition(points(kLabelAt));
    }
    if (countdown_ < 0) {
        moving_->runAction(MoveTo::create(kMovingRise, points(kMovingTop)));
        label_->runAction(MoveTo::create(kLabelRise, points(kLabelTop)));
        // Starts from the full cycle and drops the overshoot, so a cycle lasts up to one update
        // longer than 1.5 s.
        countdown_ = kCycle;
    }
}
