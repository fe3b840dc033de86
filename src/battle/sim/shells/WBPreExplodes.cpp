#include "battle/sim/shells/WBPreExplodes.h"

#include "base/Random.h"
#include "spritekit/WAnimationManager.h"

#include <algorithm>

namespace {
constexpr float kBlastDelay = 0.1f;
}

eng::Ptr<WBPreExplode> WBPreExplode::node() {
    eng::Ptr<WBPreExplode> blast = eng::Ptr<WBPreExplode>::adopt(new WBPreExplode);
    if (!blast->init()) return nullptr;
    return blast;
}

bool WBPreExplode::init() {
    sprite = zrQoxSprite::node();
    const zrQoxEquipMap parts{{"weapon", "weapon1c"}};
    if (sprite) {
        WAnimationManagerQox::addAnimationToCharater("battleEfficients", "blasting", sprite.get(),
                                                     kAnimBlast, parts, kBlastDelay, false);
        sprite->setAnimation(kAnimBlast);
        sprite->setPositionInPixels(eng::Vec2(0, 0));
        addChild(sprite.get());
    }
    return true;
}

void WBPreExplode::onEnter() {
    eng::Node::onEnter();
    // Scheduled while on stage only: a blast never shown holds no place in the scheduler.
    scheduleUpdate();
    if (sprite) sprite->playOnce();
}

void WBPreExplode::update(float) {
    // A blast without a running animation counts as played.
    if (sprite && sprite->isCurrentAnimationDone()) removeFromParent(true);
}

eng::Ptr<WBPreExplodes> WBPreExplodes::node() {
    return eng::Ptr<WBPreExplodes>::adopt(new WBPreExplodes);
}

eng::Ptr<WBPreExplodes> WBPreExplodes::fireWorksWithBounderInPixel(eng::Size size) {
    eng::Ptr<WBPreExplodes> area = node();
    if (area) area->setContentSizeInPixels(size);
    return area;
}

void WBPreExplodes::onEnter() {
    eng::Node::onEnter();
    scheduleUpdate();
    countdown = 0;
}

void WBPreExplodes::update(float dt) {
    countdown -= dt;
    if (countdown > 0) return;
    // Bounds below a whole pixel still give a blast at the corner instead of a division by 0.
    const int width = std::max(1, int(contentSizeInPixels().width));
    const int height = std::max(1, int(contentSizeInPixels().height));
    const int x = pq::random().lrand48() % width;
    const int y = pq::random().lrand48() % height;
    if (eng::Ptr<WBPreExplode> blast = WBPreExplode::node()) {
        blast->setPositionInPixels(eng::Vec2(float(x), float(y)));
        addChild(blast.get());
    }
    countdown = kInterval;
}
