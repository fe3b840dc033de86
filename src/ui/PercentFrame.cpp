/*
 * Stacks a background, a progress bar and a count label on one centre point, with setPercent
 * keeping the bar and the text in step.
 */
#include "ui/PercentFrame.h"

#include "base/Format.h"
#include "engine/Director.h"
#include "ui/Pictures.h"

#include <algorithm>

PercentFrame::PercentFrame(std::string_view background, std::string_view bar) {
    if (background.empty()) background = kDefaultBackground;
    if (bar.empty()) bar = kDefaultBar;
    background_ = pq::plistSprite(background);
    if (background_) {
        background_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        background_->setPosition(0, 0);
        addChild(background_);
        // The frame takes its size from the background alone; without that picture the size is
        // left unset.
        setContentSize(background_->contentSize());
    }
    bar_ = eng::ProgressTimer::create(bar);
    if (bar_) {
        bar_->setType(eng::ProgressTimer::Type::Bar);
        bar_->setBarDirection(eng::ProgressTimer::BarDirection::LeftToRight);
        bar_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        bar_->setPosition(0, 0);
        addChild(bar_);
    }
    const float scale = eng::Director::instance().contentScaleFactor();
    label_ = eng::Label::create("", "Helvetica", scale == 2 ? 10 : 20);
    label_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    label_->setPosition(0, 0);
    addChild(label_);
    // Must come after the label is made, since setPercent uses it without a null test.
    setPercent(0, 100);
}

eng::Ptr<PercentFrame> PercentFrame::create(std::string_view background, std::string_view bar) {
    return eng::Ptr<PercentFrame>::adopt(new PercentFrame(background, bar));
}

void PercentFrame::setPercent(int a, int b) {
    // Multiplying as double avoids integer overflow and truncation. For 150 of 100 the bar is held
    // at 100 while the text still reads 150.
    const double percent = b == 0 ? 0 : double(a) * 100 / double(b);
    if (bar_) bar_->setPercentage(float(std::clamp(percent, 0.0, 100.0)));
    label_->setString(Format("%d  /  %d", a, b));
}
