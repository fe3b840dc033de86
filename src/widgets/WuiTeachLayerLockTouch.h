#pragma once
/// The touch lock of a guided step: a full-screen layer that blocks every touch except those
/// that begin inside one open rectangle, so the player can press the one control the step is
/// about and nothing else. It sees touches before any control (one priority step above the
/// menus) and tells a registered function about every touch that begins.
///
/// The layer has no size of its own and compares touches in its own coordinates without an
/// anchor offset: added at the origin of a full-screen parent, the rectangle is in the parent's
/// (design) coordinates.
#include "base/Lifeline.h"
#include "ui/WuiLayerLockTouch.h"

#include <functional>

class WuiTeachLayerLockTouch : public WuiLayerLockTouch {
public:
    /// One step above the menus and the ordinary touch layers (-128).
    static constexpr int kTouchPriority = -129;
    /// What the callback is told about a touch that begins.
    enum TouchKind : int { kInside = 0, kOutside = 1 };
    /// The z-order the screens give the lock.
    static constexpr int kUsualZOrder = 3;

    using Callback = std::function<void(int kind)>;

    static eng::Ptr<WuiTeachLayerLockTouch> node();
    ~WuiTeachLayerLockTouch() override;

    /// The only region where a touch passes (edges included); may be moved at any time.
    void setRect(eng::Rect rect) { open_ = rect; }
    eng::Rect rect() const { return open_; }
    /// Called for every touch that begins, inside or outside.
    void setCallBack(Callback callback);
    /// The same, skipped once the owner is gone.
    void setCallBack(Callback callback, pq::WeakLifeline owner);

    void registerWithTouchDispatcher() override;
    bool touchBegan(eng::Touch* touch) override;
    void draw(eng::Renderer&) override {}
    std::string describe() const override { return "WuiTeachLayerLockTouch"; }

protected:
    WuiTeachLayerLockTouch();

private:
    void report(int kind);

    eng::Rect open_;
    Callback callback_;
    pq::WeakLifeline owner_;
    bool ownerSet_ = false;
};
