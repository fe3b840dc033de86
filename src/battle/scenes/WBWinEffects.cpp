/*
 * A star gets all its motion when it is built: fade, spin and jump run on its picture, while a
 * timed sequence on the star itself removes both. A firework starts when it enters the stage and
 * asks its animation each frame whether it is done. The fireworks area counts a timer down in
 * update() and adds such fireworks as its own children. Both kinds of effect draw from the shared
 * generator through below().
 */
#include "battle/scenes/WBWinEffects.h"

#include "base/Random.h"
#include "engine/Actions.h"
#include "engine/InstantActions.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxSprite.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"

#include <algorithm>

using namespace eng;

namespace {
constexpr float kStartSpread = 100;
constexpr float kTurnStep = 20, kTurnTime = 0.1f;
constexpr float kFlyWidth = 600, kFlyHeight = 100, kFlyLift = 60;
constexpr float kArcHeight = 60, kArcLift = 60;
constexpr float kFireworkDelay = 0.2f;

/// A draw of the shared generator below `bound` (at least 1).
int below(float bound) {
    // The bound is cut to a whole number and kept at 1 or more, so a zero or fractional size gives
    // 0 instead of a division by zero.
    return pq::random().lrand48() % std::max(1, int(bound));
}
} // namespace

// ---- WBWinStar ---------------------------------------------------------------------------

Ptr<WBWinStar> WBWinStar::node() {
    auto star = Ptr<WBWinStar>::adopt(new WBWinStar());
    if (!star->init()) return nullptr;
    return star;
}

bool WBWinStar::init() {
    Ptr<Node> sprite = pq::plistSprite(kPicture);
    if (!sprite) return false;
    const float s = pq::ui::contentScale();
    // Left or right, drawn once for the whole flight.
    const float d = (pq::random().lrand48() % 2) ? -1.0f : 1.0f;
    sprite->setPosition(Vec2(d * float(below(kStartSpread)), 10));
    addChild(sprite);

    // At a content scale of 2 the target lies 0 to 299 to the side and 30 to 79 up: 600 / 2 bounds
    // the first draw, 100 / 2 the second, and 60 / 2 is added.
    const Vec2 target(d * float(below(kFlyWidth / s)), float(below(kFlyHeight / s)) + kFlyLift / s);
    const float height = float(below(kArcHeight / s)) + kArcLift / s;
    sprite->runAction(FadeTo::create(kLife, 0));
    sprite->runAction(RepeatForever::create(RotateBy::create(kTurnTime, d * kTurnStep)));
    sprite->runAction(JumpTo::create(kLife, target, height, 1));
    runAction(Sequence::create({DelayTime::create(kLife), RemoveSelf::create(true)}));
    return true;
}

// ---- WBFireWork --------------------------------------------------------------------------

Ptr<WBFireWork> WBFireWork::node() {
    auto firework = Ptr<WBFireWork>::adopt(new WBFireWork());
    firework->sprite_ = WAnimationManagerQox::GetSampleAnimation(kSet, kAnimation, kFireworkDelay);
    firework->addChild(firework->sprite_);
    return firework;
}

void WBFireWork::onEnter() {
    Node::onEnter();
    sprite_->playOnce();
    scheduleUpdate();
}

void WBFireWork::update(float) {
    if (sprite_->isCurrentAnimationDone()) {
        unscheduleUpdate();
        removeFromParent(true);
    }
}

// ---- WBFireWorks -------------------------------------------------------------------------

Ptr<WBFireWorks> WBFireWorks::node() {
    return Ptr<WBFireWorks>::adopt(new WBFireWorks());
}

Ptr<WBFireWorks> WBFireWorks::fireWorksWithBounderInPixel(Size size) {
    auto area = node();
    area->setContentSizeInPixels(size);
    return area;
}

void WBFireWorks::onEnter() {
    Node::onEnter();
    // Starting from zero lets the first frame set off a firework without waiting out an interval.
    timer_ = 0;
    scheduleUpdate();
}

void WBFireWorks::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void WBFireWorks::update(float dt) {
    timer_ -= dt;
    if (timer_ > 0) return;
    // An empty area still gets its fireworks, all at its origin.
    const Size size = contentSizeInPixels();
    auto firework = WBFireWork::node();
    firework->setPositionInPixels(Vec2(float(below(size.width)), float(below(size.height))));
    addChild(firework);
    // The timer is set, not added to, so a long frame yields one firework and no burst to catch
    // up.
    timer_ = kInterval;
}
