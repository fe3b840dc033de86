#include "ui/WFadeOutNotify.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"

using namespace eng;

namespace {
constexpr const char* kPlate = "gameResources/ui/common/notify_bg.png";
constexpr const char* kFont = "Helvetica";
// How far the text keeps from the plate's sides (and, halved, from its top and bottom).
constexpr float kPlateMargin = 16;
/// What a notice leaves free at each side of the window.
constexpr float kSideMargin = 20;
} // namespace

float WFadeOutNotify::fitScale(float textWidth, float room) {
    return textWidth > room && room > 0 ? room / textWidth : 1.0f;
}

float WFadeOutNotify::fontSizeFor(std::string_view language, float contentScale) {
    float size = language == "ja" ? 16.0f : language == "pt" ? 13.0f : 20.0f;
    return contentScale == 2.0f ? size : size * 2;
}

Ptr<WFadeOutNotify> WFadeOutNotify::LabelWithString(Vec2 point, const std::string& text,
                                                    const NOTIFY_MSG* record,
                                                    DoneCallback doneCallback, void* user) {
    auto label = Ptr<WFadeOutNotify>::adopt(new WFadeOutNotify());
    label->style_.font = kFont;
    label->style_.size = fontSizeFor(pq::ui::language(), pq::ui::contentScale());
    Ptr<Node> plate = pq::plistSprite(kPlate);
    // The text keeps inside its plate: a long one wraps, then shrinks, then is cut.
    if (plate && plate->contentSize().width > 2 * kPlateMargin &&
        plate->contentSize().height > kPlateMargin) {
        label->style_.dimensions = Size(plate->contentSize().width - 2 * kPlateMargin,
                                        plate->contentSize().height - kPlateMargin);
        label->style_.align = TextAlign::Center;
        label->style_.verticalAlign = VerticalAlign::Center;
    }
    if (text.size() <= kMaxTextBytes) label->text_ = text;
    label->render();
    // A long text shrinks to the window rather than running off both sides of it.
    label->shownScale_ = fitScale(label->contentSize().width,
                                  Director::instance().winSize().width - 2 * kSideMargin);
    label->record_ = record;
    label->done_ = doneCallback;
    label->user_ = user;
    label->setPosition(point);
    label->setAnchorPoint(Vec2(0.5f, 0.5f));
    if (plate) {
        plate->setPosition(label->anchorPointInPoints());
        label->addChild(plate, -1);
    }
    return label;
}

void WFadeOutNotify::onEnter() {
    Label::onEnter();
    setScale(0);
    action_ = runAction(
        Sequence::create({ScaleTo::create(kPopTime, shownScale_), FadeOut::create(kFadeTime)}));
    scheduleUpdate();
}

void WFadeOutNotify::onExit() {
    unscheduleUpdate();
    action_ = nullptr;
    Label::onExit();
}

void WFadeOutNotify::update(float dt) {
    (void)dt;
    if (!action_ || !action_->isDone()) return;
    Ptr<WFadeOutNotify> self(this);
    DoneCallback done = done_;
    void* user = user_;
    if (record_ && record_->callback) record_->callback(record_->user, 1, 0, 0);
    record_ = nullptr;
    removeFromParent(true);
    if (done) done(user);
}
