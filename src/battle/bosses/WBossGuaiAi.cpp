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
#include "protocol/battle/FloatBits.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr float kMaxPower = 30;
constexpr float kMaxRise = 20;
constexpr int kAimRetries = 11;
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
    isActing = true;
    decisionMade = false;
}

void WBossGuai::AiCtrl() {
    if (isDead || isLeft || runStatus != EvNormal) return;
    switch (aiMode) {
    case AiNone: return meleeRangedAi();
    case AiRanged: return RangedAi();
    case AiMelee: return meleeAi();
    default: return;
    }
}

WBossHero* WBossGuai::getRandHero() const {
    BossField* field = bossField();
    if (!field) return nullptr;
    const std::vector<eng::Ptr<WBossHero>>& heroes = field->bossHeroes();
    const size_t n = heroes.size();
    if (n == 0) return nullptr;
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
    const bool left = aim.x <= pos.x;
    const eng::Vec2 anchor = anchorPointInPoints();
    const eng::Vec2 muzzle(anchor.x + (left ? -kMuzzleX : kMuzzleX), anchor.y + kMuzzleY);
    const float angle = (left ? kAngleLeft : kAngleRight) * kRadians;
    const int facing = left ? FaceLeft : FaceRight;

    const eng::Transform toLayer = nodeToParentTransform();
    const eng::Vec2 s = toLayer.apply(muzzle);
    const eng::Vec2 d = toLayer.applyVector(eng::Vec2(std::cos(angle), std::sin(angle)));
    const b2Vec2 start(s.x, s.y);
    b2Vec2 direction(d.x, d.y);
    if (direction.Normalize() == 0) direction = b2Vec2(left ? -1.0f : 1.0f, 0);

    float power = float(roll() % 3 + 1) * scale();
    auto solve = [&] {
        float solved = power;
        const bool ok = field->getStartSpeedPowerWithSpeedNormal(direction, start, aim, solved);
        if (ok && std::isfinite(solved)) power = solved;
        return ok && std::isfinite(solved);
    };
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
    for (int k = 0; k < kAimRetries && power * direction.y > kMaxRise; ++k) {
        blend();
        solve();
        power = capped(power);
    }
    const b2Vec2 vector(direction.x * power, direction.y * power);
    field->SendMsgShoot(start, vector, facing);
    sendShoot(start, vector, facing);
    decisionMade = true;
}

// ---- Melee -----------------------------------------------------------------------------------

bool WBossGuai::meleeIfInReach() {
    for (int side : {SideLeft, SideRight}) {
        if (!getCouldBeMeleeAttackHero(side)) continue;
        decisionMade = true;
        SendMsgMeleeAttack(0, side);
        sendNearAttack(side);
        keptTarget.reset();
        return true;
    }
    return false;
}

WBossHero* WBossGuai::keepWalkTarget() {
    const bool lost = !inPlay(keptTarget.get()) || keptTarget->isHide != 0;
    if (lost || --targetTurnsLeft <= 0) {
        keptTarget = getRandHero();
        targetTurnsLeft = kTargetTurns;
    }
    return keptTarget.get();
}

int WBossGuai::walkSteps(int fromX, int targetX, int typeCode, int& direction) {
    const int d = std::clamp(fromX - targetX, -kMaxWalk, kMaxWalk);
    const int limit = typeCode == kShortWalkType ? kShortWalk : kLongWalk;
    const int w = d > 0 ? std::min(d, limit) : d;
    direction = d > 0 ? 1 : 0;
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
    SendMsgMove(pos, direction, steps);
    sendMove(steps, direction, pos);
}

// ---- Messages --------------------------------------------------------------------------------

namespace {

void send(BattleField* layer, std::unique_ptr<AbstractData> message) {
    if (layer)
        layer->sendRequest(std::move(message));
    else
        pq::logWarn("guai", "monster outside a battle layer; message dropped");
}

} // namespace

void WBossGuai::sendShoot(b2Vec2 start, b2Vec2 vector, int facing) const {
    auto m = std::make_unique<BOSSMAPBATTLE_Shoot>();
    m->roomId = WBattleGlobal::shared().roomId;
    m->charaType = kActorMonster;
    m->charaId = battleId;
    m->setVelocityFloat(vector.x, vector.y);
    m->facing = uint8_t(facing);
    m->setPointFloat(start.x, start.y);
    if (BossField* field = bossField()) {
        std::vector<float> xs, ys, guaiXs, guaiYs;
        for (const eng::Ptr<WBossHero>& hero : field->bossHeroes()) {
            if (!hero) continue;
            m->playerIds.push_back(hero->battleId);
            xs.push_back(hero->pos.x);
            ys.push_back(hero->pos.y);
        }
        for (const eng::Ptr<WChara>& guai : field->bossMonsters()) {
            if (!guai || guai->battleId == -1) continue;
            m->guaiBattleIds.push_back(guai->battleId);
            guaiXs.push_back(guai->pos.x);
            guaiYs.push_back(guai->pos.y);
        }
        m->setCurPositionsFloat(xs, ys);
        m->setGuaiCurPositionsFloat(guaiXs, guaiYs);
    }
    m->count = int32_t(m->playerIds.size());
    m->guaiCount = int32_t(m->guaiBattleIds.size());
    send(layer, std::move(m));
}

void WBossGuai::sendNearAttack(int code) const {
    auto m = std::make_unique<BOSSMAPBATTLE_NearAttack>();
    m->roomId = WBattleGlobal::shared().roomId;
    m->charaType = kActorMonster;
    m->charaId = battleId;
    m->attackKind = code;
    send(layer, std::move(m));
}

void WBossGuai::sendMove(int steps, int direction, b2Vec2 point) const {
    auto m = std::make_unique<BOSSMAPBATTLE_PlayerMove>();
    m->roomId = WBattleGlobal::shared().roomId;
    m->charaType = kActorMonster;
    m->charaId = battleId;
    m->stepCount = steps;
    // One direction byte a step, as every receiver counts them (the first one at least).
    m->directions.assign(size_t(std::max(steps, 1)), uint8_t(direction));
    m->setPositionFloat(point.x, point.y);
    send(layer, std::move(m));
}

void WBossGuai::sendSummons(const std::vector<SummonEntry>& entries) {
    if (entries.empty()) return;
    WBattleGlobal& record = WBattleGlobal::shared();
    BOSSMAPBATTLE_BuildGuai m;
    m.roomId = record.roomId;
    m.charaType = kActorMonster;
    m.charaId = battleId;
    m.count = int32_t(entries.size());
    std::vector<float> xs, ys;
    for (const SummonEntry& entry : entries) {
        m.guaiBattleIds.push_back(entry.battleId);
        m.guaiKinds.push_back(entry.typeCode);
        xs.push_back(entry.point.x);
        ys.push_back(entry.point.y);
    }
    m.setGuaiCurPositionsFloat(xs, ys);
    // The summons play here exactly as the relay plays them on the other clients.
    auto local = std::make_unique<BOSSMAPBATTLE_OtherBuildGuai>();
    static_cast<BOSSMAPBATTLE_BuildGuai&>(*local) = m;
    send(layer, std::make_unique<BOSSMAPBATTLE_BuildGuai>(m));
    if (BossField* field = bossField()) field->SendMsgBuildGuai(std::move(local));
    auto refill = std::make_unique<BOSSMAPBATTLE_RequestGuaiBattleId>();
    refill->roomId = record.roomId;
    refill->count = m.count;
    send(layer, std::move(refill));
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
    if (!record.isAiController) return;
    if (heroIds.empty() && guaiIds.empty()) return;
    auto m = std::make_unique<BOSSMAPBATTLE_Hurt>();
    m->roomId = record.roomId;
    m->charaType = kActorMonster;
    m->charaId = actorId;
    m->playerCount = int32_t(heroIds.size());
    m->setPlayerIds(heroIds);
    m->setHurtvalue(heroDamages);
    m->guaiCount = int32_t(guaiIds.size());
    m->setGuaiBattleIds(guaiIds);
    m->setGuaiHurtvalue(guaiDamages);
    send(layer, std::move(m));
}
