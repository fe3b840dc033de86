#pragma once
/// The item cell of the reward screens: the cell background and the item's picture at a point,
/// the name cut to a width on a flipped plate along the picture's top, and the count as "x" and
/// its text on a plate along its bottom.
#include "economy/rewards/RewardRules.h"
#include "engine/Node.h"
#include "ui/ItemBars.h"

namespace pq::rewards {

/// The parts' tags on the picture.
enum CellTag : int {
    kCountLabel = kItemCountLabel,
    kCountPlate = kItemCountBar,
    kNameLabel = kItemNameLabel,
    kNamePlate = kItemNameBar
};

/// The name's width for the reward grids: 8 in Japanese, else 10.
int nameWidth();

/// Adds the background and the picture to `parent` at `at` (z-order `z`) and returns the
/// picture, or null when it cannot be made (the background stays). With `countMinusOne` a count
/// text of "-1" is shown like any other; without it such a count shows no plate. The background
/// goes to `background` when asked. A cell may be drawn smaller, at a `scale`, labels and all.
eng::Ptr<eng::Node> addRewardCell(eng::Node* parent, eng::Vec2 at, const RewardItem& item,
                                  int nameWidth, bool countMinusOne, int z = 1,
                                  eng::Ptr<eng::Node>* background = nullptr, float scale = 1);

} // namespace pq::rewards
