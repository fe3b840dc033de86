/*
 * Counts idle time in a scheduled check and adds a WDialog to itself once the count passes the
 * threshold. Showing the bubble stops the check; a touch in the Island or Hall scene resets the
 * count and, if a bubble was up, removes it and starts the check again. The bubble is found by its
 * tag, so no member has to be kept in step with it.
 */
#include "ui/WTouchDialog.h"

#include "core/SceneTag.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "ui/Pictures.h"
#include "ui/WDialog.h"

using namespace eng;

Ptr<WTouchDialog> WTouchDialog::node() {
    auto hint = Ptr<WTouchDialog>::adopt(new WTouchDialog());
    if (!hint->init()) return nullptr;
    return hint;
}

bool WTouchDialog::init() {
    idle_ = 0;
    threshold_ = kNever;
    position_ = Vec2();
    text_.clear();
    scaleX_ = scaleY_ = 1;
    customFile_.clear();
    customSize_ = Size();
    customPoint_ = Vec2();
    customMode_ = false;
    return true;
}

void WTouchDialog::registerWithTouchDispatcher() {
    Director::instance().touchDispatcher().addTargetedDelegate(this, kPriority, true);
}

bool WTouchDialog::touchBegan(Touch* touch) {
    (void)touch;
    Scene* running = Director::instance().runningScene();
    const int tag = running ? running->tag() : pq::SceneTag::None;
    if (tag == pq::SceneTag::Island || tag == pq::SceneTag::Hall) removeDialogGuide();
    return false;
}

WDialog* WTouchDialog::bubble() const {
    return dynamic_cast<WDialog*>(childByTag(kBubbleTag));
}

bool WTouchDialog::isChecking() const {
    return isScheduled(&WTouchDialog::check);
}

void WTouchDialog::removeDialogGuide() {
    idle_ = 0;
    if (WDialog* shown = bubble()) {
        shown->removeFromParent(true);
        startScheduleGuideDialog();
    }
}

void WTouchDialog::startScheduleGuideDialog() {
    schedule(&WTouchDialog::check, kCheckInterval);
}

void WTouchDialog::endScheduleGuideDialog() {
    unschedule(&WTouchDialog::check);
    if (WDialog* shown = bubble()) shown->removeFromParent(true);
}

void WTouchDialog::check(float dt) {
    (void)dt;
    idle_ += kCheckInterval;
    if (threshold_ == kNever) {
        // The check does not start again by itself, so a threshold has to be set before its first
        // run.
        unschedule(&WTouchDialog::check);
        return;
    }
    // Each run adds a fixed 0.1, whatever time really passed. With a threshold of 0.25 the counts
    // 0.1 and 0.2 go by and the bubble comes at 0.3.
    if (idle_ <= threshold_) return;
    idle_ = 0;
    showdialogGuide();
    unschedule(&WTouchDialog::check);
}

void WTouchDialog::showdialogGuide() {
    Ptr<WDialog> dialog = WDialog::node();
    if (!dialog) return;
    if (customMode_) {
        dialog->setCustom(true, customSize_, customPoint_);
        if (!customFile_.empty())
            if (Ptr<Sprite> picture = pq::plistPicture(customFile_)) dialog->setPicture(picture);
    }
    dialog->setDialogPosition(position_);
    dialog->pushString(text_);
    dialog->autoAdaptDialog(flip_, second_);
    // The scales follow the layout, since without a picture they would be ignored. The horizontal
    // one is applied to a custom bubble only.
    dialog->setBgScaleY(scaleY_);
    if (customMode_) dialog->setBgScaleX(scaleX_);
    addChild(dialog, kBubbleZOrder, kBubbleTag);
}

void WTouchDialog::onEnter() {
    WuiLayer::onEnter();
    startScheduleGuideDialog();
}

void WTouchDialog::onExit() {
    endScheduleGuideDialog();
    WuiLayer::onExit();
}
