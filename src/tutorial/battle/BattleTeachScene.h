#pragma once
/// The scene of the first tutorial's battle: the new-player scene's backgrounds, dim layer and
/// HUD around the first tutorial's battle layer, on ground that breaks as the map file says.
#include "tutorial/battle/BattleNewTeachScene.h"

class GameFrontTeachLayer;

class BattleTeachScene : public BattleNewTeachScene {
public:
    static constexpr const char* kMap = "map08";

    static eng::Ptr<BattleTeachScene> scene();
    GameFrontTeachLayer* teachLayer() const;
    std::string describe() const override { return "BattleTeachScene"; }

protected:
    BattleTeachScene() = default;
    eng::Ptr<GameFrontLayerInterFace> buildBattle(const WMap& map) override;
};
