/*
 * One flag, swallow_, decides what touchBegan answers; both switches write it, and destroying the
 * layer ends in a purge of both picture caches.
 */
#include "ui/WuiLayer.h"

#include "engine/Director.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"

eng::Ptr<WuiLayer> WuiLayer::node() {
    return eng::Ptr<WuiLayer>::adopt(new WuiLayer());
}

WuiLayer::~WuiLayer() {
    pq::purgeUnusedPictures();
}

void WuiLayer::registerWithTouchDispatcher() {
    eng::Director::instance().touchDispatcher().addTargetedDelegate(
        this, eng::TouchDispatcher::kMenuPriority, true);
}

bool WuiLayer::touchBegan(eng::Touch* touch) {
    (void)touch;
    return swallow_;
}

void WuiLayer::setIsTouchEnabled(bool enable) {
    setTouchEnabled(enable);
    swallow_ = false;
}

void WuiLayer::setIsTouchEnabled(bool enable, bool swallow) {
    setTouchEnabled(enable);
    swallow_ = enable && swallow;
}

namespace pq {

void purgeUnusedPictures() {
    // At process exit the caches may already be gone with the director.
    if (!eng::Director::alive()) return;
    // Frames go before textures, so that a texture held only by a dropped frame already counts as
    // unused in the next step.
    eng::SpriteFrameCache::instance().removeUnusedSpriteFrames();
    eng::TextureCache::instance().removeUnusedTextures();
}

} // namespace pq
