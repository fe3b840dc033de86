#include "widgets/WuiTeachLayerLockTouch.h"

#include "engine/Director.h"

eng::Ptr<WuiTeachLayerLockTouch> WuiTeachLayerLockTouch::node() {
    return eng::Ptr<WuiTeachLayerLockTouch>::adopt(new WuiTeachLayerLockTouch());
}

WuiTeachLayerLockTouch::WuiTeachLayerLockTouch() {
    // No size of its own: touches are compared in the parent's coordinates.
    setContentSize(eng::Size());
    setTouchEnabled(true);
}

WuiTeachLayerLockTouch::~WuiTeachLayerLockTouch() {
    callback_ = nullptr;
    owner_.reset();
}

void WuiTeachLayerLockTouch::setCallBack(Callback callback) {
    callback_ = std::move(callback);
    owner_.reset();
    ownerSet_ = false;
}

void WuiTeachLayerLockTouch::setCallBack(Callback callback, pq::WeakLifeline owner) {
    callback_ = std::move(callback);
    owner_ = std::move(owner);
    ownerSet_ = true;
}

void WuiTeachLayerLockTouch::registerWithTouchDispatcher() {
    eng::Director::instance().touchDispatcher().addTargetedDelegate(this, kTouchPriority, true);
}

void WuiTeachLayerLockTouch::report(int kind) {
    if (!callback_) return;
    if (ownerSet_ && !pq::alive(owner_)) return;
    // The callback may end the step and remove the lock; a copy keeps it alive for the call.
    Callback callback = callback_;
    callback(kind);
}

bool WuiTeachLayerLockTouch::touchBegan(eng::Touch* touch) {
    eng::Ptr<WuiTeachLayerLockTouch> self(this);
    if (open_.contains(convertTouchToNodeSpace(touch))) {
        report(kInside);
        // Not claimed: the control under the opening gets the press as usual.
        return false;
    }
    report(kOutside);
    return true;
}
