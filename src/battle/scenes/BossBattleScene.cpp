/*
 * Builds the boss battle's layers, sends its handshakes and attaches a display that another
 * feature supplies. `LoadingResource` does its work once and must come before `SetHudLayer`, which
 * passes the finished battle layer on. The node tree owns the layers, and the members only point
 * at them. Entering starts the music and the play time, and leaving stops both.
 */
#include "battle/scenes/BossBattleScene.h"

#include "battle/scenes/BattleSceneFrame.h"
#include "battle/scenes/BossGameFrontLayer.h"
#include "battle/scenes/boss/BossHudView.h"
#include "battle/scenes/loading/WBBackGroundLayer.h"
#include "battle/scenes/loading/WBBossNotScaleLayer.h"
#include "battle/scenes/loading/WBFace.h"
#include "battle/sim/WMap.h"
#include "core/Navigation.h"
#include "core/WMusic.h"
#include "engine/Layer.h"

BossBattleScene::BossBattleScene() = default;

BossBattleScene::~BossBattleScene() {
    unscheduleUpdate();
    battlescene::purgeUnusedPictures();
}

eng::Ptr<BossBattleScene> BossBattleScene::scene() {
    eng::Ptr<BossBattleScene> scene = eng::Ptr<BossBattleScene>::adopt(new BossBattleScene());
    battlescene::fitToWindow(*scene, kNoticeZOrder);
    return scene;
}

void BossBattleScene::LoadingResource(const WMap& map) {
    if (m_loaded) return;
    m_emotes = zrQoxSetHold(WBFace::kSet);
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

    // Makes two separate dimming layers, both hidden at first, and stores each through the address
    // of its member. They lie above the background and below the battle layer, because they are
    // added between the two.
    for (eng::LayerColor** slot : {&m_dimLayer, &m_dimLayer2}) {
        eng::Ptr<eng::LayerColor> dim = battlescene::dimmingLayer(BattleScene::kDimOpacity);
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

    eng::Ptr<WBBossNotScaleLayer> overlay = WBBossNotScaleLayer::node();
    overlay->setFollowedLayer(layer.get());
    BossGameFrontLayer* field = layer.get();
    // The overlay gets a function rather than a fighter, so it can ask for the current one
    // whenever it needs it. The captured pointer does not own the layer, so the function must not
    // be called once the layer is gone.
    overlay->setCurrentChara([field] { return field->GetCurrentChara(); });
    overlay->setContentSize(layer->contentSize());
    overlay->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    addChild(overlay.get());
    m_overlay = overlay.get();
}

void BossBattleScene::SetHudLayer() {
    // The display comes from the feature that builds it: a node that is a `BossHudView`.
    const pq::PanelEntry& makeHud = pq::navigation().bossHud;
    // A second call changes nothing once a display is in place, and without a registered maker the
    // battle simply has none.
    if (m_hud || !makeHud.filled()) return;
    eng::Ptr<eng::Node> hud = makeHud();
    hudView_ = dynamic_cast<BossHudView*>(hud.get());
    // The cast gives null both for a missing node and for one of another type. Nothing is added
    // then and `m_hud` stays null, so a later call can try again.
    if (!hud || !hudView_) {
        hudView_ = nullptr;
        return;
    }
    // The view gets its scene and battle layer before it joins the tree, so both are set by the
    // time it is first shown.
    hudView_->setScene(this);
    hudView_->setBattleLayer(m_battleLayer);
    addChild(hud.get(), kHudZOrder);
    m_hud = hud.get();
}

void BossBattleScene::sendBattleShakeHands() {
    battlescene::sendHandshake();
}

void BossBattleScene::update(float dt) {
    if (m_loaded && m_shakeTimer.tick(dt)) sendBattleShakeHands();
}

void BossBattleScene::onEnter() {
    setTag(kTag);
    eng::Scene::onEnter();
    // The first handshake goes out on entry, because the timer would send its own only after a
    // full period.
    sendBattleShakeHands();
    WMusic::shareMusic().PlayBackGroundMusic(kBattleMusic);
    battlescene::beginPlayTime(kPlayTimeEvent);
}

void BossBattleScene::onExit() {
    eng::Scene::onExit();
    WMusic::shareMusic().StopBackGroundMusic();
    battlescene::purgeUnusedPictures();
    battlescene::endPlayTime(kPlayTimeEvent);
}
