#pragma once
/// Where the widgets get their pictures: one sprite factory and one menu-item factory for every
/// picture name the widgets ask for, so that property-list entries and redirected pictures
/// reach the widgets too. A missing picture gives null (and is reported as missing).
#include "engine/MenuItem.h"
#include "engine/Node.h"

#include <string_view>

namespace pq {

/// The picture under its name, anchored at its centre; null when it cannot be made.
eng::Ptr<eng::Node> widgetSprite(std::string_view name);

/// An item showing the pictures (a missing pressed or disabled one shows the normal one);
/// null when the normal picture cannot be made.
eng::Ptr<eng::MenuItemSprite> widgetItem(std::string_view normal, std::string_view selected,
                                         std::string_view disabled,
                                         eng::MenuItem::Callback callback = nullptr);

/// The node's size after its scale.
inline eng::Size scaledSize(const eng::Node* node) {
    if (!node) return {};
    eng::Size s = node->contentSize();
    return {s.width * node->scaleX(), s.height * node->scaleY()};
}

} // namespace pq
