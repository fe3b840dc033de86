/*
 * Puts one guide step on screen as up to four sibling nodes under a given parent: a touch lock, a
 * highlight, a flash and a speech bubble. The parent owns them; the weak pointers kept here serve
 * only to take them down again, so one step shows at a time per object.
 */
#include "widgets/TeachStepNodes.h"

#include "core/ClientTexts.h"
#include "ui/Pictures.h"
#include "ui/WDialog.h"
#include "ui/WuiButtonBackgroundAni.h"
#include "widgets/WuiTeachLayerLockTouch.h"

namespace {
constexpr int kHighlightFrames = 3;
constexpr float kHighlightDelay = 0.1f;
} // namespace

void TeachStepNodes::show(eng::Node* parent, const TeachStepLook& look) {
    // Clearing comes before the parent check, so calling with a null parent still takes the old
    // step down.
    remove();
    if (!parent) return;
    auto lock = WuiTeachLayerLockTouch::node();
    lock->setRect(look.open);
    parent->addChild(lock, look.lockZ);
    lock_ = lock.get();

    if (look.highlight.empty()) {
        // A step may point with its bubble alone.
    } else if (eng::Ptr<eng::Node> highlight = pq::sheetLoop(
                   look.highlight, kHighlightFrames, look.highlightFrame, kHighlightDelay, false)) {
        highlight->setAnchorPoint(look.highlightAnchor);
        highlight->setPosition(look.highlightAt);
        if (look.highlightScaleX != 1) highlight->setScaleX(look.highlightScaleX);
        parent->addChild(highlight, look.highlightZ);
        highlight_ = highlight.get();
    }

    // A size with either side at zero, such as 80 by 0, means the step has no flash.
    if (look.flashSize.width > 0 && look.flashSize.height > 0) {
        auto flash = WuiButtonBackgroundAni::initButtonAni();
        flash->setAnchorPoint(look.flashAnchor);
        flash->setPosition(look.flashAt);
        flash->backGroundFlash(look.flashSize);
        parent->addChild(flash, look.highlightZ);
        flash_ = flash.get();
    }

    auto bubble = WDialog::node();
    bubble->pushString(lookupClientText(look.text));
    bubble->setDialogPosition(look.bubbleAt);
    bubble->autoAdaptDialog(false, false);
    if (look.bubbleScaleY != 1) bubble->setBgScaleY(look.bubbleScaleY);
    if (look.bubbleScale != 1) bubble->setRestScale(look.bubbleScale);
    parent->addChild(bubble, look.bubbleZ);
    bubble_ = bubble.get();
}

void TeachStepNodes::remove() {
    for (eng::WeakPtr<eng::Node>* piece : {&lock_, &highlight_, &flash_, &bubble_}) {
        // The pointer reads null when the parent has already destroyed the piece, and then only
        // the reset remains.
        if (eng::Node* node = piece->get()) node->removeFromParent();
        *piece = nullptr;
    }
}

// Takes away the text alone; the touch lock, highlight and flash stay until remove or the next
// show.
void TeachStepNodes::removeBubble() {
    if (eng::Node* node = bubble_.get()) node->removeFromParent();
    bubble_ = nullptr;
}
