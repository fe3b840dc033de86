#pragma once
/// The scene of the new-player battle: the map's backgrounds, a dim layer, the scripted battle
/// layer, the (hidden) demonstration layer and the tutorial HUD over them. Leaving it ends the
/// tutorial battle in the battle state record. The first tutorial's scene is the same with its
/// own battle layer and no demonstration.
#include "engine/Scene.h"

class WMap;
class WBBackGroundLayer;
class GameFrontLayerInterFace;
class GameFrontNewTeachLayer;
class BattleAniTeach;
class WTeachHud;
namespace eng {
class LayerColor;
}

class BattleNewTeachScene : public eng::Scene {
public:
    static constexpr int kHudZ = 10;
    static constexpr int kBackgroundMusic = 3;
    static constexpr uint8_t kDimAlpha = 178;

    static eng::Ptr<BattleNewTeachScene> scene();
    /// Lays the map out the first time; later calls do nothing.
    void LoadingResource(const WMap& map);
    void LoadingMap(const WMap& map);

    void onEnter() override;
    void onExit() override;
    std::string describe() const override { return "BattleNewTeachScene"; }

    GameFrontNewTeachLayer* battleLayer() const;
    BattleAniTeach* demonstration() const { return demonstration_.get(); }
    WTeachHud* hud() const { return hud_.get(); }
    bool loaded() const { return loaded_; }

protected:
    BattleNewTeachScene();
    ~BattleNewTeachScene() override;
    /// Makes the battle layer for the map (the HUD exists already) and the scene's overlays
    /// above it.
    virtual eng::Ptr<GameFrontLayerInterFace> buildBattle(const WMap& map);
    void fitScene();

    eng::Ptr<GameFrontLayerInterFace> battle_;

private:
    eng::Ptr<WBBackGroundLayer> background_, middle_;
    eng::Ptr<eng::LayerColor> dim_;
    eng::Ptr<BattleAniTeach> demonstration_;
    eng::Ptr<WTeachHud> hud_;
    bool loaded_ = false;
};
