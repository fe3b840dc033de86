#pragma once
/// The second boss, in two forms. The first form stands still, shoots at a random hero, sweeps
/// away every hero who ventures beyond x = 1000, and every second turn, while it still has 45%
/// of its hit points, drops up to three monsters into the middle of the field. When a turn
/// begins below 45% it changes: a morph plays, it speaks, and it takes over the looks and stats
/// of the waiting second form (a `WBoss2_2` in the reserve list); from then on every shot also
/// drops a monster onto a random hero.
#include "battle/bosses/WBossGuai.h"

class zrQoxSprite;

class WBoss2_1 : public WBossGuai {
public:
    /// The first form's own codes on top of the common ones.
    enum BossEvent : int { EvSweep = 30 };
    /// The facing a sweep travels with (156 when it arrives as an unsigned byte).
    static constexpr int kSweepFacing = -100;
    static constexpr int kSweepFacingByte = 156;
    /// Heroes beyond this x are swept.
    static constexpr float kSweepLine = 1000;
    static constexpr int kSweepDamage = 99999;
    /// Below this share of its hit points the boss stops summoning and changes form.
    static constexpr double kChangeShare = 0.45;
    /// Stages of the form change.
    enum MorphStage : int { MorphIn = 0, MorphTaken = 1, MorphOut = 2 };

    static eng::Ptr<WBossGuai> BuildGuai();

    void onTurnStart() override;
    void AiCtrl() override;
    bool ProcessMessage(int code) override;
    using WBossGuai::ProcessMessage;
    bool ProcessStatusPre() override;
    void SendMsgBuildGuai(b2Vec2 point, int battleId, int typeCode) override;
    /// The change message carries the boss's own type code and the waiting form's.
    int transformReserveId() const override { return typeCode; }
    int getTransFormId() const override { return waitingFormTypeCode(); }
    void SendMsgGreatHurt() { queue(EvSweep); }

    /// The aimed shot at a random hero (none when the solved power is above 40).
    void shootPlayer();
    /// After the change: one monster thrown onto a random hero (its shell is the shot).
    void shootPlayerAndBuildGuai();
    /// Up to three monsters into the middle of the field.
    void BuildGuais();
    /// Takes over the waiting form's animations, shell looks and stats.
    void transForm();
    /// The type code of the waiting second form (the first monster with battle id -1 and a boss
    /// kind), -1 when there is none.
    static int waitingFormTypeCode();
    /// Whether the hit points still allow summons (45% or more).
    bool summonsAllowed() const;
    /// How many monsters one summon in the middle adds with that many melee monsters alive.
    static int middleSummons(int meleeAlive);

    int summonCountdown = 0;
    bool summonFlag = false;
    eng::Ptr<zrQoxSprite> morphSprite;
    int morphStage = MorphIn;
    int morphWait = 0;
    /// The build event being played.
    SummonEntry summonPayload;

protected:
    WBoss2_1();

private:
    /// The start of the boss's shots: above it, on the side it faces.
    b2Vec2 muzzle() const;
    void st_buildGuai();
    void st_transform();
    void sweep();
};

/// The waiting second form: its set, looks and stats are what the first form takes over. It has
/// its own summons, used only when it stands on the field itself.
class WBoss2_2 : public WBossGuai {
public:
    static eng::Ptr<WBossGuai> BuildGuai();

    void AiCtrl() override;
    bool ProcessMessage(int code) override;
    using WBossGuai::ProcessMessage;
    void SendMsgBuildGuai(b2Vec2 point, int battleId, int typeCode) override;
    void BuildGuais();

    int summonCountdown = 0;
    bool summonFlag = false;

protected:
    WBoss2_2();
};
