#pragma once
/// The sixth boss, the sea king. He stands still at the right of the map and, in his own turn,
/// strikes heroes that come near him, or fires one of three shells (a plain shell, a guide
/// shell that marks a hero and locks the heroes around it, an anger shell that falls onto the
/// mark and strikes the heroes there), or raises a tide shield at fixed life thresholds, or,
/// while shielded or nearly beaten, sends a fish school across the map that hurts every hero.
/// The shield holds until the heroes stand on its bubbles.
///
/// His choices that every client must make alike (the shot target, the marked hero, the
/// bubbles' places) come from the server's number list at the boss's own cursor, so the guide,
/// the anger strike and the shield's break, which follow from shell hits and hero positions on
/// each client, agree everywhere.
#include "battle/bosses/WStandingBoss.h"

#include <box2d/b2_math.h>

#include <array>
#include <vector>

class WBossHero;
class zrQoxSprite;
class zrQoxAnimation;

class WBoss6 : public WStandingBoss {
public:
    /// The boss's phase codes (events queued on him) and the melee's two states.
    enum Code : int {
        StateNone = -1,
        PUTONG_GONGJI_BULLET = 22,
        HAISHEN_ZHIYIN_BULLET = 24,
        HAISHEN_ZHIYIN = 25,
        HAISHEN_ZHIYIN_END = 27,
        HAISHEN_ZHINU = 28,
        HAISHEN_ZHINU_FUJIA = 29,
        /// The anger shell chosen without its rising (no decision sends it; kept for a relay).
        HAISHEN_ZHINU_BULLET = 30,
        CHAOXI_ZHIDUN = 31,
        CHAOXI_ZHIDUN_END = 32,
        StateMelee = 33,
        StateMeleeDone = 34,
        KUANGBAO_YUQUN = 35,
    };
    /// The step of the shell cycle. The decision reads it to choose (0 or 3 plain, 1 guide,
    /// 2 anger); the shot that follows reads it after the choice's hook moved it on (1 plain,
    /// 2 guide shell, 3 anger shell).
    enum NextSkill : int { NextPlain = 0, NextGuide = 1, NextAnger = 2, NextAfterAnger = 3 };
    /// Shell kinds as the shells read them (`bossPhase`).
    enum ShellPhase : int { PhasePlain = 0, PhaseGuide = 2, PhaseAnger = 3 };
    enum AngerState : int { AngerIdle = -1, AngerRising = 1, AngerRisen = 2, AngerStrike = 3 };
    enum FishState : int { FishIdle = -1, FishSpawning = 1, FishSwimming = 2, FishGone = 3 };
    enum ShieldState : int { ShieldNone = 0, ShieldRaised = 1, ShieldBreakable = 2 };
    /// The boss's animations.
    enum BossAnim : int {
        AnimStand6 = 0,
        AnimShoot = 6,
        AnimCast = 7,
        AnimAfterShot = 8,
        AnimInjured6 = 12,
        AnimDie6 = 15,
    };
    /// Effect animations (the boss's own set).
    enum EffectAnim : int {
        FxShell = 22,
        FxGuideShell = 23,
        FxGuideMarker = 25,
        FxGuideRing = 26,
        FxAnger = 28,
        FxStrike = 29,
        FxShield = 31,
        FxMelee = 33,
        FxFish = 35,
        FxBubble = 36,
        FxShieldHit = 38,
    };
    /// Which skill value holds what.
    enum SkillValue : size_t { ValueAnger = 1, ValueMelee = 3, ValueFish = 4 };

    static constexpr int kBossKind = 9;
    static constexpr float kBossScale = 1.5f;
    static constexpr int kOriginX = 1275;
    static constexpr int kNearReach = 260, kAlwaysNear = 200;
    static constexpr int kGuideRange = 175;
    static constexpr int kFishCount = 20;
    static constexpr int kBubbles = 3, kBubblePlaces = 7;
    static constexpr int kBubbleReach = 70;
    static constexpr int kShots = 3;
    static constexpr float kAngerRise = 2.0f;
    static constexpr float kFishSeconds = 3.0f, kFishEvery = 0.05f;
    static constexpr float kParticleEvery = 0.1f;
    static constexpr float kShieldFollowUp = 0.2f;
    static constexpr int kShieldDefence = 999999;
    /// The life ratios at which the shields rise, in order.
    static constexpr std::array<float, 4> kShieldRatios{0.9f, 0.6f, 0.3f, 0.0f};
    /// The ratio after `ratio` once a shield has risen: each step to the next, any other value
    /// (the last step included) unchanged.
    static float nextShieldRatio(float ratio);

    static eng::Ptr<WBossGuai> BuildGuai();

    // Overrides of the monster body.
    void update(float dt) override;
    void SendMsgShoot(b2Vec2 start, b2Vec2 vector, int facing) override;
    void AiCtrl() override;
    bool ProcessMessage(int code) override;
    using WBossGuai::ProcessMessage;
    bool ProcessStatusPre() override;
    void st_shoot_calc() override;
    void onOwnTurnStart(bool newWholeRound) override;
    void onOtherTurnStart() override;
    bool isInShieldState() const override { return m_shieldMark == CHAOXI_ZHIDUN; }
    int bossPhase() const override;
    b2Vec2 bossReferencePoint() const override { return m_guidePoint; }
    void SendMsgHAISHEN_ZHIYIN() override { SendMsgToEvent(HAISHEN_ZHIYIN); }
    void SendMsgHAISHEN_ZHINU_FUJIA() override { SendMsgToEvent(HAISHEN_ZHINU_FUJIA); }

    // Code producers.
    void SendMsgPUTONG_GONGJI_BULLET() { SendMsgToEvent(PUTONG_GONGJI_BULLET); }
    void SendMsgHAISHEN_ZHIYIN_BULLET() { SendMsgToEvent(HAISHEN_ZHIYIN_BULLET); }
    void SendMsgHAISHEN_ZHIYIN_END() { SendMsgToEvent(HAISHEN_ZHIYIN_END); }
    void SendMsgHAISHEN_ZHINU() { SendMsgToEvent(HAISHEN_ZHINU); }
    void SendMsgCHAOXI_ZHIDUN() { SendMsgToEvent(CHAOXI_ZHIDUN); }
    void SendMsgCHAOXI_ZHIDUN_END() { SendMsgToEvent(CHAOXI_ZHIDUN_END); }
    void SendMsgKUANGBAO_YUQUN() { SendMsgToEvent(KUANGBAO_YUQUN); }

    // Shots and damage.
    void shootPlayer();
    void shootPoseidonAnger();
    void calcMeleeAttackHurt();
    std::vector<WBossHero*> getHeroNearBoss(int range) const;
    std::vector<WBossHero*> getHeroNearPoseidonGuide(int range) const;
    std::vector<WBossHero*> getHeroNearPoseidonGuideX(int range) const;
    /// Marks the bubbles a living hero stands within `range` of.
    void getHeroNearBubble(int range);
    /// One of the seven places of the bubbles, in the boss's own space.
    static b2Vec2 bubblePlace(int place);
    /// The map point of a bubble.
    b2Vec2 bubbleMapPoint(int bubble) const;
    /// The anger strike's share for each of `n` struck heroes.
    static int angerShare(int total, int n);
    /// Whether `touched` bubbles break the shield with `heroes` living heroes.
    static bool shieldBreaks(int heroes, int touched);

    // Effects.
    void bgAni(int bubble);
    void domineeringAni(int unused);
    /// The ends of a bubble's and of the melee wave's particle: it leaves the boss.
    void bgAniCallfuncN1(eng::Node* particle);
    void domineeringAniCallfuncN1(eng::Node* particle);
    void violentAni(int index);
    void clusterOfFishViolentCallfuncN1(int slot);
    void showGuideMarks();
    /// One bob of the guide marker up and back; repeats while the marker is shown.
    void poseidonGuideCallfuncN1();
    void hideGuideMarks();
    void showAnger();
    /// The anger has risen: the anger state becomes 2 and its sprite hides.
    void poseidonAngerCallfuncN1();
    void showAngerStrike(const std::vector<WBossHero*>& struck);
    /// The strike has played: the anger state becomes 3 and the strike sprites stop.
    void poseidonAngerCallfuncN2();
    void showShield();
    /// The shield has faded in: from now on it turns once every 2 s.
    void shieldAniCallfuncN1();
    void hideShield();
    void showMeleeEffect();
    void showShieldHit();
    /// A map point in the boss's own space.
    b2Vec2 toBossSpace(b2Vec2 mapPoint) const;

    int m_bossState = StateNone;
    int m_nextSkill = NextPlain;
    int m_shieldMark = 0;
    int m_angerState = AngerIdle;
    int m_fishState = FishIdle;
    b2Vec2 m_guidePoint{0, 0};
    std::vector<int> m_activeFish;
    int m_ownTurn = 0;
    bool m_shieldUp = false;
    /// The life ratio at or below which the next shield rises (one of the ratio steps).
    float m_shieldRatio = kShieldRatios[0];
    float m_shieldTimer = -1;
    int m_savedDefence = 0;
    int m_originX = kOriginX;
    int m_guideRange = kGuideRange;
    int m_fishCount = kFishCount;
    std::array<int, kBubbles> m_bubbleTouched{0, 0, 0};
    std::array<int, kBubbles> m_bubblePlace{0, 3, 6};
    int m_shieldState = ShieldNone;
    b2Vec2 m_shotSpeed{0, 0};
    float m_frameTime = 0;
    float m_bubbleTime = 0, m_fishTime = 0, m_fishMark = 0, m_meleeTime = 0;

    eng::Ptr<zrQoxAnimation> m_guideShellAnim;
    eng::Ptr<zrQoxSprite> m_effectSprite;
    eng::Ptr<zrQoxSprite> m_shieldSprite;
    std::array<eng::Ptr<zrQoxSprite>, kBubbles> m_bubbleSprites;
    eng::Ptr<zrQoxSprite> m_guideMarker, m_guideRing;
    eng::Ptr<zrQoxSprite> m_angerSprite;
    std::array<eng::Ptr<zrQoxSprite>, 3> m_strikeSprites;
    eng::Ptr<zrQoxSprite> m_strikeCentre;
    eng::Ptr<zrQoxSprite> m_shieldHitSprite;
    std::vector<eng::Ptr<zrQoxSprite>> m_fishPool;

protected:
    WBoss6();

private:
    void initEffects();
    void say(const char* key);
    void hurtAll(const std::vector<WBossHero*>& targets, int damage);
    void guideLocks(bool on);
    /// A particle's path; `done` takes it off the boss at its end.
    void particle(b2Vec2 at, float duration, float k, void (WBoss6::*done)(eng::Node*));
};
