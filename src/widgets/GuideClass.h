#pragma once
/// The guided-step kit that a screen inherits beside its screen base: a touch lock with one
/// opening, a speech bubble placed next to the opening, a flashing frame around the control and
/// a tapping finger, each put up and taken away on request. The screen decides when a step is
/// due; the kit only builds and removes the pieces.
///
/// The pieces belong to the node tree; the kit keeps weak handles to them, so a piece (or the
/// guide parent) that went away with its screen is simply absent. At most one lock, bubble,
/// flash and finger exist at a time when they are made through the create operations.
#include "engine/Geometry.h"
#include "engine/WeakPtr.h"

#include <string>

class GuideFingerAni;
class WDialog;
class WuiButtonBackgroundAni;
class WuiTeachLayerLockTouch;

class GuideClass {
public:
    /// Where the bubble stands against the opening.
    enum BubbleKind : int { kAbove = 0, kBelow = 1, kBelowLeft = 2 };
    static constexpr int kLockZOrder = 3;

    virtual ~GuideClass() = default;

    /// A flashing frame of 0.8 times the rectangle's size at its corner (the flag is unused).
    virtual void createGuideAni(eng::Node* node, eng::Rect rect, bool flag, int z);
    /// Clears the lock and the bubble; `node` receives the next ones.
    virtual void createGuide(eng::Node* node);
    /// A lock open at `rect` and, when `automatic`, a bubble placed by `kind` beside it.
    virtual void createGuide(eng::Node* node, eng::Rect rect, const std::string& text,
                             eng::Vec2 offset, float width, int kind, bool automatic, int z);
    /// A tapping finger at the rectangle's corner.
    virtual void createGuideFinger(eng::Node* node, eng::Rect rect, int z);
    virtual void initLockTouch(eng::Rect rect, int z);
    /// Shows nothing: a step made without `automatic` has a lock and no bubble.
    virtual void initDialog(const std::string& text, eng::Vec2 offset, float width, int kind,
                            int z);
    virtual void initAutoDialog(eng::Rect rect, const std::string& text, eng::Vec2 offset,
                                float width, int kind, int z);
    virtual void clearGuide();
    virtual void clearGuideAni();
    virtual void clearGuideFinger();
    virtual void clearAll();

    WuiTeachLayerLockTouch* guideLock() const { return lock_.get(); }
    WDialog* guideBubble() const { return bubble_.get(); }
    WuiButtonBackgroundAni* guideFlash() const { return flash_.get(); }
    GuideFingerAni* guideFinger() const { return finger_.get(); }
    eng::Node* guideParent() const { return parent_.get(); }

    /// The bubble's show position for a box of that size and scale beside the rectangle.
    static eng::Vec2 bubblePosition(eng::Rect rect, eng::Size box, eng::Vec2 scale, int kind,
                                    eng::Vec2 offset);

private:
    eng::WeakPtr<WuiButtonBackgroundAni> flash_;
    eng::WeakPtr<WuiTeachLayerLockTouch> lock_;
    eng::WeakPtr<WDialog> bubble_;
    eng::WeakPtr<GuideFingerAni> finger_;
    eng::WeakPtr<eng::Node> parent_;
};
