#pragma once
/// The monster of the first scripted tutorial battle: a reduced hero body that the tutorial
/// drives step by step. It stands, walks, flies, fires the monster shells of the ordinary
/// battle, takes hurts, can be frozen and hidden, gets angry and dies; a tutorial can also let
/// the player aim with it (a stronger pull than the hero's). It lives on the character base for
/// its queue rule and the fields the shells read.
#include "battle/sim/WChara.h"
#include "battle/sim/fighters/FighterEvents.h"

#include <array>
#include <string>
#include <vector>

namespace eng {
class Action;
class Touch;
} // namespace eng

class WGuai : public WChara {
public:
    static constexpr int kTag = 1;
    static constexpr float kScale = 0.7f;
    static constexpr int kPointCount = 30;
    /// Pixels a frame at a full pull (the hero's is 30).
    static constexpr float kMaxPower = 40.0f;

    /// Event codes of the monster's queue.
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
        Flash = 11,
        Reborn = 12,
        Angry = 13,
    };
    /// Animation ids of the monster sprite.
    enum Anim : int {
        AnimStandby = 0,
        AnimSureWin = 2,
        AnimMove = 4,
        AnimAttack1 = 5,
        AnimAttack2 = 6,
        AnimAttack3 = 7,
        AnimBigStart = 8,
        AnimInjured = 11,
        AnimFly = 12,
        AnimAngry = 13,
        AnimDie1 = 14,
        AnimDie2 = 15,
    };

    using MovePayload = fighter::MovePayload;
    using UseItemPayload = fighter::UseItemPayload;
    using ShotPayload = fighter::ShotPayload;
    using PointPayload = fighter::PointPayload;
    struct HurtPayload {
        int attackerId = 0, damage = 0;
    };

    /// A new autoreleased monster from its part texts ("part=resource"); `ignored` is not read,
    /// `stored` is kept as `pairValueA`.
    static eng::Ptr<WGuai> BuildGuai(const std::vector<std::string>& parts, int ignored,
                                     int stored);
    ~WGuai() override;

    void update(float dt) override;
    void onEnter() override;
    void draw(eng::Renderer& renderer) override;

    // Producers.
    void SendMsgNormal() override;
    void SendMsgMove(b2Vec2 point, int direction, int steps) override;
    void SendMsgUseItem(int kind, int sub) override;
    void SendMsgShoot(b2Vec2 point, b2Vec2 velocity, int facing) override;
    void SendMsgFly(b2Vec2 point, b2Vec2 velocity, int facing) override;
    void SendMsgDeath() override;
    /// Queues a hurt (the label kind is not used: the tutorial monster always shows kind 0).
    void SendMsgHurt(int attackerId, int damage, int labelKind) override;
    void SendMsgFreeze() override;
    void SendMsgBIGSKILL() override {}
    void SendMsgSureWin() override;
    void SendMsgFail() override {}
    void SendMsgReborn(b2Vec2 point) override;
    void SendMsgAngry();
    void PropertyRoundClear() override {}
    void endCurrentEvent();

    // Playing.
    void startEvent(WBEvent& event) override;
    void ProcessStatus();
    void st_normal();
    void st_move();
    void st_shoot();
    void st_shoot_calc();
    void st_fly();
    void st_hurt();
    void st_freeze();
    void st_flash();
    void checkCollision();
    void checkCollisionInFly();
    void SetLeftRight(int value);
    void ShowSpecialEffect(int type);
    void onStartBigSkillShoot();
    void setPlayerLose();

    // Aiming.
    int TouchCheckBeginMove(eng::Touch* touch);
    bool TouchCheckBeginControl(eng::Touch* touch);
    void TouchControlStart();
    void TouchControl(eng::Touch* touch);
    void TouchControlEnd(bool flag);
    /// The layer it fights on, and a no-op for the shared body steps (it has no pet).
    BattleField* field() const { return layer; }
    void updatePetPosition() {}

    // The next shot's values (reset by every shot event).
    int shotDamage = 200;
    int shotsLeft = 1;
    int shellsPerShot = 1;
    int shellKind = -1;
    bool alternativeFlight = false;
    float shotFactor = 1.0f;
    b2Vec2 shootPos{0, 0};
    b2Vec2 shootVelocity{0, 0};
    b2Vec2 flyStart{0, 0};
    int moveSteps = 0;
    float moveTimer = 0;
    bool isOnGround = false;
    float surfaceAngle = 0;
    bool isFalling = true;
    float flyTimer = 0;
    int shellCursor = 0;
    bool isTouchControl = false;
    bool isShowPoint = false;
    b2Vec2 lastTouch{-1, -1};
    /// The aiming dots (children made by the layer), the path and their flow.
    std::array<eng::Ptr<eng::Sprite>, kPointCount> pointSprites;
    std::array<b2Vec2, kPointCount> pathPoints{};
    std::array<b2Vec2, kPointCount> dotPoints{};
    std::array<b2Vec2, kPointCount> dotSteps{};
    int pointCount = 0;
    int pointTick = 0;
    eng::Ptr<eng::Action> blinkAction;

private:
    WGuai();
    void resetShot();
};
