#pragma once
/// The battle layer of the first tutorial: the player's hero walks to a present and opens it,
/// meets a monster dressed like a player, zooms out to find a ledge, flies up to it, fires at
/// the monster, takes its answer and finishes it with the big skill. Bubbles of the HUD say
/// what to do at each phase; nothing of the battle goes over the network.
#include "battle/scenes/GameFrontLayerInterFace.h"
#include "engine/WeakPtr.h"
#include "widgets/BoxOpening.h"

class WHero;
class WGuai;
class WTeachHud;

class GameFrontTeachLayer : public GameFrontLayerInterFace {
public:
    /// The phases, in the order they come.
    enum Phase : int {
        WaitMonster = 0,
        CameraToBox = 1,
        WalkToBox = 2,
        BoxGrows = 3,
        BoxFlies = 4,
        Shake = 5,
        ShowMonster = 6,
        MonsterIdle = 7,
        CameraToHero = 8,
        ZoomOut = 9,
        WaitFly = 10,
        FlyPress = 11,
        FlyRelease = 12,
        Landing = 13,
        ShotPress = 14,
        ShotRelease = 15,
        WaitHit = 16,
        CounterAttack = 17,
        WaitBigSkill = 18,
        BigPress = 19,
        BigRelease = 20,
        WaitKill = 21,
        WaitDeath = 22,
        Won = 23,
    };
    static constexpr int kTouchPriority = -128;
    /// The box's stop, where the hero's walk ends.
    static constexpr float kBoxStopX = 1100;
    /// The zoom the player must pinch below.
    static constexpr float kZoomOutBelow = 0.8f;

    static eng::Ptr<GameFrontTeachLayer> create(eng::Node* scene, WTeachHud* hud);
    ~GameFrontTeachLayer() override;

    void LoadMap(const WMap& map);
    void BuildHero();
    /// The monster comes in: shown, started, its markers gone; the idle phase begins.
    void ShowGuai();

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void updateHud() override;
    /// "first tutorial phase N", which the journeys wait for.
    std::string describe() const override;

    int phase() const { return m_phase; }
    WHero* hero() const { return m_hero; }
    WHero* GetCurrentHero() const override { return m_hero; }
    WGuai* monster() const { return m_monster; }
    eng::Node* box() const { return m_opening.box(); }
    WTouches* touches() const { return m_touches.get(); }

    // GameFrontLayerInterFace
    int turnStartCode() const override { return -1; }
    void handleEvent(WBEvent& event) override;
    void processProtocolEvent(AbstractData* message) override { (void)message; }
    bool appliesOnArrival(const AbstractData& message) const override {
        (void)message;
        return true;
    }
    const MachineCodes& machineCodes() const override;

protected:
    GameFrontTeachLayer() = default;

private:
    void runPhase();
    bool cameraTo(eng::Vec2 point, float scale);
    float middleZoom() const;
    void walkToward();
    void pinchZoom();
    void scrollView();
    bool startShake();
    bool shakeScreen();
    /// The press of an aim on the hero; true once taken.
    bool aimPress();
    /// The release of an aim: 1 taken (farther than a tap), -1 a tap, 0 still held.
    int aimRelease();
    bool shellsFlying() const;
    void nextBubble();
    void closeBubble();
    eng::Ptr<eng::Node> hint(const char* name, eng::Vec2 at);
    int pressStatus() const;
    eng::Touch* pressTouch() const;

    eng::WeakPtr<eng::Node> m_sceneNode;
    eng::WeakPtr<WTeachHud> m_hud;
    int m_phase = CameraToBox;
    float m_timer = 0;
    struct Shake {
        float left = 0, phase = 0;
        eng::Vec2 home{0, 0};
    } m_shake;
    b2Vec2 m_press{0, 0};
    bool m_pinching = false, m_scrolling = false, m_walking = false;
    WHero* m_hero = nullptr;
    WGuai* m_monster = nullptr;
    eng::Ptr<eng::Ref> m_heroHold, m_monsterHold;
    BoxOpening m_opening;
    eng::Ptr<eng::Node> m_finger, m_markers[2], m_flyHint, m_flyMark, m_rageHint;
    int m_logged = -1;
};
