/*
 * Implements the items a Menu drives through selected, unselected and activate. Each kind shows
 * its state its own way: sprite items switch the visibility of up to three child nodes, label
 * items change scale and colour, and toggles swap which of their items is the child. Activation
 * ends in MenuItem::activate, which runs the callback with the outer item as argument. The
 * overrides also call the base method, which keeps the shared state.
 */
#include "engine/MenuItem.h"

#include "engine/Label.h"
#include "engine/Sprite.h"

namespace eng {

MenuItem::MenuItem() {
    anchor_ = Vec2(0.5f, 0.5f);
}

Ptr<MenuItem> MenuItem::create(Callback callback) {
    auto item = Ptr<MenuItem>::adopt(new MenuItem());
    item->callback_ = std::move(callback);
    return item;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) return;
    // The callback may remove the item (or its menu); keep it alive to the end of the call.
    Ptr<MenuItem> self(this);
    // Calling a copy keeps the running function intact if callback_ is changed during the call.
    Callback callback = callback_;
    callback(this);
}

Ptr<MenuItemSprite> MenuItemSprite::create(Node* normal, Node* selected, Node* disabled,
                                           Callback callback) {
    auto item = Ptr<MenuItemSprite>::adopt(new MenuItemSprite());
    item->callback_ = std::move(callback);
    item->setNormalImage(normal);
    item->setSelectedImage(selected);
    item->setDisabledImage(disabled);
    return item;
}

void MenuItemSprite::replace(Ptr<Node>& slot, Node* node) {
    // Setting the same node again must not go on to remove it with cleanup.
    if (slot == node) return;
    if (slot) removeChild(slot, true);
    // The slot takes the node before it leaves its old parent, which may have held the last other
    // reference to it.
    slot = node;
    if (node) {
        // Lower-left corners coincide, so the pictures lie over one another and switching does not
        // shift them.
        node->setAnchorPoint(Vec2(0, 0));
        node->setPosition(Vec2(0, 0));
        if (node->parent()) node->removeFromParent(false);
        addChild(node);
    }
    updateImages();
}

void MenuItemSprite::setNormalImage(Node* node) {
    replace(normal_, node);
    // The normal picture alone sets the item's size, and with it the touch area, so pressing does
    // not change where the item can be hit.
    if (normal_) setContentSize(normal_->contentSize());
}
void MenuItemSprite::setSelectedImage(Node* node) {
    replace(selectedNode_, node);
}
void MenuItemSprite::setDisabledImage(Node* node) {
    replace(disabled_, node);
}

void MenuItemSprite::updateImages() {
    // The normal picture is the fallback: an item without a disabled or selected picture goes on
    // showing it in those states.
    Node* show = normal_.get();
    if (!enabled_ && disabled_)
        show = disabled_.get();
    else if (enabled_ && selected_ && selectedNode_)
        show = selectedNode_.get();
    for (Node* n : {normal_.get(), selectedNode_.get(), disabled_.get()})
        if (n) n->setVisible(n == show);
}

void MenuItemSprite::selected() {
    // The base call goes first, because updateImages reads the state it changes.
    MenuItem::selected();
    updateImages();
}
void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImages();
}
void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImages();
}
void MenuItemSprite::setOpacity(uint8_t opacity) {
    MenuItem::setOpacity(opacity);
    // Hidden pictures are changed too, so a later switch shows the same opacity.
    for (Node* n : {normal_.get(), selectedNode_.get(), disabled_.get()})
        if (n) n->setOpacity(opacity);
}
void MenuItemSprite::setColor(Color3B color) {
    MenuItem::setColor(color);
    for (Node* n : {normal_.get(), selectedNode_.get(), disabled_.get()})
        if (n) n->setColor(color);
}

Ptr<MenuItemImage> MenuItemImage::create(std::string_view normal, std::string_view selected,
                                         std::string_view disabled, Callback callback) {
    Ptr<Sprite> n = Sprite::create(normal);
    // The normal picture is required and its failure yields null. The other two are optional, and
    // an empty name leaves the slot unset.
    if (!n) return nullptr;
    Ptr<Sprite> s = selected.empty() ? nullptr : Sprite::create(selected);
    Ptr<Sprite> d = disabled.empty() ? nullptr : Sprite::create(disabled);
    auto item = Ptr<MenuItemImage>::adopt(new MenuItemImage());
    item->callback_ = std::move(callback);
    item->setNormalImage(n);
    item->setSelectedImage(s);
    item->setDisabledImage(d);
    return item;
}

Ptr<MenuItemLabel> MenuItemLabel::create(Node* label, Callback callback) {
    auto item = Ptr<MenuItemLabel>::adopt(new MenuItemLabel());
    item->callback_ = std::move(callback);
    item->setLabel(label);
    return item;
}

Ptr<MenuItemLabel> MenuItemLabel::create(std::string_view text, std::string_view font, float size,
                                         Callback callback) {
    return create(Label::create(text, font, size), std::move(callback));
}

void MenuItemLabel::setLabel(Node* label) {
    if (label_) removeChild(label_, true);
    label_ = label;
    if (!label) return;
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(Vec2(0, 0));
    addChild(label);
    // Remembers the label's own colour as the one to restore when the item is enabled again.
    enabledColor_ = label->color();
    setContentSize(label->contentSize());
}

void MenuItemLabel::selected() {
    if (!enabled_) return;
    // The resting scale is saved on the first press only; a repeated call would otherwise save the
    // enlarged or reduced scale and apply the factor twice.
    if (!selected_) baseScale_ = scaleX_;
    MenuItem::selected();
    setScale(baseScale_ * kPressedScale);
}

void MenuItemLabel::unselected() {
    if (!enabled_) return;
    // Tested before the base call clears the state: without a press, baseScale_ holds no current
    // value to go back to.
    if (selected_) setScale(baseScale_);
    MenuItem::unselected();
}

void MenuItemLabel::setEnabled(bool enabled) {
    // Acts on a real change only. Disabling twice would otherwise store disabledColor_ as the
    // enabled colour and lose the original.
    if (enabled_ != enabled && label_) {
        if (!enabled) enabledColor_ = label_->color();
        label_->setColor(enabled ? enabledColor_ : disabledColor_);
    }
    MenuItem::setEnabled(enabled);
}

Ptr<MenuItemToggle> MenuItemToggle::create(std::vector<Ptr<MenuItem>> items, Callback callback) {
    auto toggle = Ptr<MenuItemToggle>::adopt(new MenuItemToggle());
    toggle->callback_ = std::move(callback);
    // Nulls are dropped here, so the other methods can use the entries of items_ without checking
    // them.
    std::erase_if(items, [](const Ptr<MenuItem>& i) { return !i; });
    toggle->items_ = std::move(items);
    // An index out of range means that nothing is shown yet. With 0 here, setSelectedIndex(0)
    // would see no change and add no child. An empty toggle keeps this value.
    toggle->index_ = size_t(-1);
    toggle->setSelectedIndex(0);
    return toggle;
}

void MenuItemToggle::setSelectedIndex(size_t index) {
    if (index >= items_.size() || index == index_) return;
    // Removed without cleanup, because the item stays in items_ and may be shown again.
    if (MenuItem* old = selectedItem()) removeChild(old, false);
    index_ = index;
    MenuItem* item = items_[index].get();
    item->setAnchorPoint(Vec2(0, 0));
    item->setPosition(Vec2(0, 0));
    addChild(item);
    // Takes the shown item's size, so the touch area can change with each switch.
    setContentSize(item->contentSize());
}

MenuItem* MenuItemToggle::selectedItem() const {
    return index_ < items_.size() ? items_[index_].get() : nullptr;
}

void MenuItemToggle::activate() {
    if (!enabled_ || items_.empty()) return;
    Ptr<MenuItemToggle> self(this);
    // Moves on before the callback, which therefore sees the new index. With three items, index 2
    // wraps to 0. The inner item's own callback is not run.
    setSelectedIndex((index_ + 1) % items_.size());
    MenuItem::activate();
}

void MenuItemToggle::selected() {
    MenuItem::selected();
    if (MenuItem* i = selectedItem()) i->selected();
}
void MenuItemToggle::unselected() {
    MenuItem::unselected();
    // Menu unselects before it activates, so this reaches the item that was highlighted, before
    // activate swaps it for the next.
    if (MenuItem* i = selectedItem()) i->unselected();
}
void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // Reaches the items not shown as well, so the next one switched to has the same state.
    for (auto& i : items_)
        i->setEnabled(enabled);
}

} // namespace eng
