#pragma once
/// The fifth boss, the storm yeti. It never fires shells: in its own turns it throws heroes that
/// come near it across the map, warns of lightning (the bolts' places are marked on the ground)
/// and strikes one turn later, and every fourth turn rises into the air, rains fire on the
/// ground, calls little dragons and lands again.
///
/// Every skill travels in a shot message whose facing byte is the skill code and whose four
/// floats are the skill's numbers; the controlling client plays it through the same
/// `SendMsgShoot` that the relay calls on the others, so every client holds the same bolts,
/// throw targets and summon count. Choices every client makes alike come from the server's
/// number list.
#include "battle/bosses/WStandingBoss.h"

#include <box2d/b2_math.h>

#include <array>
#include <functional>
#include <vector>

class WBossHero;
class zrQoxSprite;
namespace eng {
class Sprite;
}

/// The holder of one beam or bolt sprite; every operation does nothing without the sprite.
class Boss5LightWarn {
public:
    explicit Boss5LightWarn(eng::Ptr<zrQoxSprite> sprite = {});
    void showEffect(int id, int unused, bool repeat);
    void stopEffect();
    void setPositionInPixels(int x, int y);
    void rotate(float degrees);
    /// Stretches the sprite to (10, 1) along its own x axis over the duration, then calls
    /// `done` when given. The point is not used: the sprite stays where it was placed.
    void moveto(int x, int y, float duration, std::function<void()> done = {});
    /// The sprite's animation has finished (true without a sprite).
    bool isDone() const;
    zrQoxSprite* sprite() const { return sprite_.get(); }

private:
    eng::Ptr<zrQoxSprite> sprite_;
};

/// The holder of the six fire sprites of the fire rain.
class Boss5SceneFire {
public:
    static constexpr int kSprites = 6;
    /// Sprite i plays `id` repeating at (x + i * (its width - 1), y), then rises 300 px in 0.1 s.
    void showEffect(int x, int y, int id);
    void stopEffect();
    std::array<eng::Ptr<zrQoxSprite>, kSprites> sprites;
};

class WBoss5 : public WStandingBoss {
public:
    /// Skill codes: the facing byte of the shot message and (except the summon count) the
    /// event queued on the boss.
    enum Skill : int {
        SkLightningWarn = 29,
        SkLightningStrike = 31,
        SkSummonCount = 32,
        SkRise = 33,
        SkFireRain = 34,
        SkLand = 35,
        EvSummon = 36,
        SkThrow = 38,
    };
    /// Animations of the set "boss5" (and the blast of the death).
    enum BossAnim : int {
        AnimStand5 = 0,
        AnimFidget = 4,
        AnimHurtGround = 12,
        AnimHover = 13,
        AnimCharge = 23,
        AnimAim = 24,
        AnimStrike = 25,
        AnimHurtAir = 26,
        AnimAirborne = 27,
        AnimRainCall = 28,
        AnimLandCall = 29,
        AnimRest = 30,
        AnimDieGround = 31,
        AnimDieAir = 32,
        AnimThrow = 33,
        AnimBlasting = 34,
    };
    /// Effect animations on the effect sprite, the beam, the bolts and the fire.
    enum EffectAnim : int {
        FxBeamShort = 10,
        FxBeamLong = 11,
        FxFire = 14,
        FxLift = 15,
        FxGlow = 16,
        FxDeath = 17,
    };
    /// Warning beam kinds.
    enum Beam : int { BeamAim = 6, BeamStrike = 7, BeamAirborne = 8, BeamRain = 9 };
    /// Which skill value holds what.
    enum SkillValue : size_t { ValueLightning = 0, ValueThrow = 2, ValueFireRain = 3 };
    /// Steps of the flight and of the lightning.
    enum FlyStep : int {
        FlyGround = 0,
        FlyRising = 1,
        FlyAirborne = 2,
        FlyRainCalled = 3,
        FlyRainFalling = 4,
        FlyRainFallen = 5,
        FlySummoned = 6,
        FlyLanding = 7,
    };
    enum BoltStep : int {
        BoltNone = 0,
        BoltCharging = 1,
        BoltAiming = 2,
        BoltMarked = 3,
        BoltWarned = 4,
        BoltAnnounced = 5,
        BoltFalling = 6,
        BoltDone = 7,
    };

    static constexpr int kBossKind = 8;
    static constexpr int kFlyEvery = 4;
    static constexpr int kMaxBolts = 3;
    static constexpr int kBoltReach = 128;
    static constexpr int kNearReach = 100;
    static constexpr int kRainHeight = 300;
    static constexpr int kMaxMelee = 8, kSummonsAtOnce = 2;
    static constexpr float kRainSeconds = 2.0f;
    static constexpr float kMoveSeconds = 3.0f;
    static constexpr float kRise = 400;
    static constexpr float kMarkBlink = 0.4f;

    static eng::Ptr<WBossGuai> BuildGuai();
    /// The boss's animation set.
    static const char* const scm_strWaniIwcoName;
    /// Where the boss stood when it rose (it lands there again).
    static b2Vec2 sm_boss_init_pos;

    // Overrides of the monster body.
    void SendMsgShoot(b2Vec2 start, b2Vec2 vector, int code) override;
    void PropertyRoundClear() override;
    void SendMsgBuildGuai(b2Vec2 point, int battleId, int typeCode) override;
    void AiCtrl() override;
    bool ProcessMessage(int code) override;
    using WBossGuai::ProcessMessage;
    bool ProcessStatusPre() override;
    bool isAirborne() const override { return m_flying && m_flyStep > FlyGround; }
    void onBossDead() override;

    // The skills.
    /// Sends a skill (controlling client): the numbers, played here, then 71/20.
    void BossSkill(int code);
    void calcLxTarget();
    std::vector<WBossHero*> getHeroHurtByLx() const;
    void calcLxHurt();
    std::vector<WBossHero*> getHeroNearLand(int height) const;
    void calcRhlhHurt();
    /// The heroes within reach (range plus half the boss's width); the others' x go to
    /// `m_farHeroX`.
    std::vector<WBossHero*> getHeroNearBoss(int range);
    void calcMeleeAttackHurt();
    /// A landing or summon x from a server number (the same on every client).
    b2Vec2 getRandPosition(int n);
    void BuildGuais();
    void onFlyStoped();
    void onLandStoped();
    /// In the boss's own turn: the layer's event ends and the next round is asked for.
    void EndCurrRound();
    void showTimer(bool visible);
    bool isOwnTurn() const;

    // Animations by id.
    void SetAnimation(int id, bool repeat);
    bool IsAnimationDone(int id) const;
    void StopAnimation();

    // Effects.
    void ShowSpecialEffect(int id, bool repeat);
    void StopSpecialEffect();
    void ShowWarnEffect(int kind, bool unused = false);
    void StopWarnEffect();
    bool isWarnEffectDone() const;
    void stopWarnEffectWhenDone();
    void ShowFireEffect(int kind, bool stopByTimer);
    void StopFireEffect();
    bool isFireEffectDone() const;
    void stopFireEffectWhenDone();
    void ShowWarnMarks(bool fixedPoint);
    void HideWarnMarks();
    /// The marks' blinking, every frame while they are shown.
    void updateWarn(float dt);
    /// The rain timer, every frame from the summons until two seconds have passed.
    void updateSceneEffect(float dt);
    void update(float dt) override;

    /// The map x of a point in the boss's own space and back (pixels).
    int toBossX(float mapX) const;
    /// The three numbers of a skill: the first three entries, -1 for each missing one.
    static std::array<float, 3> firstThree(const std::vector<int>& values);
    /// The server number at index `i`, wrapping with the list (0 for an empty list).
    static int listNumber(int64_t i);

    bool m_meleeDone = false;
    int m_busy = 0;
    bool m_skyAttackSent = false;
    int m_flyCountdown = kFlyEvery;
    bool m_flying = false;
    int m_flyStep = FlyGround;
    std::vector<int> m_boltTargets;
    bool m_boltWarned = false, m_boltSent = false;
    int m_boltStep = BoltNone;
    int m_turnCount = 0;
    std::vector<int> m_farHeroX;
    std::vector<int> m_throwX;
    int m_summonCount = 0, m_summonsDone = 0;
    float m_sceneTime = 0, m_warnTime = 0;
    bool m_rainTimer = false, m_warnTimer = false;
    int m_markCount = 0;
    int m_animation = 0;
    bool m_specialShown = false;
    bool m_hideAfterDeath = false;
    float m_blastLeft = 0;

    eng::Ptr<zrQoxSprite> m_effectSprite;
    Boss5LightWarn m_warnBeam;
    std::array<Boss5LightWarn, kMaxBolts> m_boltSprites;
    Boss5SceneFire m_sceneFire;
    std::array<eng::Ptr<eng::Sprite>, kMaxBolts> m_markSprites, m_markSprites2;

protected:
    WBoss5();

private:
    /// The build: animations and effects, the hit rectangle and circle, then the built flag.
    void __init();
    void __initAnimation();
    void __initBullet();
    /// Creates the effect sprites (hidden) as the boss's children.
    void initEffects();
    bool startSummon();
    void hurtAll(const std::vector<WBossHero*>& targets, int damage, bool onlyWhenControlling);
    void say(const char* key);
    void moveTo(b2Vec2 point, void (WBoss5::*done)());
};
