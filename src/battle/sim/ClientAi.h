#pragma once
/// The client AI that plays the fighters the server hands to this client: each frame of its
/// turn it decides, walks a little, uses items from its combination lists, fires the big skill
/// on a full anger bar, and ends the turn with one shell aimed at an opponent by a closed-form
/// solve. The same machine plays both kinds of battle; the layer supplies the fighter, its
/// opponents and the actions (each one an internal event plus the matching request), and the
/// rules say where the kinds differ. Its draws come from the local random source: they shape
/// only what this client decides, and the decision reaches the others as an ordinary action.
#include "engine/Geometry.h"

#include <box2d/b2_math.h>

#include <array>
#include <cstdint>
#include <vector>

namespace pq {
class Random48;
}

/// Where the two kinds of battle play their AI differently.
struct ClientAiRules {
    int aimErrorChance;      // an aim error when a draw of 0..99 is at most this - (50 L) / 60
    int aimErrorOffset;      // least error, points to the right
    int aimErrorLevelCap;    // the level beyond which the error no longer narrows
    float fallbackPower;     // times (1..3) and the zoom: the power when the solve fails
    bool propListNeedsCrowd; // list 2 also needs more than two fighters or a level above 5

    static const ClientAiRules kPlayerVsPlayer;
    static const ClientAiRules kBossMap;
};

/// What the target pickers see of one fighter, in the layer's fighter order.
struct AiFighter {
    int camp = 0;
    int hp = 0;
    /// Dead or lost: neither a target nor a member of its camp for the last-target pick.
    bool out = false;
    /// The body position (`WMover::pos`).
    b2Vec2 pos{0, 0};
    /// The last opponent it hit with a shell, as an index into the same list; -1 for none.
    int lastTarget = -1;
    /// False for a body outside the layer's hero list (a monster a hero hit last): only the
    /// last-target pick names it; it is nobody's opponent, mate or count.
    bool inHeroList = true;
};

/// One item combination: up to four item ids, -1 ending it early.
using AiCombination = std::array<int8_t, 4>;

/// The acting fighter and its layer as the AI drives them.
class ClientAiHost {
public:
    virtual ~ClientAiHost() = default;

    /// Every fighter of the battle in array order, and the index of the acting one.
    virtual std::vector<AiFighter> fighters() const = 0;
    virtual int self() const = 0;

    virtual int level() const = 0;
    virtual int hp() const = 0;
    virtual int maxHp() const = 0;
    virtual int angryValue() const = 0;
    virtual int maxAngryValue() const = 0;
    virtual bool sealed() const = 0;
    /// Set when the AI was assigned while loading.
    virtual bool aiFlag() const = 0;
    /// `pos` and `prevPos` of the body.
    virtual b2Vec2 bodyPos() const = 0;
    virtual b2Vec2 bodyPrevPos() const = 0;
    /// Whether walking steps the AI queued are still to be walked: the shot waits for them, so
    /// that the positions it reports are where the fighter ends up.
    virtual bool walkPending() const { return false; }
    /// The node: anchor in points, position in its parent, node-to-parent transform.
    virtual eng::Vec2 anchorInPoints() const = 0;
    virtual eng::Vec2 nodePosition() const = 0;
    virtual eng::Transform nodeToParent() const = 0;
    /// The node position of fighter i (a shot's target point).
    virtual eng::Vec2 fighterNodePosition(int i) const = 0;

    /// List 1 (skills, row 1) or list 2 (props, row 2).
    virtual const std::vector<AiCombination>& combinations(int list) const = 0;
    /// The slot of the row holding the item, -1 when none.
    virtual int findSlot(int row, int itemId) const = 0;
    /// The first slot of row 2 whose count is 1, -1 when none.
    virtual int firstUsableProp() const = 0;
    virtual int slotCount(int row, int slot) const = 0;
    virtual void setSlotCount(int row, int slot, int count) = 0;

    virtual float frameTime() const = 0;
    virtual float layerScale() const = 0;
    /// The shell's acceleration: gravity plus wind.
    virtual b2Vec2 shellAcceleration() const = 0;

    // The actions: each queues its internal event and sends its request.
    virtual void walk(int directionFlag) = 0;
    virtual void useItem(int itemId) = 0;
    virtual void useBigSkill() = 0;
    virtual void shoot(b2Vec2 start, b2Vec2 velocity, int facing) = 0;
};

class ClientAi {
public:
    enum Step {
        Decide = 0,
        WalkLeft = 1,
        WalkRight = 2,
        Items = 3,
        PassOn = 4,
        Shot = 5,
        BigSkill = 6
    };

    /// The AI's memory besides the layer's step. Each layer keeps its own and clears it, with
    /// the step, at every turn start.
    struct State {
        bool waitDrawn = false;
        int wait = 0;
        int walkFrames = 0;
        int subStep = 0;
        int combination = 0;
        float timer = 0;
        int entry = 0;
    };

    /// Shots stronger than this, forwards or backwards, are not fired; the AI draws again in the
    /// next frame.
    static constexpr float kMaxPower = 30.0f;

    /// One frame of the AI for the acting fighter. `step` is the layer's AI step.
    static void tick(int& step, State& state, ClientAiHost& host, const ClientAiRules& rules,
                     pq::Random48& random);

    // Target pickers over the fighters in array order; each returns an index or -1.
    static int nearestOpponent(const std::vector<AiFighter>& all, int self);
    static int weakestOpponent(const std::vector<AiFighter>& all, int self);
    static int randomOpponent(const std::vector<AiFighter>& all, int self, pq::Random48& random);
    static int lastTarget(const std::vector<AiFighter>& all, int self, pq::Random48& random);
    /// The target of a shot by the level rules, -1 for none.
    static int chooseTarget(const std::vector<AiFighter>& all, int self, int level,
                            pq::Random48& random);

private:
    static void bigSkillTest(int& step, State& state, ClientAiHost& host, int h);
    /// The draw `r` after a decision or a walk: the items up to `itemsUpTo`, then the shot up
    /// to 89, else the pass; the items and the shot may turn into the big skill.
    static void itemsShotOrPass(int r, int itemsUpTo, int& step, State& state, ClientAiHost& host,
                                int h);
    static void items(int& step, State& state, ClientAiHost& host, const ClientAiRules& rules,
                      pq::Random48& random);
    static void shot(int& step, State& state, ClientAiHost& host, const ClientAiRules& rules,
                     pq::Random48& random);
};
