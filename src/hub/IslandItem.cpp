/*
 * Shows one of two child views according to whether the item is pressed, and can carry a looping
 * animation beside them. View changes go through one helper that detaches the old child before
 * storing and adding the new one, so slot and child list stay in step. The press handlers only
 * flip visibility and accept an empty slot.
 */
#include "hub/IslandItem.h"

#include "spritekit/zrQoxAnimationPool.h"
#include "spritekit/zrQoxSprite.h"

using namespace eng;

namespace {
constexpr int kAnimeId = 0;
constexpr int kAnimeZOrder = 1;
} // namespace

Ptr<IslandItem> IslandItem::itemWithTarget(Callback callback) {
    auto item = Ptr<IslandItem>::adopt(new IslandItem());
    item->setCallback(std::move(callback));
    item->InitData();
    item->InitProtocol();
    return item;
}

void IslandItem::InitData() {
    replace(normal_, nullptr, true);
    replace(selectedView_, nullptr, false);
}

void IslandItem::replace(Ptr<Node>& slot, Node* view, bool visible) {
    if (slot) slot->removeFromParent(true);
    slot = view;
    if (!slot) return;
    slot->setVisible(visible);
    addChild(slot);
}

void IslandItem::setNormalView(Node* view) {
    // Visibility follows the current press state, so a view swapped in mid-press does not appear
    // beside the selected one.
    replace(normal_, view, !isSelected());
}

void IslandItem::setSelectedView(Node* view) {
    replace(selectedView_, view, isSelected());
}

void IslandItem::selected() {
    MenuItem::selected();
    if (normal_) normal_->setVisible(false);
    if (selectedView_) selectedView_->setVisible(true);
}

void IslandItem::unselected() {
    MenuItem::unselected();
    if (normal_) normal_->setVisible(true);
    if (selectedView_) selectedView_->setVisible(false);
}

bool IslandItem::createAnime(std::string_view set, std::string_view name) {
    Ptr<zrQoxAnimation> animation =
        zrQoxAnimationPool::sharedAnimationPool().animation(set, name, {}, true);
    // Leaving before anything is touched keeps the previous animation and size when the lookup
    // fails.
    if (!animation) return false;
    auto sprite = zrQoxSprite::node();
    sprite->addAnimationToDict(kAnimeId, animation);
    sprite->setAnimation(kAnimeId);
    sprite->playRepeat();
    // With its anchor at the corner, the sprite covers the area from the item's origin that the
    // content size below gives it.
    sprite->setAnchorPoint(Vec2(0, 0));
    if (anime_) anime_->removeFromParent(true);
    anime_ = sprite;
    addChild(sprite, kAnimeZOrder);
    setContentSize(sprite->contentSize());
    return true;
}
