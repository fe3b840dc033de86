/*
 * Assembles the tutorial battle scene from a map in a fixed order. LoadingResource runs LoadingMap
 * once, which adds the backgrounds, the dim layer, the battle and at last the HUD. buildBattle,
 * which a derived scene can replace, adds the battle layer and its overlays itself and relies on
 * hud_ being set already. Entering starts the music; leaving ends the teaching state, stops the
 * music and purges unused pictures.
 */
#include "tutorial/battle/BattleNewTeachScene.h"

#include "battle/scenes/BattleSceneFrame.h"
#include "battle/scenes/loading/WBBackGroundLayer.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WMap.h"
#include "core/WMusic.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "tutorial/battle/BattleAniTeach.h"
#include "tutorial/battle/GameFrontNewTeachLayer.h"
#include "tutorial/battle/WTeachHud.h"
#include "ui/WErrShowLayer.h"

BattleNewTeachScene::BattleNewTeachScene() = default;

BattleNewTeachScene::~BattleNewTeachScene() {
    unscheduleUpdate();
}

eng::Ptr<BattleNewTeachScene> BattleNewTeachScene::scene() {
    eng::Ptr<BattleNewTeachScene> scene =
        eng::Ptr<BattleNewTeachScene>::adopt(new BattleNewTeachScene());
    scene->fitScene();
    return scene;
}

void BattleNewTeachScene::fitScene() {
    battlescene::fitToWindow(*this, WErrShowLayer::kZOrder);
}

GameFrontNewTeachLayer* BattleNewTeachScene::battleLayer() const {
    // Null before the map is loaded, and also when a derived scene's buildBattle made another kind
    // of layer.
    return dynamic_cast<GameFrontNewTeachLayer*>(battle_.get());
}

void BattleNewTeachScene::LoadingResource(const WMap& map) {
    // The guard is here and not in LoadingMap, which adds a new set of layers each time it runs.
    if (loaded_) return;
    LoadingMap(map);
    loaded_ = true;
}

void BattleNewTeachScene::LoadingMap(const WMap& source) {
    background_ = WBBackGroundLayer::node();
    background_->LoadingMapWithBg(source);
    background_->setPosition(0, 0);
    addChild(background_.get());
    if (WBattleGlobal::isOpenMidLayer()) {
        middle_ = WBBackGroundLayer::node();
        middle_->LoadingMapWithMidBg(source);
        middle_->setPosition(0, 0);
        addChild(middle_.get());
    }
    dim_ = battlescene::dimmingLayer(kDimAlpha);
    addChild(dim_.get());

    // The HUD is made first so that the battle layer can put its dialog box in it; it still
    // stands above the battle.
    hud_ = WTeachHud::node();
    hud_->setScene(this);

    battle_ = buildBattle(source);
    // Has to wait until battle_ exists; middle_ is null when the middle layer is switched off.
    for (WBBackGroundLayer* layer : {background_.get(), middle_.get()})
        if (layer) layer->setFollowLayer(battle_.get());
    addChild(hud_.get(), kHudZ);
}

eng::Ptr<GameFrontLayerInterFace> BattleNewTeachScene::buildBattle(const WMap& source) {
    // Every piece of the tutorial's ground breaks, whatever the map file says.
    WMap map = source;
    for (WMap::PIXELIMG& piece : map.pixelImages)
        piece.isBreakable = true;
    eng::Ptr<GameFrontNewTeachLayer> battle = GameFrontNewTeachLayer::create(this, hud_.get());
    battle->m_scene = this;
    battle->setPosition(0, 0);
    battle->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    battle->LoadMap(map);
    addChild(battle.get());

    const eng::Size win = eng::Director::instance().winSize();
    demonstration_ = BattleAniTeach::node();
    // With a window size of 960 by 640 this is (480, 350), 30 above the centre.
    demonstration_->setPosition(eng::Vec2(win.width / 2, win.height / 2 + 30));
    demonstration_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    demonstration_->setScene(this);
    demonstration_->setTeachAni(BattleAniTeach::Fly);
    // Has to follow setTeachAni, which makes the layer visible.
    demonstration_->setVisible(false);
    addChild(demonstration_.get());
    return battle;
}

void BattleNewTeachScene::onEnter() {
    eng::Scene::onEnter();
    WMusic::shareMusic().PlayBackGroundMusic(kBackgroundMusic);
}

void BattleNewTeachScene::onExit() {
    eng::Scene::onExit();
    WBattleGlobal::shared().endTeach();
    WMusic::shareMusic().StopBackGroundMusic();
    battlescene::purgeUnusedPictures();
}
