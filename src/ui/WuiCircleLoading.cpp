/*
 * Shows a spinner over a background picture and takes touches while it waits. Creation builds the
 * pictures and turns touch on; entering the stage hides the layer, queues its appearance and
 * starts the lock timer. Whichever comes first, the timer or leaving the stage, cancels the
 * schedule.
 */
#include "ui/WuiCircleLoading.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "ui/Pictures.h"

using namespace eng;

namespace {
constexpr const char* kBackground = "gameResources/ui/common/loading_bg.png";
constexpr const char* kSpinner = "gameResources/ui/common/loading.png";
} // namespace

Ptr<WuiCircleLoading> WuiCircleLoading::loadingWithString(const std::string& text) {
    auto loading = Ptr<WuiCircleLoading>::adopt(new WuiCircleLoading());
    loading->init(text);
    return loading;
}

bool WuiCircleLoading::init(const std::string& text) {
    (void)text;
    setIsTouchEnabled(true, true);
    Size win = Director::instance().winSizeInPixels();
    Vec2 centre(win.width / 2, win.height / 2);
    if (auto background = pq::plistSprite(kBackground)) {
        background->setPosition(centre);
        addChild(background);
    }
    spinner_ = pq::plistSprite(kSpinner);
    if (spinner_) {
        spinner_->setPosition(centre);
        // Each step adds 20 degrees in 0.1 s, so a full turn takes 1.8 s.
        spinner_->runAction(RepeatForever::create(RotateBy::create(kTurnTime, kTurnDegrees)));
        addChild(spinner_);
    }
    return true;
}

void WuiCircleLoading::show() {
    setVisible(true);
}

void WuiCircleLoading::closeLock(float dt) {
    (void)dt;
    setIsTouchEnabled(false, false);
    unschedule(&WuiCircleLoading::closeLock);
}

void WuiCircleLoading::end() {
    // A second call finds no parent and does nothing.
    if (parent()) removeFromParent(true);
}

void WuiCircleLoading::onEnter() {
    WuiLayer::onEnter();
    setVisible(false);
    // Even a zero delay waits for the action to be stepped, so an indicator removed before then is
    // never seen.
    runAction(Sequence::create({DelayTime::create(0), CallFunc::create([this] { show(); })}));
    scheduleOnce(&WuiCircleLoading::closeLock, kLockSeconds);
}

void WuiCircleLoading::onExit() {
    unschedule(&WuiCircleLoading::closeLock);
    WuiLayer::onExit();
}
