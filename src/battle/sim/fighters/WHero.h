#pragma once
/// The fighter of player-versus-player and tutorial battles: one animated avatar a seat that is
/// at the same time a body of the battle simulation. It changes what it shows only by playing
/// its own events, one at a time and in the order queued, so every client that queues the same
/// events plays the same battle. It walks and falls on the terrain, aims, fires its shells,
/// carries the weapon-skill effects and brings a pet. It reaches its layer only through
/// `BattleField`.
#include "battle/sim/WAICombination.h"
#include "battle/sim/WBItem.h"
#include "battle/sim/WMover.h"
#include "battle/sim/fighters/FighterEvents.h"
#include "engine/Ref.h"
#include "spritekit/zrQoxSprite.h"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class BattleField;
class WBEvent;
class WBWeaponSkill;
class WPet;
class WShopCharacter;
class WImage;
class WTreasure;
struct CraterMask;
namespace eng {
class Action;
class Touch;
} // namespace eng

class WHero : public zrQoxSprite, public WMover {
public:
    static constexpr int kTag = 1;
    static constexpr float kScale = 0.7f;
    static constexpr int kPointCount = 30;

    /// Event codes of the hero's queue.
    enum Event : int {
        Normal = 0,
        MoveLeft = 1,
        MoveRight = 2,
        UseItem = 3,
        Shoot = 4,
        Fly = 5,
        Death = 6,
        Hurt = 7,
        Freeze = 8,
        BigSkill = 9,
        SureWin = 10,
        Fail = 11,
        Flash = 12,
        Reborn = 13,
        Vertigo = 14,
        StepBack = 15,
        NoHole = 16,
        Absorb = 17,
        Immune = 18,
        PetAttack = 19,
    };

    /// Animation ids of the hero sprite.
    using Anim = fighter::HeroAnim;
    using enum fighter::HeroAnim;

    /// Animation ids of the effect overlay (`ShowSpecialEffect`).
    enum Effect : int {
        EffectFrozen = 0,
        EffectFrozenHold = 1,
        EffectUse = 2,
        EffectBlood = 3,
        EffectHide = 4,
        EffectBigSkill = 5,
        EffectDizzy = 6,
        EffectSmoke = 7,
        EffectBlasting = 8,
        EffectFree = 9,
        EffectAbsorb = 10,
        EffectImmune = 11,
        EffectCount = 12,
    };

    /// `ctrlType`.
    enum Control : int { OwnPlayer = 0, Remote = 1, ClientAi = 2 };

    // Event payloads.
    using MovePayload = fighter::MovePayload;
    using UseItemPayload = fighter::UseItemPayload;
    using ShotPayload = fighter::ShotPayload;
    using PointPayload = fighter::PointPayload;
    struct HurtPayload {
        int attackerId = 0, damage = 0, labelKind = 0;
    };

    /// The terrain step's answer: the new position truncated to integers and whether the
    /// hero still falls.
    struct CollisionStep {
        int x = 0, y = 0;
        bool falling = false;
    };

    ~WHero() override;

    // Building.
    /// A new autoreleased hero from its avatar part texts ("part=resource"), the body set
    /// (`sex` non-zero: the girl's) and the attack style (non-zero: the "-s" attacks).
    static eng::Ptr<WHero> BuildHero(const std::vector<std::string>& parts, int sex,
                                     int attackStyle);
    /// Loads a crater pair: the burn picture first, then the mask.
    static void getCircleImg(const std::string& path, std::unique_ptr<WImage>& burn,
                             std::unique_ptr<CraterMask>& mask);
    void createHeroCould();

    // Frame and turn.
    void start();
    void stop();
    void update(float dt) override;
    void onEnter() override;
    void draw(eng::Renderer& renderer) override;
    void PropertyRoundClear();
    void setPlayerLose();
    /// The layer the hero acts on: the tutorial layer in tutorial battles, else the battle
    /// layer (either may be null in tests and tools).
    BattleField* field() const;

    // Event producers.
    void SendMsgNormal();
    /// `direction` 1 walks left, anything else right.
    void SendMsgMove(b2Vec2 point, int direction, int steps);
    void SendMsgUseItem(int kind, int sub);
    void SendMsgShoot(b2Vec2 point, b2Vec2 velocity, int facing);
    void SendMsgFly(b2Vec2 point, b2Vec2 velocity, int facing);
    void SendMsgDeath();
    void SendMsgHurt(int attackerId, int damage, int labelKind);
    void SendMsgFreeze();
    void SendMsgBIGSKILL();
    void SendMsgSureWin();
    void SendMsgFail();
    void SendMsgReborn(b2Vec2 point);
    void SendMsgVertigo();
    void SendMsgSetpBack();
    void SendMsgNoHole();
    void SendMsgAbsorb();
    void SendMsgImmune();
    void SendMsgPetAttack();
    void SendEventToQueue(std::unique_ptr<WBEvent> event);
    void ClearEventQueue();
    /// Ends the event being played (nothing when none), so the next queued one can start.
    void endCurrentEvent();

    // Event playing.
    void ProcessMessage();
    void ProcessStatus();
    void SetLeftRight(int value);
    void ShowSpecialEffect(int n);
    /// Frozen or dizzy heroes (and heroes without an effect sprite) show no effects.
    bool effectsSuppressed() const;
    void st_normal();
    void st_move();
    void st_hurt();
    void st_freeze();
    void st_flash();

    // Aiming and touch control.
    int TouchCheckBeginMove(eng::Touch* touch);
    bool TouchCheckBeginControl(eng::Touch* touch);
    void TouchControlStart();
    void TouchControl(eng::Touch* touch);
    void TouchControlEnd(bool flag);
    /// 1 show the rage badge, -1 hide it, 0 leave it.
    int isShowAngleAnimation() const;

    // Shooting, big skill and the critical label.
    void st_shoot();
    void st_shoot_calc();
    void onStartBigSkillShoot();
    /// 0 plain, 1 critical, 2 super critical.
    int getCurCriticalType();

    // Body on the terrain, flying and treasures.
    CollisionStep checkCollision();
    void st_fly();
    void checkCollisionInFly();
    WTreasure* checkCollisionTreasure();
    bool CircleRectOverLap(b2Vec2 point, float radius, WTreasure* target, float targetRadius);
    /// Applies a picked-up chest to this hero; `picker` is the body that touched it (the hero
    /// itself or one of its shells).
    void launchTreasure(WTreasure* treasure, WMover* picker);

    // Weapon skills.
    void CheckWeaponSkillTouchOff();
    /// The defensive skill that fired on this hero, or an empty record (type 0).
    WBWeaponSkill beShootCheckWeaponSkillTouchOff(const WBWeaponSkill& skill);
    void beShootedInWeaponSkill(WHero* shooter);
    void processWeaponSkill(const WBWeaponSkill* skill);
    void updateWeaponSkillPerRound();
    void clearWeaponSkill();
    void clearWeaponSkill_s();
    bool isHaveWeaponSkill() const;

    // Pet and AI combination.
    bool isHavePet() const { return petKind >= 1; }
    void buildPet();
    void initPetData(WPet* pet);
    b2Vec2 getPetPosition() const;
    void updatePetPosition();
    void updatePetOpacity();
    void buildAiCombination();

    // Accessors other parts use under these names.
    int getPlayerId() const { return playerId; }
    int getCtrlType() const { return ctrlType; }
    int getRunStatus() const { return runStatus; }
    /// Still walking, lingering after a walk, showing its turn-end face, about to die or
    /// falling (a dead body too; the fallen out do not count): where it stands is not yet where
    /// it will rest.
    bool isSettling() const;
    /// Steps of a walk still to be taken (given to the hero, not yet played).
    bool hasStepsLeft() const;
    bool getIsShowPoint() const { return isShowPoint; }
    float getAttackMultiple() const { return attackMultiple; }

    // The hero record.
    bool isPlayerLose = false;
    float frameTime = 0;
    bool isBuilt = false;
    int seatValue = 0;
    int playerId = 0;
    int roomId = 0;
    std::string accountName;
    int gradeValue = 0;
    int camp = 0;
    int campFlag = 0;
    int maxHp = 0;
    int maxEnergy = 0;
    int maxAngryValue = 0;
    int ctrlType = OwnPlayer;
    std::string name;
    std::string titleText;
    int attack = 0;
    int statA = 0;
    int critBlend = 0;
    int defence = 0;
    int bigSkillKind = 0;
    int hp = 0;
    int angryValue = 0;
    float energy = 0;
    bool isDead = false;
    bool isCutCrater = true;
    bool isShellHoming = false;
    bool isCritical = false;
    float attackMultiple = 1;
    int attackTimes = 1;
    int bulletNum = 1;
    /// -1 none, 0 freezing, 1 homing, 2 and above the weapon skills' shell modes.
    int bulletKind = -1;
    bool isBigSkill = false;
    bool isFly = false;
    bool isSkillFly = false;
    bool isFrozen = false;
    int frozenRounds = 0;
    int bonusA = 0, bonusB = 0;
    float stepCost = 1;

    // Own weapon-skill state of the current shot (reset every turn).
    float skillDamageFactor = 1;
    int skillDamageBonus = 0;
    int skillCritical = 0;
    float skillLifeFactor = 0;
    float skillAttackFactor = 1;
    int skillExtraTimes = 0;
    int skillHoming = 0, skillSpecial = 0;
    int skillType = -1;
    int giveBurnDamage = 0, giveBurnTurns = 0;
    int giveFatigueValue = 0, giveFatigueTurns = 0;
    int giveSeal = 0, giveSealTurns = 0;
    /// Not reset by the turn; read only while `skillType` is 6.
    int giveGravityTurns = 0;
    /// 17, 18 or 19, the defensive skill that fired on this hero; -1 none.
    int defenceType = -1;
    int itemFactorMark = -1;
    int stepBackTaken = 0;
    int absorbPercent = 0;
    int isHitOther = 0;
    int isFree = 0, isImmune = 0;
    int givePoisonDamage = 0, givePoisonTurns = 0;
    int giveIceDamage = 0, giveIceTurns = 0;
    int giveTree = 0, giveTreeTurns = 0;
    int giveDizzy = 0, giveDizzyTurns = 0;
    /// Not reset by the turn; read only while `skillType` is 16.
    int giveStepBack = 0;

    // Lasting effect on the hero as a target.
    int effectType = -1;
    int burnDamage = 0, burnTurns = 0;
    int fatigueValue = 0, fatigueTurns = 0;
    int sealFlag = 0, sealTurns = 0;
    int gravityTurns = 0, isGravity = 0;
    int poisonDamage = 0, poisonTurns = 0;
    int iceDamage = 0, iceTurns = 0;
    int treeFlag = 0, treeTurns = 0;
    int dizzyFlag = 0, dizzyTurns = 0;

    /// Damage factor in thousandths while invisible.
    int hideValue = 0;
    float blastRadius = 0;
    bool isHide = false;
    int hideRounds = 0;
    BattleField* layer = nullptr;
    BattleField* teachLayer = nullptr;
    eng::Ptr<zrQoxSprite> angrySprite;
    /// The display figure shown by the big-skill cut-in.
    eng::Ptr<WShopCharacter> portrait;
    eng::Ptr<zrQoxSprite> effectSprite;
    eng::Ptr<zrQoxSprite> plainAvatar;
    /// The trajectory dots, children of the hero made by the battle layer.
    std::array<eng::Ptr<eng::Sprite>, kPointCount> pointSprites;
    int pointCount = 0;
    int attackStyle = 0;
    eng::Ptr<zrQoxAnimation> flyAnim, bigFlyAnim, blastAnim;
    eng::Ptr<zrQoxAnimation> frozenAnim;
    std::unique_ptr<WImage> craterBurn;
    std::unique_ptr<CraterMask> craterMask;
    float blastReachRadius = 0;
    float directHitRadius = 0;
    int runStatus = 0;
    int aiIndex = 0;
    bool aiFlag = false;
    int flyCooldown = 0;
    /// Not retained.
    WHero* lastTarget = nullptr;
    CAICombination aiCombination;
    std::vector<eng::Ptr<eng::Node>> itemIcons;
    bool isShowPoint = false;
    int leftRight = 1;

    // Stats block.
    int damageReduction = 0;
    int penetration = 0;
    int critThreshold = 0;
    int buryThreshold = 0;
    int rebirthRank = 0;
    int critValue = 0;

    std::vector<eng::Ptr<WBWeaponSkill>> weaponSkills;
    eng::Ptr<zrQoxSprite> weaponSkillSprite;

    // Pet block.
    eng::Ptr<WPet> pet;
    int petKind = -1;
    int petType = 2;
    int petSetNumber = -1;
    int petValueA = 0;
    int petRatio = -1;
    int petValueB = -1;
    std::string petEffectName;

    bool isOutOfScene = false;
    /// Row 1 props at 0..3, row 2 skills at 4..7.
    std::array<WBItem, 8> itemSlots;
    /// The turn during which a guarding treasure protects the hero from shell damage.
    int treasureTurn = 0;
    std::deque<std::unique_ptr<WBEvent>> eventQueue;
    std::deque<std::unique_ptr<WBEvent>> eventQueue2;
    std::unique_ptr<WBEvent> curEvent;
    b2Vec2 shootPos{0, 0};
    b2Vec2 shootVelocity{0, 0};
    bool isHeightLabelShown = false;
    bool isOnGround = false;
    bool isFalling = true;
    float idleTimer = 0;
    std::array<b2Vec2, kPointCount> pathPoints{};
    std::array<b2Vec2, kPointCount> dotPoints{};
    std::array<b2Vec2, kPointCount> dotSteps{};
    bool isTouchControl = false;
    b2Vec2 lastTouch{-1, -1};
    int pointTick = 0;
    float moveTimer = 0;
    int moveSteps = 0;
    WalkStepEnd lastStep;
    b2Vec2 flyStart{0, 0};
    float flyTimer = 0;
    eng::Ptr<eng::Action> blinkAction;
    std::array<eng::Ptr<eng::Sprite>, 2> tipBubbles;
    bool isCgDone = true;

protected:
    WHero();

private:
    void startEvent(WBEvent& event);
    void pickUpTreasure();
    void checkOutOfScene();
    void sendRebornPosition();
};
