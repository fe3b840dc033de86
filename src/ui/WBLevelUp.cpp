/*
 * Plays a self-removing level-up effect. init() builds the glow and caption and schedules updates;
 * entering the scene starts the timed actions and the sound; each update counts down to the next
 * star. The layer's own action sequence ends by removing it, and the stars, being its children, go
 * with it. Either picture may be missing, and the rest still plays.
 */
#include "ui/WBLevelUp.h"

#include "base/Random.h"
#include "core/WMusic.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"

using namespace eng;

namespace {
constexpr const char* kGlowSheet = "gameResources/ui/common/sd.png";
constexpr const char* kCaption = "gameResources/ui/common/lvup1.png";
constexpr const char* kStar = "gameResources/ui/common/star.png";
constexpr int kGlowFrames = 5;
constexpr Size kGlowFrame{500, 100};
constexpr float kGlowDelay = 0.2f;
constexpr float kCaptionY = 10;
constexpr float kJumpHeight = 40, kJumpTime = 2;
constexpr float kPopTime = 0.3f, kHoldTime = 1.5f, kGrowScale = 1.2f, kGrowTime = 0.1f;
constexpr float kStarY = 500;
constexpr float kStarLife = 3;

/// A new draw of the process-wide generator, as a non-negative int.
int randomDraw() {
    return static_cast<int>(pq::random().lrand48());
}
} // namespace

Ptr<WBLevelUp> WBLevelUp::node() {
    auto layer = Ptr<WBLevelUp>::adopt(new WBLevelUp());
    if (!layer->init()) return nullptr;
    return layer;
}

bool WBLevelUp::init() {
    setIsTouchEnabled(true, true);
    glow_ = pq::sheetLoop(WKVT_GLOBAL.getLocalResFile(kGlowSheet), kGlowFrames, kGlowFrame,
                          kGlowDelay, true);
    // The layer takes its size from the glow, which is why this happens only when the sheet could
    // be loaded.
    if (glow_) {
        glow_->setAnchorPoint(Vec2(0, 0));
        addChild(glow_);
        setContentSize(glow_->contentSize());
    }
    caption_ = pq::plistSprite(kCaption);
    if (caption_) {
        caption_->setPositionInPixels(Vec2(0, kCaptionY));
        caption_->setVisible(true);
        addChild(caption_);
    }
    scheduleUpdate();
    return true;
}

void WBLevelUp::onEnter() {
    WuiLayer::onEnter();
    // The jump has no net movement, so each repeat starts from the same place and the caption does
    // not drift.
    if (caption_)
        caption_->runAction(
            RepeatForever::create(JumpBy::create(kJumpTime, Vec2(0, 0), kJumpHeight, 1)));
    Size win = Director::instance().winSizeInPixels();
    setPositionInPixels(Vec2(win.width / 2, win.height / 2));
    // Starts from nothing and grows to full size. The sequence lasts 0.3 + 1.5 + 0.1 = 1.9
    // seconds, and onEnd() then removes the layer.
    setScale(0);
    runAction(Sequence::create({ScaleTo::create(kPopTime, 1.0f), DelayTime::create(kHoldTime),
                                ScaleTo::create(kGrowTime, kGrowScale),
                                CallFunc::create([this] { onEnd(); })}));
    // Uses the same three durations as the layer's sequence, so the glow is fully faded just as
    // the layer goes; change them together.
    if (glow_) {
        glow_->setOpacity(0);
        glow_->runAction(
            Sequence::create({FadeTo::create(kPopTime, 255), DelayTime::create(kHoldTime),
                              FadeTo::create(kGrowTime, 0)}));
    }
    WMusic::shareMusic().PlaySound(kSound, false);
    // Zero makes the first update release a star at once.
    starTimer_ = 0;
}

void WBLevelUp::update(float dt) {
    starTimer_ -= dt;
    if (starTimer_ > 0) return;
    if (auto star = WBLevelUpStar::node()) {
        star->setPosition(Vec2(0, kStarY / pq::ui::contentScale()));
        addChild(star, -1);
    }
    // Gives a gap of 0 to 0.399 seconds: a draw of 1234 leaves 234, so the next star comes after
    // 0.234 seconds.
    starTimer_ = float(randomDraw() % int(kStarSpacingMs)) / 1000.0f;
}

void WBLevelUp::onEnd() {
    removeFromParent(true);
}

Ptr<WBLevelUpStar> WBLevelUpStar::node() {
    auto star = Ptr<WBLevelUpStar>::adopt(new WBLevelUpStar());
    if (!star->init()) return nullptr;
    return star;
}

bool WBLevelUpStar::init() {
    Ptr<Node> sprite = pq::plistSprite(kStar);
    if (!sprite) return true;
    addChild(sprite);
    // One sign serves the spin, the starting x and the target x, so a star that starts on the left
    // also lands on the left and never crosses the middle.
    const float sign = (randomDraw() & 1) ? 1.0f : -1.0f;
    const float scale = pq::ui::contentScale();
    sprite->runAction(FadeTo::create(kStarLife, 0));
    sprite->runAction(RepeatForever::create(RotateBy::create(0.1f, 20 * sign)));
    sprite->setPositionInPixels(Vec2(sign * float(randomDraw() % 100), 10));
    // At scale 1 the target lies 0 to 599 sideways and 60 to 159 up, and the jump height below is
    // 60 to 119.
    const Vec2 target(sign * float(randomDraw() % int(600 / scale)),
                      float(randomDraw() % int(100 / scale)) + 60 / scale);
    const float height = float(randomDraw() % int(60 / scale)) + 60 / scale;
    sprite->runAction(JumpTo::create(kStarLife, target, height, 1));
    // The delay equals the fade and jump time, so the star is removed once it has become
    // invisible. This runs on the star node, while the movement runs on its sprite.
    runAction(
        Sequence::create({DelayTime::create(kStarLife), CallFunc::create([this] { callback(); })}));
    return true;
}

void WBLevelUpStar::callback() {
    removeFromParent(true);
}
