/*
 * Clips children to a box at the origin, which setContentSize replaces together with the node's
 * own size.
 */
#include "ui/WuiCliper.h"

WuiCliper::WuiCliper() {
    clip_ = eng::Rect(0, 0, kDefaultSize, kDefaultSize);
}

eng::Ptr<WuiCliper> WuiCliper::node() {
    return eng::Ptr<WuiCliper>::adopt(new WuiCliper());
}

void WuiCliper::setContentSize(eng::Size size) {
    clip_ = eng::Rect(eng::Vec2(), size);
    eng::ClippingNode::setContentSize(size);
}
