#pragma once
/// The world boss: a large stationary monster at the right of the map, the one enemy of the
/// world-boss battle. Once a monster turn it roars (three straight shells at one hero),
/// tramples (every hero on the map), tramples big (the heroes near it) or fires a spread of
/// three shells. The controlling client decides, plays the attack, tells the others its code
/// and, for the shooting attacks, sends the shot; the tramples' damage is computed everywhere
/// and reported by the controlling client.
#include "battle/bosses/WStandingBoss.h"

class zrQoxAnimation;
class zrQoxSprite;

class WWorldBoss1 : public WStandingBoss {
public:
    /// Phase states; the four attacks' codes are also their event codes.
    enum State : int {
        StateNone = -1,
        DEF_ST_EFFICIENT1_ROAR = 22,
        DEF_ST_EFFICIENT1_FIRE = 23,
        DEF_ST_TRAMPLE = 24,
        DEF_ST_TRAMPLE_DONE = 25,
        DEF_ST_BIG_TRAMPLE = 26,
        DEF_ST_BIG_TRAMPLE_DONE = 27,
        DEF_ST_EFFICIENT3_SHOT = 28,
        DEF_ST_EFFICIENT3_FIRE = 29,
    };
    /// The boss's animations beyond the common ones.
    enum BossAnim : int {
        AnimAttack1 = 6,
        AnimAttack2 = 7,
        AnimAfterShot = 8,
        AnimTrampleEffect = 24,
        AnimAttack4 = 26,
        AnimAttack3 = 28,
    };
    /// Which skill value holds what.
    enum Skill : size_t {
        SkillTrample = 0,
        SkillRoar = 1,
        SkillLastListRound = 2,
        SkillBigTrample = 3
    };
    static constexpr int kNear = 200;
    static constexpr int kShots = 3;
    static constexpr float kWindup = 1.7f, kCameraWait = 1.8f, kFireEvery = 0.2f;
    static constexpr float kShellRadius = 200;
    static constexpr float kDeathSeconds = 10;

    static eng::Ptr<WBossGuai> BuildGuai();

    void update(float dt) override;
    /// Queues the shot without touching the shots left (the attack's hook set them).
    void SendMsgShoot(b2Vec2 start, b2Vec2 vector, int facing) override;
    void AiCtrl() override;
    void onOtherTurnStart() override { decisionMade = false; }
    bool ProcessMessage(int code) override;
    using WBossGuai::ProcessMessage;
    bool ProcessStatusPre() override;
    void st_shoot() override;
    void st_shoot_calc() override;

    void shootPlayer();
    void calcTrampleHurt();
    void calcTrampleBigHurt();
    /// The living heroes less than 200 px, or at most `range`, away in x.
    std::vector<WBossHero*> getHeroNearBoss(int range) const;
    /// The attack the list-driven rounds choose: roar, third attack or trample.
    static int chooseAttack(int round, int lastListRound, int number);
    /// The launch vector of a shot from the muzzle at the target.
    static b2Vec2 shotVector(b2Vec2 muzzle, b2Vec2 target, bool left, bool roar);

    int m_bossState = StateNone;
    int m_shotAnimLeft = 1;
    int m_trampleRange = 550;
    float m_fireTime = 0, m_lastFireTime = 0;
    float m_windupTime = 0, m_windupMark = 0;
    float m_cameraTime = 0, m_cameraMark = 0;
    float m_frameTime = 0;
    int m_spreadIndex = 0;
    b2Vec2 m_shotSpeed{0, 0};
    eng::Ptr<zrQoxAnimation> m_efficient3Animation;
    eng::Ptr<zrQoxSprite> m_effectSprite;

protected:
    WWorldBoss1();

private:
    void startTrample(int code);
    void hurtTargets(const std::vector<WBossHero*>& targets, int damage);
    void openingOr(const char* otherLine);
    void say(const char* key);
};
