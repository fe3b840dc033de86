/*
 * Runs a pet's attack as a chain of queued events: ProcessMessage starts a phase, and
 * ProcessStatusPre polls it each frame, ends its event and queues the next. A melee pet fades out,
 * appears beside the target, strikes and fades back home; a shooting pet fires from its place and
 * waits for its shells; a plane pet flies over the target, drops a shell and returns. WPetBody
 * holds these phases, while WPet and WBossPet supply the target, the positions, the damage and the
 * shells. The target is looked up anew at each use from shared battle state, so it can disappear
 * between two phases, and the phases handle a null target.
 */
#include "battle/sim/fighters/WPet.h"

#include "base/Log.h"
#include "battle/sim/BattleField.h"
#include "battle/sim/BossField.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WBossHero.h"
#include "battle/sim/fighters/WHero.h"
#include "battle/sim/shells/ShellTurn.h"
#include "battle/sim/shells/WBossPetBullet.h"
#include "battle/sim/shells/WPetBullet.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/InstantActions.h"
#include "spritekit/WAnimationManager.h"

#include <cmath>
#include <string>

namespace {

constexpr float kAnimationDelay = 0.2f;
constexpr float kEffectDelay = 0.1f;
constexpr float kShellSpeed = 500.0f;
constexpr float kVolleyGap = 0.2f;
constexpr float kPlaneRise = 160.0f;
constexpr float kPlaneDeparture = 0.3f;
constexpr const char* kDefaultEffect = "effects7";

b2Vec2 toB2(eng::Vec2 v) {
    return b2Vec2(v.x, v.y);
}

eng::Vec2 unitVector(eng::Vec2 v) {
    float length = v.length();
    // A zero vector stays zero instead of being divided by its length.
    return length == 0 ? eng::Vec2() : eng::Vec2(v.x / length, v.y / length);
}

} // namespace

int WPetBody::damageFor(int attack, int ratio, int set) {
    if (set < 1 || set > 18) return 0;
    // The ratio counts ten-thousandths and the fraction is cut off: an attack of 250 with a ratio
    // of 1500 gives 37.5, so 37. A set number outside 1 to 18 deals no damage.
    return static_cast<int>(static_cast<float>(attack * ratio) * 0.0001f);
}

WPetBody::WPetBody(int kind) : petKind(kind) {
    charaType = Monster;
}

WPetBody::~WPetBody() = default;

void WPetBody::queue(int code) {
    SendEventToQueue(std::make_unique<WBEvent>(code, WBEvent::Main));
}

void WPetBody::SendMsgToPet(int code) {
    queue(code);
}

// The producers a monster body offers; a pet's phases never use them, but whoever drives a
// character drives a pet alike.
void WPetBody::SendMsgMove(b2Vec2 target, int direction, int steps) {
    (void)target, (void)steps;
    queue(direction == 1 ? 1 : 2);
}
void WPetBody::SendMsgShoot(b2Vec2, b2Vec2, int) {
    queue(Shoot);
}
void WPetBody::SendMsgFly(b2Vec2, b2Vec2, int) {
    queue(5);
}
void WPetBody::SendMsgUseItem(int, int) {
    queue(3);
}
void WPetBody::SendMsgDeath() {
    queue(6);
}
// As in the other producers here, the arguments are dropped and the event carries the bare code.
void WPetBody::SendMsgHurt(int, int, int) {
    queue(kEventHurt);
}
void WPetBody::SendMsgBIGSKILL() {
    queue(9);
}
void WPetBody::SendMsgSureWin() {
    queue(10);
}
void WPetBody::SendMsgNormal() {
    queue(Idle);
}
void WPetBody::SendMsgFreeze() {
    queue(8);
}
void WPetBody::SendMsgReborn(b2Vec2) {
    queue(kEventRebornMonster);
}

// Looks for the tag anywhere in the field, not for this pet's own shells, so any node that has the
// tag keeps the Wait phase open.
bool WPetBody::checkPetBulletCount() const {
    eng::Node* field = layer ? layer->fieldNode() : nullptr;
    return field && field->childByTag(kPetShellTag) != nullptr;
}

void WPetBody::SetLeftRight(int facing) {
    int wanted = facing == 1 ? 1 : 0;
    // Both the stored facing and the picture are compared, so a sprite whose flip no longer
    // matches leftRight is still corrected. Facing 0 is the flipped picture.
    if (leftRight == wanted && isFlipX() == (wanted == 0)) return;
    leftRight = wanted;
    setFlipX(wanted == 0);
}

void WPetBody::buildAnimations() {
    const std::string set = "pet" + std::to_string(petSetNumber);
    const zrQoxEquipMap none;
    WAnimationManagerQox::addAnimationToCharater(set, "stand", this, Stand, none, kAnimationDelay);
    // The same attack1 frames go into the strike slot for a melee pet and into the shoot slot for
    // the others. petKind must therefore be final before this runs, or the phase would ask for a
    // slot that was not filled.
    WAnimationManagerQox::addAnimationToCharater(
        set, "attack1", this, petKind == Melee ? StrikeAnimation : ShootAnimation, none,
        kAnimationDelay);
    if (petKind != Melee)
        WAnimationManagerQox::addAnimationToCharater(set, "bomb", this, Bomb, none,
                                                     kAnimationDelay);
    setAnimation(Stand);
    playRepeat();
    // Set last, because update does nothing for the pet until its animations exist.
    isBuilt = true;
}

void WPetBody::onEnter() {
    scheduleUpdate();
    WChara::onEnter();
}

void WPetBody::onExit() {
    WChara::onExit();
}

void WPetBody::update(float dt) {
    frameTime = dt;
    if (!isBuilt) return;
    // A target that left the field ends the attack without a hit. Only an attack that runs
    // looks: an idle pet must not empty the turn's list of hit heroes.
    if (family().testsLeavingField && runStatus != Idle && runStatus != Done)
        endAttackWhenTargetLeft();
    processEventQueue();
    ProcessStatusPre();
}

bool WPetBody::endAttackWhenTargetLeft() {
    if (!leftTheField()) return false;
    // Emptying the shared hit list removes the target for everyone who reads that list, not just
    // for this pet.
    WBattleGlobal::shared().shotHeroes.clear();
    // Idle has no case in ProcessStatusPre, so the abandoned phase is not polled again while Done
    // waits in the queue.
    runStatus = Idle;
    endCurrent();
    queue(Done);
    return true;
}

void WPetBody::endCurrent() {
    if (curEvent) curEvent->End();
}

bool WPetBody::leftTheField() const {
    eng::Node* enemy = target();
    if (!enemy) return false;
    if (targetOutOfScene()) return true;
    eng::Vec2 at = enemy->positionInPixels();
    float width = layer ? layer->fieldWidth() : 0;
    // A margin of 100 applies at the left, right and bottom: on a field 2000 wide, 2101 is out and
    // 2100 is not. There is no upper limit, so a target thrown high still counts as present.
    return at.x < -100 || at.x > width + 100 || at.y < -100;
}

void WPetBody::cameraTo(eng::Vec2 point, float rate) {
    if (layer) layer->cameraZoomTo(1.0f, toB2(point), rate);
}

void WPetBody::hold(eng::Ptr<eng::Action>& slot, eng::Ptr<eng::Action> action) {
    // The slot keeps the action alive after the node has dropped it, so that finished can still
    // ask whether it is done.
    slot = action;
    runAction(action.get());
}

bool WPetBody::finished(const eng::Ptr<eng::Action>& slot) {
    // An empty slot counts as finished, so a phase that has no action running moves on instead of
    // waiting forever.
    return !slot || slot->isDone();
}

void WPetBody::startEvent(WBEvent& event) {
    if (ProcessMessage(event.type)) return;
    // A code the pet does not play ends at once.
    event.End();
}

// Starts the phase for a code and returns 1; a return of 0 tells startEvent to end the event,
// since no poll would ever do so.
int WPetBody::ProcessMessage(int code) {
    const Family& f = family();
    switch (code) {
    case Shoot:
        setAnimation(ShootAnimation);
        playOnce();
        return 1;
    case Strike: {
        const StrikePayload* strike = curEvent ? curEvent->dataAs<StrikePayload>() : nullptr;
        // Without a payload the pet keeps the way it already faces.
        SetLeftRight(strike ? strike->facing : leftRight);
        setAnimation(StrikeAnimation);
        playOnce();
        return 1;
    }
    case Vanish:
    case Leave: hold(fadeOut, eng::FadeOut::create(code == Vanish ? f.vanish : 0.6f)); return 1;
    case Appear: hold(fadeIn, eng::FadeIn::create(f.appear)); return 1;
    case Return: {
        b2Vec2 home = ownerPetPosition();
        // The pet is moved before it fades in, so the jump back to its owner's side is not seen.
        setPositionInPixels(eng::Vec2(home.x, home.y));
        hold(fadeIn, eng::FadeIn::create(0.8f));
        return 1;
    }
    case Done:
        setAnimation(Stand);
        playRepeat();
        endCurrent();
        // The shots are refilled here, at the end of an attack, so each later attack starts with
        // the full count.
        shotsLeft = shotsPerAttack;
        return 1;
    case Wait:
        setAnimation(Stand);
        playRepeat();
        return 1;
    case Fly: {
        eng::Vec2 goal = planeGoal();
        // The flight has constant speed, so its time grows with the distance: 750 pixels take 1.5
        // seconds.
        float seconds = (goal - positionInPixels()).length() / kShellSpeed;
        hold(flight, eng::MoveTo::create(seconds, goal));
        // From here the pet is away from its owner; the Return phase switches this back on.
        followsOwner = false;
        return 1;
    }
    case Effect: hitAndShowEffect(); return 1;
    default: return 0;
    }
}

// Polls the running phase. A phase that is not finished returns 1 and is looked at again next
// frame; a finished one ends its event first and then queues its successor.
int WPetBody::ProcessStatusPre() {
    const Family& f = family();
    eng::Node* enemy = target();
    switch (runStatus) {
    case Shoot:
        if (!isCurrentAnimationDone()) return 1;
        endCurrent();
        if (shotsLeft < 2) {
            actinCallFunc();
        } else {
            auto fire = [this] { actinCallFunc(); };
            // The volley fires at once, after 0.2 and after 0.4 seconds. Each call looks up the
            // target again and lowers shotsLeft, so a count of 3 reaches 0 with the last one. Wait
            // is queued right away and runs alongside the sequence.
            hold(departure, eng::Sequence::create(
                                {eng::CallFunc::create(fire), eng::DelayTime::create(kVolleyGap),
                                 eng::CallFunc::create(fire), eng::DelayTime::create(kVolleyGap),
                                 eng::CallFunc::create(fire)}));
        }
        queue(Wait);
        return 1;
    case Strike:
        if (!isCurrentAnimationDone()) return 1;
        endCurrent();
        setAnimation(Stand);
        playRepeat();
        // With an effect the damage is dealt by hitAndShowEffect, otherwise here; doing both would
        // hit the target twice.
        if (isHaveEffectAnimation()) {
            queue(Effect);
        } else {
            hurtTarget(damage);
            queue(Leave);
        }
        return 1;
    case Vanish:
        if (enemy) cameraTo(meleeCameraPoint(), 0.01f);
        if (!finished(fadeOut)) return 1;
        fadeOut.reset();
        endCurrent();
        if (!enemy) {
            // Nobody left to strike (a death emptied the hit list): straight back home.
            queue(Return);
            return 1;
        }
        followsOwner = false;
        // The pet turns opposite to its target. It is fully faded out at this point, so neither
        // the turn nor the jump shows.
        SetLeftRight(targetFacing() == 1 ? 0 : 1);
        setPositionInPixels(attackPosition());
        queue(Appear);
        return 1;
    case Leave:
        if (!finished(fadeOut)) return 1;
        fadeOut.reset();
        endCurrent();
        queue(Return);
        return 1;
    case Appear: {
        if (!finished(fadeIn)) return 1;
        fadeIn.reset();
        endCurrent();
        // The facing is worked out again rather than kept from Vanish, as the target may have
        // turned while the pet faded in.
        auto strike = WBEvent::make(Strike, StrikePayload{0, targetFacing() != 1 ? 1 : 0});
        SendEventToQueue(std::move(strike));
        return 1;
    }
    case Return:
        if (eng::Node* home = ownerNode()) cameraTo(home->positionInPixels(), 0.01f);
        if (!finished(fadeIn)) return 1;
        fadeIn.reset();
        followsOwner = true;
        // The owner may have moved during the 0.8 seconds of the fade, so the pet is placed once
        // more.
        ownerPlacesPet();
        endCurrent();
        queue(Done);
        return 1;
    case Done:
        // The layer sees the status and sets it back when it takes the turn.
        if (f.doneEndsEvent || petKind == Plane) endCurrent();
        return 1;
    case Wait:
        if (petKind == Shooting) {
            if (enemy) cameraTo(enemy->positionInPixels(), 0.004f);
            // Both tests are needed: the count alone would end the wait while the last shell is
            // still flying, and the shell test alone would end it in a gap between two shots.
            if (shotsLeft < 1 && !checkPetBulletCount()) {
                endCurrent();
                queue(isHaveEffectAnimation() ? Effect : Done);
            }
        } else if (petKind == Plane) {
            // In a family that waits, the fade-out over the target must be over before Return
            // starts its fade-in.
            bool departed = !f.planeWaitsForDeparture || finished(departure);
            if (shotsLeft < 1 && !checkPetBulletCount() && departed) {
                departure.reset();
                endCurrent();
                // The condition covers both tests: a family that does not wait goes to Effect even
                // without an effect animation, while one that waits needs the animation to get
                // there and otherwise returns.
                queue(!f.planeWaitsForDeparture || isHaveEffectAnimation() ? Effect : Return);
            }
        }
        return 1;
    case Fly: {
        if (enemy) cameraTo(enemy->positionInPixels(), 0.004f);
        if (!finished(flight)) return 1;
        flight.reset();
        endCurrent();
        if (!enemy) {
            // Nothing to drop a shell on: the attack's shot is spent and the pet flies home.
            shotsLeft = 0;
            queue(Return);
            return 1;
        }
        // The pet leaves sideways, 160 pixels in 0.3 seconds, in the direction given by the
        // current hero's facing.
        float side = currentFacing() != 0 ? kPlaneRise : -kPlaneRise;
        hold(departure, eng::Spawn::create({eng::MoveBy::create(kPlaneDeparture, {side, 0}),
                                            eng::FadeOut::create(kPlaneDeparture)}));
        eng::Vec2 at = positionInPixels();
        launchShell(b2Vec2(at.x, at.y - f.planeShellDrop), b2Vec2(0, -0.2f));
        --shotsLeft;
        queue(Wait);
        return 1;
    }
    case Effect:
        // No effect node exists if the target was gone when the phase started; the phase then
        // passes straight on.
        if (effect && !effect->isCurrentAnimationDone()) return 1;
        if (effect) effect->removeFromParent(true);
        effect.reset();
        endCurrent();
        if (petKind == Melee) {
            // With an invisible owner this family skips the fades of Leave and Return, so
            // following must be switched on here instead.
            if (f.meleeSkipsReturnWhenInvisible && ownerInvisible) {
                followsOwner = true;
                queue(Done);
            } else {
                queue(Leave);
            }
        } else {
            queue(Return);
        }
        return 1;
    default: return 0;
    }
}

void WPetBody::hitAndShowEffect() {
    if (!target()) return;
    // A shell without an effect name has dealt its hit on arrival; the effect only shows.
    const int hits = petKind == Melee ? std::max(1, shotsLeft) : isHaveEffectAnimation() ? 1 : 0;
    for (int i = 0; i < hits; ++i)
        hurtTarget(damage);
    const std::string name = effectName.empty() ? kDefaultEffect : effectName;
    effect = WAnimationManagerQox::GetSampleAnimation("peteffects", name, kEffectDelay);
    effect->setPositionInPixels(effectPosition());
    effect->setScale(1.0f);
    effect->playOnce();
    if (eng::Node* field = layer ? layer->fieldNode() : nullptr) field->addChild(effect);
}

void WPetBody::actinCallFunc() {
    eng::Node* enemy = target();
    if (!enemy) {
        // Nobody to shoot at (a death emptied the hit list): the attack's shots are spent
        // without a shell, so the pet finishes instead of waiting for them.
        shotsLeft = 0;
        return;
    }
    eng::Vec2 start = shellStart();
    // Only the direction goes to the shell. It is a zero vector if the aim and the start are the
    // same point.
    eng::Vec2 direction = unitVector(shellAim() - start);
    launchShell(toB2(start), toB2(direction));
    --shotsLeft;
}

// The player-versus-player family -------------------------------------------------------------

WPet::WPet(WHero* owner, int kind) : WPetBody(kind), owner(owner) {}

void WPet::build() {
    // The owner's values come first because the class check below may have to overrule the kind
    // they set, and because the animations need the final set number and kind.
    if (owner) {
        owner->initPetData(this);
        layer = owner->layer;
    }
    // The class decides the phases, whatever kind the owner's values name.
    if (dynamic_cast<WAttackPet*>(this))
        petKind = Melee;
    else if (dynamic_cast<WShootPet*>(this))
        petKind = Shooting;
    else if (dynamic_cast<WPlanePet*>(this))
        petKind = Plane;
    // An attack has at least one shot, whatever the owner's data says.
    if (shotsPerAttack < 1) shotsPerAttack = 1;
    buildAnimations();
}

eng::Ptr<WAttackPet> WAttackPet::buildPet(WHero* owner) {
    eng::Ptr<WAttackPet> pet = eng::Ptr<WAttackPet>::adopt(new WAttackPet(owner));
    // build runs after construction because its dynamic_cast checks need the complete object;
    // inside the WPet constructor they would not yet see the derived class.
    pet->build();
    return pet;
}

eng::Ptr<WShootPet> WShootPet::buildPet(WHero* owner) {
    eng::Ptr<WShootPet> pet = eng::Ptr<WShootPet>::adopt(new WShootPet(owner));
    pet->build();
    return pet;
}

eng::Ptr<WPlanePet> WPlanePet::buildPet(WHero* owner) {
    eng::Ptr<WPlanePet> pet = eng::Ptr<WPlanePet>::adopt(new WPlanePet(owner));
    pet->build();
    return pet;
}

const WPetBody::Family& WPet::family() const {
    // All four phase switches are on here: the pet gives up when its target leaves the field, Done
    // ends its own event, a melee pet of an invisible owner skips the way back, and a plane waits
    // for its departure. The last value is how far below the plane its shell starts.
    static const Family pvp{0.6f, 0.8f, true, true, true, true, 30.0f};
    return pvp;
}

WHero* WPet::targetHero() const {
    // A dead hero is no target: no shell is aimed at it, no strike or hit lands on it.
    WHero* hero = wb::firstShotEnemy(layer);
    return hero && !hero->isDead ? hero : nullptr;
}

eng::Node* WPet::target() const {
    return targetHero();
}

int WPet::targetFacing() const {
    WHero* hero = targetHero();
    return hero ? hero->leftRight : 0;
}

bool WPet::targetOutOfScene() const {
    WHero* hero = targetHero();
    return hero && hero->isOutOfScene;
}

eng::Node* WPet::ownerNode() const {
    return owner;
}

b2Vec2 WPet::ownerPetPosition() const {
    return owner ? owner->getPetPosition() : b2Vec2(positionX(), positionY());
}

void WPet::ownerPlacesPet() {
    if (owner) owner->updatePetPosition();
}

int WPet::currentFacing() const {
    // The facing comes from the hero whose turn it is, not from the pet's owner.
    WHero* current = wb::currentHero(layer);
    return current ? current->leftRight : 0;
}

void WPet::hurtTarget(int amount) {
    // The target is looked up for each hit, so if it has died or left the hit list since the phase
    // began, nothing is sent or reported.
    WHero* hero = targetHero();
    if (!hero) return;
    hero->SendMsgHurt(hero->playerId, amount, 0);
    // The clients that replay the owner apply the damage but leave the report to its player.
    if (!owner || owner->ctrlType == WHero::Remote) return;
    if (layer)
        layer->report(fieldreport::Hurt{.roomId = WBattleGlobal::shared().roomId,
                                        .reporterId = owner->playerId,
                                        .targetIds = {hero->playerId},
                                        .damages = {amount}});
}

eng::Vec2 WPet::attackPosition() const {
    WHero* hero = targetHero();
    if (!hero) return positionInPixels();
    eng::Vec2 at = hero->positionInPixels();
    float side = isLargeSet(petSetNumber) ? 80.0f : 55.0f;
    // The pet stands on the side the target faces. For a hero at x 400 with leftRight 1, a normal
    // set gives 455 and a large one 480.
    return eng::Vec2(at.x + (hero->leftRight == 1 ? side : -side), at.y + 30);
}

eng::Vec2 WPet::effectPosition() const {
    WHero* hero = targetHero();
    eng::Vec2 at = hero ? hero->positionInPixels() : positionInPixels();
    return eng::Vec2(at.x, at.y + 20);
}

eng::Vec2 WPet::planeGoal() const {
    WHero* hero = targetHero();
    if (!hero) return positionInPixels();
    eng::Vec2 at = hero->positionInPixels();
    // The rise is divided by the content scale: at a scale of 2 the plane stops 80 above the hero,
    // not 160.
    return eng::Vec2(at.x, at.y + kPlaneRise / eng::Director::instance().contentScaleFactor());
}

eng::Vec2 WPet::shellStart() const {
    eng::Vec2 at = positionInPixels();
    return eng::Vec2(at.x, at.y + 10);
}

eng::Vec2 WPet::shellAim() const {
    WHero* hero = targetHero();
    // Returning the start makes the direction zero instead of aiming at a stale place.
    if (!hero) return shellStart();
    // The middle of the target's picture.
    eng::Vec2 at = hero->positionInPixels();
    eng::Vec2 anchor = hero->anchorPoint();
    eng::Size size = hero->contentSizeInPixels();
    // The anchor shifts the point: with an anchor of (0.5, 0) and a height of 80 the aim is 40
    // above the position, with x unchanged.
    return eng::Vec2(at.x + (0.5f - anchor.x) * size.width, at.y + (0.5f - anchor.y) * size.height);
}

eng::Vec2 WPet::meleeCameraPoint() const {
    WHero* hero = targetHero();
    return hero ? hero->positionInPixels() : positionInPixels();
}

void WPet::launchShell(b2Vec2 start, b2Vec2 direction) {
    eng::Node* field = layer ? layer->fieldNode() : nullptr;
    // Without a field no shell is made, yet the callers still count the shot as spent, so Wait can
    // end.
    if (!field) return;
    eng::Ptr<WPetBullet> shell = WPetBullet::buildPetBullet(start, direction, layer, this);
    shell->setScale(1.0f);
    field->addChild(shell, 0, WPetBullet::kTag);
}

bool WPet::checkEnemyIsOutOfScreen() {
    // Runs the same test as update, but without looking at runStatus first, so a caller can also
    // end an idle pet's attack and empty the hit list.
    return endAttackWhenTargetLeft();
}

// The boss-map family -------------------------------------------------------------------------

WBossPet::WBossPet(WBossHero* owner, int kind) : WPetBody(kind), owner(owner) {}

void WBossPet::build() {
    if (owner) {
        owner->initPetData(this);
        layer = owner->layer;
    }
    // As in WPet, the class overrules the kind from the owner's data.
    if (dynamic_cast<WBossAttackPet*>(this))
        petKind = Melee;
    else if (dynamic_cast<WBossShootPet*>(this))
        petKind = Shooting;
    else if (dynamic_cast<WBossPlanePet*>(this))
        petKind = Plane;
    if (shotsPerAttack < 1) shotsPerAttack = 1;
    buildAnimations();
}

eng::Ptr<WBossAttackPet> WBossAttackPet::buildPet(WBossHero* owner) {
    eng::Ptr<WBossAttackPet> pet = eng::Ptr<WBossAttackPet>::adopt(new WBossAttackPet(owner));
    pet->build();
    return pet;
}

eng::Ptr<WBossShootPet> WBossShootPet::buildPet(WBossHero* owner) {
    eng::Ptr<WBossShootPet> pet = eng::Ptr<WBossShootPet>::adopt(new WBossShootPet(owner));
    pet->build();
    return pet;
}

eng::Ptr<WBossPlanePet> WBossPlanePet::buildPet(WBossHero* owner) {
    eng::Ptr<WBossPlanePet> pet = eng::Ptr<WBossPlanePet>::adopt(new WBossPlanePet(owner));
    pet->build();
    return pet;
}

const WPetBody::Family& WBossPet::family() const {
    // All four switches are off: these pets do not check whether the target left the field, melee
    // pets always walk the full way back, and planes do not wait for their departure to end. The
    // shell starts 20 below the plane.
    static const Family boss{0.5f, 0.5f, false, false, false, false, 20.0f};
    return boss;
}

WChara* WBossPet::targetMonster() const {
    WChara* monster = layer ? layer->getFirstShootedGuai() : nullptr;
    // The shared list is searched only if the layer names no monster, and its first non-null entry
    // wins. If the chosen one is dead or has left, no later entry is tried.
    if (!monster)
        for (const auto& hit : WBattleGlobal::shared().shotGuais)
            if (hit) {
                monster = hit.get();
                break;
            }
    // A monster that died meanwhile is no target: the pet goes home without a hit.
    return monster && !monster->isDead && !monster->isLeft ? monster : nullptr;
}

eng::Node* WBossPet::target() const {
    return targetMonster();
}

int WBossPet::targetFacing() const {
    WChara* monster = targetMonster();
    return monster ? monster->leftRight : 0;
}

eng::Node* WBossPet::ownerNode() const {
    return owner;
}

b2Vec2 WBossPet::ownerPetPosition() const {
    return owner ? owner->getPetPosition() : b2Vec2(positionX(), positionY());
}

void WBossPet::ownerPlacesPet() {
    if (owner) owner->updatePetPosition();
}

int WBossPet::currentFacing() const {
    BossField* boss = layer ? layer->bossField() : nullptr;
    // Without a boss field the owner's facing is used.
    WBossHero* current = boss ? boss->getCurrentHero() : owner;
    return current ? current->leftRight : 0;
}

void WBossPet::hurtTarget(int amount) {
    if (WChara* monster = targetMonster()) hurtMonster(*monster, amount);
}

void WBossPet::hurtMonster(WChara& monster, int amount) {
    monster.SendMsgHurt(monster.battleId, amount, 0);
    // Each client queues the hurt for itself, but a remote owner's pet sends no report from here.
    if (!owner || owner->ctrlType == WChara::CtrlRemote) return;
    if (layer)
        layer->report(fieldreport::BossHurt{.roomId = WBattleGlobal::shared().roomId,
                                            .actorType = WChara::Player,
                                            .actorId = owner->battleId,
                                            .monsterIds = {monster.battleId},
                                            .monsterDamages = {amount}});
}

eng::Vec2 WBossPet::attackPosition() const {
    WChara* monster = targetMonster();
    if (!monster) return positionInPixels();
    const eng::Vec2 at = monster->positionInPixels();
    const eng::Vec2 anchor = monster->anchorPoint();
    const eng::Size size = monster->contentSizeInPixels();
    const bool byHeight = monster->classValue() == 2;
    // Class 2 is measured from the top of the picture: y 300, height 200 and anchor 0.5 give 340.
    // Other monsters use their radius: y 100 and radius 30 give 150.
    float y = byHeight ? at.y + (1 - anchor.y) * size.height - 60 : at.y + monster->radius + 20;
    float x;
    const bool large = isLargeSet(petSetNumber);
    if (monster->leftRight == 1) {
        // A large pet stands 30 beyond the picture's half, a normal one inside it at 0.3 of the
        // width. For a width of 200, an anchor of 0.5 and x 500, that is 630 or 560.
        x = large ? at.x + anchor.x * size.width + 30 : at.x + 0.3f * size.width;
    } else if (!large) {
        x = at.x - 0.3f * size.width;
    } else if (byHeight && monster->bossKind == 8) {
        // This boss kind has a fixed spot for large pets on its left side, and the pet also stands
        // 60 lower than the height rule gives.
        x = at.x - 200;
        y -= 60;
    } else {
        x = at.x - anchor.x * size.width - 30;
    }
    return eng::Vec2(x, y);
}

eng::Vec2 WBossPet::effectPosition() const {
    WChara* monster = targetMonster();
    if (!monster) return positionInPixels();
    if (petKind == Melee) {
        const eng::Vec2 at = attackPosition();
        // A melee effect appears 40 ahead of the strike position, in the direction the pet faces,
        // so SetLeftRight must have run before.
        return eng::Vec2(at.x + (leftRight != 0 ? 40.0f : -40.0f), at.y);
    }
    const eng::Vec2 at = monster->positionInPixels();
    const float height = monster->contentSizeInPixels().height;
    if (monster->classValue() != 2) return eng::Vec2(at.x, at.y + 40);
    // A plane's effect shows near the top of a class 2 monster, where the shell comes down, and a
    // shooting pet's at half height: for a height of 200 that is 180 or 100 above the position.
    return eng::Vec2(at.x, petKind == Plane ? at.y + height - 20 : at.y + height / 2);
}

eng::Vec2 WBossPet::planeGoal() const {
    WChara* monster = targetMonster();
    if (!monster) return positionInPixels();
    const eng::Vec2 at = monster->positionInPixels();
    const float scale = eng::Director::instance().contentScaleFactor();
    return eng::Vec2(at.x, at.y + monster->contentSize().height + 80 / scale);
}

eng::Vec2 WBossPet::shellStart() const {
    const eng::Vec2 at = positionInPixels();
    return eng::Vec2(at.x, at.y + 40);
}

eng::Vec2 WBossPet::shellAim() const {
    WChara* monster = targetMonster();
    if (!monster) return shellStart();
    const eng::Vec2 at = monster->positionInPixels();
    const eng::Size size = monster->contentSizeInPixels();
    return eng::Vec2(at.x + size.width / 2, at.y + size.height / 2);
}

eng::Vec2 WBossPet::meleeCameraPoint() const {
    WChara* monster = targetMonster();
    if (!monster) return positionInPixels();
    const eng::Vec2 at = monster->positionInPixels();
    // The camera looks at a point inside the picture, not at the monster's position: 120 above it
    // for a height of 300.
    return eng::Vec2(at.x, at.y + 0.4f * monster->contentSizeInPixels().height);
}

void WBossPet::launchShell(b2Vec2 start, b2Vec2 direction) {
    eng::Node* field = layer ? layer->fieldNode() : nullptr;
    if (!field) return;
    const bool plane = petKind == Plane;
    eng::Ptr<WBossPetBullet> shell =
        WBossPetBullet::buildPetBullet(start, direction, layer, this, plane);
    shell->setScale(1.0f);
    // A plane's shell is drawn at order 3, above siblings of lower order; a shooting pet's shell
    // gets 0.
    field->addChild(shell, plane ? 3 : 0, WBossPetBullet::kTag);
}
