#pragma once
/// The boss-map family of battle pets: owner a boss-map hero, target the first monster hit this
/// turn. The body and the phases are the pets' (WPet.h); this family places its attack point,
/// effects and shells by the monster's size and plays shorter fades.
#include "battle/sim/fighters/WPet.h"

class WBossPet : public WPetBody {
public:
    WBossHero* getOwner() const { return owner; }

protected:
    explicit WBossPet(WBossHero* owner);
    static void build(WBossPet* pet);
    eng::Node* target() const override;
    int targetFacing() const override;
    eng::Node* ownerNode() const override;
    int ownerFacing() const override;
    b2Vec2 ownerPetPosition() const override;
    void ownerPlacesPet() override;
    void hurtTarget(int damage) override;
    eng::Vec2 attackPosition() const override;
    eng::Vec2 effectPosition() const override;
    eng::Vec2 planeGoal() const override;
    eng::Vec2 shellStart() const override;
    eng::Vec2 shellAim() const override;
    eng::Vec2 meleeCameraPoint() const override;
    void launchShell(eng::Vec2 start, eng::Vec2 direction) override;
    const Timing& timing() const override;
    bool targetIsDead() const override;

private:
    WChara* monster() const;
    WBossHero* owner;
};

class WBossAttackPet : public WBossPet {
public:
    static eng::Ptr<WBossAttackPet> buildPet(WBossHero* owner);
    eng::Vec2 getAttackPosition() const { return attackPosition(); }

private:
    explicit WBossAttackPet(WBossHero* owner) : WBossPet(owner) {}
};

class WBossShootPet : public WBossPet {
public:
    static eng::Ptr<WBossShootPet> buildPet(WBossHero* owner);

private:
    explicit WBossShootPet(WBossHero* owner) : WBossPet(owner) {}
};

class WBossPlanePet : public WBossPet {
public:
    static eng::Ptr<WBossPlanePet> buildPet(WBossHero* owner);

private:
    explicit WBossPlanePet(WBossHero* owner) : WBossPet(owner) {}
};
