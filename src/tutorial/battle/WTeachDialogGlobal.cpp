/*
 * Shows the tutorial's speech bubbles one at a time. Each setNextTeachDialog removes the bubble on
 * screen, picks the next by counter_ and advances the counter.
 */
#include "tutorial/battle/WTeachDialogGlobal.h"

#include "core/ClientTexts.h"
#include "engine/Director.h"
#include "ui/WDialog.h"

#include <algorithm>

eng::Ptr<WTeachDialogGlobal> WTeachDialogGlobal::node() {
    auto layer = eng::Ptr<WTeachDialogGlobal>::adopt(new WTeachDialogGlobal());
    // The bubbles' points are counted from the middle of the window's left edge, where both of
    // them stand on screen.
    layer->setPosition(eng::Vec2(0, eng::Director::instance().winSize().height / 2));
    return layer;
}

void WTeachDialogGlobal::setNextTeachDialog() {
    killCurrentDialog();
    // Offsets are written in pixels and divided by the content scale: at a scale of 2, (589, -100)
    // becomes (294.5, -50).
    const float s = eng::Director::instance().contentScaleFactor();
    eng::Ptr<WDialog> bubble = WDialog::node();
    if (counter_ == 0) {
        bubble->pushString(lookupClientText("E_TEACH_DIALOG_20"));
        bubble->setDialogPosition(eng::Vec2(589 / s, -100 / s));
    } else {
        bubble->pushString(lookupClientText("E_TEACH_DIALOG_11"));
        bubble->setDialogPosition(eng::Vec2(70 / s, 190 / s));
    }
    bubble->autoAdaptDialog(false, false);
    addChild(bubble, 1, 0);
    current_ = bubble.get();
    // The counter stops at kLastBubble, so further calls show the second bubble again.
    counter_ = std::min(counter_ + 1, kLastBubble);
}

void WTeachDialogGlobal::killCurrentDialog() {
    if (WDialog* bubble = current_.get()) bubble->removeFromParent();
    current_.reset();
}
