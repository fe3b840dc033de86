/*
 * Covers the window in opaque black, fades the cover out once the layer enters, then ends the
 * loading indicator and removes the layer. The sequence keeps that order.
 */
#include "ui/FadeOutColorLayer.h"

#include "core/WNotifyManager.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"

using namespace eng;

Ptr<FadeOutColorLayer> FadeOutColorLayer::layerWithDuration(float seconds) {
    auto layer = Ptr<FadeOutColorLayer>::adopt(new FadeOutColorLayer());
    layer->setIsTouchEnabled(true, true);
    Size win = Director::instance().winSizeInPixels();
    layer->cover_ = LayerColor::create(Color4B{0, 0, 0, 255}, win.width, win.height);
    layer->cover_->setPosition(Vec2(0, 0));
    layer->addChild(layer->cover_);
    layer->duration_ = seconds;
    return layer;
}

void FadeOutColorLayer::onEnter() {
    WuiLayer::onEnter();
    // Each entry starts again from full black, so a layer entered a second time repeats the whole
    // fade.
    cover_->setOpacity(255);
    cover_->runAction(
        Sequence::create({FadeOut::create(duration_), CallFunc::create([this] { onEnd(); })}));
}

void FadeOutColorLayer::onEnd() {
    WNotifyManager::shareNotifyManager()->EndShowLoading();
    removeFromParent(true);
}
