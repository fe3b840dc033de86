#pragma once
/// What the player-versus-player hero and the boss-map hero do alike, written once over the hero
/// type: the touches that walk or aim and the shot a drag gives, the dots of the predicted path,
/// the ground and fly steps on the terrain, the idle, walk, hurt and blink steps, the start of
/// the events both play the same way, the volleys of a shot and where the pet stands. A hero
/// type brings the fields and operations these name; where the two heroes differ the caller
/// passes the difference (the walking step, how a shell is made). The
/// concepts `SteppedBody` and `SteppedHero` state what a type must bring.
#include "base/Log.h"
#include "base/Random.h"
#include "battle/sim/BattleField.h"
#include "battle/sim/WAICombination.h"
#include "battle/sim/WBEvent.h"
#include "battle/sim/WBItem.h"
#include "battle/sim/WBPixelByte.h"
#include "battle/sim/WBRect.h"
#include "battle/sim/WBUtil.h"
#include "battle/sim/WMover.h"
#include "battle/sim/WTreasure.h"
#include "battle/sim/fighters/WHeroAim.h"
#include "battle/sim/shells/WFadeOutHurtLabel.h"
#include "battle/sim/shells/WFadeOutLabel.h"
#include "core/ClientTexts.h"
#include "engine/Action.h"
#include "engine/Actions.h"
#include "engine/Renderer.h"
#include "engine/Touch.h"

#include <algorithm>
#include <cmath>
#include <concepts>
#include <memory>

class zrQoxSprite;

namespace herosteps {

/// What every body these steps drive brings: it is a tile-animation sprite that moves as a
/// mover on its battlefield, takes events one at a time from its queue, names its event codes,
/// payloads, run states and animations, and keeps the aim and shot state of a shooter. The
/// player-versus-player hero, the boss-map hero and the tutorial monster are such bodies.
template <typename H>
concept SteppedBody = std::derived_from<H, zrQoxSprite> && std::derived_from<H, WMover> &&
    requires(H& h, const H& c, std::unique_ptr<WBEvent> event, int n) {
    // Where it fights.
    { c.field() } -> std::convertible_to<BattleField*>;
    // Its events: the queue, the one being played, the producers the steps call.
    h.SendEventToQueue(std::move(event));
    h.ClearEventQueue();
    h.endCurrentEvent();
    h.SendMsgNormal();
    h.curEvent;
    h.eventQueue;
    // The codes of its events and its run states, and their payloads.
    requires std::convertible_to<decltype(H::Normal), int>;
    requires std::convertible_to<decltype(H::Shoot), int>;
    requires std::convertible_to<decltype(H::Fly), int>;
    requires std::convertible_to<decltype(H::Hurt), int>;
    requires std::convertible_to<decltype(H::Death), int>;
    requires std::convertible_to<decltype(H::Reborn), int>;
    requires std::convertible_to<decltype(H::Flash), int>;
    requires std::convertible_to<decltype(H::MoveLeft), int>;
    requires std::convertible_to<decltype(H::MoveRight), int>;
    requires std::convertible_to<decltype(H::UseItem), int>;
    typename H::MovePayload;
    typename H::ShotPayload;
    typename H::PointPayload;
    typename H::UseItemPayload;
    // Its animations.
    requires std::convertible_to<decltype(H::AnimStandby), int>;
    requires std::convertible_to<decltype(H::AnimMove), int>;
    requires std::convertible_to<decltype(H::AnimFly), int>;
    h.setAnimation(n);
    h.playOnce();
    h.playRepeat();
    { h.isCurrentAnimationDone() } -> std::convertible_to<bool>;
    // Its state on the field.
    { h.runStatus } -> std::convertible_to<int>;
    { h.leftRight } -> std::convertible_to<int>;
    h.SetLeftRight(n);
    { h.isFalling } -> std::convertible_to<bool>;
    { h.isOnGround } -> std::convertible_to<bool>;
    { h.isDead } -> std::convertible_to<bool>;
    { h.flyStart } -> std::convertible_to<b2Vec2>;
    { h.moveSteps } -> std::convertible_to<int>;
    { h.energy } -> std::convertible_to<float>;
    { h.hp } -> std::convertible_to<int>;
    // Keeps its pet (if it has one) beside it after a step.
    h.updatePetPosition();
    // The aim of a shooter: the drag's shot and the dots of its path.
    { h.isTouchControl } -> std::convertible_to<bool>;
    { h.isShowPoint } -> std::convertible_to<bool>;
    { h.shootVelocity } -> std::convertible_to<b2Vec2>;
    { h.shootPos } -> std::convertible_to<b2Vec2>;
    { h.lastTouch } -> std::convertible_to<b2Vec2>;
    { h.pointCount } -> std::convertible_to<int>;
    { h.pointTick } -> std::convertible_to<int>;
    h.pointSprites;
    h.pathPoints;
    h.dotPoints;
    h.dotSteps;
};

/// What a fighting hero brings beyond a body: the rage badge and big skill, the volleys of a
/// shot, the items it carries, its pet and the AI combination it plays by.
template <typename H>
concept SteppedHero = SteppedBody<H> && requires(H& h) {
    { h.angryValue } -> std::convertible_to<int>;
    { h.maxAngryValue } -> std::convertible_to<int>;
    h.angrySprite;
    { h.bigSkillKind } -> std::convertible_to<int>;
    { h.isBigSkill } -> std::convertible_to<bool>;
    { h.bulletNum } -> std::convertible_to<int>;
    { h.attackTimes } -> std::convertible_to<int>;
    { h.attackMultiple } -> std::convertible_to<float>;
    h.itemSlots;
    { h.isHavePet() } -> std::convertible_to<bool>;
    h.pet;
    h.aiCombination;
};

/// Seconds a finished walk lingers before the idle event.
inline constexpr float kMoveLinger = 0.5f;
/// Margin beyond the battlefield's left, right and bottom edges at which a body is out.
inline constexpr float kOutMargin = 100;
/// A hero touches a chest within this reach.
inline constexpr float kTreasureReach = 80;
/// Where the pet stands beside its hero.
inline constexpr float kPetRise = 60, kPetSide = 60, kLargePetSide = 100;

/// Seconds before an idle hero fidgets (a local draw: fidgets are not shared).
inline float idleSeconds() {
    return float(pq::random().lrand48() % 20) + 10.0f;
}

inline bool finite(b2Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

inline bool outOfField(b2Vec2 pos, float width) {
    return pos.x < -kOutMargin || pos.x > width + kOutMargin || pos.y < -kOutMargin;
}

// Producers ------------------------------------------------------------------------------------
// The events every fighter queues the same way; a walk, shot, flight or revival to a place that
// is no number is dropped.

template <SteppedBody H>
void queueBare(H& h, int code) {
    h.SendEventToQueue(std::make_unique<WBEvent>(code, WBEvent::Main));
}

/// `direction` 1 walks left, anything else right.
template <SteppedBody H>
void queueMove(H& h, b2Vec2 point, int direction, int steps) {
    if (!finite(point)) return pq::logWarn("battle", "walk to a non-finite point dropped");
    h.SendEventToQueue(WBEvent::make(direction == 1 ? H::MoveLeft : H::MoveRight,
                                     typename H::MovePayload{point.x, point.y, steps}));
}

template <SteppedBody H>
void queueUseItem(H& h, int kind, int sub) {
    h.SendEventToQueue(WBEvent::make(H::UseItem, typename H::UseItemPayload{kind, sub}));
}

/// A shot (`H::Shoot`) or a flight (`H::Fly`) from `point` at `velocity`.
template <SteppedBody H>
void queueLaunch(H& h, int code, b2Vec2 point, b2Vec2 velocity, int facing) {
    if (!finite(point) || !finite(velocity))
        return pq::logWarn("battle", code == H::Fly ? "fly" : "shot",
                           " with non-finite values dropped");
    h.SendEventToQueue(WBEvent::make(
        code, typename H::ShotPayload{point.x, point.y, velocity.x, velocity.y, facing}));
}

/// A dead fighter's queue may hold events of its death; the reborn starts afresh.
template <SteppedBody H>
void queueReborn(H& h, b2Vec2 point) {
    if (!finite(point)) return pq::logWarn("battle", "reborn at a non-finite point dropped");
    if (h.isDead) h.ClearEventQueue();
    h.SendEventToQueue(WBEvent::make(H::Reborn, typename H::PointPayload{point.x, point.y}));
}

// Facing and the pet ---------------------------------------------------------------------------

template <SteppedBody H>
void setLeftRight(H& h, int value) {
    const int facing = value == 1 ? 1 : 0;
    if (facing == h.leftRight) return;
    h.leftRight = facing;
    h.setFlipX(facing == 0);
}

/// The pet stands raised by 60 and 60 pixels behind its hero (100 for the large pets).
template <SteppedHero H>
b2Vec2 petPosition(const H& h) {
    const float side = h.petKind == 15 || h.petKind == 16 ? kLargePetSide : kPetSide;
    const eng::Vec2 at = h.position();
    return b2Vec2(h.leftRight == 1 ? at.x - side : at.x + side, at.y + kPetRise);
}

template <SteppedHero H>
void updatePetPosition(H& h) {
    if (!h.isHavePet() || !h.pet || !h.pet->followsOwner) return;
    h.pet->SetLeftRight(h.leftRight);
    const b2Vec2 at = petPosition(h);
    h.pet->setPosition(at.x, at.y);
    h.pet->setOpacity(h.opacity());
}

template <SteppedHero H>
void updatePetOpacity(H& h) {
    if (!h.isHavePet() || !h.pet) return;
    h.pet->setOpacity(h.opacity());
    h.pet->ownerInvisible = h.isHide != 0;
}

/// The owner's pet values copied into its pet.
template <SteppedHero H, typename P>
void initPetData(const H& h, P& pet, int attack) {
    pet.petNumber = h.petKind;
    pet.petKind = h.petType;
    pet.petSetNumber = h.petSetNumber;
    pet.effectName = h.petEffectName;
    pet.damage = P::damageFor(attack, h.petRatio, h.petSetNumber);
    pet.shotsPerAttack = 1;
    pet.shotsLeft = 1;
}

/// The AI's combinations from the table the hero's AI index selects; the loadout slots then
/// hold their items (the last of each row locked).
template <SteppedHero H>
void buildAiCombination(H& h) {
    h.aiIndex = h.aiIndex % 3;
    const auto table = aicombo::table(aicombo::tableFor(h.aiIndex));
    h.aiCombination.rowItems2.clear();
    aicombo::fill(h.aiCombination, table);
    for (int row = 0; row < 2; ++row) {
        const auto& items = row == 0 ? h.aiCombination.rowItems1 : h.aiCombination.rowItems2;
        for (int j = 0; j < 4; ++j) {
            WBItem& slot = h.itemSlots[4 * row + j];
            slot.itemId = j < int(items.size()) ? items[j] : CAICombination::kEnd;
            slot.state = 1;
        }
        h.itemSlots[4 * row + 3].state = -1;
    }
}

// Aiming ---------------------------------------------------------------------------------------

/// The hero's body centre: its anchor raised by half its height, in world points.
template <SteppedBody H>
eng::Vec2 bodyCentreWorld(const H& h) {
    eng::Vec2 local = h.anchorPointInPoints();
    local.y += h.contentSize().height / 2;
    return h.convertToWorldSpace(local);
}

/// 0 a touch on the hero, -1 left of it, 1 right of it.
template <SteppedBody H>
int touchBeginMove(const H& h, const eng::Touch* touch) {
    if (!touch) return 0;
    const float centre = bodyCentreWorld(h).x * heroaim::kContentScale;
    const float x = touch->location().x * heroaim::kContentScale;
    if (std::fabs(x - centre) <= 35) return 0;
    return x < centre ? -1 : 1;
}

/// Whether a touch lands within 90 screen points of the hero's body centre.
template <SteppedBody H>
bool touchBeginControl(const H& h, const eng::Touch* touch) {
    if (!touch) return false;
    eng::Vec2 centre = h.anchorPointInPoints();
    centre.y += h.contentSize().height / 2;
    const eng::Vec2 at = h.convertToNodeSpace(touch->location());
    const float dx = at.x - centre.x, dy = at.y - centre.y;
    const float s = (h.parent() ? h.parent()->scale() : 1.0f) * h.scale();
    const float r = (s != 0 ? 90 / s : 90) / heroaim::kContentScale;
    return std::sqrt(dx * dx + dy * dy) < r;
}

template <SteppedBody H>
void touchControlStart(H& h) {
    h.isTouchControl = true;
    h.lastTouch = b2Vec2(-1, -1);
    h.isShowPoint = true;
    h.pointTick = 0;
}

/// The drag's shot and the dots of its path. `maxPower` is the power of a full pull.
template <SteppedBody H>
void touchControl(H& h, const eng::Touch* touch, float maxPower = heroaim::kMaxPower) {
    if (!h.isTouchControl || !touch) return;
    const eng::Vec2 view = touch->locationInView();
    if (view.x == h.lastTouch.x && view.y == h.lastTouch.y) return;
    h.lastTouch = b2Vec2(view.x, view.y);

    const eng::Vec2 world = bodyCentreWorld(h);
    const b2Vec2 centre(world.x * heroaim::kContentScale,
                        (eng::Touch::kDesignHeight - world.y) * heroaim::kContentScale);
    const b2Vec2 finger(view.x * heroaim::kContentScale, view.y * heroaim::kContentScale);
    const heroaim::Drag drag = heroaim::dragShot(centre, finger, maxPower);
    h.shootVelocity = wb::mul(drag.direction, drag.power);
    if (drag.facing >= 0) h.SetLeftRight(drag.facing);

    const eng::Vec2 muzzle(h.leftRight == 1 ? 40.0f : -40.0f, 60.0f);
    const eng::Transform toParent = h.nodeToParentTransform();
    const eng::Vec2 anchor = h.anchorPointInPixels();
    const eng::Vec2 shot = toParent.apply(eng::Vec2(muzzle.x + anchor.x, muzzle.y + anchor.y));
    h.shootPos = b2Vec2(shot.x, shot.y);

    // The preview runs in the hero's own space, so the battlefield's vectors are brought in.
    const eng::Transform toNode = h.parentToNodeTransform();
    b2Vec2 accel(0, 0);
    if (BattleField* f = h.field()) accel = wb::add(f->m_shellGravity, f->m_wind);
    const eng::Vec2 u = toNode.applyVector(eng::Vec2(drag.direction.x, drag.direction.y));
    const eng::Vec2 a = toNode.applyVector(eng::Vec2(accel.x, accel.y));
    const float layerScale = h.parent() ? h.parent()->scale() : 1.0f;
    h.pointCount =
        heroaim::previewDots(b2Vec2(muzzle.x, muzzle.y), b2Vec2(u.x * drag.power, u.y * drag.power),
                             b2Vec2(a.x, a.y), layerScale, h.pathPoints);
    for (auto& sprite : h.pointSprites)
        if (sprite) sprite->setVisible(false);
    for (int k = 0; k < h.pointCount; ++k)
        h.dotPoints[k] = h.pathPoints[k];
    for (int k = 0; k + 1 < h.pointCount; ++k) {
        const b2Vec2 step((h.pathPoints[k + 1].x - h.dotPoints[k].x) / 20,
                          (h.pathPoints[k + 1].y - h.dotPoints[k].y) / 20);
        h.dotPoints[k] = wb::add(h.dotPoints[k], wb::mul(step, float(h.pointTick)));
        h.dotSteps[k] = step;
        if (h.pointSprites[k]) h.pointSprites[k]->setVisible(true);
    }
}

template <SteppedBody H>
void touchControlEnd(H& h) {
    h.isTouchControl = false;
    h.isShowPoint = false;
    h.isHeightLabelShown = false;
    for (auto& sprite : h.pointSprites)
        if (sprite) sprite->setVisible(false);
}

/// Moves the dots of the predicted path along it, restarting every 20 frames.
template <SteppedBody H>
void flowDots(H& h) {
    if (!h.isShowPoint || h.runStatus != H::Normal || h.pointCount <= 0) return;
    const eng::Vec2 anchor = h.anchorPointInPixels();
    for (int k = 0; k + 1 < h.pointCount; ++k) {
        h.dotPoints[k] = wb::add(h.dotPoints[k], h.dotSteps[k]);
        if (eng::Sprite* sprite = h.pointSprites[k].get()) {
            sprite->setPosition(h.dotPoints[k].x * heroaim::kContentScale + anchor.x,
                                h.dotPoints[k].y * heroaim::kContentScale + anchor.y);
            sprite->setScale(
                std::max(0.1f, float(h.pointCount - k + 1) / float(h.pointCount) / 1.5f));
        }
    }
    h.pointTick += 1;
    if (h.pointTick > 20) {
        h.pointTick = 0;
        for (int k = 0; k + 1 < h.pointCount; ++k)
            h.dotPoints[k] = h.pathPoints[k];
    }
}

/// 1 show the rage badge, -1 hide it, 0 leave it: shown while the bar is full, hidden while
/// the hero acts, is hurt or dies, and while it is invisible.
template <SteppedHero H>
int rageBadge(const H& h) {
    if (!h.angrySprite) return 0;
    const bool shown = h.angrySprite->isVisible();
    if (h.runStatus == H::Shoot || h.runStatus == H::Fly || h.runStatus == H::Death ||
        h.runStatus == H::Hurt)
        return shown ? -1 : 0;
    const bool full = h.angryValue >= h.maxAngryValue;
    if (shown && !full) return -1;
    if (h.isHide && (!shown || full)) return -1;
    if (!shown && full) return 1;
    return 0;
}

/// Shows or hides the rage badge as `rageBadge` says.
template <SteppedHero H>
void updateRageBadge(H& h) {
    switch (rageBadge(h)) {
    case 1:
        h.angrySprite->setVisible(true);
        h.angrySprite->playRepeat();
        break;
    case -1:
        h.angrySprite->setVisible(false);
        h.angrySprite->stopPlay();
        break;
    default: break;
    }
}

// The body on the terrain ----------------------------------------------------------------------

/// Whether a resting hero stands on terrain where it is.
template <SteppedBody H>
bool standsOnTerrain(const H& h, const BattleField* f) {
    // Only a body at rest: a walking frame, a push or a fall under way moves as the test says.
    if (!h.isOnGround || !f || !f->m_byteMap) return false;
    if (h.velocity.x != 0 || h.velocity.y != 0 || h.accel.x != 0 || h.accel.y != 0) return false;
    const WBPixelByte& map = *f->m_byteMap;
    const b2Vec2 at = map.toMap(h.pos);
    return at.x >= 0 && at.y >= 0 && map.cell(int(at.x), int(at.y)) != WBPixelByte::kEmpty;
}

/// One ground step: the fall under the body gravity onto the terrain. Every body lands alike:
/// the terrain test leaves it one sample into the surface it meets.
template <SteppedBody H>
void groundStep(H& h) {
    if (!h.isFalling) return;
    BattleField* f = h.field();
    if (standsOnTerrain(h, f)) {
        // Told to fall while it stands: the point test would sink it one sample into the rock
        // and the next fall would lift it back out, so every idle event would move it a pixel.
        // Where it stands is its rest point for as long as the ground under it holds.
        h.isFalling = false;
        h.isOnGround = true;
        h.accel.SetZero();
        return;
    }
    if (f) h.accel = wb::add(h.accel, f->m_bodyGravity);
    h.updatePostion();

    b2Vec2 rest(0, 0), surface(0, 0);
    const bool contact =
        f && f->m_byteMap && f->m_byteMap->CheckCollision(h, &rest, &surface, nullptr, false);
    if (contact) {
        h.pos = h.prevPos = rest;
        h.velocity.SetZero();
        if (surface.x != 0 || surface.y != 0) {
            h.WMover::rotation = std::atan2(surface.y, surface.x) * 57.29578f;
            if (std::fabs(h.WMover::rotation - h.eng::Node::rotation()) > 0.5f)
                h.setRotation(h.WMover::rotation);
        }
        h.isFalling = false;
        h.isOnGround = true;
    } else {
        h.isOnGround = false;
        h.velocity.x = 0;
    }
    h.setPosition(h.pos.x, h.pos.y);
    h.updatePetPosition();
    h.accel.SetZero();
}

/// One fly step: the hero flies like a shell until it meets the terrain, or leaves the field and
/// blinks back to where it took off. `goOn` hands the turn on; null keeps it (tutorials).
template <SteppedBody H, typename GoOn>
void flyStep(H& h, GoOn&& goOn) {
    BattleField* f = h.field();
    if (f) h.accel = wb::add(h.accel, wb::add(f->m_shellGravity, f->m_wind));
    h.updatePostion();

    h.shape = WMover::Circle;
    b2Vec2 rest(0, 0), surface(0, 0);
    const bool contact =
        f && f->m_byteMap && f->m_byteMap->CheckCollision(h, &rest, &surface, nullptr, false);
    h.shape = WMover::Point;

    if (contact) {
        h.pos = h.prevPos = rest;
        h.velocity.SetZero();
        h.SendMsgNormal();
        h.endCurrentEvent();
        if (f) goOn(*f, false);
    } else if (outOfField(h.pos, f ? f->fieldWidth() : 0)) {
        // Left the battlefield: back to where the fly started, blinking; the blink ends the turn.
        h.SendEventToQueue(std::make_unique<WBEvent>(H::Flash, WBEvent::Main));
        h.endCurrentEvent();
        if (f) goOn(*f, true);
        h.pos = h.prevPos = h.flyStart;
        h.velocity.SetZero();
        h.setAnimation(H::AnimStandby);
        h.playRepeat();
    }
    h.setPosition(h.pos.x, h.pos.y);
    h.updatePetPosition();
    h.accel.SetZero();
}

/// A circle in the hero's parent space against a chest's body.
template <SteppedBody H>
bool circleMeetsTreasure(const H& h, b2Vec2 point, float radius, const WTreasure* target,
                         float targetRadius) {
    if (!target) return false;
    if (target->bodyShape == WTreasure::kRectBody) {
        // The point comes from the hero's parent space into the chest's own space.
        eng::Vec2 world = h.parent() ? h.parent()->convertToWorldSpace(eng::Vec2(point.x, point.y))
                                     : eng::Vec2(point.x, point.y);
        eng::Vec2 local = target->convertToNodeSpace(world);
        for (const eng::Rect& rect : target->rects)
            if (WBUtil::RectOvelap(b2Vec2(local.x, local.y), radius, rect)) return true;
        return false;
    }
    const eng::Vec2 centre = target->bodyCentre();
    return WBUtil::CircleOverlap(point, radius, b2Vec2(centre.x, centre.y), targetRadius);
}

/// The first chest the hero's body touches, or null.
template <SteppedBody H>
WTreasure* touchedTreasure(H& h) {
    BattleField* f = h.field();
    if (!f) return nullptr;
    for (const auto& treasure : f->m_treasures)
        if (treasure &&
            h.CircleRectOverLap(h.pos, kTreasureReach, treasure.get(), treasure->bodyRadius))
            return treasure.get();
    return nullptr;
}

/// Takes a touched chest off the map once the turn's permit allows; the one taken, or null.
template <SteppedBody H>
eng::Ptr<WTreasure> pickUpTreasure(H& h) {
    BattleField* f = h.field();
    if (!f) return nullptr;
    WTreasure* found = h.checkCollisionTreasure();
    // Logged only when the chest is taken: a hero may stand on a chest for many frames.
    if (!found || !f->m_treasurePermit) return nullptr;
    f->m_treasurePermit = false;
    eng::Ptr<WTreasure> hold(found);
    h.launchTreasure(found, &h);
    found->removeFromParent(true);
    auto& chests = f->m_treasures;
    chests.erase(std::remove(chests.begin(), chests.end(), hold), chests.end());
    // The next overlap test starts from the other end.
    std::reverse(chests.begin(), chests.end());
    return hold;
}

/// A walk ends its event at every step so that further walks can join it; what is queued
/// behind it (an item, a shot, a fly) still waits for the steps already asked. A client that
/// replays a walk gets its steps in one burst and would otherwise act from where the walk was
/// cut off. A hit, a death or a reborn does not wait.
template <SteppedBody H>
bool waitsForSteps(const H& h, const WBEvent& next) {
    if ((h.runStatus != H::MoveLeft && h.runStatus != H::MoveRight) || h.moveSteps <= 0)
        return false;
    return next.type != H::MoveLeft && next.type != H::MoveRight && next.type != H::Hurt &&
           next.type != H::Death && next.type != H::Reborn;
}

/// What waits in the hero's queue: the walk's steps (above), and a death while a shell flies.
/// The server reports a death once the shooting client has seen its shell hit; a client that
/// replays that shot later gets the death while the shell is still on its way, and a dead
/// hero is no target, so the shell would fly through it there and land elsewhere.
template <SteppedBody H>
bool holdsNext(const H& h, const WBEvent& next) {
    BattleField* f = h.field();
    return waitsForSteps(h, next) ||
           (next.type == H::Death && !h.isDead && f && f->shellInFlight());
}

/// Whether steps of a walk are still to be taken: left of the walk under way, or of a walk
/// queued behind the event in play.
template <SteppedBody H>
bool stepsLeft(const H& h) {
    const auto walk = [](const std::unique_ptr<WBEvent>& e) {
        return e && !e->isEnd() && (e->type == H::MoveLeft || e->type == H::MoveRight);
    };
    return h.moveSteps > 0 || walk(h.curEvent) ||
           std::any_of(h.eventQueue.begin(), h.eventQueue.end(), walk);
}

/// Whether the body is still on its way to where it will rest: steps of a walk left or queued,
/// the linger after a walk (it does not fall while it lingers), a death waiting behind the event
/// in play, or a fall (a dead body's too: it finishes its fall). A client that replays a walk
/// takes its steps later than the walker did, and the server's death message reaches each
/// client at a frame of its own, so a turn that starts before this is over on every client
/// starts from a place that depends on the client's speed. A body that fell out of the field
/// settles only once it is put back inside (outside the revival battles): out there it falls on.
template <SteppedBody H>
bool stillSettling(const H& h) {
    BattleField* f = h.field();
    if (h.isOutOfScene && (!f || outOfField(h.pos, f->fieldWidth()))) return false;
    const bool falling = h.isFalling && !h.isOnGround;
    if (h.isDead) return falling;
    const auto walkOrDeath = [](const std::unique_ptr<WBEvent>& e) {
        return e && (e->type == H::MoveLeft || e->type == H::MoveRight || e->type == H::Death);
    };
    if (h.moveSteps > 0 || h.runStatus == H::MoveLeft || h.runStatus == H::MoveRight) return true;
    if (std::any_of(h.eventQueue.begin(), h.eventQueue.end(), walkOrDeath)) return true;
    return (h.runStatus == H::Normal || h.runStatus == H::Hurt) && falling;
}

// Event starts both heroes play alike ---------------------------------------------------------

template <SteppedBody H>
void startNormal(H& h, WBEvent& e) {
    h.setAnimation(H::AnimStandby);
    h.playRepeat();
    h.idleTimer = idleSeconds();
    h.isShowPoint = false;
    e.End();
    h.isFalling = true;
}

/// A walk: turn, place the body at the payload's point and take the steps (added to a walk
/// already under way, which ends its event at once so further walks can join it).
template <SteppedBody H>
void startMove(H& h, WBEvent& e) {
    const auto* move = e.template dataAs<typename H::MovePayload>();
    if (!move) return e.End();
    const bool left = e.type == H::MoveLeft;
    if (h.getAnimationStatus() == H::AnimMove) {
        // Already walking: turn if needed and walk on from here.
        if (left && h.leftRight == 1) {
            h.leftRight = 0;
            h.setFlipX(true);
        } else if (!left && h.leftRight == 0) {
            h.leftRight = 1;
            h.setFlipX(false);
        }
        if (h.isOnGround) h.velocity.SetZero();
        h.moveSteps += move->steps;
        h.moveTimer = kMoveLinger;
        return e.End();
    }
    if (left)
        h.setFlipX(true);
    else
        h.SetLeftRight(1);
    h.setAnimation(H::AnimMove);
    h.playRepeat();
    h.pos = h.prevPos = b2Vec2(move->x, move->y);
    h.setPosition(move->x, move->y);
    // A client that replays a walk gets its steps with pauses of its own: its walk may end
    // between two steps and the body settle, where the walker's went on from the step before,
    // perhaps in the air. A walk that starts at the very point where the last step left the body
    // goes on as that step left it.
    const WalkStepEnd& last = h.lastStep;
    if (last.taken && last.pos.x == move->x && last.pos.y == move->y) {
        h.velocity = last.velocity;
        h.isOnGround = last.onGround;
    } else if (h.isOnGround) {
        h.velocity.SetZero();
    }
    h.moveSteps = move->steps;
    h.moveTimer = kMoveLinger;
    if (left) h.leftRight = 0;
}

/// Takes the shot's muzzle, velocity and facing from a shot or fly payload.
template <SteppedBody H>
void takeShot(H& h, const WBEvent& e) {
    if (const auto* shot = e.template dataAs<typename H::ShotPayload>()) {
        h.shootPos = b2Vec2(shot->x, shot->y);
        h.shootVelocity = b2Vec2(shot->vx, shot->vy);
        h.SetLeftRight(shot->facing);
    }
}

/// The fly: the hero leaves from the muzzle with the shot's velocity.
template <SteppedBody H>
void startFly(H& h, const WBEvent& e) {
    h.flyStart = h.pos;
    h.setAnimation(H::AnimFly);
    h.playRepeat();
    takeShot(h, e);
    h.pos = h.prevPos = h.shootPos;
    h.setPosition(h.shootPos.x, h.shootPos.y);
    h.WMover::rotation = 0;
    h.setRotation(0);
    h.velocity = h.shootVelocity;
    h.flyTimer = 0.05f;
}

/// Arms the big skill of the hero's kind; the icon its HUD row shows, or null.
template <SteppedHero H>
const char* armBigSkill(H& h) {
    h.isFly = false;
    h.isSkillFly = false;
    h.isBigSkill = true;
    h.isCgDone = false;
    switch (h.bigSkillKind) {
    case 1: h.bulletNum = 1, h.attackMultiple = 2.5f, h.attackTimes = 1; return "attract_1_1.png";
    case 2:
        h.bulletNum = 7, h.attackMultiple = 0.4f, h.attackTimes = 1, h.bulletKind = 1;
        return "attract_2_1.png";
    case 0: h.bulletNum = 1, h.attackMultiple = 0.3f, h.attackTimes = 7; return "attract_0_1.png";
    default: return nullptr;
    }
}

/// The "big skill" line that rises over the hero as it arms the skill.
template <SteppedBody H>
void showBigSkillLine(H& h) {
    eng::Node* parent = h.parent();
    if (!parent) return;
    auto label = WFadeOutLabel::LabelWithString(b2Vec2(h.position().x, h.position().y + 12),
                                                lookupClientText("E_BATTLE_USE_BIG_SKILL"));
    if (label) parent->addChild(label.get());
}

/// The damage label over a hurt hero, a little aside at random (local decoration).
template <SteppedBody H>
void showHurtLabel(H& h, int damage, int labelKind) {
    eng::Node* parent = h.parent();
    if (!parent) return;
    const float dx = static_cast<float>(pq::random().lrand48() % 50 - 25);
    auto label = WFadeOutHurtLabel::LabelWithString(
        b2Vec2(h.position().x + dx, h.position().y + 12), damage, labelKind);
    if (label) parent->addChild(label.get(), 1);
}

/// A hit thaws a frozen hero.
template <SteppedBody H>
void thaw(H& h) {
    if (!h.isFrozen) return;
    h.frozenRounds = 0;
    h.isFrozen = false;
    if (h.effectSprite) h.effectSprite->setVisible(false);
}

/// The start of a death: the ghost, still and upright, its weapon skills gone.
template <SteppedBody H>
void startDeath(H& h) {
    h.setAnimation(H::AnimGhost);
    h.playRepeat();
    h.isDead = true;
    h.WMover::rotation = 0;
    h.setRotation(0);
    h.clearWeaponSkill();
}

/// The hero stands at the event's point at rest, and the event ends.
template <SteppedBody H>
void standAt(H& h, WBEvent& e) {
    if (const auto* point = e.template dataAs<typename H::PointPayload>()) {
        h.pos = h.prevPos = b2Vec2(point->x, point->y);
        h.setPosition(point->x, point->y);
    }
    h.velocity.SetZero();
    h.SendMsgNormal();
    e.End();
}

/// A revival: the hero stands at the event's point with full hit points and energy.
template <SteppedBody H>
void startReborn(H& h, WBEvent& e) {
    standAt(h, e);
    h.hp = h.maxHp;
    h.energy = static_cast<float>(h.maxEnergy);
    h.isDead = false;
}

template <SteppedBody H>
void startBlink(H& h) {
    h.blinkAction = eng::Blink::create(1.0f, 6);
    h.runAction(h.blinkAction.get());
}

// Steps ------------------------------------------------------------------------------------

template <SteppedBody H>
void stNormal(H& h) {
    if (h.getAnimationStatus() == H::AnimStandby) {
        h.idleTimer -= h.frameTime;
        if (h.idleTimer < 0) {
            h.setAnimation(pq::random().lrand48() % 2 == 1 ? H::AnimFidgetWin : H::AnimFidgetLose);
            h.playOnce();
        }
    } else if (h.isCurrentAnimationDone()) {
        h.idleTimer = idleSeconds();
        h.setAnimation(H::AnimStandby);
        h.playRepeat();
    }
    h.checkCollision();
}

/// One walking frame: a step of `stepPixels` while steps are left and energy lasts, each step
/// ending the event so further walks can join; then the linger and the idle event.
/// `refreshHud` tells the HUD about the energy spent.
template <SteppedBody H, typename Refresh>
void stMove(H& h, float stepPixels, Refresh&& refreshHud) {
    h.isFalling = true;
    if (h.moveSteps > 0) {
        h.moveSteps -= 1;
        h.endCurrentEvent();
        if (h.energy > 0) {
            h.energy = std::max(0.0f, h.energy - h.stepCost);
            refreshHud();
            h.accel.x += h.runStatus == H::MoveLeft ? -stepPixels : stepPixels;
            h.checkCollision();
            h.lastStep = {h.pos, h.velocity, h.isOnGround, true};
        }
        return;
    }
    if (h.getAnimationStatus() != H::AnimStandby) {
        h.setAnimation(H::AnimStandby);
        h.playRepeat();
    }
    h.moveTimer -= h.frameTime;
    if (h.moveTimer <= 0) {
        h.endCurrentEvent();
        h.SendMsgNormal();
    }
}

/// Outside the revival battles a body that left the field comes back inside it, at rest: 60
/// pixels in from the side it left by, or at a height of 100 when it fell out below.
template <SteppedBody H>
void putBackInside(H& h, float width) {
    if (h.pos.x < 0)
        h.pos.x = 60;
    else if (h.pos.x >= width)
        h.pos.x = width - 60;
    if (h.pos.y < 0) h.pos.y = 100;
    h.prevPos = h.pos;
    h.velocity.SetZero();
    h.setPosition(h.pos.x, h.pos.y);
}

/// The dead body's step. The server's death message reaches every client at a frame of its own,
/// so a hero that dies while it falls would hang where the message found it, at a height of
/// each client's own: it finishes its fall instead and rests where the fall ends, the same on
/// every client. A dead body that falls out of the field comes back inside as a living one does
/// (`putBack`), or, in the revival battles, falls no further.
template <SteppedBody H>
void stDead(H& h, bool putBack) {
    if (!h.isFalling) return;
    h.checkCollision();
    BattleField* f = h.field();
    if (!f || !outOfField(h.pos, f->fieldWidth())) return;
    if (putBack) {
        putBackInside(h, f->fieldWidth());
    } else {
        h.isFalling = false;
        h.velocity.SetZero();
    }
}

/// Ends an event whose animation has played (hurt, sure win, fail) with the idle event.
template <SteppedBody H>
bool endWhenAnimationDone(H& h) {
    if (!h.isCurrentAnimationDone()) return false;
    h.endCurrentEvent();
    h.SendMsgNormal();
    return true;
}

/// The blink after a fly out of the field: when it has ended, the turn goes on.
template <SteppedBody H>
void stFlash(H& h) {
    if (!h.blinkAction || !h.blinkAction->isDone()) return;
    h.blinkAction.reset();
    h.endCurrentEvent();
    h.SendMsgNormal();
    if (BattleField* f = h.field()) {
        f->SendMsgNextRound();
        f->EndCurrentMsg();
    }
}

// Shooting ---------------------------------------------------------------------------------

/// The shooting step: each wind-up that has played fires a volley; the follow-through ends the
/// event.
template <SteppedBody H>
void stShoot(H& h) {
    const int anim = h.getAnimationStatus();
    const bool windUp = anim == H::AnimAttackStart || anim == H::AnimBigStart ||
                        anim == H::AnimAttackNext || anim == H::AnimBigNext;
    if (windUp && h.isCurrentAnimationDone()) {
        h.st_shoot_calc();
    } else if ((anim == H::AnimAttackEnd || anim == H::AnimBigEnd) && h.isCurrentAnimationDone()) {
        h.endCurrentEvent();
        h.SendMsgNormal();
    }
}

/// One volley: `fire(velocity)` for the one shell or for each shell of the fan, then the next
/// wind-up or the follow-through (which ends the shot event).
template <SteppedHero H, typename Fire>
void fireVolley(H& h, Fire&& fire) {
    if (h.bulletNum > 1) {
        for (int i = 0; i < h.bulletNum; ++i)
            fire(heroaim::fanDirection(h.shootVelocity, h.bulletNum, i));
    } else {
        fire(h.shootVelocity);
    }
    if (h.attackTimes > 1) {
        h.setAnimation(h.isBigSkill ? H::AnimBigNext : H::AnimAttackNext);
        h.playOnce();
    } else {
        if (h.isBigSkill) {
            h.isBigSkill = false;
            h.setAnimation(H::AnimBigEnd);
        } else {
            h.setAnimation(H::AnimAttackEnd);
        }
        h.playOnce();
        h.endCurrentEvent();
    }
    h.attackTimes -= 1;
}

} // namespace herosteps
