/*
 * Builds a slot from two background layers and one icon sprite that stays the same object whatever
 * it shows: a new icon re-initialises it in place. itemWithTarget runs Initialization before
 * handing the item out, so the icon methods can use icon_ without a null check.
 */
#include "ui/WuiSelectItem.h"

#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"
#include "ui/Pictures.h"
#include "ui/UI_BackgroundLayer.h"

#include <string>

eng::Ptr<WuiSelectItem> WuiSelectItem::itemWithTarget(Callback callback) {
    auto item = eng::Ptr<WuiSelectItem>::adopt(new WuiSelectItem());
    item->setCallback(std::move(callback));
    item->Initialization();
    return item;
}

void WuiSelectItem::Initialization() {
    auto slot = UI_BackgroundLayer::node(kSlot);
    auto lit = UI_BackgroundLayer::node(kSlotSelected);
    normalPicture_ = slot;
    selectedPicture_ = lit;
    addChild(slot);
    addChild(lit);
    // The size has to be set before centreIcon runs, as that reads it.
    setContentSize(slot->contentSize());
    icon_ = pq::plistPicture(kChooseIcon);
    // An empty sprite takes the place of a picture that cannot be loaded, which keeps icon_
    // non-null.
    if (!icon_) icon_ = eng::Sprite::create();
    icon_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    addChild(icon_);
    centreIcon();
    unselected();
}

void WuiSelectItem::centreIcon() {
    icon_->setPosition(contentSize_.width * 0.5f, contentSize_.height * 0.5f);
}

bool WuiSelectItem::setIcon(std::string_view path) {
    // The path comes from the server; the resolver refuses names that climb out of the package.
    if (!icon_->initWithFile("gameResources/" + std::string(path))) return false;
    loaded_ = true;
    centreIcon();
    return true;
}

bool WuiSelectItem::setIconByFrameName(std::string_view name) {
    eng::SpriteFrame* frame = eng::SpriteFrameCache::instance().spriteFrameByName(name);
    // An unknown frame name leaves loaded_ and the position as they were.
    if (!frame || !icon_->initWithSpriteFrame(frame)) return false;
    loaded_ = true;
    centreIcon();
    return true;
}

void WuiSelectItem::setDefIcon() {
    if (eng::Texture* texture = eng::TextureCache::instance().addImage(kChooseIcon))
        icon_->initWithTexture(texture);
    loaded_ = false;
    centreIcon();
}
