/*
 * Plays a fighter's turn by itself, a little on each tick. tick() moves `step` from deciding
 * through optional walking, items or the big skill to the shot, which picks a target, solves the
 * launch power, fires and returns to deciding. What must survive between ticks lives in the
 * caller's `step` and State, so both have to be passed back unchanged. The battle is read and
 * acted on through ClientAiHost, and each choice left to chance draws from the generator passed
 * in, so the order of draws affects the outcome.
 */
#include "battle/sim/ClientAi.h"

#include "base/Random.h"
#include "battle/sim/BallisticAim.h"

#include <algorithm>
#include <climits>
#include <cmath>

// The two sets differ in every value but share all the code below, so a change there reaches both
// kinds of battle.
const ClientAiRules ClientAiRules::kPlayerVsPlayer{90, 40, 39, 0.9f, true};
const ClientAiRules ClientAiRules::kBossMap{80, 20, 40, 0.7f, false};

namespace {

bool isOpponent(const std::vector<AiFighter>& all, int self, int i) {
    return i != self && all[i].inHeroList && all[i].camp != all[self].camp && !all[i].out;
}

bool validSelf(const std::vector<AiFighter>& all, int self) {
    return self >= 0 && static_cast<size_t>(self) < all.size();
}

float distance(b2Vec2 a, b2Vec2 b) {
    float dx = a.x - b.x, dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

int draw(pq::Random48& random, int modulo) {
    // `modulo` must be above zero, since the remainder by zero is undefined; the result runs from
    // 0 to modulo - 1.
    return random.lrand48() % modulo;
}

} // namespace

int ClientAi::nearestOpponent(const std::vector<AiFighter>& all, int self) {
    if (!validSelf(all, self)) return -1;
    int best = -1;
    float bestDistance = 0;
    for (int i = 0; i < static_cast<int>(all.size()); ++i) {
        if (!isOpponent(all, self, i)) continue;
        float d = distance(all[i].pos, all[self].pos);
        // `best < 0` admits the first opponent whatever its distance; on a tie the lower index
        // stays.
        if (best < 0 || d < bestDistance) best = i, bestDistance = d;
    }
    return best;
}

int ClientAi::weakestOpponent(const std::vector<AiFighter>& all, int self) {
    if (!validSelf(all, self)) return -1;
    int best = -1;
    for (int i = 0; i < static_cast<int>(all.size()); ++i)
        if (isOpponent(all, self, i) && (best < 0 || all[i].hp < all[best].hp)) best = i;
    return best;
}

int ClientAi::randomOpponent(const std::vector<AiFighter>& all, int self, pq::Random48& random) {
    if (!validSelf(all, self)) return -1;
    std::vector<int> opponents;
    for (int i = 0; i < static_cast<int>(all.size()); ++i)
        if (isOpponent(all, self, i)) opponents.push_back(i);
    // Leaves before the draw, which would otherwise divide by zero.
    if (opponents.empty()) return -1;
    return opponents[draw(random, static_cast<int>(opponents.size()))];
}

int ClientAi::lastTarget(const std::vector<AiFighter>& all, int self, pq::Random48& random) {
    if (!validSelf(all, self)) return -1;
    auto standing = [&](int i) {
        return i >= 0 && static_cast<size_t>(i) < all.size() && !all[i].out;
    };
    // An odd draw asks the whole side, the fighter included, in list order; an even one asks only
    // the fighter's own memory. Either may give -1, which chooseTarget() replaces with a random
    // opponent.
    if (random.lrand48() % 2 == 1) {
        // The first last target of anyone on the fighter's side that still stands.
        for (const AiFighter& mate : all)
            if (mate.inHeroList && mate.camp == all[self].camp && !mate.out &&
                standing(mate.lastTarget))
                return mate.lastTarget;
        return -1;
    }
    return standing(all[self].lastTarget) ? all[self].lastTarget : -1;
}

int ClientAi::chooseTarget(const std::vector<AiFighter>& all, int self, int level,
                           pq::Random48& random) {
    if (!validSelf(all, self)) return -1;
    const auto heroes =
        std::count_if(all.begin(), all.end(), [](const AiFighter& f) { return f.inHeroList; });
    // With two heroes listed there is nothing to weigh, so no number is drawn; the result is -1
    // when the other one is out or on the same side.
    if (heroes == 2) {
        for (int i = 0; i < static_cast<int>(all.size()); ++i)
            if (isOpponent(all, self, i)) return i;
        return -1;
    }
    int r = draw(random, 100);
    // Levels shift the odds towards the weakest opponent. Up to level 4 the shares are 10 random,
    // 20 last target, 40 nearest and 30 weakest; at level 30, t is 5 and they become 5, 20, 40 and
    // 35. From level 60 the random share is gone.
    int t = level > 4 ? level / 6 : 0;
    if (r < 10 - t) return randomOpponent(all, self, random);
    if (r < 30 - t) {
        int target = lastTarget(all, self, random);
        return target >= 0 ? target : randomOpponent(all, self, random);
    }
    if (r < 70 - t) return nearestOpponent(all, self);
    return weakestOpponent(all, self);
}

void ClientAi::bigSkillTest(int& step, State& state, ClientAiHost& host, int h) {
    // `h` is a draw from 0 to 99, so a full angry value turns into the big skill half the time. It
    // overrides the step the caller has just set.
    if (host.angryValue() >= host.maxAngryValue() && h <= 49) {
        step = BigSkill;
        state.subStep = 0;
    }
}

void ClientAi::itemsShotOrPass(int r, int itemsUpTo, int& step, State& state, ClientAiHost& host,
                               int h) {
    // From Decide, where 0 to 9 already went to walking, a limit of 84 leaves 75 in 100 for items,
    // 5 for the shot and 10 for passing on. After a walk the limit is 74: 75, 15 and 10.
    if (r <= itemsUpTo) {
        step = Items;
        state.subStep = 0;
        bigSkillTest(step, state, host, h);
    } else if (r <= 89) {
        step = Shot;
        bigSkillTest(step, state, host, h);
    } else {
        step = PassOn;
        state.subStep = 0;
    }
}

void ClientAi::tick(int& step, State& state, ClientAiHost& host, const ClientAiRules& rules,
                    pq::Random48& random) {
    // Drawn here only once per State; later waits are set by shot() when it fires.
    if (!state.waitDrawn) {
        state.wait = draw(random, 4);
        state.waitDrawn = true;
    }
    // Ticks spent waiting or walking use up this number too, so moving the draw would change every
    // later choice from the same seed.
    int h = step <= Items ? draw(random, 100) : 0;

    switch (step) {
    case Decide: {
        if (state.wait > 0) {
            state.wait = static_cast<int>(static_cast<float>(state.wait) - host.frameTime());
            return;
        }
        int r = draw(random, 100);
        if (r <= 4) {
            step = WalkLeft;
            state.walkFrames = draw(random, 50);
        } else if (r <= 9) {
            step = WalkRight;
            state.walkFrames = draw(random, 50);
        } else {
            itemsShotOrPass(r, 84, step, state, host, h);
        }
        return;
    }
    case WalkLeft:
    case WalkRight: {
        // A drawn length of 0 skips the walk and chooses the next step at once.
        if (state.walkFrames > 0) {
            // Energy is not looked at: the layer's walk decides what a step costs.
            host.walk(step == WalkLeft ? 1 : 0);
            --state.walkFrames;
            return;
        }
        itemsShotOrPass(draw(random, 100), 74, step, state, host, h);
        return;
    }
    case Items: return items(step, state, host, rules, random);
    case PassOn: step = Shot; return;
    case Shot: return shot(step, state, host, rules, random);
    case BigSkill:
        if (state.subStep == 0) {
            host.useBigSkill();
            state.subStep = 1;
            state.timer = 1.0f;
        } else if (state.subStep == 1) {
            state.timer -= host.frameTime();
            if (state.timer < 0) step = Shot;
        }
        return;
    default: return;
    }
}

void ClientAi::items(int& step, State& state, ClientAiHost& host, const ClientAiRules& rules,
                     pq::Random48& random) {
    // Tested on every tick, so a seal that arrives midway drops the remaining entries.
    if (host.sealed()) {
        step = Shot;
        return;
    }
    int level = host.level();
    if (state.subStep == 0) {
        bool wish = false;
        if (static_cast<double>(host.hp()) < static_cast<double>(host.maxHp()) / 2.0 &&
            host.firstUsableProp() >= 0) {
            int r = draw(random, 100);
            // The chance grows with level: at level 10 the limit is 15 + 25 = 40, so 41 draws in
            // 100 pass; from level 34 all do.
            wish = r <= 15 + (75 * level) / 30;
        }
        bool crowd = static_cast<int>(host.fighters().size()) > 2 || level > 5;
        bool second = wish && host.aiFlag() && (!rules.propListNeedsCrowd || crowd);
        int list = second ? 2 : 1;
        const std::vector<AiCombination>& combinations = host.combinations(list);
        if (combinations.empty()) {
            // Nothing to choose from: straight on to the shot.
            step = Shot;
            return;
        }
        state.combination = static_cast<int>(static_cast<unsigned>(random.lrand48()) %
                                             static_cast<unsigned>(combinations.size()));
        state.entry = 0;
        state.timer = 1.0f;
        // The sub-step doubles as the list number, which later ticks read back as `row`.
        state.subStep = list;
        return;
    }
    if (state.subStep != 1 && state.subStep != 2) return;
    int row = state.subStep;
    state.timer -= host.frameTime();
    // One second passes before the first item and again after each item used.
    if (!(state.timer < 0)) return;
    const std::vector<AiCombination>& combinations = host.combinations(row);
    // The memory outlives battles: a choice made against another fighter's lists is dropped.
    if (state.entry > 3 || state.combination < 0 ||
        static_cast<size_t>(state.combination) >= combinations.size()) {
        step = Shot;
        return;
    }
    // The signed byte makes a stored 255 read as -1, the mark that ends a combination shorter than
    // four entries.
    int item = static_cast<int8_t>(combinations[state.combination][state.entry]);
    if (item == -1) {
        step = Shot;
        return;
    }
    int slot = host.findSlot(row, item);
    if (slot < 0) {
        step = Shot;
        return;
    }
    if (row == 2) {
        if (host.slotCount(2, slot) != 1) {
            // Passed over; the timer stays run out, so the next entry comes next frame.
            ++state.entry;
            return;
        }
        // Emptied before use, so a later entry naming the same slot is passed over.
        host.setSlotCount(2, slot, 0);
    }
    host.useItem(item);
    state.timer = 1.0f;
    ++state.entry;
}

void ClientAi::shot(int& step, State& state, ClientAiHost& host, const ClientAiRules& rules,
                    pq::Random48& random) {
    // Waits for the body to settle, as the start point is taken from its position. Every early
    // return here leaves the step at Shot, so the next tick tries again with fresh draws.
    if (distance(host.bodyPos(), host.bodyPrevPos()) > 0.5f || host.walkPending()) return;
    eng::Vec2 anchor = host.anchorInPoints();
    int level = host.level();
    int target = chooseTarget(host.fighters(), host.self(), level, random);
    if (target < 0) return;
    eng::Vec2 goal = host.fighterNodePosition(target);

    int r = draw(random, 100);
    int m = level > 4 ? (50 * level) / 60 : 0;
    // Higher levels err less often: with a chance of 90, level 30 gives m = 25, so draws up to 65
    // shift the goal.
    if (r <= rules.aimErrorChance - m) {
        // The spread is 5 points per level below 60: level 20 gives 200, hence a shift of 0 to 199
        // plus the offset. The lower clamp keeps the modulus above zero.
        double spread = (60.0 - std::min(level, rules.aimErrorLevelCap)) * 300.0 / 60.0;
        int w = static_cast<int>(std::clamp(spread, 1.0, static_cast<double>(INT_MAX)));
        goal.x += static_cast<float>(draw(random, w) + rules.aimErrorOffset);
    }

    float angle;
    eng::Vec2 local;
    int facing;
    // The side is judged after the aim error, so a shifted goal can turn the fighter round. Angles
    // are 110 to 129 degrees leftwards and 20 to 39 rightwards.
    if (goal.x <= host.nodePosition().x) {
        angle = static_cast<float>(110 + draw(random, 20));
        local = eng::Vec2(anchor.x - 40, anchor.y + 60);
        facing = 0;
    } else {
        angle = static_cast<float>(20 + draw(random, 20));
        local = eng::Vec2(anchor.x + 40, anchor.y + 60);
        facing = 1;
    }
    float power = static_cast<float>(draw(random, 3) + 1) * host.layerScale() * rules.fallbackPower;

    eng::Transform toParent = host.nodeToParent();
    eng::Vec2 start = toParent.apply(local);
    float radians = angle * eng::kDegreesToRadians;
    eng::Vec2 direction = toParent.applyVector(eng::Vec2(std::cos(radians), std::sin(radians)));
    // The node's transform may scale the vector; back at unit length, `power` alone sets the
    // launch speed.
    b2Vec2 n = ballistic::unit(b2Vec2(direction.x, direction.y));
    b2Vec2 s(start.x, start.y), t(goal.x, goal.y);
    b2Vec2 accel = host.shellAcceleration();
    if (!ballistic::solvePower(n, s, t, accel, power)) {
        n = ballistic::aimDirection(s, t, accel, random.lrand48() % 2 == 0 ? 2 : 3);
        // A second failure keeps the drawn power.
        ballistic::solvePower(n, s, t, accel, power);
    }
    // A shot too strong either way, or one no finite solve gave, is not fired.
    if (!std::isfinite(power) || std::fabs(power) > kMaxPower || !std::isfinite(n.x) ||
        !std::isfinite(n.y))
        return;

    host.shoot(s, b2Vec2(n.x * power, n.y * power), facing);
    step = Decide;
    state.wait = draw(random, 4);
}
