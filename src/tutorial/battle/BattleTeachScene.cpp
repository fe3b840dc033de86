/*
 * Sets up the first tutorial's battle scene and supplies its battle layer through buildBattle,
 * with teachLayer as the typed way back to it.
 */
#include "tutorial/battle/BattleTeachScene.h"

#include "tutorial/battle/GameFrontTeachLayer.h"

eng::Ptr<BattleTeachScene> BattleTeachScene::scene() {
    eng::Ptr<BattleTeachScene> scene = eng::Ptr<BattleTeachScene>::adopt(new BattleTeachScene());
    scene->fitScene();
    return scene;
}

GameFrontTeachLayer* BattleTeachScene::teachLayer() const {
    return dynamic_cast<GameFrontTeachLayer*>(battle_.get());
}

eng::Ptr<GameFrontLayerInterFace> BattleTeachScene::buildBattle(const WMap& map) {
    eng::Ptr<GameFrontTeachLayer> battle = GameFrontTeachLayer::create(this, hud());
    battle->m_scene = this;
    battle->setPosition(0, 0);
    battle->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    // Comes before addChild, because entering the scene centres the layer's camera over its
    // content size.
    battle->LoadMap(map);
    addChild(battle.get());
    return battle;
}
