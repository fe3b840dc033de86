// The monster body's motion and attack steps, alike on every client: walking, falling and
// settling on the terrain, shot volleys with their spread, the flight with its landing or its
// return after leaving the field, and the melee hit with its damage.
#include "battle/bosses/WBossGuai.h"

#include "battle/sim/BattleField.h"
#include "battle/sim/BossField.h"
#include "battle/sim/WBPixelByte.h"
#include "battle/sim/WBRect.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WBossHero.h"
#include "battle/sim/shells/WBossBullet.h"
#include "core/WMusic.h"
#include "engine/Action.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSoundShot = 13, kSoundFly = 26;
constexpr float kWalkStep = 2;
constexpr float kStandSeconds = 0.5f;
/// A flight this far outside the field is over.
constexpr float kFieldMargin = 100;
/// No walk is longer (a decision asks for at most a few hundred steps; relayed counts are not
/// trusted further).
constexpr int kMaxWalkSteps = 2000;
constexpr float kDegrees = 57.29578f;
/// How far above solid ground a body may rest.
constexpr float kRestGap = 2;

} // namespace

// ---- Walking, gravity and terrain ------------------------------------------------------------

void WBossGuai::startWalk(WBEvent& event) {
    const MovePayload* move = event.dataAs<MovePayload>();
    const bool left = event.type == EvWalkLeft;
    MovePayload walk = move && wb::finite(move->point) ? *move : MovePayload{pos, 0};
    walk.steps = std::clamp(walk.steps, 0, kMaxWalkSteps);
    const bool walking = getAnimationStatus() == AnimMove;
    if (!walking) {
        setAnimation(AnimMove);
        playRepeat();
    }
    SetLeftRight(left ? FaceLeft : FaceRight);
    pos = prevPos = walk.point;
    if (grounded) velocity.SetZero();
    // A walk that arrives while the body walks adds its steps without restarting.
    walkStepsLeft = walking ? walkStepsLeft + walk.steps : walk.steps;
    standTime = kStandSeconds;
}

void WBossGuai::st_move() {
    if (!curEvent || curEvent->isEnd()) return;
    if (walkStepsLeft > 0) {
        --walkStepsLeft;
        accel.x += runStatus == EvWalkLeft ? -kWalkStep : kWalkStep;
        checkCollision(false);
        return;
    }
    if (getAnimationStatus() != AnimStand) {
        setAnimation(AnimStand);
        playRepeat();
    }
    standTime -= frameTime;
    if (standTime <= 0) {
        isActing = false;
        endAndQueueNormal();
    }
}

bool WBossGuai::restsOnGround() const {
    if (!grounded || !layer || !layer->m_byteMap) return false;
    if (velocity.x != 0 || velocity.y != 0 || accel.x != 0 || accel.y != 0) return false;
    const WBPixelByte& map = *layer->m_byteMap;
    // The terrain test leaves a landed body up to two samples above the rock it stands on.
    for (float below = 0; below <= kRestGap; ++below) {
        const b2Vec2 at = map.toMap(b2Vec2(pos.x, pos.y - below));
        if (map.cell(int(std::floor(at.x)), int(std::floor(at.y))) != WBPixelByte::kEmpty)
            return true;
    }
    return false;
}

void WBossGuai::checkCollision(bool flag) {
    if (anchored) return;
    // A body at rest on solid ground stays where it is: the point test would sink it one
    // sample into the rock and lift it out again on the next frame, a pixel's jitter a frame.
    if (restsOnGround()) {
        accel.SetZero();
        return;
    }
    if (layer) accel += layer->m_bodyGravity;
    updatePostion();
    b2Vec2 rest(0, 0), surface(0, 0);
    const bool hit = layer && layer->m_byteMap &&
                     layer->m_byteMap->CheckCollision(*this, &rest, &surface, nullptr, flag);
    if (hit) {
        pos = prevPos = rest;
        velocity.SetZero();
        if (surface.x != 0 || surface.y != 0) {
            WMover::rotation = std::atan2(surface.y, surface.x) * kDegrees;
            if (std::fabs(WMover::rotation - eng::Node::rotation()) > 0.5f)
                setRotation(WMover::rotation);
        }
        grounded = true;
    } else {
        grounded = false;
        // A body that walks off an edge keeps its sideways step while it falls.
        velocity.x = 0;
    }
    setPosition(eng::Vec2(pos.x, pos.y));
    accel.SetZero();
}

// ---- Shooting --------------------------------------------------------------------------------

bool WBossGuai::refuseShot(WBEvent& event) {
    const ShotPayload* shot = event.dataAs<ShotPayload>();
    if (shot && wb::finite(shot->start) && wb::finite(shot->vector)) return false;
    // Nothing sane to fly: the action ends here.
    event.End();
    isActing = false;
    SendMsgNormal();
    return true;
}

void WBossGuai::startShoot(WBEvent& event) {
    if (refuseShot(event)) return;
    numberCursor = 0;
    setAnimation(AnimRanged1);
    playOnce();
    if (const ShotPayload* shot = event.dataAs<ShotPayload>()) {
        shotPoint = shot->start;
        launchVector = shot->vector;
        SetLeftRight(shot->facing);
    }
}

void WBossGuai::st_shoot() {
    const int shown = getAnimationStatus();
    const bool volleyShown = shown == AnimRanged1 || shown == AnimRanged2;
    if (curEvent && !curEvent->isEnd()) {
        // A set without the shot animations still fires (the sprite shows something else).
        if (volleyShown ? isCurrentAnimationDone() : shown != AnimRanged3) st_shoot_calc();
        return;
    }
    // After the last volley: normal once its animation has played.
    if ((shown != AnimRanged3 || isCurrentAnimationDone()) && eventQueue.empty()) {
        isActing = false;
        SendMsgNormal();
    }
}

std::vector<b2Vec2> WBossGuai::volleyVectors(b2Vec2 vector, int shells) {
    if (shells <= 1) return {vector};
    b2Vec2 unit = vector;
    if (unit.Normalize() == 0) unit.SetZero();
    const b2Vec2 step(unit.y, 2 * unit.x);
    const int k = vector.x > 0 ? shells / 2 - shells % 2 : shells / 2 + shells % 2;
    std::vector<b2Vec2> vectors;
    b2Vec2 v(vector.x, vector.y - float(k) * step.y);
    for (int i = 0; i < shells; ++i) {
        vectors.push_back(v);
        v = b2Vec2(v.x - step.x, v.y + step.y);
    }
    return vectors;
}

void WBossGuai::st_shoot_calc() {
    const size_t numbers = WBattleGlobal::shared().numberList1.size();
    for (const b2Vec2& vector : volleyVectors(launchVector, bulletNum)) {
        eng::Ptr<WBossBullet> shell =
            WBossBullet::buildBullet(shotPoint, vector, layer, this, int(attack), int(blastRadius),
                                     specialShell, false, false, nullptr, 0, nullptr);
        if (!shell) continue;
        shell->sparesMonsters = true;
        numberCursor = numbers == 0 || size_t(numberCursor + 1) >= numbers ? 0 : numberCursor + 1;
        if (terrainOverride >= 0) shell->shellKind = terrainOverride;
        if (layer && layer->fieldNode()) layer->fieldNode()->addChild(shell.get());
        WMusic::shareMusic().PlaySound(kSoundShot);
    }
    if (attackTimes > 1) {
        setAnimation(AnimRanged2);
        playOnce();
    } else {
        setAnimation(AnimRanged3);
        playOnce();
        if (curEvent) curEvent->End();
        isActing = false;
    }
    --attackTimes;
}

// ---- Flight and blink ------------------------------------------------------------------------

void WBossGuai::startFly(WBEvent& event) {
    if (refuseShot(event)) return;
    savedPosition = pos;
    setAnimation(AnimFlight);
    playRepeat();
    const ShotPayload* shot = event.dataAs<ShotPayload>();
    if (shot) {
        shotPoint = shot->start;
        launchVector = shot->vector;
        SetLeftRight(shot->facing);
    }
    WMusic::shareMusic().PlaySound(kSoundFly);
    pos = prevPos = shotPoint;
    setPosition(eng::Vec2(shotPoint.x, shotPoint.y));
    setRotation(0);
    velocity = launchVector;
}

void WBossGuai::checkCollisionInFly() {
    if (anchored || !curEvent || curEvent->isEnd()) return;
    if (layer) accel += layer->m_wind + layer->m_shellGravity;
    updatePostion();
    shape = Circle;
    b2Vec2 rest(0, 0);
    const bool hit = layer && layer->m_byteMap &&
                     layer->m_byteMap->CheckCollision(*this, &rest, nullptr, nullptr, false);
    shape = Point;
    if (hit) {
        pos = prevPos = rest;
        velocity.SetZero();
        SendMsgNormal();
        curEvent->End();
        if (layer) {
            layer->SendMsgNextRound();
            layer->EndCurrentMsg();
        }
    } else {
        const float width = layer ? layer->fieldWidth() : 0;
        if (pos.x < -kFieldMargin || pos.x > width + kFieldMargin || pos.y < -kFieldMargin) {
            queue(EvBlink);
            curEvent->End();
            if (layer) {
                layer->EndCurrentMsg();
                layer->centerCameraOn(savedPosition, 0, 0.1f);
            }
            pos = prevPos = savedPosition;
            velocity.SetZero();
            setAnimation(AnimStand);
            playRepeat();
        }
    }
    setPosition(eng::Vec2(pos.x, pos.y));
    accel.SetZero();
}

void WBossGuai::st_flash() {
    if (!curEvent || curEvent->isEnd()) return;
    if (blinkAction && !blinkAction->isDone()) return;
    blinkAction.reset();
    endAndQueueNormal();
}

// ---- Melee -----------------------------------------------------------------------------------

bool WBossGuai::inMeleeReach(b2Vec2 layerPoint, int facing) const {
    const eng::Vec2 local = parentToNodeTransform().apply(eng::Vec2(layerPoint.x, layerPoint.y));
    const eng::Vec2 anchor = anchorPointInPoints();
    const float x = local.x - anchor.x, y = local.y - anchor.y;
    const int w = meleeWidth, h = meleeHeight;
    if (!(float(-h / 2) < y && y < float(h / 2))) return false;
    if (facing == FaceRight) return float(-w / 2) < x && x < float(w);
    return float(-w) < x && x < float(w / 2);
}

int WBossGuai::getHurt(const WChara* target) {
    if (attack < 0) attack = 0;
    const int least = int(attack * 0.1f);
    if (!target) return least;
    const int d = int(attack) - std::max(0, target->defence / 2);
    return float(d) <= attack * 0.1f ? least : d;
}

void WBossGuai::calcMeleeHurt() {
    BossField* field = bossField();
    if (!field) return;
    const bool reports = ctrlType != CtrlRemote;
    std::vector<int32_t> heroIds, heroDamages, guaiIds, guaiDamages;
    auto hit = [&](WChara* target, std::vector<int32_t>& ids, std::vector<int32_t>& damages) {
        if (!target || target == this || target->camp == camp) return;
        if (!inMeleeReach(target->pos, leftRight)) return;
        const int damage = getHurt(target);
        target->SendMsgHurt(0, damage, 0);
        if (reports) {
            ids.push_back(target->battleId);
            damages.push_back(damage);
        }
    };
    // Copies: a hurt may change what the lists hold.
    const std::vector<eng::Ptr<WBossHero>> heroes = field->bossHeroes();
    for (const eng::Ptr<WBossHero>& hero : heroes)
        hit(hero.get(), heroIds, heroDamages);
    const std::vector<eng::Ptr<WChara>> monsters = field->bossMonsters();
    for (const eng::Ptr<WChara>& monster : monsters)
        if (monster && monster->battleId != -1) hit(monster.get(), guaiIds, guaiDamages);
    if (!heroIds.empty() || !guaiIds.empty())
        reportHurt(heroIds, heroDamages, guaiIds, guaiDamages);
}
