// The client AI: target choice, the item lists, the big skill and a shot that lands.
#include "battle/sim/ClientAi.h"
#include "base/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

AiFighter fighter(int camp, int hp, b2Vec2 pos, bool out = false, int lastTarget = -1) {
    AiFighter f;
    f.camp = camp;
    f.hp = hp;
    f.pos = pos;
    f.out = out;
    f.lastTarget = lastTarget;
    return f;
}

// The first draw of a generator with this seed.
int32_t firstDraw(uint64_t seed) {
    pq::Random48 peek(seed);
    return peek.lrand48();
}

TEST(ClientAiTargets, NearestAndWeakestSkipFriendsAndFallenAndKeepTheEarlierOnTies) {
    std::vector<AiFighter> all = {
        fighter(0, 500, {0, 0}),         // 0: the acting fighter
        fighter(0, 10, {10, 0}),         // 1: a friend
        fighter(1, 300, {-200, 0}),      // 2
        fighter(1, 100, {500, 0}, true), // 3: fallen, so never a target
        fighter(1, 300, {200, 0}),       // 4: as near and as weak as 2, but later
        fighter(1, 900, {150, 0}, true),
    };
    EXPECT_EQ(ClientAi::nearestOpponent(all, 0), 2);
    EXPECT_EQ(ClientAi::weakestOpponent(all, 0), 2);
    all[4].pos = {199, 0};
    all[4].hp = 299;
    EXPECT_EQ(ClientAi::nearestOpponent(all, 0), 4);
    EXPECT_EQ(ClientAi::weakestOpponent(all, 0), 4);

    std::vector<AiFighter> friends = {fighter(0, 1, {0, 0}), fighter(0, 1, {5, 0})};
    pq::Random48 random;
    EXPECT_EQ(ClientAi::nearestOpponent(friends, 0), -1);
    EXPECT_EQ(ClientAi::weakestOpponent(friends, 0), -1);
    EXPECT_EQ(ClientAi::randomOpponent(friends, 0, random), -1);
    EXPECT_EQ(ClientAi::chooseTarget(friends, 0, 10, random), -1);
}

TEST(ClientAiTargets, LastTargetOfTheSideOnOddDrawsAndTheOwnOnEven) {
    // 0 and 1 share a side; 1 last hit 3, 0 last hit 2, which has fallen.
    std::vector<AiFighter> all = {fighter(0, 1, {0, 0}, false, 2), fighter(0, 1, {0, 0}, false, 3),
                                  fighter(1, 1, {0, 0}, true), fighter(1, 1, {0, 0})};
    uint64_t odd = 1, even = 1;
    while (firstDraw(odd) % 2 == 0)
        ++odd;
    while (firstDraw(even) % 2 == 1)
        ++even;
    pq::Random48 oddDraw(odd), evenDraw(even);
    EXPECT_EQ(ClientAi::lastTarget(all, 0, oddDraw), 3);
    EXPECT_EQ(ClientAi::lastTarget(all, 0, evenDraw), -1); // the own last target has fallen
    all[2].out = false;
    pq::Random48 evenAgain(even), oddAgain(odd);
    EXPECT_EQ(ClientAi::lastTarget(all, 0, evenAgain), 2);
    EXPECT_EQ(ClientAi::lastTarget(all, 0, oddAgain), 2); // the first of the side comes first
    all[0].lastTarget = 17;                               // out of range counts as none
    pq::Random48 evenOut(even);
    EXPECT_EQ(ClientAi::lastTarget(all, 0, evenOut), -1);
}

TEST(ClientAiTargets, AMonsterOutsideTheHeroListIsOnlyEverALastTarget) {
    // Two heroes of one side and the monster 1 last hit (camp 1, beyond the hero list).
    AiFighter monster = fighter(1, 1, {5, 0});
    monster.inHeroList = false;
    monster.lastTarget = 0;
    std::vector<AiFighter> all = {fighter(0, 1, {0, 0}), fighter(0, 1, {0, 0}, false, 2), monster};
    pq::Random48 random(5);
    EXPECT_EQ(ClientAi::nearestOpponent(all, 0), -1);
    EXPECT_EQ(ClientAi::weakestOpponent(all, 0), -1);
    EXPECT_EQ(ClientAi::randomOpponent(all, 0, random), -1);
    // Two heroes: the first opponent among them, and there is none; the monster does not count.
    EXPECT_EQ(ClientAi::chooseTarget(all, 0, 0, random), -1);
    uint64_t odd = 1;
    while (firstDraw(odd) % 2 == 0)
        ++odd;
    pq::Random48 oddDraw(odd);
    EXPECT_EQ(ClientAi::lastTarget(all, 0, oddDraw), 2) << "the side's last target";
    // The monster is no mate: its own last target is never the side's.
    all[1].lastTarget = -1;
    pq::Random48 oddAgain(odd);
    EXPECT_EQ(ClientAi::lastTarget(all, 0, oddAgain), -1);

    // Three heroes: the level's picks run, and the last-target share finds the monster.
    std::vector<AiFighter> three = {fighter(0, 1, {0, 0}, false, 3), fighter(0, 1, {0, 0}),
                                    fighter(0, 1, {0, 0}), monster};
    pq::Random48 draws(11);
    int hits = 0;
    for (int i = 0; i < 2000; ++i)
        hits += ClientAi::chooseTarget(three, 0, 0, draws) == 3;
    EXPECT_GT(hits, 0);
    EXPECT_LT(hits, 2000 * 30 / 100);
}

TEST(ClientAiTargets, TheLevelShiftsTheShareOfEachPicker) {
    // Opponent 1 is the nearest, 2 the weakest, 3 the last target; counted over many draws.
    std::vector<AiFighter> all = {fighter(0, 1, {0, 0}, false, 3), fighter(1, 500, {10, 0}),
                                  fighter(1, 5, {900, 0}), fighter(1, 500, {800, 0})};
    struct Case {
        int level;
        int nearest, weakest; // percent, give or take
    } cases[] = {{0, 40 + 10 / 3, 30 + 10 / 3}, {60, 40, 40}};
    for (const Case& c : cases) {
        pq::Random48 random(7);
        int counts[4] = {0, 0, 0, 0};
        const int n = 20000;
        for (int i = 0; i < n; ++i)
            ++counts[ClientAi::chooseTarget(all, 0, c.level, random)];
        EXPECT_EQ(counts[0], 0);
        EXPECT_NEAR(counts[1] * 100.0 / n, c.nearest, 2.0) << c.level;
        EXPECT_NEAR(counts[2] * 100.0 / n, c.weakest, 2.0) << c.level;
    }
    // Two fighters: the first opponent, without a draw.
    std::vector<AiFighter> duel = {fighter(1, 1, {0, 0}), fighter(0, 1, {0, 0})};
    pq::Random48 a(3), b(3);
    EXPECT_EQ(ClientAi::chooseTarget(duel, 1, 0, a), 0);
    EXPECT_EQ(a.lrand48(), b.lrand48());
}

// A fighter on a level field: what the AI did is written into `log`.
class Host : public ClientAiHost {
public:
    std::vector<AiFighter> all = {fighter(0, 1000, {100, 100}), fighter(1, 1000, {600, 100}),
                                  fighter(1, 1000, {700, 100})};
    int lvl = 0, life = 1000, maxLife = 1000, angry = 0, maxAngry = 100;
    bool seal = false, flag = true, walking = false;
    b2Vec2 prev{100, 100};
    b2Vec2 accel{0.01f, -0.16f};
    std::vector<AiCombination> lists[3];
    int slots[3][4] = {{}, {2, 3, 4, -1}, {10, 10, 17, -1}};
    int counts[3][4] = {{}, {1, 1, 1, -1}, {1, 0, 1, -1}};
    std::string log;
    b2Vec2 shotStart, shotVelocity;
    int shotFacing = -1;

    std::vector<AiFighter> fighters() const override { return all; }
    int self() const override { return 0; }
    int level() const override { return lvl; }
    int hp() const override { return life; }
    int maxHp() const override { return maxLife; }
    int angryValue() const override { return angry; }
    int maxAngryValue() const override { return maxAngry; }
    bool sealed() const override { return seal; }
    bool aiFlag() const override { return flag; }
    b2Vec2 bodyPos() const override { return all[0].pos; }
    b2Vec2 bodyPrevPos() const override { return prev; }
    bool walkPending() const override { return walking; }
    eng::Vec2 anchorInPoints() const override { return {50, 0}; }
    eng::Vec2 nodePosition() const override { return {all[0].pos.x, all[0].pos.y}; }
    eng::Transform nodeToParent() const override {
        eng::Transform t;
        t.tx = all[0].pos.x - 50; // anchor (50, 0) on the position
        t.ty = all[0].pos.y;
        return t;
    }
    eng::Vec2 fighterNodePosition(int i) const override { return {all[i].pos.x, all[i].pos.y}; }
    const std::vector<AiCombination>& combinations(int list) const override { return lists[list]; }
    int findSlot(int row, int item) const override {
        for (int i = 0; i < 4; ++i)
            if (slots[row][i] == item) return i;
        return -1;
    }
    int firstUsableProp() const override {
        for (int i = 0; i < 4; ++i)
            if (counts[2][i] == 1) return i;
        return -1;
    }
    int slotCount(int row, int slot) const override { return counts[row][slot]; }
    void setSlotCount(int row, int slot, int count) override { counts[row][slot] = count; }
    float frameTime() const override { return 1.0f / 60; }
    float layerScale() const override { return 1; }
    b2Vec2 shellAcceleration() const override { return accel; }
    void walk(int flag) override { log += "walk" + std::to_string(flag) + " "; }
    void useItem(int item) override { log += "item" + std::to_string(item) + " "; }
    void useBigSkill() override { log += "big "; }
    void shoot(b2Vec2 start, b2Vec2 velocity, int facing) override {
        log += "shot ";
        shotStart = start;
        shotVelocity = velocity;
        shotFacing = facing;
    }
};

class ClientAiTest : public ::testing::Test {
protected:
    Host host;
    ClientAi::State state;
    int step = ClientAi::Items;
    pq::Random48 random{11};

    void SetUp() override { state.waitDrawn = true; }
    void frames(int n, const ClientAiRules& rules = ClientAiRules::kPlayerVsPlayer) {
        for (int i = 0; i < n; ++i)
            ClientAi::tick(step, state, host, rules, random);
    }
};

TEST_F(ClientAiTest, ListOneUsesItsItemsASecondApartThenShoots) {
    host.lists[1] = {{2, 3, -1, 0}};
    frames(1); // choose
    EXPECT_EQ(state.subStep, 1);
    frames(60);
    EXPECT_EQ(host.log, "");
    frames(1);
    EXPECT_EQ(host.log, "item2 ");
    frames(61);
    EXPECT_EQ(host.log, "item2 item3 ");
    frames(61);
    EXPECT_EQ(step, ClientAi::Shot); // -1 ends the combination
    EXPECT_EQ(host.log, "item2 item3 ");
}

TEST_F(ClientAiTest, ListTwoSpendsEachPropOnceAndSkipsSpentOnes) {
    host.lvl = 34; // the wish threshold 15 + 85 covers every draw
    host.life = 400;
    host.lists[1] = {{2, -1, 0, 0}};
    host.lists[2] = {{17, 10, 10, -1}};
    frames(1);
    ASSERT_EQ(state.subStep, 2);
    frames(61);
    EXPECT_EQ(host.log, "item17 ");
    EXPECT_EQ(host.counts[2][2], 0);
    frames(61); // 10 is found in slot 0 (count 1): used
    EXPECT_EQ(host.log, "item17 item10 ");
    frames(61); // slot 0 spent now: passed over
    EXPECT_EQ(host.log, "item17 item10 ");
    EXPECT_EQ(state.entry, 3);
    frames(1);
    EXPECT_EQ(step, ClientAi::Shot);
}

TEST_F(ClientAiTest, WhoMayUseListTwo) {
    struct Case {
        int level;
        bool flag;
        size_t fighters;
        const ClientAiRules* rules;
        int subStep;
    } cases[] = {
        {34, true, 3, &ClientAiRules::kPlayerVsPlayer, 2},
        {34, false, 3, &ClientAiRules::kPlayerVsPlayer, 1}, // assigned during the battle
        {34, true, 2, &ClientAiRules::kPlayerVsPlayer, 2},  // the level is above 5
        {34, true, 2, &ClientAiRules::kBossMap, 2},
    };
    for (const Case& c : cases) {
        Host h;
        h.lvl = c.level;
        h.flag = c.flag;
        h.life = 499;
        h.all.resize(c.fighters);
        h.lists[1] = {{2, -1, 0, 0}};
        h.lists[2] = {{10, -1, 0, 0}};
        ClientAi::State s;
        s.waitDrawn = true;
        int st = ClientAi::Items;
        ClientAi::tick(st, s, h, *c.rules, random);
        EXPECT_EQ(s.subStep, c.subStep) << c.level << " " << c.flag << " " << c.fighters;
    }
    // At half the hit points or more, or with no usable prop, list 1.
    host.lvl = 34;
    host.life = 500;
    host.lists[1] = {{2, -1, 0, 0}};
    frames(1);
    EXPECT_EQ(state.subStep, 1);
}

TEST_F(ClientAiTest, SealedOrEmptyListsGoStraightToTheShot) {
    host.seal = true;
    frames(1);
    EXPECT_EQ(step, ClientAi::Shot);
    host.seal = false;
    step = ClientAi::Items;
    state.subStep = 0;
    frames(1); // no combinations at all
    EXPECT_EQ(step, ClientAi::Shot);
}

TEST_F(ClientAiTest, BigSkillWaitsASecondBeforeTheShot) {
    step = ClientAi::BigSkill;
    state.subStep = 0;
    frames(1);
    EXPECT_EQ(host.log, "big ");
    frames(60);
    EXPECT_EQ(step, ClientAi::BigSkill);
    frames(1);
    EXPECT_EQ(step, ClientAi::Shot);
    EXPECT_EQ(host.log, "big ");
}

// Flies the shot frame by frame as the shells do (velocity first, then position) and returns
// its x where it comes back down to the target's height.
float landing(b2Vec2 start, b2Vec2 velocity, b2Vec2 accel, float height) {
    b2Vec2 p = start, v = velocity;
    for (int frame = 0; frame < 2000; ++frame) {
        v.x += accel.x, v.y += accel.y;
        b2Vec2 next(p.x + v.x, p.y + v.y);
        if (v.y < 0 && next.y <= height) return next.x;
        p = next;
    }
    return NAN;
}

TEST_F(ClientAiTest, TheShotLandsOnTheTargetPlusTheAimError) {
    // Level 0: player-versus-player errs in 91 of 100 draws by 40 to 339 points, boss maps in
    // 81 of 100 by 20 to 319, always to the right.
    struct Rules {
        const ClientAiRules* rules;
        int chance, offset;
    } kinds[] = {{&ClientAiRules::kPlayerVsPlayer, 90, 40}, {&ClientAiRules::kBossMap, 80, 20}};
    for (const Rules& kind : kinds) {
        for (uint64_t seed = 1; seed < 40; ++seed) {
            // Mirror the draws: aim-error chance, then (when it applies) the error, the angle.
            pq::Random48 peek(seed);
            int r = peek.lrand48() % 100;
            int error = r <= kind.chance ? peek.lrand48() % 300 + kind.offset : 0;
            int angle = 20 + peek.lrand48() % 20;

            Host h;
            h.all.resize(2); // one opponent at (600, 100)
            ClientAi::State s;
            s.waitDrawn = true;
            int st = ClientAi::Shot;
            pq::Random48 draws(seed);
            ClientAi::tick(st, s, h, *kind.rules, draws);
            ASSERT_EQ(h.log, "shot ") << seed;
            EXPECT_EQ(st, ClientAi::Decide);
            EXPECT_EQ(h.shotFacing, 1);
            EXPECT_FLOAT_EQ(h.shotStart.x, 140); // the anchor's right, 60 up
            EXPECT_FLOAT_EQ(h.shotStart.y, 160);
            float degrees = std::atan2(h.shotVelocity.y, h.shotVelocity.x) / 0.017453292f;
            EXPECT_NEAR(degrees, angle, 1e-3) << seed;
            // The discrete flight lands within a few points of the continuous solution.
            float x = landing(h.shotStart, h.shotVelocity, h.shellAcceleration(), 100);
            EXPECT_NEAR(x, 600 + error, 12) << seed;
        }
    }
}

TEST_F(ClientAiTest, NoShotWhileMovingWithoutOpponentOrBeyondTheStrongestShot) {
    step = ClientAi::Shot;
    host.prev = {100, 99.3f}; // still falling
    frames(1);
    EXPECT_EQ(host.log, "");
    host.prev = host.all[0].pos;
    // Standing between two of its queued steps: the positions it would report are not final.
    host.walking = true;
    frames(3);
    EXPECT_EQ(host.log, "");
    host.walking = false;
    frames(1);
    EXPECT_EQ(host.log, "shot ");
    host.log.clear();
    step = ClientAi::Shot;
    host.all[1].camp = host.all[2].camp = 0;
    frames(5);
    EXPECT_EQ(host.log, "");
    host.all.resize(2);
    host.all[1].camp = 1;
    host.all[1].pos = {90000, 100};
    frames(5);
    EXPECT_EQ(host.log, "");
    EXPECT_EQ(step, ClientAi::Shot);
}

TEST_F(ClientAiTest, NoShotOnAStrongBackwardsSolveOrANonFiniteAim) {
    // A gale towards the target solves every drawn angle with a power far below -30; air
    // that is not a number leaves no finite direction.
    host.all.resize(2);
    const b2Vec2 winds[] = {{1000, -0.16f}, {NAN, -0.16f}};
    for (b2Vec2 wind : winds) {
        host.accel = wind;
        for (uint64_t seed = 1; seed < 20; ++seed) {
            pq::Random48 draws(seed);
            step = ClientAi::Shot;
            ClientAi::tick(step, state, host, ClientAiRules::kPlayerVsPlayer, draws);
            EXPECT_EQ(host.log, "") << wind.x << " " << seed;
            EXPECT_EQ(step, ClientAi::Shot);
        }
    }
}

TEST_F(ClientAiTest, ATargetExactlyAboveShootsToTheLeft) {
    host.all.resize(2);
    host.all[1].pos = {100, 400};
    host.lvl = 60; // aim error only on draws of 40 or less
    step = ClientAi::Shot;
    for (uint64_t seed = 1; host.log.empty() || host.shotFacing != 0; ++seed) {
        ASSERT_LT(seed, 200u);
        pq::Random48 peek(seed);
        if (peek.lrand48() % 100 <= 40) continue;
        pq::Random48 draws(seed);
        host.log.clear();
        step = ClientAi::Shot;
        ClientAi::tick(step, state, host, ClientAiRules::kPlayerVsPlayer, draws);
        if (host.log.empty()) continue; // too strong a shot for this draw
        EXPECT_EQ(host.shotFacing, 0);
        EXPECT_FLOAT_EQ(host.shotStart.x, 60); // the anchor's left
        // No left-up angle bends onto a point behind the start's right, so the aiming aid
        // takes over and the shell still comes down through the target.
        float x = landing(host.shotStart, host.shotVelocity, host.shellAcceleration(), 400);
        EXPECT_NEAR(x, 100, 12);
    }
}

TEST_F(ClientAiTest, DecisionsWaitThenWalkForTheirFrames) {
    // Seeds where the decision walks: the first draw is h, the second r.
    step = ClientAi::Decide;
    state.wait = 2;
    frames(2);
    EXPECT_EQ(state.wait, 0);
    EXPECT_EQ(step, ClientAi::Decide);
    uint64_t seed = 1;
    for (;; ++seed) {
        pq::Random48 peek(seed);
        peek.lrand48();
        if (peek.lrand48() % 100 <= 4 && peek.lrand48() % 50 >= 2) break;
    }
    pq::Random48 peek(seed);
    peek.lrand48();
    peek.lrand48();
    int walkFrames = peek.lrand48() % 50;
    random.seed48(seed);
    frames(1);
    ASSERT_EQ(step, ClientAi::WalkLeft);
    frames(walkFrames);
    std::string expected;
    for (int i = 0; i < walkFrames; ++i)
        expected += "walk1 ";
    EXPECT_EQ(host.log, expected);
    frames(1);
    EXPECT_NE(step, ClientAi::WalkLeft);
}

} // namespace
