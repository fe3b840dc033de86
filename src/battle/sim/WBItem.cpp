/*
 * Keeps the pictures of one slot in step with its two flags: enabled picks the normal or the
 * greyed picture, shown says whether it may be seen. SetItemImg loads the pictures and applies the
 * flags as they stand; setShow and setEnable change a flag later and go through showCurrent to
 * swap the pair.
 */
#include "battle/sim/WBItem.h"

#include "engine/Actions.h"

WBItem& WBItem::operator=(const WBItem& other) {
    if (this == &other) return *this;
    // The target keeps any pictures it already holds, and their visibility is not refreshed here.
    shown = other.shown;
    enabled = other.enabled;
    itemId = other.itemId;
    state = other.state;
    return *this;
}

void WBItem::setNormalImg(eng::Sprite* sprite) {
    normal_ = sprite;
}

void WBItem::setDisableImg(eng::Sprite* sprite) {
    grey_ = sprite;
    if (grey_) grey_->setScale(kGreyScale);
}

std::string WBItem::greyPath(std::string_view path) {
    std::string grey(path);
    if (size_t at = grey.rfind('1'); at != std::string::npos) grey[at] = '2';
    return grey;
}

void WBItem::SetItemImg(const char* name) {
    lock_ = eng::Sprite::create("gameResources/battleitems/lock.png");
    // Without a name the slot gets only its lock picture.
    if (!name) return;
    const std::string path = std::string("gameResources/") + name;
    normal_ = eng::Sprite::create(path);
    setDisableImg(eng::Sprite::create(greyPath(path)));
    if (normal_) normal_->setVisible(enabled && shown);
    if (grey_) grey_->setVisible(shown && !enabled);
}

void WBItem::clearImg() {
    normal_.reset();
    grey_.reset();
}

void WBItem::showCurrent() {
    eng::Sprite* on = enabled ? normal_.get() : grey_.get();
    eng::Sprite* off = enabled ? grey_.get() : normal_.get();
    if (on) on->setVisible(true);
    if (off) off->setVisible(false);
}

void WBItem::setShow(bool show) {
    if (!show) {
        if (normal_) normal_->setVisible(false);
        if (grey_) grey_->setVisible(false);
        shown = false;
        return;
    }
    showCurrent();
    if (eng::Sprite* on = enabled ? normal_.get() : grey_.get()) {
        // Ends a pop still running, so that two scalings do not work on one sprite.
        on->stopAllActions();
        on->setScale(0.01f);
        on->runAction(eng::ScaleTo::create(kPopTime, 1.0f));
    }
    shown = true;
}

void WBItem::setEnable(bool enable) {
    enabled = enable;
    if (shown) showCurrent();
}
