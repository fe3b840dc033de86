#include "battle/scenes/BossBattleScene.h"

#include "battle/scenes/BossGameFrontLayer.h"
#include "battle/scenes/boss/BossHudView.h"
#include "battle/scenes/loading/WBBackGroundLayer.h"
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

namespace {

void purgeUnusedPictures() {
    eng::SpriteFrameCache::instance().removeUnusedSpriteFrames();
    eng::TextureCache::instance().removeUnusedTextures();
}

eng::Ptr<eng::LayerColor> dimmingLayer() {
    const pq::Size window = WUtil::GetWindowSizeInPixels();
    eng::Ptr<eng::LayerColor> dim = eng::LayerColor::create(
        eng::Color4B{0, 0, 0, BattleScene::kDimOpacity}, window.width, window.height);
    dim->setPosition(0, 0);
    dim->setVisible(false);
    return dim;
}

} // namespace

std::function<eng::Ptr<eng::Node>()>& BossBattleScene::hudFactory() {
    static std::function<eng::Ptr<eng::Node>()> factory;
    return factory;
}

std::function<eng::Ptr<eng::Node>()>& BossBattleScene::overlayFactory() {
    static std::function<eng::Ptr<eng::Node>()> factory;
    return factory;
}

BossBattleScene::BossBattleScene() = default;

BossBattleScene::~BossBattleScene() {
    unscheduleUpdate();
    purgeUnusedPictures();
}

eng::Ptr<BossBattleScene> BossBattleScene::scene() {
    eng::Ptr<BossBattleScene> scene = eng::Ptr<BossBattleScene>::adopt(new BossBattleScene());
    scene->setPosition(0, 0);
    scene->setAnchorPoint(eng::Vec2(0, 0));
    scene->addChild(WErrShowLayer::node().get(), kNoticeZOrder);
    const pq::Size window = WUtil::GetWindowSizeInPixels();
    scene->setScaleX(window.width / static_cast<float>(WUtil::kDesignWidth));
    scene->setScaleY(window.height / static_cast<float>(WUtil::kDesignHeight));
    return scene;
}

void BossBattleScene::LoadingResource(const WMap& map) {
    if (m_loaded) return;
    scheduleUpdate();
    LoadingMap(map);
    m_loaded = true;
}

void BossBattleScene::LoadingMap(const WMap& map) {
    eng::Ptr<WBBackGroundLayer> background = WBBackGroundLayer::node();
    background->LoadingMapWithBg(map);
    background->setPosition(0, 0);
    addChild(background.get());
    m_background = background.get();
    m_middleground = nullptr;

    for (eng::LayerColor** slot : {&m_dimLayer, &m_dimLayer2}) {
        eng::Ptr<eng::LayerColor> dim = dimmingLayer();
        addChild(dim.get());
        *slot = dim.get();
    }

    eng::Ptr<BossGameFrontLayer> layer = BossGameFrontLayer::create();
    layer->m_scene = this;
    layer->setPosition(0, 0);
    layer->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    layer->LoadMap(map);
    addChild(layer.get());
    m_battleLayer = layer.get();
    background->setFollowLayer(layer.get());

    if (const auto& make = overlayFactory()) {
        eng::Ptr<eng::Node> overlay = make();
        overlayView_ = dynamic_cast<BossOverlayView*>(overlay.get());
        if (overlay && overlayView_) {
            overlay->setContentSize(layer->contentSize());
            overlay->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
            addChild(overlay.get());
            m_overlay = overlay.get();
        }
    }
}

void BossBattleScene::SetHudLayer() {
    if (m_hud || !hudFactory()) return;
    eng::Ptr<eng::Node> hud = hudFactory()();
    hudView_ = dynamic_cast<BossHudView*>(hud.get());
    if (!hud || !hudView_) {
        hudView_ = nullptr;
        return;
    }
    hudView_->setBattleLayer(m_battleLayer);
    addChild(hud.get(), kHudZOrder);
    m_hud = hud.get();
}

void BossBattleScene::sendBattleShakeHands() {
    NetSocketConnection* connection = pq::ui::connection();
    if (!connection) return;
    auto shake = std::make_unique<SystemBattleShakeHands>();
    shake->roomId = WBattleGlobal::shared().roomId;
    connection->send(std::move(shake), true);
}

void BossBattleScene::update(float dt) {
    if (m_loaded && m_shakeTimer.tick(dt)) sendBattleShakeHands();
}

void BossBattleScene::onEnter() {
    setTag(kTag);
    eng::Scene::onEnter();
    sendBattleShakeHands();
    WMusic::shareMusic().PlayBackGroundMusic(kBattleMusic);
    UMengInterface::shareUMengInterface()->beginEvent(kPlayTimeEvent);
    TalkingDataInterface::shareTalkingDataInterface()->beginEvent(kPlayTimeEvent);
}

void BossBattleScene::onExit() {
    eng::Scene::onExit();
    WMusic::shareMusic().StopBackGroundMusic();
    purgeUnusedPictures();
    UMengInterface::shareUMengInterface()->endEvent(kPlayTimeEvent);
    TalkingDataInterface::shareTalkingDataInterface()->endEvent(kPlayTimeEvent);
}
