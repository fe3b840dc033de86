/*
 * Draws a fixed background with an endlessly turning picture over it, and keeps the whole layer
 * hidden for the first moments after it enters. The factory creates and fills the layer; entering
 * a scene hides it and queues the reveal, and end takes it off its parent.
 */
#include "battle/scenes/hud/WCircleLoading.h"

#include "engine/Actions.h"
#include "engine/InstantActions.h"
#include "ui/Pictures.h"

namespace {
constexpr const char* kBackground = "gameResources/ui/common/loading_bg.png";
constexpr const char* kSpinner = "gameResources/ui/common/loading.png";
} // namespace

eng::Ptr<WCircleLoading> WCircleLoading::node() {
    return eng::Ptr<WCircleLoading>::adopt(new WCircleLoading());
}

eng::Ptr<WCircleLoading> WCircleLoading::loadingWithString(const std::string& text) {
    eng::Ptr<WCircleLoading> loading = node();
    if (!loading->init(text)) return nullptr;
    return loading;
}

bool WCircleLoading::init(const std::string& text) {
    (void)text;
    setIsTouchEnabled(false);
    const eng::Vec2 centre(kCentreX, kCentreY);
    if (eng::Ptr<eng::Node> background = pq::plistSprite(kBackground)) {
        background->setPosition(centre);
        addChild(background);
    }
    spinner_ = pq::plistSprite(kSpinner);
    if (spinner_) {
        spinner_->setPosition(centre);
        // One step turns 20 degrees in 0.1 second, so a full circle takes 18 steps, or 1.8
        // seconds.
        spinner_->runAction(
            eng::RepeatForever::create(eng::RotateBy::create(kTurnTime, kTurnDegrees)));
        addChild(spinner_);
    }
    return true;
}

void WCircleLoading::show() {
    setVisible(true);
}

void WCircleLoading::end() {
    if (parent()) removeFromParent(true);
}

void WCircleLoading::onEnter() {
    WuiLayer::onEnter();
    // Hiding comes before the delay is queued, so each entry waits afresh.
    setVisible(false);
    runAction(eng::Sequence::create(
        {eng::DelayTime::create(kShowDelay), eng::CallFunc::create([this] { show(); })}));
}
