/*
 * Plays a full-window cut-in and then calls the caller's `done`. The factories build the black
 * layer, the effect and an optional portrait, but the fades begin only with `onEnter`. From there
 * the black layer's actions set the pace: its fade-in leads to `onStart` and its fade-out to
 * `onEnd`, while the effect and the portrait run alongside. `onEnd` takes the node out of its
 * parent and hands control back.
 */
#include "battle/scenes/hud/WBigSkillCg.h"

#include "battle/sim/WChara.h"
#include "battle/sim/fighters/WHero.h"
#include "battle/sim/fighters/WShopCharacter.h"
#include "core/WMusic.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/Layer.h"
#include "spritekit/WAnimationManager.h"

namespace {
constexpr const char* kEffectSet = "battleEffect";
constexpr const char* kEffect = "specialeffects2";
constexpr float kEffectDelay = 0.1f;
constexpr float kEffectFadeIn = 0.5f;
constexpr float kRiseTime = 1.0f;
constexpr float kPortraitFadeIn = 3.0f;
constexpr float kRiseFrom = 200;
constexpr float kFlyTo = 100;
constexpr float kFlyScale = 1.5f;

eng::Size window() {
    return eng::Director::instance().winSizeInPixels();
}
eng::Vec2 centre() {
    const eng::Size w = window();
    return eng::Vec2(w.width / 2, w.height / 2);
}
} // namespace

eng::Ptr<WBigSkillCg> WBigSkillCg::node() {
    auto cut = eng::Ptr<WBigSkillCg>::adopt(new WBigSkillCg());
    if (!cut->init()) return nullptr;
    return cut;
}

bool WBigSkillCg::init() {
    setIsTouchEnabled(true, true);
    const eng::Size w = window();
    blackLayer = eng::LayerColor::create(eng::Color4B{0, 0, 0, 255}, w.width, w.height);
    blackLayer->setPosition(eng::Vec2(0, 0));
    addChild(blackLayer);
    effect = WAnimationManagerQox::GetSampleAnimation(kEffectSet, kEffect, kEffectDelay);
    effect->setAnimation(0);
    effect->playRepeat();
    effect->setPosition(centre());
    addChild(effect);
    return true;
}

// Without a figure, or when the copy yields nothing, the cut-in still plays its black layer and
// effect and still calls `done`.
eng::Ptr<WBigSkillCg> WBigSkillCg::initWithTarget(WShopCharacter* figure,
                                                  std::function<void()> done) {
    eng::Ptr<WBigSkillCg> cut = node();
    if (!cut) return nullptr;
    cut->callback = std::move(done);
    // A figure of its own: the fighter's stays on the screens that show it (the HUD's icon).
    if (figure) cut->portrait = figure->copy();
    if (cut->portrait) {
        cut->portrait->setAnimation(WShopCharacter::Standing);
        cut->addChild(cut->portrait.get());
    }
    return cut;
}

// A null fighter still yields a `WShopCharacter*`, so the call resolves to the figure overload and
// plays without a portrait.
eng::Ptr<WBigSkillCg> WBigSkillCg::initWithTarget(WChara* chara, std::function<void()> done) {
    return initWithTarget(chara ? chara->portrait.get() : nullptr, std::move(done));
}

eng::Ptr<WBigSkillCg> WBigSkillCg::initWithTarget(WHero* hero, std::function<void()> done) {
    return initWithTarget(hero ? hero->portrait.get() : nullptr, std::move(done));
}

void WBigSkillCg::onEnter() {
    WuiLayer::onEnter();
    blackLayer->setOpacity(0);
    blackLayer->runAction(eng::Sequence::create(
        {eng::FadeTo::create(kFadeInTime, 255), eng::CallFunc::create([this] { onStart(); })}));
    effect->setOpacity(0);
    effect->runAction(eng::FadeTo::create(kEffectFadeIn, 255));
    if (portrait) {
        const eng::Vec2 middle = centre();
        // The portrait starts unseen below the middle. Its rise takes one second but its fade
        // three, so it arrives at an opacity of about 85 of 255, unless `onStart` comes first.
        portrait->setOpacity(0);
        portrait->setPositionInPixels(eng::Vec2(middle.x, middle.y - kRiseFrom));
        portrait->runAction(eng::MoveTo::create(kRiseTime, middle));
        // This fade outlives the cut-in: its call never comes, the removal stops it first.
        portrait->runAction(eng::Sequence::create({eng::FadeTo::create(kPortraitFadeIn, 255),
                                                   eng::CallFunc::create([this] { onStart(); })}));
    }
    WMusic::shareMusic().PlaySound(kSound);
}

void WBigSkillCg::onStart() {
    blackLayer->runAction(eng::Sequence::create(
        {eng::FadeTo::create(kFadeOutTime, 0), eng::CallFunc::create([this] { onEnd(); })}));
    effect->runAction(eng::FadeTo::create(kFadeOutTime, 0));
    if (portrait) {
        const eng::Vec2 middle = centre();
        const float scale = eng::Director::instance().contentScaleFactor();
        // Ends the partial opacity of the slow fade-in, so that the portrait leaves from full
        // strength.
        portrait->setOpacity(255);
        // The distance is divided by the content scale factor: at 1 the portrait flies up 100
        // units, at 2 only 50.
        portrait->runAction(
            eng::MoveTo::create(kFadeOutTime, eng::Vec2(middle.x, middle.y + kFlyTo / scale)));
        portrait->runAction(eng::FadeTo::create(kFadeOutTime, 0));
        portrait->runAction(eng::ScaleTo::create(kFadeOutTime, kFlyScale));
    }
}

void WBigSkillCg::onEnd() {
    // Only the first end counts; the node lives until the frame is over.
    std::function<void()> done = std::move(callback);
    // A moved-from `std::function` is left in an unspecified state, so the explicit null is what
    // makes a second end call nothing.
    callback = nullptr;
    // `done` runs last and from a local, so it finds the cut-in already detached and doesn't
    // depend on its members.
    if (parent()) removeFromParent(true);
    if (done) done();
}
