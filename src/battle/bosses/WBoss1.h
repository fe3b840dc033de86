#pragma once
/// The first boss: a large monster that never moves and never shoots. It crushes every hero
/// who comes within 200 px with a stomp, and every second turn it drops up to four melee and
/// two ranged monsters in around itself, each carried by a shell.
#include "battle/bosses/WBossGuai.h"

class WBoss1 : public WBossGuai {
public:
    /// Boss 1's own codes on top of the common ones.
    enum BossEvent : int { EvStomp = 30 };
    /// The stomp reaches heroes whose x is less than this far from the boss.
    static constexpr float kStompReach = 200;
    static constexpr int kStompDamage = 99999;

    static eng::Ptr<WBossGuai> BuildGuai();

    void onTurnStart() override;
    void AiCtrl() override;
    bool ProcessMessage(int code) override;
    using WBossGuai::ProcessMessage;
    void SendMsgBuildGuai(b2Vec2 point, int battleId, int typeCode) override;
    void SendMsgGreatHurt() { queue(EvStomp); }
    /// The summon decision: as many melee and ranged monsters as the living counts allow,
    /// templates drawn from the reserve list.
    void BuildGuais();

    /// Whether the counts of living ordinary monsters allow a summon at a turn start.
    static bool summonAllowed(int meleeAlive, int rangedAlive);
    /// How many melee and ranged monsters one summon adds.
    static int meleeSummons(int meleeAlive);
    static int rangedSummons(int rangedAlive);

    int summonCountdown = 0;
    bool summonFlag = false;

protected:
    WBoss1();

private:
    void stomp();
    void shootSummon(const SummonEntry& entry, WBossGuai& model);
};
