/*
 * Stacks a screen layer and the notice layer in one fresh scene, so the scale set on that scene
 * reaches both.
 */
#include "ui/ScenePattern.h"

#include "engine/Director.h"
#include "ui/WErrShowLayer.h"
#include "ui/zrQoxDirector.h"

namespace pq {

eng::Ptr<WuiScene> wrapScreen(eng::Node* layer, int tag) {
    if (!layer) return nullptr;
    auto scene = WuiScene::node();
    scene->addChild(layer);
    scene->setTag(tag);
    scene->addChild(WErrShowLayer::node(), WErrShowLayer::kZOrder);
    // Anchored at its corner, the scene scales from there, not from its middle.
    scene->setAnchorPoint(eng::Vec2(0, 0));
    eng::Vec2 scale = zrQoxDirector::designScale(eng::Director::instance().winSizeInPixels());
    scene->setScaleX(scale.x);
    scene->setScaleY(scale.y);
    return scene;
}

} // namespace pq
