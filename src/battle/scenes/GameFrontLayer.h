#pragma once
/// The battle layer of a player-versus-player battle: the world of the battle (terrain, heroes,
/// pets, shells, chests) and the machine that plays it. Every client plays the same battle: the
/// server's relayed messages become internal events (replay), the internal events are played one
/// at a time (frame and events), a small state machine runs the turns and the camera (screen
/// states), the local player's touches drive the own hero (input) and this client's AI plays the
/// heroes the server handed it (AI). Only the acting client reports what its hero does; the
/// others replay it. UI thread only.
#include "battle/scenes/GameFrontLayerInterFace.h"
#include "battle/sim/WMap.h"

#include <box2d/b2_math.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class BattleScene;
class WBNotScaleLayer;
class WHero;
class WHud;
class WPet;
class WTouches;
struct BATTLE_PlayerReborn;

class GameFrontLayer : public GameFrontLayerInterFace {
public:
    /// The internal event codes of this layer.
    enum Event : int {
        MovePlayer = 0,
        Death = 1,
        UseSkillItem = 2,
        Shoot = 3,
        Fly = 4,
        BigSkill = 5,
        RoundPass = 6,
        NextRound = 7,
        WaitNewSque = 8,
        UpdateAngryValue = 9,
        WaitNextRound = 10,
        GameOver = 11,
        Reborn = 12,
        PlayerLost = 13,
        PetMelee = 14,
        PetShoot = 15,
        PetPlane = 16,
        ToInput = 17,
        TurnStartCamera = 18,
        FollowShells = 19,
        FollowHero = 20,
        CenterToHero = 21,
        ResultZoom = 22,
        FirstKillCamera = 23,
    };
    /// The name each event is logged with; empty for the camera events.
    static const char* eventName(int code);

    /// The screen states of the turn and camera machine.
    enum Screen : int {
        ScreenInput = 0,
        ScreenWaitShells = 1,
        ScreenWaitNextTurn = 2,
        ScreenTurnStart = 3,
        ScreenFollowShells = 4,
        ScreenFollowHero = 5,
        ScreenBounce = 6,
        ScreenCenterHero = 7,
        ScreenResultZoom = 8,
        ScreenPetMelee = 9,
        ScreenPetShoot = 10,
        ScreenPetPlane = 11,
        ScreenWaitPet = 12,
        ScreenIdle = 13,
        ScreenFirstKill = 14,
    };

    /// Touch modes of the local player's fingers.
    enum TouchMode : int {
        TouchIdle = 0,
        TouchZoom = 1,
        TouchScroll = 2,
        TouchWalk = 3,
        TouchAim = 4,
        TouchLocked = 5,
    };

    // Payloads of the internal events.
    struct MovePayload {
        b2Vec2 position{0, 0};
        int playerId = 0;
        /// 1 walks to the left, 0 to the right.
        int directionFlag = 0;
        int steps = 0;
        /// Set for the steps of this client's own or AI fighter: the step is sent to the others
        /// when the fighter takes it, so that a step it drops while busy is not walked elsewhere.
        bool report = false;
    };
    struct DeathPayload {
        int playerId = 0;
    };
    struct SkillUsePayload {
        int playerId = 0;
        int itemId = 0;
    };
    /// A shot or a fly.
    struct ShotPayload {
        b2Vec2 start{0, 0};
        b2Vec2 velocity{0, 0};
        /// 1 right, 0 left.
        int facing = 0;
    };
    struct AngryPayload {
        int value = 0;
        int playerId = 0;
    };
    using RebornPayload = std::unique_ptr<BATTLE_PlayerReborn>;
    using PlayerLostPayload = std::vector<int>;

    /// The touch tracker's priority: before the menus of the battle.
    static constexpr int kTouchPriority = -128;
    /// Seconds without a current hero before the turn is reported ended.
    static constexpr float kWatchdogSeconds = 3.0f;
    /// `m_watchdogTime` while the watchdog does not run.
    static constexpr float kWatchdogOff = -10.0f;
    /// Seconds of waiting after a reported turn end.
    static constexpr float kWaitNextTurnSeconds = 20.0f;
    /// Fallback treasure points of this battle.
    static std::vector<b2Vec2> fallbackTreasurePoints();
    /// Turn-end faces.
    static constexpr int kWinFaces[4] = {5, 6, 8, 13};
    static constexpr int kFailFaces[4] = {2, 4, 9, 17};
    /// The face a turn ends with: the table of the verdict, at the number's low two bits.
    static int turnFace(bool won, int number) { return (won ? kWinFaces : kFailFaces)[number & 3]; }

    static eng::Ptr<GameFrontLayer> create();
    ~GameFrontLayer() override;

    // Life cycle ---------------------------------------------------------------------------
    /// Copies the map, builds the battlefield and the heroes.
    void LoadMap(const WMap& map);
    void BuildHero();
    void onEnter() override;
    void onExit() override;
    /// The frame: watchdog, hero upkeep, receive pump, events, one server message, screen.
    void update(float dt) override;
    std::string describe() const override { return "GameFrontLayer"; }

    // BattleField / base -------------------------------------------------------------------
    void updateHud() override;
    /// Queues the wait for the next turn.
    void SendMsgNextRound() override;
    int turnStartCode() const override { return NextRound; }
    void processProtocolEvent(AbstractData* message) override;
    /// Subs 11, 17, 29 and 64 apply on arrival, whatever the replay allows.
    bool appliesOnArrival(const AbstractData& message) const override;
    /// A queued game over locks the display's buttons at once.
    void messageQueued(const AbstractData& message) override;
    /// A relayed shot or fly waits for the walks it would cut short (`replayWaitsForSteps`).
    bool replayHeld() override { return replayWaitsForSteps(); }
    /// An item or skill icon over a fighter's name plate, on the overlay.
    void pushItemIcon(WHero* hero, const std::string& icon) override;
    /// Locks the heads-up display.
    void disableHud() override;
    eng::Node* hudNode() const override;

    // Event producers (each queues one event; the layer owns it from then on) --------------
    void SendMsgMoverPlayer(int playerId, b2Vec2 position, int directionFlag, int steps,
                            bool report = false);
    void SendMsgDeath(int playerId);
    void SendMsgUseSkill(int playerId, int itemId);
    void SendMsgShoot(b2Vec2 start, b2Vec2 velocity, int facing);
    void SendMsgFly(b2Vec2 start, b2Vec2 velocity, int facing);
    /// Also greys the current hero's item icons.
    void SendMsgUseBigSkill();
    void SendMsgPassRound();
    void SendMsgUpdateAngryValue(int playerId, int value);
    void SendMsgGameOver();
    void SendMsgReborn(std::unique_ptr<BATTLE_PlayerReborn> message);
    void SendMsgPlayerLost(const std::vector<int>& ids);
    void SendMsgCenterToHero() override;

    // Lookups ------------------------------------------------------------------------------
    /// The hero whose turn it is; none when the record's current actor is -1 or unknown.
    WHero* GetCurrentHero() const override;
    /// The actor of the turn before.
    WHero* GetOldHero() const;
    WPet* GetCurrentPet() const;
    /// The first hero with that player id, or none.
    WHero* heroWithId(int playerId) const;
    /// The first hero with that player id that is played by another client, or none.
    WHero* remoteHeroWithId(int playerId) const;
    /// Whether a walk of the fighter waits in the layer's queue, not yet handed to it.
    bool walkQueued(int playerId) const;
    /// The hero of the local player, or none.
    WHero* ownHero() const;
    BattleScene* battleScene() const;
    WHud* hud() const;
    WBNotScaleLayer* overlay() const;

    // Turns and screen states --------------------------------------------------------------
    const MachineCodes& machineCodes() const override;
    void showRoundNumber(int round) override;
    void showWindLevel(int level) override;
    void slideRoundBanner() override;
    /// The turn start (event 7).
    void startNewRound();
    void processScrean();
    void checkBulletCount();
    void showTurnTimer(bool visible) override;
    /// A hero that is not frozen attacks with its pet when `isPetAttack` allows.
    bool petAttackFollows() const override;
    int currentPetType() const override;
    /// Neither a frozen nor a dizzy hero shows a face.
    void showTurnEndFace() override;
    /// A fighter is still walking, lingering after a walk, dying or falling.
    bool bodiesSettling() const override;
    bool isPetAttack() const;
    WHero* getFirstShootedHero() const override;
    /// The player-lost notice (event 13).
    void showPlayerLost(const std::vector<int>& ids);
    /// The return road when the own player was reported lost.
    static void onSelfLost();

    // Touch input (defined with the input) --------------------------------------------------
    void checkTouch();
    void processTouch();
    void SendPlayerBattleAttribute();

    // Client AI (defined with the AI) -------------------------------------------------------
    void AICtrl();
    WHero* getDistanceLessVsHero(WHero* hero) const;
    WHero* getHpLessVsHero(WHero* hero) const;
    WHero* getPreTargetVsHero(WHero* hero) const;
    WHero* getRandVsHero(WHero* hero) const;
    bool getStartSpeedNormal(b2Vec2 start, b2Vec2 target, b2Vec2& direction) const;
    bool getStartSpeedPowerWithSpeedNormal(b2Vec2 direction, b2Vec2 start, b2Vec2 target,
                                           float& power) const;

    // Fields (besides the machine's, in the base) ---------------------------------------------
    bool m_turnStartPending = false;
    /// Frame time the next relayed shot or fly has waited for a walk to play out.
    float m_stepWaitTime = 0;
    float m_waitTime = 0;
    bool m_firstKillPending = false;
    int m_firstKillerId = 0;
    float m_watchdogTime = kWatchdogOff;
    bool m_watchdogArmed = false;
    WMap m_map;
    /// Drag hints on the own hero while the guided tutorial runs (the bottom bar shows them).
    eng::Ptr<eng::Node> m_tutorialFinger, m_tutorialFinger2;
    // The client AI's memory besides its step: the layer's own, cleared at every turn start so
    // that a turn cut short by the timer leaves nothing (a combination index, a half-walked
    // wait) to the next AI hero.
    bool m_aiWaitDrawn = false;
    int m_aiWait = 0;
    int m_aiWalkFrames = 0;
    int m_aiSubStep = 0;
    int m_aiCombination = 0;
    float m_aiTimer = 0;
    int m_aiEntry = 0;
    void resetAi();

protected:
    GameFrontLayer();

private:
    void handleEvent(WBEvent& event) override;
    void handleSecondEvent(WBEvent& event) override;
    /// Tells the server of a step this client's fighter has just taken, from where it stands.
    void reportStep(const WHero& hero, const MovePayload& move);
    void handleAngryValue(const WBEvent& event);
    void upkeepHeroes();
    void runWatchdog(float dt);
    /// The camera on the first shell while it flies or explodes.
    void followFirstShell() override;
    /// The pet's attack is over (or can no longer happen): back to the hero's camera.
    void endPetAttack();
    void showTurnFace(WHero& hero);
    /// The remote hero a relayed action names; an id of no fighter is logged.
    WHero* relayedHero(int playerId, const char* what) const;
    void placeRemoteHeroes(const std::vector<int32_t>& ids, const std::vector<int32_t>& xs,
                           const std::vector<int32_t>& ys, int count);
    /// A relayed shot or fly puts the remote fighters where their client had them as it fired,
    /// its walk done. A client that replays the walk later may still have steps of it to take;
    /// placed now, the fighter would take them again from the end point, past chests its
    /// client never reached. So the message waits until those fighters have walked here (no
    /// longer than `kMaxSettleSeconds` of frame time). True while it waits.
    bool replayWaitsForSteps();
};
