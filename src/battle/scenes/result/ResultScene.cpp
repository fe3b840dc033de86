/*
 * Puts a screen's layer into a window-sized scene and purges unused pictures both when the scene
 * exits and when it is destroyed.
 */
#include "battle/scenes/result/ResultScene.h"

#include "engine/Director.h"
#include "ui/WErrShowLayer.h"
#include "ui/WuiLayer.h"
#include "ui/zrQoxDirector.h"

eng::Ptr<ResultScene> ResultScene::wrap(eng::Node* layer) {
    if (!layer) return nullptr;
    auto scene = eng::Ptr<ResultScene>::adopt(new ResultScene());
    pq::result::fitToDesign(*scene, layer);
    return scene;
}

void pq::result::fitToDesign(eng::Scene& scene, eng::Node* content) {
    if (content) scene.addChild(content);
    scene.addChild(WErrShowLayer::node(), WErrShowLayer::kZOrder);
    // Scaling works around the anchor, so an anchor at (0, 0) keeps the design's origin on the
    // window's corner.
    scene.setAnchorPoint(eng::Vec2(0, 0));
    const eng::Vec2 scale = zrQoxDirector::designScale(eng::Director::instance().winSizeInPixels());
    scene.setScaleX(scale.x);
    scene.setScaleY(scale.y);
}

ResultScene::~ResultScene() {
    pq::purgeUnusedPictures();
}

void ResultScene::onExit() {
    WuiScene::onExit();
    pq::purgeUnusedPictures();
}
