#include "battle/scenes/BattleScene.h"

#include "base/Log.h"
#include "battle/scenes/GameFrontLayer.h"
#include "battle/scenes/hud/WHud.h"
#include "battle/scenes/loading/WBBackGroundLayer.h"
#include "battle/scenes/loading/WBNotScaleLayer.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WMap.h"
#include "core/TalkingDataInterface.h"
#include "core/UMengInterface.h"
#include "core/WMusic.h"
#include "core/WUtil.h"
#include "engine/Layer.h"
#include "engine/SpriteFrame.h"
#include "engine/TextureCache.h"
#include "net/NetSocketConnection.h"
#include "protocol/system/SystemMessages.h"
#include "ui/UiState.h"
#include "ui/WErrShowLayer.h"
#include "ui/WuiHelper.h"

namespace {

/// Frees the pictures the battle no longer holds.
void purgeUnused() {
    eng::SpriteFrameCache::instance().removeUnusedSpriteFrames();
    eng::TextureCache::instance().removeUnusedTextures();
}

} // namespace

bool BattleHandshakeTimer::tick(float dt) {
    elapsed_ += dt;
    if (elapsed_ <= kPeriodSeconds) return false;
    elapsed_ = 0;
    return true;
}

BattleScene::BattleScene() = default;

BattleScene::~BattleScene() {
    unscheduleUpdate();
    purgeUnused();
}

eng::Ptr<BattleScene> BattleScene::scene() {
    eng::Ptr<BattleScene> scene = eng::Ptr<BattleScene>::adopt(new BattleScene());
    scene->setPosition(0, 0);
    scene->setAnchorPoint(eng::Vec2(0, 0));
    scene->addChild(WErrShowLayer::node().get(), kNoticeZOrder);
    const pq::Size window = WUtil::GetWindowSizeInPixels();
    scene->setScaleX(window.width / static_cast<float>(WUtil::kDesignWidth));
    scene->setScaleY(window.height / static_cast<float>(WUtil::kDesignHeight));
    return scene;
}

void BattleScene::LoadingResource(const WMap& map) {
    if (m_loaded) return;
    scheduleUpdate();
    LoadingMap(map);
    m_loaded = true;
}

void BattleScene::LoadingMap(const WMap& map) {
    eng::Ptr<WBBackGroundLayer> background = WBBackGroundLayer::node();
    background->LoadingMapWithBg(map);
    background->setPosition(0, 0);
    addChild(background.get());
    m_background = background.get();
    m_middleground = nullptr;

    const pq::Size window = WUtil::GetWindowSizeInPixels();
    eng::Ptr<eng::LayerColor> dim =
        eng::LayerColor::create(eng::Color4B{0, 0, 0, kDimOpacity}, window.width, window.height);
    dim->setPosition(0, 0);
    dim->setVisible(false);
    addChild(dim.get());
    m_dimLayer = dim.get();

    eng::Ptr<GameFrontLayer> layer = GameFrontLayer::create();
    layer->m_scene = this;
    layer->setPosition(0, 0);
    layer->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    layer->LoadMap(map);
    addChild(layer.get());
    m_battleLayer = layer.get();
    background->setFollowLayer(layer.get());

    eng::Ptr<WBNotScaleLayer> overlay = WBNotScaleLayer::node();
    overlay->setScene(this);
    overlay->setContentSize(layer->contentSize());
    overlay->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    addChild(overlay.get());
    m_overlay = overlay.get();

    eng::Ptr<WHud> hud = WHud::node();
    hud->setScene(this);
    addChild(hud.get(), kHudZOrder);
    m_hud = hud.get();
}

void BattleScene::sendBattleShakeHands() {
    NetSocketConnection* connection = pq::ui::connection();
    if (!connection) return;
    auto shake = std::make_unique<SystemBattleShakeHands>();
    shake->roomId = WBattleGlobal::shared().roomId;
    connection->send(std::move(shake), true);
}

void BattleScene::update(float dt) {
    if (m_loaded && m_shakeTimer.tick(dt)) sendBattleShakeHands();
}

void BattleScene::onEnter() {
    setTag(kTag);
    eng::Scene::onEnter();
    sendBattleShakeHands();
    WMusic::shareMusic().PlayBackGroundMusic(kBattleMusic);
    UMengInterface::shareUMengInterface()->beginEvent(kPlayTimeEvent);
    TalkingDataInterface::shareTalkingDataInterface()->beginEvent(kPlayTimeEvent);
}

void BattleScene::onExit() {
    WuiHelper::setPageId(kLeavePageId);
    eng::Scene::onExit();
    WMusic::shareMusic().StopBackGroundMusic();
    purgeUnused();
    UMengInterface::shareUMengInterface()->endEvent(kPlayTimeEvent);
    TalkingDataInterface::shareTalkingDataInterface()->endEvent(kPlayTimeEvent);
}
