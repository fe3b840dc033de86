#pragma once
/// The battle body of every AI-driven character of a boss map: the ordinary monsters, the
/// scripted bosses, the little dragon and the bodies that later bosses add. It adds to the
/// character base the monster's own values from the pairing reply, one event intake with hooks
/// (a boss takes over a code by answering it from `ProcessMessage(int)`, or a frame of its own
/// status step from `ProcessStatusPre()`), the motion, shot and melee steps, the decisions of the
/// client that controls the monster, and the messages those decisions send.
///
/// Every client holds the same bodies and plays the same events on them; only the controlling
/// client (control type 2) decides, plays the decision at once and tells the server, which
/// relays it to the others' copies.
#include "battle/sim/WChara.h"

#include <box2d/b2_math.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

class BossField;
class WBossHero;
class WShopCharacter;
namespace eng {
class Action;
}

class WBossGuai : public WChara {
public:
    /// The event codes every monster body shares. From 22 up each boss numbers its own codes
    /// (the same number means different things on different bodies).
    enum Event : int {
        EvNormal = 0,
        EvWalkLeft = 1,
        EvWalkRight = 2,
        EvUseItem = 3,
        EvShoot = 4,
        EvFly = 5,
        EvDeath = 6,
        EvHurt = 7,
        EvFreeze = 8,
        EvBigSkill = 9,
        EvWin = 10,
        EvBlink = 11,
        EvReborn = 12,
        EvMelee = 14,
        EvBuildGuai = 16,
        EvTransform = 17,
    };

    /// Animation ids of a monster set. `AnimWin` and `AnimFlight` are named by the events but
    /// defined by no monster set.
    enum Anim : int {
        AnimStand = 0,
        AnimWin = 2,
        AnimMove = 4,
        AnimRanged1 = 6,
        AnimRanged2 = 7,
        AnimRanged3 = 8,
        AnimInjured = 12,
        AnimFlight = 13,
        AnimAngry = 14,
        AnimDie1 = 15,
        AnimDie2 = 16,
        AnimMelee1 = 17,
        AnimMelee2 = 18,
        AnimMelee3 = 19,
        AnimDefense = 22,
    };

    /// How a monster decides its turn.
    enum AiMode : int { AiNone = 0, AiRanged = 1, AiMelee = 2 };
    /// Facing values: 1 right (as authored), 0 left (mirrored).
    enum Facing : int { FaceLeft = 0, FaceRight = 1 };
    /// Sides of the melee reach test.
    enum Side : int { SideLeft = 0, SideRight = 1 };

    static constexpr int kTag = 4;
    static constexpr float kScale = 0.49f;
    static constexpr int kSkillValueCount = 5;
    /// Decisions that keep the walking target (the one that chose it and two more).
    static constexpr int kTargetTurns = 3;

    // Event payloads, owned by their events.
    struct MovePayload {
        b2Vec2 point{0, 0};
        int steps = 0;
    };
    struct ShotPayload {
        b2Vec2 start{0, 0};
        b2Vec2 vector{0, 0};
        int facing = FaceRight;
    };
    struct HurtPayload {
        int zero = 0;
        int a = 0;
        int damage = 0;
        int labelKind = 0;
    };
    struct MeleePayload {
        int kind = 0;
        int facing = FaceLeft;
    };
    struct PointPayload {
        b2Vec2 point{0, 0};
    };
    /// One monster to summon: where its shell aims, its new battle id and its type code.
    struct SummonEntry {
        b2Vec2 point{0, 0};
        int battleId = 0;
        int typeCode = 0;
    };

    ~WBossGuai() override;

    // Creation and identity.
    /// A generic monster of a monster set ("monster1" to "monster3", ...) with its animations,
    /// shell looks, hit circle, melee reach and HUD icon; the part map is the weapon name.
    static eng::Ptr<WBossGuai> BuildGuai(const std::string& setName, const std::string& partMap);
    /// A new monster of the model's kind (found by its set name in the monster table) with the
    /// given battle id and the model's pairing values, stats and summon list. Null without a
    /// model or when the set has no builder.
    static eng::Ptr<WBossGuai> Clone(const WBossGuai* model, int battleId);
    /// The same for this monster as a template (summon shells, the tornado).
    eng::Ptr<WChara> Clone(int newBattleId) override;
    /// A skill value (the bosses' skill damages).
    int skillDamageAt(size_t index) const override { return skillValue(index); }
    void setIwco_name(std::string set) { setName = std::move(set); }
    /// 1 turns the body right (not mirrored), anything else left (mirrored).
    void SetLeftRight(int facing);
    void onEnter() override;
    /// The layer's boss-map services, or null outside a boss-map layer.
    BossField* bossField() const;

    // The character's event producers (each queues one event on the main queue).
    void SendMsgMove(b2Vec2 position, int direction, int steps) override;
    /// Resets the shot modifiers before it queues the shot.
    void SendMsgShoot(b2Vec2 start, b2Vec2 vector, int facing) override;
    void SendMsgFly(b2Vec2 start, b2Vec2 vector, int facing) override;
    void SendMsgUseItem(int a, int b) override;
    void SendMsgDeath() override;
    void SendMsgHurt(int a, int damage, int labelKind) override;
    void SendMsgBIGSKILL() override;
    void SendMsgSureWin() override;
    void SendMsgFail() override {}
    void SendMsgNormal() override;
    void SendMsgFreeze() override;
    /// A dead body first loses both queues.
    void SendMsgReborn(b2Vec2 point) override;
    void PropertyRoundClear() override {}
    void SendMsgMeleeAttack(int kind, int facing);

    // What bosses add; neutral here.
    /// One summon of a boss (the layer's build event calls it once per entry).
    virtual void SendMsgBuildGuai(b2Vec2 point, int battleId, int typeCode);
    virtual void SendMsgTransform();
    /// The layer calls it on every client when this monster's own turn begins (the summon
    /// countdown of the summoning bosses); nothing here.
    virtual void onTurnStart() {}
    /// Also at turn starts: this monster's own turn (with whether a whole new round began) and
    /// another character's turn.
    virtual void onOwnTurnStart(bool newWholeRound) { (void)newWholeRound; }
    virtual void onOtherTurnStart() {}
    /// The twins' power cycle.
    virtual void SendMsgPowerUp() {}
    virtual void SendMsgPowerDown() {}
    virtual void SendMsgGettingPower(bool on) { (void)on; }
    /// The sixth boss behind its tide shield (a longer turn, no pet attacks).
    virtual bool isInShieldState() const { return false; }
    /// The fifth boss in the air (its story lines are shown higher).
    virtual bool isAirborne() const { return false; }
    /// The transforming boss: its reserve form's battle id and the form id it sends.
    virtual int transformReserveId() const { return -1; }
    virtual int getTransFormId() const { return 0; }

    // The frame.
    void update(float dt) override;
    /// Whether an event of this code carries the body across the field (a walk here): a client
    /// that replays the monster starts the next turn only once it is over.
    virtual bool movesBody(int code) const { return code == EvWalkLeft || code == EvWalkRight; }
    /// The event intake: takes queued events by the queue rule, ends what a dead body is given,
    /// offers each code to the hook, then plays the common table.
    void ProcessMessage();
    /// The status step of the running event.
    void ProcessStatus();
    /// The event hook: a subclass takes over a code by answering true; the event then stays
    /// current until the subclass ends it.
    virtual bool ProcessMessage(int code);
    /// The status hook: a subclass runs its own step for this frame by answering true.
    virtual bool ProcessStatusPre();

    // Decisions (controlling client only).
    /// The decision entry the layer polls every frame of the monster's turn.
    virtual void AiCtrl();
    virtual void RangedAi();
    void meleeAi();
    void meleeRangedAi() {}
    /// Acting flag on, decision flag off: the start of the monster's action.
    void Startmelee();
    /// A random hero that is neither dead nor lost (boss kind 9 starts at the server's number),
    /// or null.
    WBossHero* getRandHero() const;
    /// The first hero of another camp, living, in melee reach on that side; or null.
    WBossHero* getCouldBeMeleeAttackHero(int side) const;
    /// Horizontal distance of a character in the body's own space.
    float getDistanceFromHero(const WChara* chara) const;
    /// The melee decision's target keeping: the kept target while it is valid for three
    /// decisions, else a new random one. Null when no hero is left.
    WBossHero* keepWalkTarget();
    /// The melee attack on the first hero in reach (left side first): plays it, sends it,
    /// forgets the kept target and sets the decision flag. False when none is in reach.
    bool meleeIfInReach();

    // Motion, shots and melee (every client).
    virtual void checkCollision(bool flag);
    /// Standing still on solid ground (nothing to integrate this frame).
    bool restsOnGround() const;
    void checkCollisionInFly();
    void st_move();
    void st_flash();
    virtual void st_shoot();
    virtual void st_shoot_calc();
    void st_hurt();
    void st_death();
    /// The melee hit at the end of a melee event: hurts every target in reach and, on the
    /// controlling client, reports it.
    void calcMeleeHurt();
    /// Melee damage against one target.
    int getHurt(const WChara* target);
    /// The launch vectors of one volley of `shells` shells around `vector` (the spread).
    static std::vector<b2Vec2> volleyVectors(b2Vec2 vector, int shells);
    /// The melee walk towards a target: steps (2 px each) and direction (1 left, 0 right).
    static int walkSteps(int fromX, int targetX, int typeCode, int& direction);
    /// Whether a point of the layer lies in this body's melee reach when it faces `facing`.
    bool inMeleeReach(b2Vec2 layerPoint, int facing) const;

    // Messages of decisions.
    /// 71/20 with the shooter, the shot and every body's position now.
    void sendShoot(b2Vec2 start, b2Vec2 vector, int facing) const;
    /// 71/47 with a melee or boss phase code.
    void sendNearAttack(int code) const;
    /// 71/13: a walk of `steps` in one direction, from the current position.
    void sendMove(int steps, int direction, b2Vec2 point) const;
    /// Summons: 71/49 to the server, the same entries played here as the relay plays them on
    /// the others, then 71/51 for as many new ids. Nothing when there are no entries.
    void sendSummons(const std::vector<SummonEntry>& entries);
    /// 71/22 (only on the client that holds the monsters' AI control): the damage this
    /// monster's attack dealt.
    void reportHurt(const std::vector<int32_t>& heroIds, const std::vector<int32_t>& heroDamages,
                    const std::vector<int32_t>& guaiIds = {},
                    const std::vector<int32_t>& guaiDamages = {}) const;
    /// The same report in another actor's name (a body that deals damage for its boss).
    void reportHurtAs(int actorId, const std::vector<int32_t>& heroIds,
                      const std::vector<int32_t>& heroDamages,
                      const std::vector<int32_t>& guaiIds = {},
                      const std::vector<int32_t>& guaiDamages = {}) const;

    // Story lines.
    /// A bubble with a client text (by key) through the layer; nothing in the tutorial.
    /// Whether this is the tutorial's own battle: the guide flag alone can outlive an island
    /// guide step and must not change a real fight.
    bool inTutorialBattle() const;
    void storyTalk(const std::string& textKey, int x, int y, bool a, bool b, bool fixed);
    /// The layer's second bubble; shown in the tutorial too.
    void storyTalk2(const std::string& textKey, int x, int y, bool a, bool b, bool fixed);

    // Values from the pairing reply.
    /// The monster's type number; summon templates are found by it.
    int typeCode = 0;
    /// Non-zero: the monster takes part in the battle.
    int presentFlag = 1;
    /// Set when the pairing gives the monster a summon list; bosses summon only while set.
    bool isSummoner = false;
    std::vector<int32_t> summonList;
    int aiMode = AiNone;
    /// Five per-monster values that the bosses read (0 past the end: see `skillValue`).
    std::vector<int32_t> skillValues;
    float blastRadius = 0;

    // The body's own state.
    std::string setName;
    /// The part map text of the set: in practice the weapon name.
    std::string partMap;
    bool formChanged = false;
    /// Shot modifiers beyond the character's: shells fly with the second look; -1, or 0 / 1
    /// given to every shell as its kind (0 freezes heroes and cuts no crater, 1 homes).
    bool specialShell = false;
    int terrainOverride = -1;
    /// No gravity, no terrain test: the body stays where it is placed.
    bool anchored = false;
    bool decisionMade = false;
    int meleeWidth = 0, meleeHeight = 0;
    /// Index into the shell number list; reset by each shot.
    int numberCursor = 0;
    b2Vec2 shotPoint{0, 0};
    b2Vec2 launchVector{0, 0};
    bool grounded = false;
    float standTime = 0;
    int walkStepsLeft = 0;
    b2Vec2 savedPosition{0, 0};
    eng::Ptr<eng::Action> blinkAction;
    bool isActing = false;
    int targetTurnsLeft = kTargetTurns;
    eng::Ptr<WBossHero> keptTarget;
    /// The world boss's opening line and two further flags.
    bool saidOpening = false, flagB = false, flagC = false;
    /// The layer the last story line went to.
    BossField* storyLayer = nullptr;
    /// The figure of the loading and settlement screens.
    eng::Ptr<WShopCharacter> displayFigure;
    /// A boss's ice sprite is shown larger.
    float iceScale = 1.0f;
    /// Bosses keep the list of monsters hit this round when they die.
    bool clearsShotListOnDeath = true;

    /// The first entry of the reserve list with that type code (the summon templates), or null.
    static WBossGuai* reserveOfType(int code);
    /// The one filter of the heroes a monster may choose: present, neither dead nor gone.
    static bool inPlay(const WChara* chara) { return chara && !chara->isDead && !chara->isLeft; }
    /// Skill value `i`, 0 when the pairing gave fewer.
    int skillValue(size_t i) const { return i < skillValues.size() ? skillValues[i] : 0; }
    bool isBoss() const { return bossKind != -1; }

protected:
    WBossGuai();
    /// Fills a new body with a monster set's animations, looks, hit circle and melee reach
    /// (the generic build; `BuildGuai` and the subclasses' builders share it).
    static void buildGeneric(WBossGuai& guai, const std::string& setName,
                             const std::string& partMap);
    /// Copies the model's identity, pairing values and stats into a fresh body.
    void copyFrom(const WBossGuai& model, int battleId);
    /// The intake's step for a newly taken event: a dead body ends it (unless it is a reborn),
    /// then the hook, then the common table.
    void startEvent(WBEvent& event) override;
    /// Plays one code of the common table on arrival.
    void startCommonEvent(WBEvent& event);
    void startWalk(WBEvent& event);
    void startShoot(WBEvent& event);
    /// A shot or flight without finite points ends at once (and the action with it).
    bool refuseShot(WBEvent& event);
    void startFly(WBEvent& event);
    void startHurt(WBEvent& event);
    void startFreeze(WBEvent& event);
    void startReborn(WBEvent& event);
    void startDeath();
    /// Ends the running event and queues the normal one.
    void endAndQueueNormal();
    /// A plain shot: one shell, once, no critical, no special kind, the terrain as it is.
    void resetShot();
    /// The crater pair of a weapon's burn picture, or the plain one when it is missing.
    static void loadCrater(WBossGuai& guai, const std::string& weaponB);
    /// A shell look of the weapon from the shell effects set (0.1 s a frame).
    static eng::Ptr<zrQoxAnimation> shellLook(const std::string& weapon, const char* name);
    /// A look of a set's own (no parts, 0.1 s a frame).
    static eng::Ptr<zrQoxAnimation> setLook(const std::string& set, const char* name);
    /// One animation of a set on the body: the body's id for it, its name in the set and the
    /// time a frame shows.
    struct AnimRow {
        int id;
        const char* name;
        float delay;
    };
    /// Adds a set's animations with the parts' names put in; `replace` first drops what the
    /// body had under those ids.
    void addAnimations(const std::string& set, const zrQoxEquipMap& parts,
                       std::initializer_list<AnimRow> rows, bool replace = false);
    /// The hit circle and reach of the body as it shows now: the centre's offset and radius
    /// given, half the width for the reach and 0.35 of it for the hit.
    void measureBody(b2Vec2 centre, float bodyRadius);
    /// Removes a dead ordinary monster from the field (name plate, monster list, ice, node)
    /// at the end of the frame.
    void leaveField();
    /// Queues an event without payload on the main queue.
    void queue(int code);
};
