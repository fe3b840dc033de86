#pragma once
/// The name and count of an item on its icon, each on a dark bar: the name along the icon's top,
/// the count, as "x" and its text, along its bottom. Each text keeps to the box of its bar, so a
/// longer name or count shrinks and then ends in an ellipsis rather than reach into the next
/// icon of a grid. The reward grids and the tips boxes share them.
#include "engine/Geometry.h"
#include "engine/Node.h"

#include <string>

namespace pq {

/// The parts' tags on the icon.
enum ItemBarTag : int {
    kItemCountLabel = 100,
    kItemCountBar = 101,
    kItemNameLabel = 102,
    kItemNameBar = 103
};

/// The bar hangs from `top` (its middle top point) with the name in it.
void addItemNameBar(eng::Node* icon, const std::string& name, eng::Vec2 top);
/// The bar stands across the icon's middle at the height of `end`, the count's right point;
/// the count reaches back from there at most to the bar's left end.
void addItemCountBar(eng::Node* icon, const std::string& countText, eng::Vec2 end);

} // namespace pq
