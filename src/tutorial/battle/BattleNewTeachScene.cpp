#include "tutorial/battle/BattleNewTeachScene.h"

#include "battle/scenes/BattleSceneFrame.h"
#include "battle/scenes/loading/WBBackGroundLayer.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WMap.h"
#include "core/WMusic.h"
#include "engine/Layer.h"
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
    battlescene::fitToWindow(*scene, WErrShowLayer::kZOrder);
    return scene;
}

void BattleNewTeachScene::LoadingResource(const WMap& map) {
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

    // Every piece of the tutorial's ground breaks, whatever the map file says.
    WMap map = source;
    for (WMap::PIXELIMG& piece : map.pixelImages)
        piece.isBreakable = true;
    battle_ = GameFrontNewTeachLayer::create(this, hud_.get());
    battle_->m_scene = this;
    battle_->setPosition(0, 0);
    battle_->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    battle_->LoadMap(map);
    addChild(battle_.get());
    for (WBBackGroundLayer* layer : {background_.get(), middle_.get()})
        if (layer) layer->setFollowLayer(battle_.get());
    addChild(hud_.get(), kHudZ);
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
