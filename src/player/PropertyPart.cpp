/*
 * Animates a captioned value: a new target only starts the scheduled step, which moves the shown
 * number by what countStep answers and rewrites the text until that answer is 0.
 */
#include "player/PropertyPart.h"

#include "base/Format.h"
#include "ui/Pictures.h"
#include "widgets/PlayerWidgetRules.h"

using namespace eng;

namespace {
constexpr float kFont = 24;
constexpr Color3B kCaptionColour{254, 203, 0};
constexpr float kValueGap = 5;
} // namespace

PropertyPart::PropertyPart(const std::string& caption, int value, bool largeFrame, bool percent)
    : percent_(percent), shown_(value), target_(value) {
    autorelease();
    caption_ = Label::create(Format("%s:", caption), "Helvetica", kFont);
    caption_->setColor(kCaptionColour);
    addChild(caption_);
    frame_ = pq::plistSprite(largeFrame ? kLargeFrame : kSmallFrame);
    // A plain node stands in for a missing picture, so later calls can use frame_ without a null
    // check.
    if (!frame_) frame_ = Node::create();
    addChild(frame_);
    value_ = Label::create("", "Helvetica", kFont);
    addChild(value_);
    showValue();
}

void PropertyPart::setPropertyPartPosition(Vec2 point, float) {
    caption_->setAnchorPoint(Vec2(0, 0.5f));
    caption_->setPosition(point);
    frame_->setVisible(false);
    value_->setAnchorPoint(Vec2(0, 0.5f));
    value_->setPosition(Vec2(point.x + caption_->contentSize().width + kValueGap, point.y));
}

Size PropertyPart::getPropertyPartSize() const {
    const Size frame = frame_->contentSize();
    return Size(2 * frame.width, frame.height);
}

void PropertyPart::updateDataLabel(int target) {
    target_ = target;
    // A target that changes during a count is picked up by the steps already running, which read
    // target_ afresh, so the step is scheduled only when idle.
    if (!isScheduled(&PropertyPart::updateData)) schedule(&PropertyPart::updateData, kStepInterval);
}

void PropertyPart::updateData(float) {
    const int step = pq::playerwidgets::countStep(shown_, target_);
    if (step == 0) {
        unschedule(&PropertyPart::updateData);
        return;
    }
    shown_ += step;
    showValue();
}

void PropertyPart::showValue() {
    value_->setString(pq::playerwidgets::valueText(shown_, percent_));
}
