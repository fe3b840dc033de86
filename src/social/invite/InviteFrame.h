#pragma once
/// What the invite screens share of their frame: they stand window-sized on the window's
/// centre, and each has a close button that is larger for Japanese.
#include "engine/MenuItem.h"

#include <functional>
#include <string>

namespace pq::invite {

/// The window's centre, which the invite screens' positions are offsets from.
eng::Vec2 centre();
/// Makes the layer window-sized and centred on the window.
void windowLayer(eng::Node* layer);
/// The close button in a menu of its own at the point; the button, or null.
eng::Ptr<eng::MenuItemSprite> addCloseButton(eng::Node* layer, eng::Vec2 at, int zOrder,
                                             std::function<void()> pressed);
/// A client text by its key.
std::string text(const char* key);

} // namespace pq::invite
