/*
 * Holds the steps that the battle scenes share, as free functions that keep no state of their own.
 * The scenes call them while being created, entered, left and destroyed, and the room id comes
 * from the shared battle record at the moment of sending.
 */
#include "battle/scenes/BattleSceneFrame.h"

#include "battle/sim/WBattleGlobal.h"
#include "core/TalkingDataInterface.h"
#include "core/UMengInterface.h"
#include "core/WUtil.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"
#include "net/NetSocketConnection.h"
#include "protocol/system/SystemMessages.h"
#include "ui/UiState.h"
#include "ui/WErrShowLayer.h"

namespace battlescene {

void fitToWindow(eng::Scene& scene, int noticeZOrder) {
    scene.setPosition(0, 0);
    scene.setAnchorPoint(eng::Vec2(0, 0));
    scene.addChild(WErrShowLayer::node().get(), noticeZOrder);
    const pq::Size window = WUtil::GetWindowSizeInPixels();
    // The two axes are scaled separately, so the design fills the window without borders but may
    // be stretched: 1920 x 960 gives 2 across and 1.5 down.
    scene.setScaleX(window.width / static_cast<float>(WUtil::kDesignWidth));
    scene.setScaleY(window.height / static_cast<float>(WUtil::kDesignHeight));
}

void sendHandshake() {
    NetSocketConnection* connection = pq::ui::connection();
    if (!connection) return;
    auto shake = std::make_unique<SystemBattleShakeHands>();
    shake->roomId = WBattleGlobal::shared().roomId;
    connection->send(std::move(shake), true);
}

eng::Ptr<eng::LayerColor> dimmingLayer(unsigned char opacity) {
    const pq::Size window = WUtil::GetWindowSizeInPixels();
    eng::Ptr<eng::LayerColor> dim =
        eng::LayerColor::create(eng::Color4B{0, 0, 0, opacity}, window.width, window.height);
    dim->setPosition(0, 0);
    dim->setVisible(false);
    return dim;
}

void beginPlayTime(const char* event) {
    UMengInterface::shareUMengInterface()->beginEvent(event);
    TalkingDataInterface::shareTalkingDataInterface()->beginEvent(event);
}

// Needs the same event name as `beginPlayTime`, since the name is all that links the end to its
// start.
void endPlayTime(const char* event) {
    UMengInterface::shareUMengInterface()->endEvent(event);
    TalkingDataInterface::shareTalkingDataInterface()->endEvent(event);
}

void purgeUnusedPictures() {
    // Sprite frames go first: a frame that still held its texture would keep that texture in use
    // and out of the second step.
    eng::SpriteFrameCache::instance().removeUnusedSpriteFrames();
    eng::TextureCache::instance().removeUnusedTextures();
}

} // namespace battlescene
