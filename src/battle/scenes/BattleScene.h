#pragma once
/// The scene of a player-versus-player battle. The loading scene creates it while the fighters
/// load, has it build its layers from the battle map and then puts it on stage. It stacks, in
/// drawing order, the map background, a dimming layer (shown by a big-skill shot), the battle
/// layer, the overlay that does not scale with the camera and the heads-up display, with the
/// notice layer on top, and keeps the battle connection alive with a handshake every 30 seconds.
#include "engine/Scene.h"
#include "spritekit/zrQoxSetHold.h"

#include <string>

class GameFrontLayer;
class WBBackGroundLayer;
class WBNotScaleLayer;
class WHud;
class WMap;
namespace eng {
class LayerColor;
}

/// The battle connection's keep-alive: one handshake on entry, then one every 30 seconds of
/// updates after the map was loaded.
class BattleHandshakeTimer {
public:
    static constexpr float kPeriodSeconds = 30;
    /// Adds a frame's time; true when a handshake is due (the time then starts again).
    bool tick(float dt);
    float elapsed() const { return elapsed_; }

private:
    float elapsed_ = 0;
};

class BattleScene : public eng::Scene {
public:
    /// The tag of a running battle scene.
    static constexpr int kTag = 105;
    static constexpr int kNoticeZOrder = 140;
    static constexpr int kHudZOrder = 10;
    static constexpr unsigned char kDimOpacity = 178;
    static constexpr int kBattleMusic = 3;
    /// The page id stored when the battle is left.
    static constexpr int kLeavePageId = 5;
    static constexpr const char* kPlayTimeEvent = "play_battle_time";

    /// The scene, scaled from the 960 x 640 design to the window, with its notice layer.
    static eng::Ptr<BattleScene> scene();
    ~BattleScene() override;

    /// The first call builds the layers from `map` and starts the handshake timer; later calls
    /// do nothing.
    void LoadingResource(const WMap& map);
    void LoadingMap(const WMap& map);
    /// Sends the in-battle handshake with the battle's room id.
    void sendBattleShakeHands();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    std::string describe() const override { return "BattleScene"; }

    // Children, owned by the node tree.
    WBBackGroundLayer* m_background = nullptr;
    /// Never made: the battle has no middle background.
    WBBackGroundLayer* m_middleground = nullptr;
    eng::LayerColor* m_dimLayer = nullptr;
    WBNotScaleLayer* m_overlay = nullptr;
    GameFrontLayer* m_battleLayer = nullptr;
    WHud* m_hud = nullptr;
    bool m_loaded = false;
    BattleHandshakeTimer m_shakeTimer;
    /// The emotes a fighter shows at the end of its turn, loaded once for the battle.
    zrQoxSetHold m_emotes;

protected:
    BattleScene();
};
