#pragma once
/// The player's fighter on boss maps and in the world-boss battle: the player-versus-player
/// hero rebuilt on the character base, so that the boss-map layer treats heroes and monsters
/// alike. It plays its own events one at a time, walks twice as far per step as the
/// player-versus-player hero, may step back, can be given the twin bosses' shield and be moved
/// by their story, and fires boss-map shells. It reaches its layer only through `BattleField`
/// (and the boss-map part of it, `BossField`).
#include "battle/sim/WAICombination.h"
#include "battle/sim/WChara.h"
#include "battle/sim/fighters/FighterEvents.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class BossField;
class WBossPet;
class WTreasure;
namespace eng {
class Action;
class Touch;
} // namespace eng

class WBossHero : public WChara {
public:
    static constexpr int kTag = 1;
    static constexpr float kScale = 0.7f;
    static constexpr int kPointCount = 30;
    /// Pixels a walking step moves (the player-versus-player hero moves 3).
    static constexpr int kStepPixels = 6;

    /// Event codes of the hero's queue (0 to 16 only).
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
        ChangePos = 14,
        GetShield = 15,
        LossShield = 16,
    };

    /// Animation ids of the hero sprite (as the player-versus-player hero's).
    using Anim = fighter::HeroAnim;
    using enum fighter::HeroAnim;

    /// Animation ids of the effect overlay; 6 plays on `shieldSprite`.
    enum Effect : int {
        EffectFrozen = 0,
        EffectFrozenHold = 1,
        EffectUse = 2,
        EffectBlood = 3,
        EffectHide = 4,
        EffectBigSkill = 5,
        EffectShield = 6,
    };

    // Event payloads.
    using MovePayload = fighter::MovePayload;
    using UseItemPayload = fighter::UseItemPayload;
    using ShotPayload = fighter::ShotPayload;
    using PointPayload = fighter::PointPayload;
    /// A leading 0, then attacker, damage and label kind.
    struct HurtPayload {
        int lead = 0;
        int attackerId = 0, damage = 0, labelKind = 0;
    };

    ~WBossHero() override;

    // Building.
    /// A new autoreleased hero from its avatar part texts ("part=resource"), the body set
    /// (`sex` non-zero: the girl's) and the attack style (non-zero: the "-s" attacks).
    static eng::Ptr<WBossHero> BuildHero(const std::vector<std::string>& parts, int sex,
                                         int attackStyle);

    /// The role id of the player logged in on this client (-1 before the log-in).
    static int loggedInRoleId();

    // Frame and turn.
    void update(float dt) override;
    void onEnter() override;
    void draw(eng::Renderer& renderer) override;
    void PropertyRoundClear() override;
    void setPlayerLose();
    /// Still walking, lingering after a walk, about to die or falling (a dead body too; the
    /// fallen out do not count): where it stands is not yet where it will rest.
    bool isSettling() const;
    /// The layer the hero acts on, and its boss-map side (null on a plain field: tests, tools).
    BattleField* field() const { return layer; }
    BossField* bossField() const;

    // The character base's producers.
    void SendMsgMove(b2Vec2 point, int direction, int steps) override;
    void SendMsgShoot(b2Vec2 point, b2Vec2 velocity, int facing) override;
    void SendMsgFly(b2Vec2 point, b2Vec2 velocity, int facing) override;
    void SendMsgUseItem(int kind, int sub) override;
    void SendMsgDeath() override;
    void SendMsgHurt(int attackerId, int damage, int labelKind) override;
    void SendMsgBIGSKILL() override;
    void SendMsgSureWin() override;
    void SendMsgFail() override;
    void SendMsgNormal() override;
    void SendMsgFreeze() override;
    void SendMsgReborn(b2Vec2 point) override;
    void buildAiCombination() override;

    // The boss-map hero's own producers.
    /// Queues a move to `point` (the twins' story teleport).
    void SendMsgChangePos(b2Vec2 point);
    /// Queues the twins' shield.
    void SendMsgGetShield();
    /// Hides the shield and clears `isShield` at once, then queues the loss event.
    void SendMsgLossShield();
    /// Ends the event being played (nothing when none), so the next queued one can start.
    void endCurrentEvent();

    // Event playing.
    void startEvent(WBEvent& event) override;
    bool holdsNext(const WBEvent& next) const override;
    void ProcessStatus();
    void SetLeftRight(int value);
    void ShowSpecialEffect(int n);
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

    // Shooting and the big skill.
    void st_shoot();
    void st_shoot_calc();
    void onStartBigSkillShoot();

    // Body on the terrain, flying and treasures.
    /// One ground step: the fall under the body gravity onto the terrain (step-back allowed).
    void checkCollision();
    void st_fly();
    void checkCollisionInFly();
    WTreasure* checkCollisionTreasure();
    bool CircleRectOverLap(b2Vec2 point, float radius, WTreasure* target, float targetRadius);
    /// Applies a picked-up chest to this hero; `picker` is the body that touched it.
    void launchTreasure(WTreasure* treasure, WMover* picker);

    // Pet and AI combination.
    bool isHavePet() const { return petKind >= 1; }
    void buildPet();
    void initPetData(WBossPet* pet);
    b2Vec2 getPetPosition() const;
    void updatePetPosition();
    void updatePetOpacity();

    // Fields of the player-versus-player hero that the character base lacks.
    CAICombination aiCombination;
    int aiIndex = 0;
    bool aiFlag = false;
    bool isShield = false;
    bool isPlayerLose = false;
    bool isOutOfScene = false;
    /// Set by the layer when the server moved the hero by force.
    bool isPositionChanged = false;
    b2Vec2 shootPos{0, 0};
    b2Vec2 shootVelocity{0, 0};
    bool isOnGround = false;
    bool isFalling = true;
    float idleTimer = 0;
    /// The trajectory preview: the dots (children of the hero made by the layer), the path and
    /// the dots' flow along it.
    std::array<eng::Ptr<eng::Sprite>, kPointCount> pointSprites;
    std::array<b2Vec2, kPointCount> pathPoints{};
    std::array<b2Vec2, kPointCount> dotPoints{};
    std::array<b2Vec2, kPointCount> dotSteps{};
    int pointCount = 0;
    int pointTick = 0;
    bool isShowPoint = false;
    bool isTouchControl = false;
    b2Vec2 lastTouch{-1, -1};
    float moveTimer = 0;
    int moveSteps = 0;
    WalkStepEnd lastStep;
    b2Vec2 flyStart{0, 0};
    float flyTimer = 0;
    /// The rage badge, shown while the bar is full.
    eng::Ptr<zrQoxSprite> angrySprite;
    eng::Ptr<eng::Action> blinkAction;
    bool isCgDone = true;
    /// The level shown on the name plate (the AI's level).
    int gradeValue = 0;
    int bigSkillKind = 0;

    // Pet block.
    eng::Ptr<WBossPet> pet;
    int petKind = -1;
    int petType = 2;
    int petSetNumber = -1;
    int petValueA = 0;
    int petRatio = -1;
    int petValueB = -1;
    std::string petEffectName;

protected:
    WBossHero();

private:
    void checkOutOfScene();
    void sendRebornPosition();
    void pickUpTreasure();
    void twinBossStoryMove(int attackerId);
    void refreshHud();
};
