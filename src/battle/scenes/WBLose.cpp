/*
 * Builds the defeat panel from looping pictures and a banner, each of which is left out if it
 * cannot be loaded. The pictures are placed once at creation, while the banner's motion starts
 * when the panel enters the stage.
 */
#include "battle/scenes/WBLose.h"

#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "ui/Pictures.h"

namespace {
constexpr eng::Vec2 kFigureAt{-50, 80};
constexpr eng::Vec2 kBannerAt{0, 10};
constexpr float kFrameDelay = 0.2f;
constexpr float kHopTime = 2;
constexpr float kHopHeight = 40;
} // namespace

eng::Ptr<WBLose> WBLose::node() {
    auto layer = eng::Ptr<WBLose>::adopt(new WBLose());
    if (!layer->init()) return nullptr;
    return layer;
}

bool WBLose::init() {
    setIsTouchEnabled(true, true);
    if (eng::Ptr<eng::Node> figure = pq::sheetLoop(WKVT_GLOBAL.getLocalResFile(kFigure), 5,
                                                   eng::Size(130, 160), kFrameDelay, true)) {
        figure->setPosition(kFigureAt);
        addChild(figure);
    }
    if (eng::Ptr<eng::Node> swirl = pq::sheetLoop(WKVT_GLOBAL.getLocalResFile(kSwirl), 5,
                                                  eng::Size(380, 100), kFrameDelay, false))
        addChild(swirl);
    banner_ = pq::plistSprite(kBanner);
    if (banner_) {
        banner_->setPosition(kBannerAt);
        // The higher order keeps the banner in front of the figure and the swirl.
        addChild(banner_, 1);
    }
    return true;
}

void WBLose::onEnter() {
    WuiLayer::onEnter();
    if (banner_)
        banner_->runAction(eng::RepeatForever::create(
            eng::JumpBy::create(kHopTime, eng::Vec2(0, 0), kHopHeight, 1)));
}
