/*
 * Builds the layers of a player-versus-player battle and runs its handshake clock. `scene` makes a
 * scene with only the notice layer, `LoadingResource` fills it once, and `update` sends nothing
 * until `m_loaded` is set. The layer members are plain pointers: `addChild` hands each layer to
 * the node tree, which keeps it alive after the local `Ptr` has gone.
 */
#include "battle/scenes/BattleScene.h"

#include "battle/scenes/BattleSceneFrame.h"
#include "battle/scenes/GameFrontLayer.h"
#include "battle/scenes/hud/WHud.h"
#include "battle/scenes/loading/WBBackGroundLayer.h"
#include "battle/scenes/loading/WBFace.h"
#include "battle/scenes/loading/WBNotScaleLayer.h"
#include "battle/sim/WMap.h"
#include "core/WMusic.h"
#include "engine/Layer.h"
#include "ui/WuiHelper.h"

bool BattleHandshakeTimer::tick(float dt) {
    elapsed_ += dt;
    // Exactly 30 is not yet due, and the excess is dropped: 29.9 plus a frame of 0.2 reports true
    // and restarts at 0, not at 0.1.
    if (elapsed_ <= kPeriodSeconds) return false;
    elapsed_ = 0;
    return true;
}

BattleScene::BattleScene() = default;

BattleScene::~BattleScene() {
    unscheduleUpdate();
    battlescene::purgeUnusedPictures();
}

eng::Ptr<BattleScene> BattleScene::scene() {
    eng::Ptr<BattleScene> scene = eng::Ptr<BattleScene>::adopt(new BattleScene());
    battlescene::fitToWindow(*scene, kNoticeZOrder);
    return scene;
}

void BattleScene::LoadingResource(const WMap& map) {
    if (m_loaded) return;
    m_emotes = zrQoxSetHold(WBFace::kSet);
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

    eng::Ptr<eng::LayerColor> dim = battlescene::dimmingLayer(kDimOpacity);
    addChild(dim.get());
    m_dimLayer = dim.get();

    eng::Ptr<GameFrontLayer> layer = GameFrontLayer::create();
    layer->m_scene = this;
    layer->setPosition(0, 0);
    layer->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    layer->LoadMap(map);
    addChild(layer.get());
    m_battleLayer = layer.get();
    // The background is added first so that it is drawn lowest, but it can follow the battle layer
    // only once that exists.
    background->setFollowLayer(layer.get());

    eng::Ptr<WBNotScaleLayer> overlay = WBNotScaleLayer::node();
    overlay->setScene(this);
    // The overlay copies the battle layer's size, so it has to come after `LoadMap`. A later
    // change of that size would not reach it.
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
    battlescene::sendHandshake();
}

void BattleScene::update(float dt) {
    if (m_loaded && m_shakeTimer.tick(dt)) sendBattleShakeHands();
}

void BattleScene::onEnter() {
    setTag(kTag);
    eng::Scene::onEnter();
    sendBattleShakeHands();
    WMusic::shareMusic().PlayBackGroundMusic(kBattleMusic);
    battlescene::beginPlayTime(kPlayTimeEvent);
}

void BattleScene::onExit() {
    WuiHelper::setPageId(kLeavePageId);
    eng::Scene::onExit();
    WMusic::shareMusic().StopBackGroundMusic();
    battlescene::purgeUnusedPictures();
    battlescene::endPlayTime(kPlayTimeEvent);
}
