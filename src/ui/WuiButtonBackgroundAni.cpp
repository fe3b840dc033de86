/*
 * Drives a glow's opacity from a counter: backGroundFlash builds the stretched picture and starts
 * the updates, and update moves the counter, turning it round at either limit.
 */
#include "ui/WuiButtonBackgroundAni.h"

eng::Ptr<WuiButtonBackgroundAni> WuiButtonBackgroundAni::node() {
    return eng::Ptr<WuiButtonBackgroundAni>::adopt(new WuiButtonBackgroundAni());
}

void WuiButtonBackgroundAni::backGroundFlash(eng::Size size) {
    glow_ = eng::NineSlice::create(kGlow);
    if (glow_) {
        const eng::Size picture = glow_->originalSize();
        glow_->setCentre(eng::Rect(kGlowInset, kGlowInset, picture.width - 2 * kGlowInset,
                                   picture.height - 2 * kGlowInset));
        glow_->setContentSize(size);
        glow_->setOpacity(uint8_t(alpha_));
        addChild(glow_, 0);
    }
    scheduleUpdate();
}

void WuiButtonBackgroundAni::update(float) {
    if (rising_) {
        alpha_ += kStep;
        if (alpha_ > kBright - 1) alpha_ = kBright, rising_ = false;
    } else {
        alpha_ -= kStep;
        // Falling from 240, the 23rd step gives 56, which is set to 60 before the counter turns
        // upward.
        if (alpha_ <= kDim) alpha_ = kDim, rising_ = true;
    }
    if (glow_) glow_->setOpacity(uint8_t(alpha_));
}
