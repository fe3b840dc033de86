/*
 * Sets off fireworks one after another inside an area, each a node that plays its animation once.
 * The area counts down in its update and adds a firework as a child whenever the timer runs out.
 * From then on the firework watches its own animation and leaves the area by itself, so the area
 * keeps no list of them.
 */
#include "battle/scenes/WBFireWorks.h"

#include "base/Random.h"
#include "engine/Actions.h"
#include "engine/InstantActions.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxSprite.h"

#include <algorithm>

using namespace eng;

namespace {
constexpr float kFireworkDelay = 0.2f;

/// A draw of the shared generator below `bound` (at least 1).
int below(float bound) {
    return pq::random().lrand48() % std::max(1, int(bound));
}
} // namespace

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
        // Updates are stopped before the removal, which comes last because the parent may hold the
        // final reference to this node.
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
    // Starting from zero makes the first firework appear on the first update after entering.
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
    timer_ = kInterval;
}
