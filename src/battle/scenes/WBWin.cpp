/*
 * Shows the victory panel: a glow, a hopping banner and a stream of stars thrown out from behind
 * them. The panel's update adds stars at random intervals, and each star runs its own fade, spin
 * and jump and then removes itself, so the panel never has to clean up.
 */
#include "battle/scenes/WBWin.h"

#include "base/Random.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/InstantActions.h"
#include "ui/Pictures.h"

namespace {

constexpr const char* kGlow = "gameResources/battle/hud/battle_hud_sd.png";
constexpr const char* kWinBanner = "gameResources/battle/hud/battle_hud_fightwin1.png";
constexpr const char* kTutorialBanner = "gameResources/ui/teach/teaching.png";
constexpr const char* kStar = "gameResources/battle/hud/battle_hud_star.png";
constexpr eng::Vec2 kBannerAt{15, 10};
constexpr float kHopTime = 2;
constexpr float kHopHeight = 40;
constexpr float kStarLife = 3;
/// The guided tutorial's stage at which the banner tells the tutorial is complete.
constexpr int kTutorialEndStage = 20;

int randomNumber() {
    return pq::random().lrand48();
}

} // namespace

eng::Ptr<WBWin> WBWin::node() {
    auto layer = eng::Ptr<WBWin>::adopt(new WBWin());
    if (!layer->init()) return nullptr;
    return layer;
}

bool WBWin::init() {
    setIsTouchEnabled(true, true);
    if (eng::Ptr<eng::Node> glow =
            pq::sheetLoop(WKVT_GLOBAL.getLocalResFile(kGlow), 5, eng::Size(500, 100), 0.2f, true))
        addChild(glow);
    const kvt_global& g = WKVT_GLOBAL;
    // Both conditions are needed: the stage number alone does not select the tutorial banner
    // unless the tutorial is running.
    const bool tutorial = g.teachRunning && g.teachStep == kTutorialEndStage;
    banner_ = pq::plistSprite(tutorial ? kTutorialBanner : kWinBanner);
    if (banner_) {
        banner_->setPosition(kBannerAt);
        addChild(banner_, 1);
    }
    scheduleUpdate();
    return true;
}

void WBWin::onEnter() {
    WuiLayer::onEnter();
    if (banner_)
        banner_->runAction(eng::RepeatForever::create(
            eng::JumpBy::create(kHopTime, eng::Vec2(0, 0), kHopHeight, 1)));
    starTimer_ = 0;
}

void WBWin::update(float dt) {
    starTimer_ -= dt;
    if (starTimer_ > 0) return;
    // The negative order puts the stars behind the glow and the banner.
    addChild(WBWinStar::node(), -1);
    // The next gap is 0 to 0.399 seconds: a draw of 1250 leaves 250, which gives 0.25. A gap of 0
    // brings another star on the next update.
    starTimer_ = static_cast<float>(randomNumber() % 400) / 1000;
}

eng::Ptr<WBWinStar> WBWinStar::node() {
    auto star = eng::Ptr<WBWinStar>::adopt(new WBWinStar());
    star->init();
    return star;
}

void WBWinStar::init() {
    eng::Ptr<eng::Node> sprite = pq::plistSprite(kStar);
    // One sign serves the start, the spin and the landing point, so a star flies out and turns
    // towards the same side.
    const float side = randomNumber() % 2 ? -1.0f : 1.0f;
    setPosition(eng::Vec2(side * static_cast<float>(randomNumber() % 100), 10));
    if (sprite) {
        addChild(sprite);
        sprite->runAction(eng::FadeTo::create(kStarLife, 0));
    }
    runAction(eng::RepeatForever::create(eng::RotateBy::create(0.1f, side * 20)));
    // The landing point lies up to 599 to the chosen side and 60 to 159 high. With side -1 and
    // draws of 250 and 40 it is (-250, 100).
    const eng::Vec2 to(side * static_cast<float>(randomNumber() % 600),
                       float(randomNumber() % 100 + 60));
    const float height = float(randomNumber() % 60 + 60);
    // The jump lasts as long as the fade, so the star is removed just when it has become
    // invisible.
    runAction(eng::Sequence::create(
        {eng::JumpTo::create(kStarLife, to, height, 1), eng::RemoveSelf::create()}));
}
