#pragma once
/// The battle pets: a small body that stands beside its fighter, follows it, and at the end of
/// some of its fighter's turns attacks the first enemy that the fighter's shot hit. The melee
/// pet vanishes, reappears in front of the target and strikes; the shooting pet fires one shell
/// (or three); the plane pet flies above the target and drops a shell. Every attack ends with
/// the pet back beside its fighter and the body in status `Done`, from which the layer takes
/// the turn back.
///
/// A pet is a character body (its event queue, frame time and facing) that plays only its own
/// phases. The player-versus-player family (`WPet`) serves heroes and targets a hero of another
/// camp, the boss-map family (`WBossPet`) serves boss-map heroes and targets a monster; a
/// family says who the owner and the target are and where its points and times differ,
/// the kind (melee, plane, shooting) says which phases run. Every client plays the same attack
/// from the same inputs; only the client that acts for the owner reports the damage. UI thread
/// only.
#include "battle/sim/WChara.h"

#include <string>

class WHero;
class WBossHero;
namespace eng {
class Action;
class Node;
} // namespace eng

class WPetBody : public WChara {
public:
    /// "WPet" and the number of the pet's animation set.
    std::string describe() const override { return "WPet " + std::to_string(petSetNumber); }
    enum Kind { Melee = 0, Plane = 1, Shooting = 2 };
    /// The codes of the pet's events (and its status while one plays).
    enum Code {
        Idle = 0,
        Shoot = 4,
        Strike = 14,
        Vanish = 18,
        Leave = 19,
        Appear = 20,
        Return = 21,
        Done = 22,
        Wait = 23,
        Fly = 24,
        Effect = 26,
    };
    /// Animation ids of a pet set.
    enum Animation { Stand = 0, ShootAnimation = 4, Bomb = 15, StrikeAnimation = 17 };
    /// The payload of the strike: the melee kind (0) and the facing to strike with.
    struct StrikePayload {
        int kind = 0;
        int facing = 0;
    };
    /// The tag of pet shells among the battle layer's children.
    static constexpr int kPetShellTag = 5;
    /// Pet sets 15 and 16 are the large pets.
    static bool isLargeSet(int set) { return set == 15 || set == 16; }
    /// The damage the owner's pet values give: attack x ratio x 0.0001, truncated, for sets
    /// 1 to 18; 0 for any other set.
    static int damageFor(int attack, int ratio, int set);

    ~WPetBody() override;

    /// Appends an event with that code and no payload to the main queue.
    void SendMsgToPet(int code);
    bool isHaveEffectAnimation() const { return !effectName.empty(); }
    /// True while a pet shell still flies in the layer.
    bool checkPetBulletCount() const;
    /// The status the layer watches: `Done` once an attack is over; the layer sets it back.
    int petEventState() const { return runStatus; }
    void setPetEventState(int state) { runStatus = state; }
    int getRunStatus() const { return runStatus; }
    void setRunStatus(int state) { runStatus = state; }
    /// 1 faces right (sprite as authored), anything else left (mirrored).
    void SetLeftRight(int facing);
    /// The layer the pet stands in; set by the layer when it adds the pet.
    void setField(BattleField* field) { layer = field; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    // The character's producers; a pet plays them as a monster body queues them.
    void SendMsgMove(b2Vec2 target, int direction, int steps) override;
    void SendMsgShoot(b2Vec2 muzzle, b2Vec2 velocity, int kind) override;
    void SendMsgFly(b2Vec2 start, b2Vec2 velocity, int kind) override;
    void SendMsgUseItem(int itemId, int slot) override;
    void SendMsgDeath() override;
    void SendMsgHurt(int kind, int damage, int extra) override;
    void SendMsgBIGSKILL() override;
    void SendMsgSureWin() override;
    void SendMsgFail() override {}
    void SendMsgNormal() override;
    void SendMsgFreeze() override;
    void SendMsgReborn(b2Vec2 point) override;
    void PropertyRoundClear() override {}

    // The owner's pet values, copied by the owner.
    int petNumber = -1;
    int petKind = Melee;
    int petSetNumber = -1;
    int shotsLeft = 1;
    int shotsPerAttack = 0;
    int damage = 0;
    std::string effectName;
    bool followsOwner = true;
    bool ownerInvisible = false;

protected:
    explicit WPetBody(int kind);

    /// What the family supplies.
    struct Family {
        float vanish, appear;   // melee fade-out and fade-in, seconds
        bool testsLeavingField; // the pet ends an attack whose target left the field
        bool doneEndsEvent;     // status Done ends the event (else only the plane's does)
        bool meleeSkipsReturnWhenInvisible;
        bool planeWaitsForDeparture; // and ends through Effect only with an effect name
        float planeShellDrop;        // below the pet
    };
    virtual const Family& family() const = 0;
    /// The enemy the attack aims at, or null.
    virtual eng::Node* target() const = 0;
    /// The target's facing value (1 right).
    virtual int targetFacing() const = 0;
    virtual bool targetOutOfScene() const = 0;
    virtual eng::Node* ownerNode() const = 0;
    /// Where the owner keeps its pet, and the owner placing it there.
    virtual b2Vec2 ownerPetPosition() const = 0;
    virtual void ownerPlacesPet() = 0;
    /// The facing value of the fighter whose turn it is.
    virtual int currentFacing() const = 0;
    /// The target's hurt event and, unless the owner is played from the server, the report.
    virtual void hurtTarget(int amount) = 0;
    /// Where the melee pet reappears, where the hit effect plays, the plane's flight goal, a
    /// shell's start and aim, and where the camera looks while the melee pet vanishes.
    virtual eng::Vec2 attackPosition() const = 0;
    virtual eng::Vec2 effectPosition() const = 0;
    virtual eng::Vec2 planeGoal() const = 0;
    virtual eng::Vec2 shellStart() const = 0;
    virtual eng::Vec2 shellAim() const = 0;
    virtual eng::Vec2 meleeCameraPoint() const = 0;
    /// Adds one pet shell to the layer.
    virtual void launchShell(b2Vec2 start, b2Vec2 direction) = 0;

    /// Builds the animations of set "pet" + set number and starts standing.
    void buildAnimations();
    /// When the target has left the field: empties the turn's hit list, ends the current event
    /// and sends `Done`; the attack is over without a hit.
    bool endAttackWhenTargetLeft();

public:
    /// Fires one shell at the target (the shooting pet's volley calls it).
    void actinCallFunc();

private:
    void startEvent(WBEvent& event) override;
    /// The event hook: 1 when the pet handled the arriving code.
    int ProcessMessage(int code);
    /// The status hook: 1 when the pet handled the status of this frame.
    int ProcessStatusPre();
    void endCurrent();
    void hitAndShowEffect();
    bool leftTheField() const;
    void cameraTo(eng::Vec2 point, float rate);
    void hold(eng::Ptr<eng::Action>& slot, eng::Ptr<eng::Action> action);
    static bool finished(const eng::Ptr<eng::Action>& slot);
    void queue(int code);

    eng::Ptr<eng::Action> fadeOut, fadeIn, departure, flight;
    eng::Ptr<zrQoxSprite> effect;
};

/// The player-versus-player family: owner a hero, target the first hero of another camp hit
/// this turn.
class WPet : public WPetBody {
public:
    WHero* getOwner() const { return owner; }
    /// Ends the attack when the target has left the field; true when it did.
    bool checkEnemyIsOutOfScreen();

protected:
    WPet(WHero* owner, int kind);
    /// Lets the owner fill the pet's values, then builds its animations.
    void build();

    const Family& family() const override;
    eng::Node* target() const override;
    int targetFacing() const override;
    bool targetOutOfScene() const override;
    eng::Node* ownerNode() const override;
    b2Vec2 ownerPetPosition() const override;
    void ownerPlacesPet() override;
    int currentFacing() const override;
    void hurtTarget(int amount) override;
    eng::Vec2 attackPosition() const override;
    eng::Vec2 effectPosition() const override;
    eng::Vec2 planeGoal() const override;
    eng::Vec2 shellStart() const override;
    eng::Vec2 shellAim() const override;
    eng::Vec2 meleeCameraPoint() const override;
    void launchShell(b2Vec2 start, b2Vec2 direction) override;

private:
    WHero* targetHero() const;
    WHero* owner; // the owner holds the pet, never the other way round
};

class WAttackPet : public WPet {
public:
    static eng::Ptr<WAttackPet> buildPet(WHero* owner);
    eng::Vec2 getAttackPosition() const { return attackPosition(); }

private:
    explicit WAttackPet(WHero* owner) : WPet(owner, Melee) {}
};

class WShootPet : public WPet {
public:
    static eng::Ptr<WShootPet> buildPet(WHero* owner);

private:
    explicit WShootPet(WHero* owner) : WPet(owner, Shooting) {}
};

class WPlanePet : public WPet {
public:
    static eng::Ptr<WPlanePet> buildPet(WHero* owner);

private:
    explicit WPlanePet(WHero* owner) : WPet(owner, Plane) {}
};

/// The boss-map family: owner a boss-map hero, target the first monster hit this turn.
class WBossPet : public WPetBody {
public:
    WBossHero* getOwner() const { return owner; }
    /// Hurts the monster; the client that plays the owner reports it.
    void hurtMonster(WChara& monster, int amount);

protected:
    WBossPet(WBossHero* owner, int kind);
    /// Lets the owner fill the pet's values, then builds its animations.
    void build();

    const Family& family() const override;
    eng::Node* target() const override;
    int targetFacing() const override;
    bool targetOutOfScene() const override { return false; }
    eng::Node* ownerNode() const override;
    b2Vec2 ownerPetPosition() const override;
    void ownerPlacesPet() override;
    int currentFacing() const override;
    void hurtTarget(int amount) override;
    eng::Vec2 attackPosition() const override;
    eng::Vec2 effectPosition() const override;
    eng::Vec2 planeGoal() const override;
    eng::Vec2 shellStart() const override;
    eng::Vec2 shellAim() const override;
    eng::Vec2 meleeCameraPoint() const override;
    void launchShell(b2Vec2 start, b2Vec2 direction) override;

private:
    WChara* targetMonster() const;
    WBossHero* owner; // the owner holds the pet, never the other way round
};

class WBossAttackPet : public WBossPet {
public:
    static eng::Ptr<WBossAttackPet> buildPet(WBossHero* owner);
    eng::Vec2 getAttackPosition() const { return attackPosition(); }

private:
    explicit WBossAttackPet(WBossHero* owner) : WBossPet(owner, Melee) {}
};

class WBossShootPet : public WBossPet {
public:
    static eng::Ptr<WBossShootPet> buildPet(WBossHero* owner);

private:
    explicit WBossShootPet(WBossHero* owner) : WBossPet(owner, Shooting) {}
};

class WBossPlanePet : public WBossPet {
public:
    static eng::Ptr<WBossPlanePet> buildPet(WBossHero* owner);

private:
    explicit WBossPlanePet(WBossHero* owner) : WBossPet(owner, Plane) {}
};
