#pragma once
/// The fourth boss, the desert king, and its tornado. The boss stands anchored; on its turn it
/// strikes heroes standing close to it, or raises a tornado when a hero stands high up out of
/// its reach, or else fires three sand columns in a row along the ground. The tornado never
/// moves or acts: on its first frame and in its own turn it hurts every hero inside its column
/// and pulls every hero outside it 200 px towards the middle, each hero once a round. The boss
/// has the server remove its tornado whenever it attacks again and when it dies.
#include "battle/bosses/WBossGuai.h"

#include <vector>

class WBoss4 : public WBossGuai {
public:
    /// Heroes this near (plus half the boss's width) are struck.
    static constexpr int kStrikeRange = 200;
    /// A hero standing higher than this provokes the tornado.
    static constexpr float kHighGround = 600;
    static constexpr int kTornadoTag = 1001;
    static constexpr int kShotsPerTurn = 3;
    static constexpr int kShotAttack = 570;

    static eng::Ptr<WBossGuai> BuildGuai();

    void AiCtrl() override;
    /// The monster's shot with three columns a turn and the boss's shot attack.
    void SendMsgShoot(b2Vec2 start, b2Vec2 vector, int facing) override;
    void SendMsgBuildGuai(b2Vec2 point, int battleId, int typeCode) override;
    bool ProcessMessage(int code) override;
    using WBossGuai::ProcessMessage;
    bool ProcessStatusPre() override;
    /// One sand column a volley.
    void st_shoot_calc() override;

    /// The living heroes within `range` plus half the boss's width.
    std::vector<WBossHero*> getHeroNearBoss(int range) const;
    bool hasHeroAtBossLeft() const;
    bool hasHeroInStone() const;
    /// Asks the server to remove the standing tornado (AI control only).
    void sendTornadoHurt() const;
    void shootPlayer();
    /// The strike's damage on every hero near the boss, reported by the controlling client.
    void calcMeleeAttackHurt();

protected:
    WBoss4();

private:
    void askForTornado();
    void raiseTornado(const SummonEntry& entry, WBossGuai& model);
};

class WBossTornado : public WBossGuai {
public:
    static eng::Ptr<WBossGuai> BuildGuai();
    eng::Ptr<WChara> Clone(int newBattleId) override;

    void update(float dt) override;
    void PropertyRoundClear() override { clearHurtedHeroId(); }
    void clearHurtedHeroId() override { hurtList.clear(); }
    void setOwnerId(int ownerBattleId) override { ownerId = ownerBattleId; }
    void AiCtrl() override;
    bool ProcessMessage(int code) override;
    using WBossGuai::ProcessMessage;

    /// Hurts the heroes inside the column and (AI control only) pulls the others towards the
    /// middle, each hero once a round.
    void calcHurt();
    /// Where a pulled hero lands.
    static b2Vec2 pullPoint(b2Vec2 hero, float fieldWidth);

    int ownerId = 0;
    std::vector<int> hurtList;
    bool firstFrame = true;

protected:
    WBossTornado();
};
