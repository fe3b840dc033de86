/*
 * Switched on from construction, it registers at the menus' priority and claims a touch unless the
 * point lies in open_.
 */
#include "ui/WuiLayerLockTouch.h"

#include "engine/Director.h"
#include "ui/WuiLayer.h"

eng::Ptr<WuiLayerLockTouch> WuiLayerLockTouch::node() {
    return eng::Ptr<WuiLayerLockTouch>::adopt(new WuiLayerLockTouch());
}

WuiLayerLockTouch::WuiLayerLockTouch() {
    setTouchEnabled(true);
}

WuiLayerLockTouch::~WuiLayerLockTouch() {
    pq::purgeUnusedPictures();
}

void WuiLayerLockTouch::registerWithTouchDispatcher() {
    eng::Director::instance().touchDispatcher().addTargetedDelegate(
        this, eng::TouchDispatcher::kMenuPriority, true);
}

bool WuiLayerLockTouch::touchBegan(eng::Touch* touch) {
    // The point is converted to the anchor-relative space that setRect uses; false lets the touch
    // travel on.
    return !open_.contains(convertTouchToNodeSpaceAR(touch));
}
