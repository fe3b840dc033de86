#pragma once
/// The scene of a boss-map or world-boss battle. The boss-map loading scene creates it while the
/// fighters load, has it build its layers from the battle map and puts it on stage when the
/// server says the battle begins. It stacks, in drawing order, the map background, two dimming
/// layers (the first shown by a big-skill shot, the second during the twin bosses' power-up),
/// the battle layer, the overlay that does not scale with the camera and the boss heads-up
/// display, with the notice layer on top, and keeps the battle connection alive with a
/// handshake every 30 seconds.
#include "battle/scenes/BattleScene.h"
#include "engine/Scene.h"
#include "spritekit/zrQoxSetHold.h"

#include <functional>
#include <string>

class BossGameFrontLayer;
class BossHudView;
class WBBackGroundLayer;
class WBBossNotScaleLayer;
class WMap;
namespace eng {
class LayerColor;
}

class BossBattleScene : public eng::Scene {
public:
    static constexpr int kTag = BattleScene::kTag;
    static constexpr int kNoticeZOrder = BattleScene::kNoticeZOrder;
    static constexpr int kHudZOrder = BattleScene::kHudZOrder;
    static constexpr int kBattleMusic = BattleScene::kBattleMusic;
    static constexpr const char* kPlayTimeEvent = "play_boss_battle_time";

    /// The scene, scaled from the 960 x 640 design to the window, with its notice layer.
    static eng::Ptr<BossBattleScene> scene();
    ~BossBattleScene() override;

    /// The first call builds the layers from `map` and starts the handshake timer; later calls
    /// do nothing.
    void LoadingResource(const WMap& map);
    void LoadingMap(const WMap& map);
    /// Adds the heads-up display (the loading scene calls it).
    void SetHudLayer();
    void sendBattleShakeHands();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    std::string describe() const override { return "BossBattleScene"; }

    BossHudView* hudView() const { return hudView_; }

    // Children, owned by the node tree.
    WBBackGroundLayer* m_background = nullptr;
    /// Never made: the battle has no middle background.
    WBBackGroundLayer* m_middleground = nullptr;
    eng::LayerColor* m_dimLayer = nullptr;
    eng::LayerColor* m_dimLayer2 = nullptr;
    WBBossNotScaleLayer* m_overlay = nullptr;
    BossGameFrontLayer* m_battleLayer = nullptr;
    eng::Node* m_hud = nullptr;
    bool m_loaded = false;
    BattleHandshakeTimer m_shakeTimer;
    /// The emotes a fighter shows at the end of its turn, loaded once for the battle.
    zrQoxSetHold m_emotes;

protected:
    BossBattleScene();

private:
    BossHudView* hudView_ = nullptr;
};
