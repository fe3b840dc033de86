// A monster's decisions, taken only on the client that controls it: whom to shoot at and how
// hard, whom to hit, where to walk. The decision plays at once here and goes to the server,
// which relays it to the other clients' copies. The draws come from this client's generator;
// only their results travel.
#include "battle/bosses/WBossGuai.h"

#include "base/Log.h"
#include "base/Random.h"
#include "battle/sim/BattleField.h"
#include "battle/sim/BossField.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WBossHero.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Two separate limits on a shot: kMaxPower caps its speed along the direction, while an upward
// part, power * direction.y, above kMaxRise only asks for another aim.
constexpr float kMaxPower = 30;
constexpr float kMaxRise = 20;
constexpr int kAimRetries = 11;
// Both are in the body's own space, before its transform. The angles are in degrees and not
// mirrored: 120 gives about (-0.5, 0.87), 30 gives (0.87, 0.5), so a shot to the left starts out
// steeper.
constexpr float kMuzzleX = 100, kMuzzleY = 120;
constexpr float kAngleLeft = 120, kAngleRight = 30;
constexpr int kMaxWalk = 200;
/// Type 10 walks only a short way to the left.
constexpr int kShortWalkType = 10;
constexpr int kShortWalk = 50, kLongWalk = 350;
/// The monster's messages name their actor as a monster.
constexpr int kActorMonster = 1;
constexpr float kRadians = 3.14159265f / 180.0f;

int32_t roll() {
    return pq::random().lrand48();
}

/// A power within the cap on either side (a large negative power is as wrong as a large one).
float capped(float power) {
    return std::clamp(power, -kMaxPower, kMaxPower);
}

} // namespace

// ---- The decision entry ----------------------------------------------------------------------

void WBossGuai::Startmelee() {
    // Opens the monster's turn: RangedAi and meleeAi do nothing unless isActing is set and
    // decisionMade is clear.
    isActing = true;
    decisionMade = false;
}

void WBossGuai::AiCtrl() {
    // Any status but EvNormal blocks a decision, so a walk, shot or blow under way isn't
    // interrupted by a second one.
    if (isDead || isLeft || runStatus != EvNormal) return;
    switch (aiMode) {
    case AiNone: return meleeRangedAi();
    case AiRanged: return RangedAi();
    case AiMelee: return meleeAi();
    default: return;
    }
}

// Picks a random starting index and goes round the list from there until a hero in play turns up.
// With 3 heroes and start 2 it tries 2, 0, 1, so nullptr means that none is in play.
WBossHero* WBossGuai::getRandHero() const {
    BossField* field = bossField();
    if (!field) return nullptr;
    const std::vector<eng::Ptr<WBossHero>>& heroes = field->bossHeroes();
    const size_t n = heroes.size();
    if (n == 0) return nullptr;
    // Drawn before the bossKind test, so the generator advances by one draw for kind 9 too.
    // Unsigned, as a negative remainder would be no valid index.
    const uint32_t r = uint32_t(roll());
    const WBattleGlobal& record = WBattleGlobal::shared();
    // The sixth boss's choice is made alike on every client, from the server's numbers.
    const size_t start =
        bossKind == 9 ? size_t(uint32_t(record.number2At(record.bossCursor)) % n) : size_t(r % n);
    for (size_t k = 0; k < n; ++k) {
        WBossHero* hero = heroes[(start + k) % n].get();
        if (inPlay(hero)) return hero;
    }
    return nullptr;
}

// Returns the first match in list order, not the nearest hero. A side other than SideRight is
// tested as left.
WBossHero* WBossGuai::getCouldBeMeleeAttackHero(int side) const {
    BossField* field = bossField();
    if (!field) return nullptr;
    for (const eng::Ptr<WBossHero>& hero : field->bossHeroes()) {
        if (!inPlay(hero.get()) || hero->camp == camp) continue;
        if (inMeleeReach(hero->pos, side == SideRight ? FaceRight : FaceLeft)) return hero.get();
    }
    return nullptr;
}

float WBossGuai::getDistanceFromHero(const WChara* chara) const {
    // The result is signed, positive for a target to the right, and in the body's unscaled units:
    // 140 px at scale 0.7 gives 200. It is also 0 for a missing target or a zero scale.
    if (!chara || scale() == 0) return 0;
    return (chara->pos.x - pos.x) / scale();
}

// ---- Ranged ----------------------------------------------------------------------------------

void WBossGuai::RangedAi() {
    if (!isActing || decisionMade) return;
    BossField* field = bossField();
    WBossHero* target = getRandHero();
    if (!target || !field) {
        decisionMade = true;
        return;
    }
    const b2Vec2 aim = target->pos;
    // A hero at exactly the same x counts as left.
    const bool left = aim.x <= pos.x;
    const eng::Vec2 anchor = anchorPointInPoints();
    const eng::Vec2 muzzle(anchor.x + (left ? -kMuzzleX : kMuzzleX), anchor.y + kMuzzleY);
    const float angle = (left ? kAngleLeft : kAngleRight) * kRadians;
    const int facing = left ? FaceLeft : FaceRight;

    const eng::Transform toLayer = nodeToParentTransform();
    // The muzzle is a point and takes the whole transform; the direction is a vector and must not
    // pick up the translation. Scaling can change its length, hence the Normalize below, with a
    // level shot as fallback when no length is left.
    const eng::Vec2 s = toLayer.apply(muzzle);
    const eng::Vec2 d = toLayer.applyVector(eng::Vec2(std::cos(angle), std::sin(angle)));
    const b2Vec2 start(s.x, s.y);
    b2Vec2 direction(d.x, d.y);
    if (direction.Normalize() == 0) direction = b2Vec2(left ? -1.0f : 1.0f, 0);

    // First guess of 1, 2 or 3 times the scale. It stays the power if no solve succeeds.
    float power = float(roll() % 3 + 1) * scale();
    // Finds the power that fits the current direction, and leaves the old power alone on failure
    // or a result that isn't finite.
    auto solve = [&] {
        float solved = power;
        const bool ok = field->getStartSpeedPowerWithSpeedNormal(direction, start, aim, solved);
        if (ok && std::isfinite(solved)) power = solved;
        return ok && std::isfinite(solved);
    };
    // Replaces the direction, again only by a finite one. The power belongs to the old direction
    // then, so a solve has to follow.
    auto blend = [&] {
        b2Vec2 next = direction;
        if (field->getStartSpeedNormal(start, aim, next) && std::isfinite(next.x) &&
            std::isfinite(next.y))
            direction = next;
    };
    if (!solve()) {
        blend();
        solve();
    }
    power = capped(power);
    // Power is capped before each test, so the rise compared is the one that would be flown. Power
    // 28 at direction.y 0.87 rises by about 24.4 and is aimed again; at 0.5 it is 14 and the loop
    // ends. After kAimRetries rounds the last aim is taken as it is.
    for (int k = 0; k < kAimRetries && power * direction.y > kMaxRise; ++k) {
        blend();
        solve();
        power = capped(power);
    }
    const b2Vec2 vector(direction.x * power, direction.y * power);
    // The local shot and the report carry the same three values, so the copies need no draw or
    // solving of their own.
    field->SendMsgShoot(start, vector, facing);
    sendShoot(start, vector, facing);
    decisionMade = true;
}

// ---- Melee -----------------------------------------------------------------------------------

bool WBossGuai::meleeIfInReach() {
    // Left is tried first, and inMeleeReach also covers half the width behind the facing. With
    // meleeWidth 100, a hero 30 to the right of the anchor is therefore hit with the left side.
    for (int side : {SideLeft, SideRight}) {
        if (!getCouldBeMeleeAttackHero(side)) continue;
        decisionMade = true;
        SendMsgMeleeAttack(0, side);
        sendNearAttack(side);
        // The next walk chooses its hero afresh.
        keptTarget.reset();
        return true;
    }
    return false;
}

WBossHero* WBossGuai::keepWalkTarget() {
    // inPlay must come first: isHide is read through the pointer, which is empty after a blow.
    const bool lost = !inPlay(keptTarget.get()) || keptTarget->isHide != 0;
    // A lost target is replaced without touching the count. Otherwise a hero serves kTargetTurns
    // calls, the drawing one included: a count of 3 goes to 2 and 1, and at 0 a new draw is made.
    if (lost || --targetTurnsLeft <= 0) {
        keptTarget = getRandHero();
        targetTurnsLeft = kTargetTurns;
    }
    return keptTarget.get();
}

int WBossGuai::walkSteps(int fromX, int targetX, int typeCode, int& direction) {
    // A positive difference means the target is to the left, and only that side has the type's
    // limit. From 500 to 440, type 10 cuts 60 to 50 and gets 25 steps with direction 1; from 500
    // to 560 it gets 30 steps with direction 0.
    const int d = std::clamp(fromX - targetX, -kMaxWalk, kMaxWalk);
    const int limit = typeCode == kShortWalkType ? kShortWalk : kLongWalk;
    const int w = d > 0 ? std::min(d, limit) : d;
    direction = d > 0 ? 1 : 0;
    // Halved because st_move advances 2 px a step.
    return std::abs(w) / 2;
}

void WBossGuai::meleeAi() {
    if (!isActing || decisionMade) return;
    if (meleeIfInReach()) return;
    WBossHero* target = keepWalkTarget();
    if (!target) {
        // Nobody left to walk to: the monster's action is over for this turn.
        isActing = false;
        decisionMade = true;
        return;
    }
    int direction = 0;
    const int steps = walkSteps(int(pos.x), int(target->pos.x), typeCode, direction);
    // decisionMade stays false here. The walk's own status holds off further decisions, and
    // st_move clears isActing when the walk is over.
    SendMsgMove(pos, direction, steps);
    sendMove(steps, direction, pos);
}

// ---- Messages --------------------------------------------------------------------------------

namespace {

template <typename Report>
void send(BattleField* layer, const Report& report) {
    if (layer)
        layer->report(report);
    else
        pq::logWarn("guai", "monster outside a battle layer; message dropped");
}

} // namespace

void WBossGuai::sendShoot(b2Vec2 start, b2Vec2 vector, int facing) const {
    send(layer, fieldreport::MonsterShot{.roomId = WBattleGlobal::shared().roomId,
                                         .monsterId = battleId,
                                         .start = start,
                                         .velocity = vector,
                                         .facing = facing});
}

// The code is the side of the blow, SideLeft or SideRight, as passed to SendMsgMeleeAttack.
void WBossGuai::sendNearAttack(int code) const {
    send(layer, fieldreport::MonsterBlow{WBattleGlobal::shared().roomId, battleId, code});
}

void WBossGuai::sendMove(int steps, int direction, b2Vec2 point) const {
    send(layer, fieldreport::MonsterWalk{WBattleGlobal::shared().roomId, battleId, steps, direction,
                                         point});
}

void WBossGuai::sendSummons(const std::vector<SummonEntry>& entries) {
    if (entries.empty()) return;
    fieldreport::Summons summons{.roomId = WBattleGlobal::shared().roomId, .summonerId = battleId};
    // The three lists run in parallel: the same index in each describes one monster.
    for (const SummonEntry& entry : entries) {
        summons.monsterIds.push_back(entry.battleId);
        summons.kinds.push_back(entry.typeCode);
        summons.places.push_back(entry.point);
    }
    send(layer, summons);
}

void WBossGuai::reportHurt(const std::vector<int32_t>& heroIds,
                           const std::vector<int32_t>& heroDamages,
                           const std::vector<int32_t>& guaiIds,
                           const std::vector<int32_t>& guaiDamages) const {
    reportHurtAs(battleId, heroIds, heroDamages, guaiIds, guaiDamages);
}

void WBossGuai::reportHurtAs(int actorId, const std::vector<int32_t>& heroIds,
                             const std::vector<int32_t>& heroDamages,
                             const std::vector<int32_t>& guaiIds,
                             const std::vector<int32_t>& guaiDamages) const {
    const WBattleGlobal& record = WBattleGlobal::shared();
    // Hurts are worked out on every client, so only the controlling one may report them, or one
    // blow would be reported several times.
    if (!record.isAiController) return;
    if (heroIds.empty() && guaiIds.empty()) return;
    send(layer, fieldreport::BossHurt{.roomId = record.roomId,
                                      .actorType = kActorMonster,
                                      .actorId = actorId,
                                      .heroIds = heroIds,
                                      .heroDamages = heroDamages,
                                      .monsterIds = guaiIds,
                                      .monsterDamages = guaiDamages});
}
