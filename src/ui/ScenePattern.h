#pragma once
/// The `scene(tag)` pattern of the screens: a new scene holding a new layer of the screen's
/// class and the notice layer above everything, tagged and scaled from the 960 x 640 design
/// to the window.
///
///     eng::Ptr<eng::Scene> Scene_Shop::scene(int tag) { return pq::screenScene<Scene_Shop>(tag); }
#include "ui/WuiScene.h"

namespace pq {

/// Wraps a screen layer; null without a layer.
eng::Ptr<WuiScene> wrapScreen(eng::Node* layer, int tag);

template <typename Screen>
eng::Ptr<WuiScene> screenScene(int tag) {
    auto layer = Screen::node();
    if (!layer) return nullptr;
    return wrapScreen(layer.get(), tag);
}

} // namespace pq
