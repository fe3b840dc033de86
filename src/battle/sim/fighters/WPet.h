#pragma once
/// The battle pets: a small body that stands beside its fighter, follows it, and at the end of
/// some of its fighter's turns attacks the first enemy that the fighter's shot hit. The melee
/// pet vanishes, reappears in front of the target and strikes; the shooting pet fires one shell
/// (or three); the plane pet flies above the target and drops a shell. Every attack ends with
/// the pet back beside its fighter and the body in status `Done`, from which the layer takes
/// the turn back.
///
/// Two families share one body: `WPet` (player-versus-player heroes, target a hero of another
/// camp) and `WBossPet` (boss-map heroes, target a monster). A family says who the owner and
/// the target are and where its points and times differ; the kind (melee, plane, shooting)
/// says which phases run. Every client plays the same attack from the same inputs; only the
/// client that acts for the owner reports the damage. UI thread only.
#include "battle/sim/WChara.h"

#include <deque>
#include <memory>
#include <string>

class BattleField;
class WBEvent;
class WHero;
class WBossHero;
namespace eng {
class Action;
class Node;
} // namespace eng

class WPetBody : public WChara {
public:
    enum Kind { Melee = 0, Plane = 1, Shooting = 2 };
    /// The codes of the pet's events (and its status while one plays).
    enum Code {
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
    /// The tag of pet shells among the battle layer's children.
    static constexpr int kPetShellTag = 5;
    /// Pet sets 15 and 16 are the large pets.
    static bool isLargeSet(int set) { return set == 15 || set == 16; }

    ~WPetBody() override;

    /// Appends an event with that code and no payload to the main queue.
    void SendMsgToPet(int code);
    bool isHaveEffectAnimation() const { return !effectName.empty(); }
    /// True while a pet shell still flies in the layer.
    bool checkPetBulletCount() const;

    /// The status (the code of the event being played; 0 when idle).
    int getRunStatus() const { return runStatus; }
    void setRunStatus(int status) { runStatus = status; }
    bool isBuilt() const { return built; }
    size_t queuedEvents() const { return queue.size(); }
    /// The layer the pet stands in; set by the layer when it adds the pet.
    void setField(BattleField* layer) { field = layer; }
    BattleField* getField() const { return field; }

    /// 1 faces right (sprite as authored), anything else left (mirrored).
    void SetLeftRight(int facing);
    int getLeftRight() const { return leftRight; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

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

    /// The damage the owner's pet values give: attack x ratio x 0.0001, truncated, for sets
    /// 1 to 18; 0 for any other set.
    static int damageFor(int attack, int ratio, int set);

protected:
    WPetBody();

    // What the family supplies.
    /// The enemy the attack aims at, or null.
    virtual eng::Node* target() const = 0;
    /// The target's facing value (1 right).
    virtual int targetFacing() const = 0;
    /// The owner's node, or null.
    virtual eng::Node* ownerNode() const = 0;
    virtual int ownerFacing() const = 0;
    /// Where the owner keeps its pet, and the owner placing it there.
    virtual b2Vec2 ownerPetPosition() const = 0;
    virtual void ownerPlacesPet() = 0;
    /// The target's hurt event and, unless the owner is played from the server, the report.
    virtual void hurtTarget(int damage) = 0;
    /// Where the melee pet reappears; where hit effects play; the plane's flight goal; the
    /// start and aim point of a shell and where the camera looks during a melee fade.
    virtual eng::Vec2 attackPosition() const = 0;
    virtual eng::Vec2 effectPosition() const = 0;
    virtual eng::Vec2 planeGoal() const = 0;
    virtual eng::Vec2 shellStart() const = 0;
    virtual eng::Vec2 shellAim() const = 0;
    virtual eng::Vec2 meleeCameraPoint() const = 0;
    /// Fires one shell at the target (the family's shell class).
    virtual void launchShell(eng::Vec2 start, eng::Vec2 direction) = 0;
    /// A step of the camera towards a point at scale 1 (nothing when the layer has none).
    void cameraTo(eng::Vec2 point, float rate);

    struct Timing {
        float vanish, appear;   // melee fade-out and fade-in
        bool testsLeavingField; // the pet ends an attack on a target that left
        bool doneEndsEvent;     // status Done ends the event (else only the plane's)
        bool meleeAfterEffectHonoursInvisible;
        bool planeWaitsForDeparture; // and ends through Effect only with an effect name
        bool shootNeedsLiveTarget;
        float planeShellDrop; // below the pet
    };
    virtual const Timing& timing() const = 0;
    /// A target that is dead (boss-map shots skip dead targets).
    virtual bool targetIsDead() const { return false; }
    /// The target has fallen out of the scene.
    virtual bool targetOutOfScene() const;

    /// Builds the animations from set "pet" + set number and starts standing.
    void buildAnimations();

    /// One shell at the target now (the shooting pet's volley calls it).
    void actinCallFunc();

private:
    // The event hook and the status hook.
    int ProcessMessage(int code);
    int ProcessStatusPre();
    void takeEvents();
    void endCurrent();
    void send(int code) { SendMsgToPet(code); }
    void playEffect();
    bool leftTheField() const;
    void runHeld(eng::Ptr<eng::Action>& slot, eng::Action* action);
    static bool finished(const eng::Ptr<eng::Action>& slot);

    std::deque<std::unique_ptr<WBEvent>> queue;
    std::unique_ptr<WBEvent> current;
    int runStatus = 0;
    bool built = false;
    int leftRight = 1;
    BattleField* field = nullptr;
    eng::Ptr<eng::Action> fadeOut, fadeIn, departure, flight;
    eng::Ptr<zrQoxSprite> effect;
};

/// The player-versus-player family: owner a hero, target the first hero of another camp hit
/// this turn.
class WPet : public WPetBody {
public:
    WHero* getOwner() const { return owner; }

protected:
    explicit WPet(WHero* owner);
    static void build(WPet* pet);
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

public:
    /// Ends the attack when the target has left the field.
    bool checkEnemyIsOutOfScreen();

private:
    WHero* owner; // the owner holds the pet, never the other way round
};

class WAttackPet : public WPet {
public:
    static eng::Ptr<WAttackPet> buildPet(WHero* owner);
    eng::Vec2 getAttackPosition() const { return attackPosition(); }

private:
    explicit WAttackPet(WHero* owner) : WPet(owner) {}
};

class WShootPet : public WPet {
public:
    static eng::Ptr<WShootPet> buildPet(WHero* owner);

private:
    explicit WShootPet(WHero* owner) : WPet(owner) {}
};

class WPlanePet : public WPet {
public:
    static eng::Ptr<WPlanePet> buildPet(WHero* owner);

private:
    explicit WPlanePet(WHero* owner) : WPet(owner) {}
};
