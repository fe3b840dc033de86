/*
 * Plays the overlay as a chain of timed actions on the shade: `onEnter` fades it in, `onStart`
 * then builds the pictures and starts the slide, and `onEnd` closes the overlay after the
 * fade-out. The setters therefore have to be called before the layer enters the scene, as the time
 * scale is read there and the pictures' settings once the fade-in ends. The strengthening variant
 * overrides `onEnd` to show its messages before the removal.
 */
#include "equipment/hall/ActionFinishLayer.h"

#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "engine/Layer.h"
#include "equipment/hall/StrengthenFrame.h"
#include "ui/OwnedNotice.h"
#include "ui/Pictures.h"
#include "ui/WuiHelper.h"

using namespace eng;

ActionFinishLayer::~ActionFinishLayer() = default;

Ptr<ActionFinishLayer> ActionFinishLayer::node() {
    Ptr<ActionFinishLayer> layer = Ptr<ActionFinishLayer>::adopt(new ActionFinishLayer());
    // A failed `init` gives null, and the adopted pointer frees the half-built layer.
    return layer->init() ? layer : nullptr;
}

bool ActionFinishLayer::init() {
    setIsTouchEnabled(true, true);
    const Size win = Director::instance().winSize();
    shade_ = LayerColor::create(Color4B{0, 0, 0, 1}, win.width, win.height);
    if (!shade_) return false;
    shade_->setPosition(Vec2(0, 0));
    shade_->setOpacity(0);
    addChild(shade_);
    return true;
}

void ActionFinishLayer::onEnter() {
    WuiLayer::onEnter();
    shade_->setOpacity(0);
    // The callback holds its own reference, so the layer still exists when the fade ends.
    Ptr<ActionFinishLayer> self(this);
    shade_->runAction(Sequence::create({FadeTo::create(timeScale_ * 0.5f, kShadeOpacity),
                                        CallFunc::create([self]() { self->onStart(); })}));
}

void ActionFinishLayer::onStart() {
    const float t = timeScale_;
    const Size win = Director::instance().winSize();
    if (showItem_) {
        const std::string sheet = WKVT_GLOBAL.getLocalResFile(kSparkle);
        // A sparkle or item picture that cannot be made is left out and the animation goes on. The
        // z-orders put the sparkle at the back, the item above it and the result picture in front.
        if (Ptr<Node> sparkle = pq::sheetLoop(sheet, 3, Size(320, 320), 0.1f, false)) {
            sparkle->setPosition(position_);
            shade_->addChild(sparkle, 1);
        }
        item_ = pq::plistSprite(itemPath_);
        if (item_) {
            item_->setPosition(position_);
            shade_->addChild(item_, 2);
            if (newLevel_ > 0) StrengthenFrame::addWeaponLevel(item_.get(), newLevel_);
        }
    }
    result_ = pq::plistSprite(resultPath_);
    if (result_) {
        // Anchored at its left edge, the picture starts just beyond the right side of the screen.
        result_->setAnchorPoint(Vec2(0, 0.5f));
        result_->setPosition(Vec2(win.width, win.height / 2));
        shade_->addChild(result_, 3);
    }
    Ptr<ActionFinishLayer> self(this);
    // The slide takes 1.4 time units in all and the shade waits 2, so the picture is gone before
    // the fade-out starts. At the default scale of 2 that is 2.8 seconds of slide, a fade from 4.0
    // to 4.6 seconds, then `onEnd`.
    shade_->runAction(Sequence::create({CallFunc::create([self]() { self->onMoveRusltSprite(); }),
                                        DelayTime::create(2 * t), FadeTo::create(0.3f * t, 0),
                                        CallFunc::create([self]() { self->onEnd(); })}));
}

void ActionFinishLayer::onMoveRusltSprite() {
    if (!result_) return;
    const float t = timeScale_;
    const Size win = Director::instance().winSize();
    // With the anchor in the centre, half the screen width is the true middle, and minus half the
    // picture's width is just out of view: a picture 200 wide stops at -100.
    result_->setAnchorPoint(Vec2(0.5f, 0.5f));
    const float half = result_->contentSize().width / 2;
    result_->runAction(Sequence::create(
        {MoveTo::create(0.3f * t, Vec2(win.width / 2, win.height / 2)), DelayTime::create(0.8f * t),
         MoveTo::create(0.3f * t, Vec2(-half, win.height / 2))}));
}

void ActionFinishLayer::onEnd() {
    removeFromParent(true);
}

Ptr<StrengthenSuccessLayer> StrengthenSuccessLayer::node() {
    Ptr<StrengthenSuccessLayer> layer =
        Ptr<StrengthenSuccessLayer>::adopt(new StrengthenSuccessLayer());
    return layer->init() ? layer : nullptr;
}

void StrengthenSuccessLayer::onEnd() {
    Ptr<StrengthenSuccessLayer> hold(this);
    // `showItem_` doubles as the success flag here. A failure from level 5 without a holy stone
    // shows the notice, one from level 4 does not.
    if (losesLevel(showItem_, holyStone_, previousLevel_)) WuiHelper::showMessage(kLostLevelNotice);
    if (showItem_) showGetSkillMessageBox();
    // The base version comes last because it removes the layer from its parent.
    ActionFinishLayer::onEnd();
}

void StrengthenSuccessLayer::showGetSkillMessageBox() {
    if (!offersSkill(weapon_, newLevel_)) return;
    // The box may show after the screen is gone; its answer then reaches nobody.
    pq::sendNotice(WNotify::GetNotifyString(kNewSkillNotice), WNotifyManager::kMessageBox,
                   {owner_, skillAnswer_, nullptr});
}
