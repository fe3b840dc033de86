#pragma once
/// The boss attacks that are shells of their own kind: the fourth boss's sand column, which
/// slides along the ground and hurts each hero once; its second sand column, which slides until
/// it raises the tornado; the first boss's great explosion, which bursts where it is built; and
/// the second boss's great explosion, which hurts every hero standing far to the right.
#include "battle/sim/shells/WBossBullet.h"

#include <vector>

class WBossBulletSandColumn : public WBossBullet {
public:
    /// Pixels the column slides a frame (towards the boss's facing).
    static constexpr float kSlide = 15.0f;

    static eng::Ptr<WBossBulletSandColumn> buildBullet(b2Vec2 position, BattleField* layer,
                                                       WChara* shooter, int damage, int radius);

    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    /// One slide step along the terrain.
    void checkCollisionMap();
    /// Hurts the heroes inside the column's rectangle that it has not hurt yet.
    void calcHeroHurt();

    bool isMoving = true;
    std::vector<int> hitIds;

protected:
    WBossBulletSandColumn() = default;
    void setUpColumn(b2Vec2 position, BattleField* layer, WChara* shooter, int damage, int radius);
};

class WBossBulletSandColumn2 : public WBossBulletSandColumn {
public:
    /// The column raises the tornado once it is left of this x.
    static constexpr float kSummonX = 800.0f;
    /// The tornado stands at this height, with this tag in the layer.
    static constexpr float kTornadoY = 715.0f;
    static constexpr int kTornadoTag = 1001;

    static eng::Ptr<WBossBulletSandColumn2> buildBullet(b2Vec2 position, BattleField* layer,
                                                        WChara* shooter, int damage, int radius,
                                                        bool noDamage, WChara* dropTemplate,
                                                        int dropBattleId);

    void update(float dt) override;
    /// Clones the reserve's tornado at the column; the new monster or null.
    WChara* summonTornado();

    int tornadoOwnerId = 0;
    bool summonPending = true;

private:
    WBossBulletSandColumn2() = default;
};

class WBossBulletGreatExplode : public WBossBullet {
public:
    static constexpr float kBlastScale = 3.0f;

    /// `unused` is accepted for the callers' sake and ignored.
    static eng::Ptr<WBossBulletGreatExplode> buildBullet(b2Vec2 position, BattleField* layer,
                                                         WChara* shooter, int damage, int unused,
                                                         int radius);

    void calcHurt(b2Vec2 point) override;
    void checkCollision() override;
    void explode(b2Vec2 point) override;

protected:
    WBossBulletGreatExplode() = default;
    /// Hurts each listed hero with the base damage and reports them.
    void hurtHeroes(const std::vector<WChara*>& heroes);
};

class WBossBulletGreatExplodeBoss2 : public WBossBulletGreatExplode {
public:
    static constexpr float kScaleBoss2 = 4.0f;
    /// Heroes whose x is beyond this are hurt.
    static constexpr float kReachX = 1000.0f;
    /// The animation set and names of the morph.
    static constexpr const char* kSet = "boss2-1";
    static constexpr const char* kMorphIn = "morph1";
    static constexpr const char* kMorphOut = "morph2";

    static eng::Ptr<WBossBulletGreatExplodeBoss2> buildBullet(b2Vec2 position, BattleField* layer,
                                                              WChara* shooter, int damage,
                                                              int unused, int radius);

    void calcHurt(b2Vec2 point) override;
    void checkCollision() override;
    void explode(b2Vec2 point) override;

private:
    WBossBulletGreatExplodeBoss2() = default;
};
