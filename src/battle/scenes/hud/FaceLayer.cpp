/*
 * Builds the grid of face buttons once and runs the panel's life from pop-up to removal in the
 * shared base. A tap goes through onClick() to the derived sendFace(), which sends the message of
 * its kind of battle and shows the face locally, and then to close(). A touch outside goes
 * straight to close(). The shrink ends in onEnd(), which gives the HUD its button back. The flag
 * closing_ makes all this happen once per panel.
 */
#include "battle/scenes/hud/FaceLayer.h"

#include "base/Log.h"
#include "battle/scenes/BattleScene.h"
#include "battle/scenes/hud/WHud.h"
#include "battle/scenes/loading/WBNotScaleLayer.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WBossHero.h"
#include "battle/sim/fighters/WHero.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "engine/InstantActions.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Touch.h"
#include "net/NetSocketConnection.h"
#include "protocol/battle/BattleMessages.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"
#include "ui/Pictures.h"

#include <string>

namespace {
constexpr const char* kArea = "faces";

void sendWithoutWaiting(std::unique_ptr<AbstractData> message) {
    // Without a connection the message is dropped with a warning, and the caller goes on to show
    // the face locally.
    if (NetSocketConnection* connection = WKVT_GLOBAL.getConnection())
        connection->send(std::move(message), false);
    else
        pq::logWarn(kArea, "no game connection: the face is shown here only");
}
} // namespace

std::string FacePanel::facePicture(int faceId, bool pressed) {
    return "gameResources/ui/face/face" + std::to_string(faceId) + (pressed ? "_sel" : "") + ".png";
}

bool FacePanel::init() {
    closing_ = false;
    setIsTouchEnabled(true, true);
    background_ = pq::plistSprite(kBackground);
    if (background_) {
        background_->setAnchorPoint(eng::Vec2(0, 0));
        background_->setPosition(eng::Vec2(0, 0));
        addChild(background_);
        // The background gives the panel its size, which touchBegan() uses to tell inside from
        // outside.
        setContentSize(background_->contentSize());
    }
    eng::Ptr<eng::Menu> menu = eng::Menu::create();
    menu->setPosition(eng::Vec2(0, 0));
    for (int k = 0; k < kFaceCount; ++k) {
        const int id = faceIdAt(k);
        eng::Ptr<eng::MenuItemSprite> item =
            pq::plistItem(facePicture(id), facePicture(id, true), {},
                          [this, id](eng::MenuItem*) { onClick(id); });
        // A missing picture leaves a gap; the others keep their places because positions follow k.
        // Item 7, for example, stands in column 1 of row 1, at (104, 183).
        if (!item) continue;
        item->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        item->setPosition(facePosition(k));
        item->setTag(id);
        menu->addChild(item);
    }
    addChild(menu);
    return true;
}

void FacePanel::onEnter() {
    WuiLayer::onEnter();
    if (background_) {
        background_->setOpacity(0);
        background_->runAction(eng::FadeTo::create(kPopTime, 255));
    }
    // Grows from nothing at the anchor point, the lower left corner for panels made by
    // layerWithPosition(), while the background fades in over the same time.
    setScale(0);
    runAction(eng::ScaleTo::create(kPopTime, 1));
}

bool FacePanel::touchBegan(eng::Touch* touch) {
    const eng::Vec2 at = convertTouchToNodeSpace(touch);
    const eng::Size size = contentSize();
    // The border itself counts as outside. While the panel shrinks each touch is refused, and
    // close() returns at once.
    if (!closing_ && at.x > 0 && at.x < size.width && at.y > 0 && at.y < size.height) return true;
    close();
    return false;
}

void FacePanel::onClick(int faceId) {
    // The buttons stay on stage during the shrink, so without this test a quick second tap would
    // send another face.
    if (closing_) return;
    sendFace(faceId);
    close();
}

void FacePanel::close() {
    if (closing_) return;
    closing_ = true;
    runAction(eng::Sequence::create(
        {eng::ScaleTo::create(kPopTime, 0), eng::CallFunc::create([this] { onEnd(); })}));
}

void FacePanel::onEnd() {
    // The button is enabled first because removal may release the last reference to the panel;
    // nothing may touch its members afterwards.
    enableHudButton();
    if (parent()) removeFromParent(true);
}

// ---- Player versus player ----------------------------------------------------------------------

eng::Ptr<FaceLayer> FaceLayer::node() {
    auto panel = eng::Ptr<FaceLayer>::adopt(new FaceLayer());
    if (!panel->init()) return nullptr;
    return panel;
}

eng::Ptr<FaceLayer> FaceLayer::layerWithPosition(eng::Vec2 point) {
    eng::Ptr<FaceLayer> panel = node();
    if (!panel) return nullptr;
    panel->setPositionInPixels(point);
    panel->setAnchorPoint(eng::Vec2(0, 0));
    return panel;
}

// Without an own hero the message still goes out with -1 for both ids, but no face is shown here.
// The scene must be set beforehand, or the face stays unseen locally and the HUD's button is not
// enabled again.
void FaceLayer::sendFace(int faceId) {
    const WBattleGlobal& record = WBattleGlobal::shared();
    WHero* own = record.ownHero;
    auto message = std::make_unique<BATTLE_UsingFace>();
    message->roomId = record.roomId;
    message->senderId = own ? own->playerId : -1;
    message->playerId = own ? own->playerId : -1;
    message->faceId = faceId;
    sendWithoutWaiting(std::move(message));
    // The own face does not wait for the server.
    if (scene_ && scene_->m_overlay && own) scene_->m_overlay->heroShowFace(own, faceId);
}

void FaceLayer::enableHudButton() {
    if (scene_ && scene_->m_hud && scene_->m_hud->faceItem())
        scene_->m_hud->faceItem()->setEnabled(true);
}

// ---- Boss map ----------------------------------------------------------------------------------

eng::Ptr<BossFaceLayer> BossFaceLayer::node() {
    auto panel = eng::Ptr<BossFaceLayer>::adopt(new BossFaceLayer());
    if (!panel->init()) return nullptr;
    return panel;
}

eng::Ptr<BossFaceLayer> BossFaceLayer::layerWithPosition(eng::Vec2 point) {
    eng::Ptr<BossFaceLayer> panel = node();
    if (!panel) return nullptr;
    panel->setPositionInPixels(point);
    panel->setAnchorPoint(eng::Vec2(0, 0));
    return panel;
}

void BossFaceLayer::sendFace(int faceId) {
    const WBattleGlobal& record = WBattleGlobal::shared();
    WBossHero* own = record.ownBossHero;
    auto message = std::make_unique<BOSSMAPBATTLE_UsingFace>();
    message->roomId = record.roomId;
    message->charaType = 1;
    // The boss map names the fighter by battle id, where the other panel sends the player id.
    message->charaId = own ? own->battleId : -1;
    message->faceId = faceId;
    sendWithoutWaiting(std::move(message));
    // Calling an empty std::function throws, so an unset callback is skipped.
    if (showFace && own) showFace(own, faceId);
}

void BossFaceLayer::enableHudButton() {
    if (enableFaceButton) enableFaceButton();
}
