#pragma once
/// The battle layer of boss maps and of the world boss: the world of the battle (terrain,
/// players, monsters and bosses, their pets, shells and chests) and the machine that plays it.
/// Every client plays the same battle: the server's relayed messages become internal events
/// (replay), the internal events are played one at a time (frame and events), the turn and camera
/// machine runs the turns, the monster phase and the bosses' camera moves (screen states), the
/// local player's touches drive the own hero (input), this client's AI plays the characters the
/// server handed it, and the layer offers the monsters and bosses their services (bubbles, aim,
/// lookups, the twins' power cycle). A sibling of the player-versus-player layer on the same
/// base. UI thread only.
#include "battle/scenes/GameFrontLayerInterFace.h"
#include "battle/sim/BossField.h"
#include "battle/sim/ClientAi.h"
#include "battle/sim/WMap.h"

#include <box2d/b2_math.h>
#include <deque>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BossBattleScene;
class BossHudView;
class WBBossNotScaleLayer;
class WBossHero;
class WBossPet;
class WChara;
class WDialog;
class WTouches;
class zrQoxSprite;
struct BOSSMAPBATTLE_PlayerReborn;
struct BOSSMAPBATTLE_OtherBuildGuai;
struct BOSSMAPBATTLE_OtherChange;

class BossGameFrontLayer : public GameFrontLayerInterFace, public BossField {
public:
    /// The screen states of the turn and camera machine.
    enum Screen : int {
        ScreenInput = 0,
        ScreenWaitShell = 1,
        ScreenWaitNextTurn = 2,
        ScreenReturnCamera = 3,
        ScreenFollowShells = 4,
        ScreenFollowFlyer = 5,
        ScreenBossCamera = 6,
        ScreenMonsterPhaseCamera = 7,
        ScreenMonsterPhase = 8,
        ScreenBounce = 9,
        ScreenCentreOnActor = 10,
        ScreenZoomedOut = 11,
        ScreenPetMelee = 12,
        ScreenPetShoot = 13,
        ScreenPetPlane = 14,
        ScreenWaitPet = 15,
        ScreenIdle = 16,
        ScreenZoomToChara = 17,
        ScreenPowerUpCamera = 18,
        ScreenZoomOutView = 19,
        ScreenCentrePause = 20,
    };

    // Payloads of the internal events.
    struct MovePayload {
        b2Vec2 position{0, 0};
        int charaKind = 0;
        int battleId = 0;
        /// 1 walks to the left, 0 to the right.
        int directionFlag = 0;
        int steps = 0;
        /// Set for the steps of this client's own or AI hero: the step goes to the others when
        /// the hero takes it, so that a step it drops while busy is walked nowhere else.
        bool report = false;
    };
    struct CharaPayload {
        int charaKind = 0;
        int battleId = 0;
    };
    /// A monster's relayed melee attack with its code.
    struct NearAttackPayload {
        int battleId = 0;
        int code = 0;
    };
    struct SkillUsePayload {
        int charaKind = 0;
        int battleId = 0;
        int itemId = 0;
    };
    /// A shot or a fly.
    struct ShotPayload {
        b2Vec2 start{0, 0};
        b2Vec2 velocity{0, 0};
        /// 1 right, 0 left; a boss's great explosions pass -99 or -100.
        int facing = 0;
    };
    struct AngryPayload {
        int charaKind = 0;
        int value = 0;
        int battleId = 0;
    };
    struct ZoomPayload {
        int battleId = 0;
    };
    using RebornPayload = std::unique_ptr<BOSSMAPBATTLE_PlayerReborn>;
    using BuildGuaiPayload = std::unique_ptr<BOSSMAPBATTLE_OtherBuildGuai>;
    using TransformPayload = std::unique_ptr<BOSSMAPBATTLE_OtherChange>;
    using PlayerLostPayload = std::vector<int>;

    /// The facing values of a boss's great explosions.
    static constexpr int kGreatExplodeFacing = -99, kGreatExplodeFacing2 = -100;
    static constexpr int kTouchPriority = -128;
    static constexpr int kBubbleZOrder = 100;
    /// The room a story bubble leaves round its text, in points.
    static constexpr float kBubbleMargin = 12;
    /// The tag of boss 4's tornado among the layer's children.
    static constexpr int kTornadoTag = 1001;
    /// Treasure points used until the server's table arrives.
    static std::vector<b2Vec2> fallbackTreasurePoints();
    /// The name each internal event is logged with.
    static const char* eventName(int code);

    /// A layer for a battle; `hosted` builds the tutorial's host of its monster, which gets
    /// neither touch tracker, frame update nor story bubbles.
    static eng::Ptr<BossGameFrontLayer> create(bool hosted = false);
    ~BossGameFrontLayer() override;

    // Life cycle ---------------------------------------------------------------------------
    /// Copies the map, builds the battlefield and the characters.
    void LoadMap(const WMap& map);
    void BuildHero();
    void onEnter() override;
    void onExit() override;
    /// The frame: buffered messages, bubbles, receive pump, events, one server message, screen,
    /// the bosses' opening lines.
    void update(float dt) override;
    std::string describe() const override { return "BossGameFrontLayer"; }

    // BattleField / base -------------------------------------------------------------------
    BossField* bossField() override { return this; }
    void updateHud() override;
    /// Queues the end of the turn (event 9).
    void SendMsgNextRound() override;
    int turnStartCode() const override { return EvNewRound; }
    /// A hero is still walking, lingering, dying or falling, or a monster another client plays
    /// still has relayed steps to walk or a hop to fly here (the controlling client made them
    /// all before it reported the turn's end).
    bool bodiesSettling() const override;
    void processProtocolEvent(AbstractData* message) override;
    /// The world boss's family and subs 11, 17, 27, 29, 30 and 64 of the boss map's apply on
    /// arrival.
    bool appliesOnArrival(const AbstractData& message) const override;
    /// Counts the queued messages and the turn starts heard.
    void messageQueued(const AbstractData& message) override;
    /// A client that is behind hears the next turn start, the shot relayed in it and what the
    /// shot did, while it still plays the turn before: applied now, the facts (anger, hit
    /// points, deaths) would count for the turn before here, or kill a hero before the shot
    /// that hits it flies, where a client that keeps up has them in their own turn, after the
    /// shot. They wait for what came before them (`applyHeldFacts`).
    bool holdsOnArrival(std::unique_ptr<AbstractData>& message) override;
    /// A turn start waits behind the camera's move to the actor of the turn under way
    /// (`nextTurnMustWaitForCamera`).
    bool replayHeld() override { return nextTurnMustWaitForCamera(); }
    void turnStartPlayed() override { ++m_turnStartsBegun; }
    void disableHud() override;
    eng::Node* hudNode() const override;
    void SendMsgCenterToHero() override;
    /// An item or skill icon (a picture name) over a character's plate, on the overlay.
    void pushCharaItemIcon(WChara* character, const std::string& icon) override;
    WChara* getFirstShootedGuai() const override;
    WBossHero* getCurrentBossHero() const override { return getCurrentHero(); }

    // BossField ----------------------------------------------------------------------------
    std::vector<eng::Ptr<WBossHero>>& bossHeroes() override;
    std::vector<eng::Ptr<WChara>>& bossMonsters() override;
    void SendMsgShoot(b2Vec2 start, b2Vec2 velocity, int facing) override;
    void SendMsgFly(b2Vec2 start, b2Vec2 velocity, int facing) override;
    void SendMsgNormal() override;
    void SendMsgZoomOut() override;
    void SendMsgZoomToTarget(int battleId) override;
    void SendMsgZoomOutView() override;
    void SendMsgCentrePause() override;
    void SendMsgBuildGuai(std::unique_ptr<BOSSMAPBATTLE_OtherBuildGuai> message) override;
    void SendMsgPlayerGetShield() override;
    void SendMsgPlayerLossShield() override;
    void CurActionOver() override;
    WChara* GetCurrentChara() const override;
    WChara* GetOldChara() const override;
    WBossHero* getCurrentHero() const override;
    WChara* getCurrentGuai() const override;
    WBossPet* GetCurrentPet() const override;
    WChara* GetCharaById(int battleId) const override;
    WChara* getBossOfKind(int bossKind) const override;
    WChara* getWorldBoss1() const override;
    int getGuaiCount() const override;
    int getMeleeGuaiCount() const override;
    int getRangedGuaiCount() const override;
    bool getCurrentPetShootFace() const override;
    bool isPetAttack() const override;
    int roundNumber() const override { return m_roundNumber; }
    eng::Node* childByTag(int tag) const override;
    bool getStartSpeedPowerWithSpeedNormal(b2Vec2 direction, b2Vec2 start, b2Vec2 target,
                                           float& power) const override;
    bool getStartSpeedNormal(b2Vec2 start, b2Vec2 target, b2Vec2& direction) const override;
    bool getStartSpeedNormal2(b2Vec2 start, b2Vec2 target, b2Vec2& direction) const override;
    b2Vec2 getRandPosition(int seed) const override;
    void storyTalk(const std::string& text, float x, float y, bool layoutA, bool layoutB,
                   bool fixed) override;
    void storyTalk2(const std::string& text, float x, float y, bool layoutA, bool layoutB,
                    bool fixed) override;
    /// Moves a shown story bubble back inside the window, clear of the HUD's top row and its
    /// bottom buttons, when the camera has put part of it out of sight.
    static void keepBubbleInSight(eng::Node* bubble);
    void setPendingTalk(const std::string& text) override { m_pendingTalk = text; }
    void setSpring(b2Vec2 point) override { startBounce(point); }
    void setLastBounceTarget(b2Vec2 point) override { m_spring.target = point; }
    bool bossGameOver() const override { return m_gameOver; }
    bool centerOnPoint(b2Vec2 point, float factor) override;
    bool zoomToScaleAndPoint(float scale, b2Vec2 point, float rate) override;
    float defaultScale() const override { return m_defaultScale; }
    void showTimer(bool visible) override;
    void setHudMonsterIcon(WChara* monster) override;
    void pushName(WChara* character) override;
    void deleteName(WChara* character) override;
    void castBoss3Skill() override;
    /// Whether the power-up rolls now: the turn is the first twin's, its number falls in the
    /// power-up's range and no power-up is shown.
    bool powerUpRolls() const;
    /// Runs the power-up checks that are due and stages a rolled power-up once no shot of
    /// this client is in play. The hit points of an update apply on arrival, but a client
    /// that is behind may get them before it replays the shot that hurt: its check then waits
    /// for the turn the update belongs to, so every client decides on the same turn.
    void runPowerUpChecks();
    void Boss3GettingAnim() override;
    void castBoss31Skill_PowerUp(bool on) override;
    void Boss3GetPowerEnd() override;
    void showBoss3Shield(bool visible) override;
    void castBoss32Skill_ChangePos(const std::vector<WBossHero*>& heroes) override;
    WChara* boss3Shield() const override { return m_boss3Shield.get(); }

    // Event producers (each queues one event; the layer owns it from then on) --------------
    void SendMsgMoverPlayer(int charaKind, int battleId, b2Vec2 position, int directionFlag,
                            int steps, bool report = false);
    void SendMsgDeath(int charaKind, int battleId);
    void SendMsgUseSkill(int charaKind, int battleId, int itemId);
    /// Also greys the current character's item icons that the big skill replaces.
    void SendMsgUseBigSkill();
    void SendMsgPassRound();
    void SendMsgUpdateAngryValue(int charaKind, int battleId, int value);
    void SendMsgGameOver();
    void SendMsgReborn(std::unique_ptr<BOSSMAPBATTLE_PlayerReborn> message);
    void SendMsgPlayerLost(const std::vector<int>& ids);
    void SendMsgTransform(std::unique_ptr<BOSSMAPBATTLE_OtherChange> message);

    // Lookups ------------------------------------------------------------------------------
    /// The character of that owner kind (0 hero, else monster) and battle id, or null.
    WChara* charaOf(int charaKind, int battleId) const;
    /// The same when it is played by another client (control type 1), else null.
    WChara* remoteCharaOf(int charaKind, int battleId) const;
    WBossHero* heroWithId(int battleId) const;
    /// The hero of the local player, or null.
    WBossHero* ownHero() const;
    BossBattleScene* battleScene() const;
    BossHudView* hud() const;
    WBBossNotScaleLayer* overlay() const;

    // Replay -------------------------------------------------------------------------------
    /// Replays the oldest message kept while the battle was loading, as if just received.
    void processBattleListProtocol();
    /// Applies, in the order they came, the held facts whose turn has begun here and whose
    /// messages before them have been replayed.
    void applyHeldFacts();

    // Turns and screen states --------------------------------------------------------------
    const MachineCodes& machineCodes() const override;
    void showRoundNumber(int round) override;
    void showWindLevel(int level) override;
    void slideRoundBanner() override;
    /// The world boss's trample shakes the camera up and down by 2 points at random.
    b2Vec2 shakeBounce(b2Vec2 at) override;
    /// The turn start (event 7, and once on entering the stage).
    void startNewRound();
    void processScrean();
    void checkBulletCount();
    void showTurnTimer(bool visible) override { showTimer(visible); }
    /// A hero attacks with its pet when `isPetAttack` allows, frozen or not.
    bool petAttackFollows() const override;
    int currentPetType() const override;
    /// A frozen hero shows no face; a monster none at all.
    void showTurnEndFace() override;
    /// The summon counters of bosses 1 and 2-1 at their turn start.
    void bossStartProcess(WChara* character);
    /// The hero a boss's great explosion threatens, or null.
    WBossHero* getWillDieInGreateExplode() const;
    void SendPlayerBattleAttribute();
    /// The road out when the own player was reported lost.
    static void onSelfLost();

    // Touch input --------------------------------------------------------------------------
    void checkTouch();
    void processTouch();

    // Client AI for players (defined with the AI) -------------------------------------------
    void AICtrlForPlayer();
    WBossHero* getDistanceLessVsHero(WBossHero* hero) const;
    WBossHero* getHpLessVsHero(WBossHero* hero) const;
    /// A hero or the monster its side hit last.
    WChara* getPreTargetVsHero(WBossHero* hero) const;
    WBossHero* getRandVsHero(WBossHero* hero) const;
    /// Clears the AI's step and memory at every turn start, so that a turn cut short leaves
    /// nothing to the next AI hero (a big skill half begun would fire on an empty anger bar).
    void resetAi() {
        m_aiStep = 0;
        m_aiState = {};
    }

    // The twins' power-up (the beam reached boss 3-1) ---------------------------------------
    void getPowerAnimCallBack();
    void BuildBoss3Shield();

    // Fields (besides the machine's, in the base; the screen state starts idle) -------------
    int m_greatExplodeMode = 0;
    bool m_ownTurnCamera = false;
    b2Vec2 m_cameraTarget{0, 0};
    float m_cameraTargetScale = 1;
    b2Vec2 m_zoomTarget{0, 0};
    int m_powerUpRound = 0, m_shieldRound = 0;
    bool m_powerUpActive = false, m_powerUpPhase = false;
    int m_powerEndCount = 0;
    /// Messages put in the server queue so far; with the queue's length, how many were taken.
    int m_queuedArrivals = 0;
    /// Turn starts heard from the server, and those of them begun here.
    int m_turnStartsHeard = 0, m_turnStartsBegun = 0;
    /// A hit-point, death or anger message that came behind messages not replayed here yet (a
    /// turn start, a shot): it waits until they have been replayed and the turn it belongs to
    /// has begun (the turn starts heard and the server-queue arrivals counted when it came).
    struct HeldFact {
        int turnStarts = 0;
        int arrivals = 0;
        std::unique_ptr<AbstractData> message;
    };
    std::deque<HeldFact> m_heldFacts;
    /// The arrival count of the message being applied, when it was held (-1 otherwise).
    int m_factArrivals = -1;
    /// The twins' power-up checks of hurting hit-point updates, each due once the messages
    /// queued before its update have been replayed (the arrival count it waits for).
    std::deque<int> m_powerChecksDue;
    /// A power-up that rolled and waits for the shot in play on this client to land.
    bool m_powerUpStaged = false;
    std::array<eng::Ptr<zrQoxSprite>, 3> m_powerEffects;
    eng::Ptr<WChara> m_boss3Shield;
    WMap m_map;
    bool m_worldBossWon = false;
    // The two story bubbles are the base's `m_storyBubble` and `m_storyBubble2`.
    bool m_firstTalkPending = false, m_firstTalkPending2 = false;
    float m_bubbleTime = 0, m_bubbleTime2 = 0;
    std::string m_pendingTalk;
    bool m_hosted = false;
    /// The shell the camera follows and how long the camera has followed it.
    eng::Node* m_followedShell = nullptr;
    float m_followTime = 0;

    // The client AI's state besides its step, both cleared at every turn start.
    ClientAi::State m_aiState;

protected:
    explicit BossGameFrontLayer(bool hosted);

private:
    void handleEvent(WBEvent& event) override;
    void handleSecondEvent(WBEvent& event) override;
    void handleAngryValue(const WBEvent& event);
    void handleSkillUse(const WBEvent& event);
    void handleGameOver();
    void handleBuildGuai(const WBEvent& event);
    void showPlayerLost(const std::vector<int>& ids);
    void speakOpeningLines();
    void speakDeathTaunts();
    void speakClosingLines();
    /// One bubble: `second` picks the second bubble's fields.
    void talk(bool second, const std::string& text, float x, float y, bool layoutA, bool layoutB,
              bool fixed);
    /// The camera on the first shell; the world boss's trample is watched from further away.
    void followFirstShell() override;
    /// Whether a monster another client plays still has relayed steps to walk (or a hop to
    /// fly) here.
    bool remoteMonstersWalking() const;
    /// Whether a relayed move of the character still waits in this layer's queue.
    bool moveQueuedFor(const WChara& chara) const;
    /// Whether the next server message starts a turn while the camera still moves to the
    /// actor of the turn under way: that message would overwrite the turn's actor before the
    /// camera got there (a turn start that waits for the bodies holds every message behind it).
    bool nextTurnMustWaitForCamera() const;
    void endShotFollow();
    void showTurnFace(WBossHero& hero);
    void advancePowerCycle();
    /// The mean position of the living melee monsters with a battle id (only the unfrozen ones
    /// when asked); none when there is no such monster.
    std::optional<b2Vec2> meanMeleePosition(bool unfrozenOnly) const;
    void placeRemotes(const std::vector<int32_t>& ids, const std::vector<int32_t>& xs,
                      const std::vector<int32_t>& ys, int32_t count, bool heroes, bool anyControl);
    /// Fills a shot or fly request's position lists.
    template <typename Request>
    void fillPositionLists(Request& request) const;
    void fireOwnShot(WBossHero& hero);
    void walkOwnHero(WBossHero& hero, int directionFlag);
    /// Sends a step the hero has taken, from where it stands.
    void reportStep(const WChara& hero, const MovePayload& move);
};
