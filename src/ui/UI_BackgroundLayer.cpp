/*
 * Swaps the node's single picture and copies its size to the node; centring reads that size, so
 * the picture has to be set first.
 */
#include "ui/UI_BackgroundLayer.h"

#include "engine/Director.h"
#include "ui/Pictures.h"

eng::Ptr<UI_BackgroundLayer> UI_BackgroundLayer::node(std::string_view file) {
    auto layer = eng::Ptr<UI_BackgroundLayer>::adopt(new UI_BackgroundLayer());
    if (!file.empty()) layer->setBackGround(file);
    return layer;
}

eng::Size UI_BackgroundLayer::setBackGround(std::string_view file) {
    // Emptied before anything can fail, so both early returns leave a node without children and
    // with size zero.
    removeAllChildren(false);
    setContentSize(eng::Size());
    if (file.empty()) return {};
    eng::Ptr<eng::Node> picture = pq::plistSprite(file);
    if (!picture) return {};
    picture->setAnchorPoint(eng::Vec2(0, 0));
    picture->setPosition(eng::Vec2(0, 0));
    addChild(picture);
    setContentSize(picture->contentSize());
    return contentSize();
}

void UI_BackgroundLayer::setCenter() {
    eng::Size win = eng::Director::instance().winSize();
    eng::Size size = contentSize();
    setPosition(eng::Vec2((win.width - size.width) / 2, (win.height - size.height) / 2));
}
