#pragma once
/// The third boss map's twins and their shield. The twins stand anchored, fire straight shots at
/// a random hero and bring each other back: a twin that finds its partner dead asks for it to be
/// rebuilt where it died. With the battle layer they run a power cycle: gather power, stand
/// powered up for a round (their shells hurt 2.5 times as much), power down. While the power
/// source shows, a shield body stands on the field; a hit on it shields every hero from the
/// twins' shells for a while.
///
/// The two twins share one design (`WBoss3Twin`); what differs between them is a row of
/// `kTwins`, and each has its own class.
#include "battle/bosses/WBossGuai.h"

#include <array>

class zrQoxSprite;

class WBoss3Twin : public WBossGuai {
public:
    /// The twins' own codes on top of the common ones.
    enum TwinEvent : int { EvGatherPower = 29, EvPowerUp = 30, EvPowerDown = 31, EvRevival = 32 };
    /// The twins' own animations: 22 gathers power, 24 is the revival.
    enum TwinAnim : int { AnimGather = 22, AnimRevival = 24 };
    /// Effects of the effect sprite.
    enum Effect : int { EffectPowered = 6, EffectGathering = 7 };
    static constexpr float kPoweredFactor = 2.5f;
    /// Seconds a revived twin waits before the camera goes back to its partner.
    static constexpr float kRevivalWait = 1.0f;
    static constexpr float kShotSpeed = 20;

    /// What differs between the twins.
    struct Look {
        const char* set;
        int bossKind;
        const char* icon;
        bool facesLeftWhenBuilt;
        float rectX, rectY, rectW, rectH;
        float muzzleX, muzzleY;
        const char* deathLine;
        int deathX, deathY;
        bool deathA;
        /// The first twin also speaks when it gathers power.
        bool speaksWhenGathering;
    };
    static const std::array<Look, 2> kTwins;

    /// Twin 0 (a `WBoss3_1`) or twin 1 (a `WBoss3_2`).
    static eng::Ptr<WBossGuai> BuildGuai(int twin);
    /// A new twin of the given class with the template's identity and values.
    static eng::Ptr<WBossGuai> CloneTwin(int twin, const WBossGuai& model, int battleId);
    eng::Ptr<WChara> Clone(int newBattleId) override;

    float powerFactor() const override { return powerFactor_; }
    void PropertyRoundClear() override;
    void SendMsgBuildGuai(b2Vec2 point, int battleId, int typeCode) override;
    void SendMsgPowerUp() override { queue(EvPowerUp); }
    void SendMsgPowerDown() override { queue(EvPowerDown); }
    void SendMsgGettingPower(bool on) override;
    void AiCtrl() override;
    void RangedAi() override;
    bool ProcessMessage(int code) override;
    using WBossGuai::ProcessMessage;
    bool ProcessStatusPre() override;

    /// The other twin (the first monster of its boss kind that holds a battle id), or null.
    WBoss3Twin* GetPartner() const;
    /// Asks for the partner's revival where it died.
    void BuildGuais();
    void ShowSpecialEffect(int effect);
    void StopSpecialEffect();

    /// Where a twin of each class last died; (0, 0) until then.
    static std::array<b2Vec2, 2> sm_lastPos;

    const int twin;
    float powerFactor_ = 1.0f;
    bool mayActThisRound = true;
    eng::Ptr<zrQoxSprite> powerEffect;
    bool revivalDone = false;
    float revivalTimer = 0;

protected:
    explicit WBoss3Twin(int twin);

private:
    const Look& look() const { return kTwins[size_t(twin)]; }
    int partnerTwin() const { return 1 - twin; }
    void reviveFromReserve(const SummonEntry& entry);
};

/// The first twin ("boss3-1"), boss kind 4: it also speaks when it gathers power.
class WBoss3_1 final : public WBoss3Twin {
public:
    static constexpr const char* scm_strWaniIwcoName = "boss3-1";
    static eng::Ptr<WBossGuai> BuildGuai() { return WBoss3Twin::BuildGuai(0); }
    static eng::Ptr<WBossGuai> Clone(const WBossGuai& model, int battleId) {
        return CloneTwin(0, model, battleId);
    }
    using WBoss3Twin::Clone;

private:
    friend class WBoss3Twin;
    WBoss3_1() : WBoss3Twin(0) {}
};

/// The second twin ("boss3-2"), boss kind 5: built facing left.
class WBoss3_2 final : public WBoss3Twin {
public:
    static constexpr const char* scm_strWaniIwcoName = "boss3-2";
    static eng::Ptr<WBossGuai> BuildGuai() { return WBoss3Twin::BuildGuai(1); }
    static eng::Ptr<WBossGuai> Clone(const WBossGuai& model, int battleId) {
        return CloneTwin(1, model, battleId);
    }
    using WBoss3Twin::Clone;

private:
    friend class WBoss3Twin;
    WBoss3_2() : WBoss3Twin(1) {}
};

/// The twins' shield: a body that never acts; a hit on it shields every living hero.
class WBoss3_Shield : public WBossGuai {
public:
    static eng::Ptr<WBossGuai> BuildGuai();

    void AiCtrl() override;
    bool ProcessMessage(int code) override;
    using WBossGuai::ProcessMessage;
    /// Every status is its own: no monster step runs for it.
    bool ProcessStatusPre() override { return true; }

protected:
    WBoss3_Shield() = default;
};
