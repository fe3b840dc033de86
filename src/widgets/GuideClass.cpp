/*
 * Builds the pieces of a guided step and hangs each one on a node the screen supplies. A full step
 * clears the old lock and bubble, remembers the parent, adds the lock and, when automatic, the
 * bubble. The flash and the finger take a node of their own per call, so they can be replaced
 * without touching the lock, the bubble or the remembered parent.
 */
#include "widgets/GuideClass.h"

#include "ui/WDialog.h"
#include "ui/WuiButtonBackgroundAni.h"
#include "widgets/GuideFingerAni.h"
#include "widgets/WuiTeachLayerLockTouch.h"

using namespace eng;

namespace {
/// The flash is this much of the control's size.
constexpr float kFlashShare = 0.8f;
/// Above and below, the bubble's tail lands this far into the box from its left edge.
constexpr float kTailShare = 0.7f;

// The handle is reset even if the node has already gone, so clearing twice does no harm.
template <typename T>
void removePiece(WeakPtr<T>& piece) {
    if (T* node = piece.get()) node->removeFromParent(true);
    piece.reset();
}
} // namespace

// For a rect at (100, 200) of 80 by 40 and a box of 200 by 100 at scale 1, tailX is 140 - 140 = 0,
// so kAbove gives (0, 240), kBelow (0, 100) and kBelowLeft (-100, 100).
Vec2 GuideClass::bubblePosition(Rect rect, Size box, Vec2 scale, int kind, Vec2 offset) {
    const float width = box.width * scale.x, height = box.height * scale.y;
    const float tailX = rect.origin.x + rect.size.width * 0.5f - width * kTailShare;
    switch (kind) {
    case kAbove: return Vec2(tailX, rect.origin.y + rect.size.height);
    case kBelow: return Vec2(tailX, rect.origin.y - height);
    case kBelowLeft: return Vec2(rect.origin.x - width, rect.origin.y - height);
    // The offset counts only here; the three named kinds ignore it.
    default: return Vec2(rect.origin.x + offset.x, rect.origin.y + offset.y);
    }
}

void GuideClass::createGuideAni(Node* node, Rect rect, bool flag, int z) {
    (void)flag;
    // Clearing comes before the null check, so a call with a null node still takes the old flash
    // away.
    clearGuideAni();
    if (!node) return;
    Ptr<WuiButtonBackgroundAni> flash = WuiButtonBackgroundAni::initButtonAni();
    if (!flash) return;
    flash_ = flash.get();
    flash->setAnchorPoint(Vec2(0, 0));
    flash->setPosition(rect.origin);
    flash->backGroundFlash(Size(rect.size.width * kFlashShare, rect.size.height * kFlashShare));
    node->addChild(flash, z);
}

void GuideClass::createGuide(Node* node) {
    clearGuide();
    parent_ = node;
}

void GuideClass::createGuide(Node* node, Rect rect, const std::string& text, Vec2 offset,
                             float width, int kind, bool automatic, int z) {
    // Has to come first: it sets the parent that both init steps read, and it would remove a lock
    // or bubble added before it.
    createGuide(node);
    initLockTouch(rect, kLockZOrder);
    if (automatic)
        initAutoDialog(rect, text, offset, width, kind, z);
    else
        initDialog(text, offset, width, kind, z);
}

void GuideClass::createGuideFinger(Node* node, Rect rect, int z) {
    clearGuideFinger();
    if (!node) return;
    Ptr<GuideFingerAni> finger = GuideFingerAni::node();
    if (!finger) return;
    finger_ = finger.get();
    finger->setPosition(rect.origin);
    node->addChild(finger, z);
}

void GuideClass::initLockTouch(Rect rect, int z) {
    // Without a guide parent there is nowhere to put the lock.
    Node* parent = parent_.get();
    if (!parent) return;
    Ptr<WuiTeachLayerLockTouch> lock = WuiTeachLayerLockTouch::node();
    if (!lock) return;
    lock_ = lock.get();
    lock->setRect(rect);
    parent->addChild(lock, z);
}

void GuideClass::initDialog(const std::string& text, Vec2 offset, float width, int kind, int z) {
    (void)text, (void)offset, (void)width, (void)kind, (void)z;
}

void GuideClass::initAutoDialog(Rect rect, const std::string& text, Vec2 offset, float width,
                                int kind, int z) {
    Node* parent = parent_.get();
    if (!parent) return;
    Ptr<WDialog> bubble = WDialog::node();
    if (!bubble) return;
    bubble_ = bubble.get();
    bubble->pushString(text);
    bubble->newAutoAdapt(kind, width, true);
    // A bubble without a picture counts as a box of zero size; kAbove then puts it at the middle
    // of the rectangle's top edge.
    const Sprite* box = bubble->picture();
    const Size boxSize = box ? box->contentSize() : Size();
    bubble->setDialogPosition(bubblePosition(rect, boxSize, bubble->pictureScale(), kind, offset));
    parent->addChild(bubble, z);
}

// The parent stays set, so initLockTouch and initAutoDialog can still build on it after a clear.
void GuideClass::clearGuide() {
    removePiece(lock_);
    removePiece(bubble_);
}

void GuideClass::clearGuideAni() {
    removePiece(flash_);
}

void GuideClass::clearGuideFinger() {
    removePiece(finger_);
}

void GuideClass::clearAll() {
    clearGuide();
    clearGuideAni();
    clearGuideFinger();
}
