// The hero's body on the terrain: the fall and the walking steps, the fly that launches the
// hero like a shell, and the treasure chests it picks up by touching them.
#include "base/Log.h"
#include "battle/sim/BattleField.h"
#include "battle/sim/WBEvent.h"
#include "battle/sim/WBItemSkill.h"
#include "battle/sim/WBPixelByte.h"
#include "battle/sim/WBUtil.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WTreasure.h"
#include "battle/sim/fighters/WHero.h"
#include "core/WMusic.h"
#include "net/AbstractData.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"
#include "protocol/room/RoomMessages.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kOutMargin = 100;
constexpr float kTreasureReach = 80;
constexpr int kSoundTreasure = 11;

bool standsOnTerrain(const WHero& hero, const BattleField* f) {
    // Only a body at rest: a walking frame, a push or a fall under way moves as the test says.
    if (!hero.isOnGround || !f || !f->m_byteMap) return false;
    if (hero.velocity.x != 0 || hero.velocity.y != 0 || hero.accel.x != 0 || hero.accel.y != 0)
        return false;
    const WBPixelByte& map = *f->m_byteMap;
    const b2Vec2 at = map.toMap(hero.pos);
    return at.x >= 0 && at.y >= 0 && map.cell(int(at.x), int(at.y)) != WBPixelByte::kEmpty;
}

} // namespace

WHero::CollisionStep WHero::checkCollision() {
    if (!isFalling) return {};
    BattleField* f = field();
    if (standsOnTerrain(*this, f)) {
        // Told to fall while it stands: the point test would sink it one sample into the rock
        // and the next fall would lift it back out, so every idle event would move it a pixel.
        // Where it stands is its rest point for as long as the ground under it holds.
        isFalling = false;
        isOnGround = true;
        accel.SetZero();
        return {static_cast<int>(pos.x), static_cast<int>(pos.y), false};
    }
    if (f) accel = wb::add(accel, f->m_bodyGravity);
    updatePostion();

    b2Vec2 rest(0, 0), surface(0, 0);
    const bool contact =
        f && f->m_byteMap && f->m_byteMap->CheckCollision(*this, &rest, &surface, nullptr, false);
    if (contact) {
        pos = prevPos = rest;
        velocity.SetZero();
        if (surface.x != 0 || surface.y != 0) {
            WMover::rotation = std::atan2(surface.y, surface.x) * 57.29578f;
            if (std::fabs(WMover::rotation - eng::Node::rotation()) > 0.5f)
                setRotation(WMover::rotation);
        }
        isFalling = false;
        isOnGround = true;
    } else {
        isOnGround = false;
        velocity.x = 0;
    }
    setPosition(pos.x, pos.y);
    updatePetPosition();
    accel.SetZero();
    return {static_cast<int>(pos.x), static_cast<int>(pos.y), isFalling};
}

void WHero::st_fly() {
    checkCollisionInFly();
}

void WHero::checkCollisionInFly() {
    BattleField* f = field();
    const bool teach = WBattleGlobal::shared().isTeach;
    if (f) accel = wb::add(accel, wb::add(f->m_shellGravity, f->m_wind));
    updatePostion();

    shape = Circle;
    b2Vec2 rest(0, 0), surface(0, 0);
    const bool contact =
        f && f->m_byteMap && f->m_byteMap->CheckCollision(*this, &rest, &surface, nullptr, false);
    shape = Point;

    if (contact) {
        pos = prevPos = rest;
        velocity.SetZero();
        SendMsgNormal();
        endCurrentEvent();
        if (f && !teach) {
            f->SendMsgNextRound();
            f->EndCurrentMsg();
        }
    } else {
        const float width = f ? f->fieldWidth() : 0;
        if (pos.x < -kOutMargin || pos.x > width + kOutMargin || pos.y < -kOutMargin) {
            // Left the battlefield: back to where the fly started, blinking; the blink ends
            // the turn.
            SendEventToQueue(std::make_unique<WBEvent>(Flash, WBEvent::Main));
            endCurrentEvent();
            if (f && !teach) {
                f->SendMsgCenterToHero();
                f->EndCurrentMsg();
                f->centerCameraOn(flyStart, 0, 0.1f);
            }
            pos = prevPos = flyStart;
            velocity.SetZero();
            setAnimation(AnimStandby);
            playRepeat();
        }
    }
    setPosition(pos.x, pos.y);
    updatePetPosition();
    accel.SetZero();
}

bool WHero::CircleRectOverLap(b2Vec2 point, float radius, WTreasure* target, float targetRadius) {
    if (!target) return false;
    if (target->bodyShape == WTreasure::kRectBody) {
        // The point comes from the hero's parent space into the chest's own space.
        eng::Vec2 world = parent() ? parent()->convertToWorldSpace(eng::Vec2(point.x, point.y))
                                   : eng::Vec2(point.x, point.y);
        eng::Vec2 local = target->convertToNodeSpace(world);
        for (const eng::Rect& rect : target->rects)
            if (WBUtil::RectOvelap(b2Vec2(local.x, local.y), radius, rect)) return true;
        return false;
    }
    const eng::Vec2 centre = target->bodyCentre();
    return WBUtil::CircleOverlap(point, radius, b2Vec2(centre.x, centre.y), targetRadius);
}

WTreasure* WHero::checkCollisionTreasure() {
    BattleField* f = field();
    if (!f) return nullptr;
    for (const auto& treasure : f->m_treasures) {
        if (treasure &&
            CircleRectOverLap(pos, kTreasureReach, treasure.get(), treasure->bodyRadius))
            return treasure.get();
    }
    return nullptr;
}

void WHero::pickUpTreasure() {
    BattleField* f = field();
    if (!f) return;
    WTreasure* found = checkCollisionTreasure();
    // Logged only when the chest is taken: a hero may stand on a chest for many frames.
    if (!found || !f->m_treasurePermit) return;
    pq::logInfo("battle", "touch Treasure true");
    pq::logInfo("battle", "zzz TurnLaunchTreasureCount = 1");
    f->m_treasurePermit = false;
    eng::Ptr<WTreasure> hold(found);
    launchTreasure(found, this);
    found->removeFromParent(true);
    auto& chests = f->m_treasures;
    chests.erase(std::remove(chests.begin(), chests.end(), hold), chests.end());
    // The next overlap test starts from the other end.
    std::reverse(chests.begin(), chests.end());
}

void WHero::launchTreasure(WTreasure* treasure, WMover* picker) {
    if (!treasure) return;
    WMusic::shareMusic().PlaySound(kSoundTreasure);

    WBItemSkill record;
    record.name = treasure->name;
    record.treasureValue = treasure->value1;
    record.treasureValue2 = treasure->value2;
    record.kind = treasure->itemKind;
    record.ProcessTreasure(this, picker ? picker : this);

    ShowSpecialEffect(treasure->itemKind == 1   ? EffectBlood
                      : treasure->itemKind == 4 ? EffectFrozen
                                                : EffectUse);

    const WBattleGlobal& global = WBattleGlobal::shared();
    const bool own = global.pairOk && playerId == global.pairOk->selfPlayerId;
    if (own && treasure->isReported()) {
        auto message = std::make_unique<BOSSMAPBATTLE_TreasureContact>();
        message->roomId = global.roomId;
        message->charaType = 0;
        message->charaId = playerId;
        message->count = 1;
        message->treasureIds = {treasure->id};
        sendRequest(std::move(message));
    }
}
