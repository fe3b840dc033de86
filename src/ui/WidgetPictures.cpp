/*
 * Makes the widgets' sprites and menu items from picture names; every state of an item goes
 * through widgetSprite, and only the normal picture is required.
 */
#include "ui/WidgetPictures.h"

#include "engine/Sprite.h"

namespace pq {

eng::Ptr<eng::Node> widgetSprite(std::string_view name) {
    return eng::Sprite::create(name);
}

eng::Ptr<eng::MenuItemSprite> widgetItem(std::string_view normal, std::string_view selected,
                                         std::string_view disabled,
                                         eng::MenuItem::Callback callback) {
    auto normalNode = widgetSprite(normal);
    if (!normalNode) return nullptr;
    // An empty name means the state has no picture, so none is asked for.
    eng::Ptr<eng::Node> selectedNode = selected.empty() ? nullptr : widgetSprite(selected);
    eng::Ptr<eng::Node> disabledNode = disabled.empty() ? nullptr : widgetSprite(disabled);
    return eng::MenuItemSprite::create(normalNode, selectedNode, disabledNode, std::move(callback));
}

} // namespace pq
