/*
 * Runs a monster's body by playing queued events. The SendMsg methods only queue events;
 * `startEvent` sets up the animation, fields and sounds when one begins, and `ProcessStatus` then
 * advances the running state frame by frame, keyed on `runStatus`. Walking, shooting and flying
 * span many frames and end their event from the state step, while short events such as Normal or
 * Freeze end inside `startEvent`. Ground, flight and aiming work is handed to the shared
 * `herosteps` templates, which read and write this object's fields. `BuildGuai` must finish before
 * `update` does anything.
 */
#include "battle/sim/fighters/WGuai.h"

#include "base/Log.h"
#include "base/Random.h"
#include "battle/sim/BattleField.h"
#include "battle/sim/BattleUtil.h"
#include "battle/sim/CraterMask.h"
#include "battle/sim/WBEvent.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/HeroSteps.h"
#include "battle/sim/fighters/WHero.h"
#include "battle/sim/shells/WBullet.h"
#include "battle/sim/shells/WFadeOutHurtLabel.h"
#include "core/WMusic.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/WImage.h"
#include "spritekit/zrQoxAnimationPool.h"

#include <cmath>

// Stops the build here if the class lacks something the shared step templates require, which is
// why members such as the empty `updatePetPosition` have to stay.
static_assert(herosteps::SteppedBody<WGuai>);

namespace {

constexpr const char* kSet = "monster1";
constexpr const char* kCrater = "gameResources/battle/explode/weapon1b.png";
constexpr int kSoundUseItem = 11, kSoundShoot = 13, kSoundDeath = 18, kSoundFly = 26;
constexpr float kWalkPush = 2;
constexpr int kFrozenRounds = 2, kHiddenRounds = 2;

struct AnimRow {
    int id;
    const char* name;
    float delay;
};
// Each id is the number under which `BuildGuai` registers the animation, and the state steps
// compare that same number through `getAnimationStatus`, so a row and its enum value must change
// together.
constexpr AnimRow kBodyRows[] = {
    {WGuai::AnimStandby, "stand", 0.2f},
    {WGuai::AnimMove, "move", 0.2f},
    {WGuai::AnimAttack1, "ranged_attack1", 0.1f},
    {WGuai::AnimAttack2, "ranged_attack2", 0.1f},
    {WGuai::AnimAttack3, "ranged_attack3", 0.1f},
    {WGuai::AnimDie1, "die1", 0.1f},
    {WGuai::AnimDie2, "die2", 0.2f},
    {WGuai::AnimAngry, "angry", 0.2f},
    {WGuai::AnimInjured, "injured", 0.2f},
};
/// The effects its overlay plays, as a hero's first six.
constexpr AnimRow kEffectRows[] = {
    {0, "frozen1", 0.1f}, {1, "frozen3", 0.5f}, {2, "use", 0.1f},
    {3, "blood", 0.1f},   {4, "hide", 0.1f},    {5, "specialeffects1", 0.1f},
};

eng::Ptr<zrQoxAnimation> shellAnimation(const char* weapon, const char* name) {
    auto animation = zrQoxAnimationPool::sharedAnimationPool().animation(
        "battleEfficients", name, zrQoxEquipMap{{"weapon", weapon}}, true);
    if (animation) animation->setDelay(0.1f);
    return animation;
}

// The payload type given here has to be the one that the matching case in `startEvent` asks for
// with `dataAs`; for a hurt that is `HurtPayload`.
template <typename Payload>
std::unique_ptr<WBEvent> event(WGuai::Event code, Payload payload) {
    return WBEvent::make(code, std::move(payload));
}

void playSound(int id) {
    WMusic::shareMusic().PlaySound(id);
}

} // namespace

WGuai::WGuai() {
    setTag(kTag);
    setScale(kScale);
    charaType = Monster;
    shape = Point;
    centreOffset = b2Vec2(0, 20);
    radius = 10;
    resetShot();
}

WGuai::~WGuai() {
    ClearEventQueue();
    unscheduleUpdate();
}

// The standby frame is set before any size is read, because both radii and the overlay position
// are derived from the content size. `isBuilt` is set last, so `update` ignores a half-built
// monster.
eng::Ptr<WGuai> WGuai::BuildGuai(const std::vector<std::string>& parts, int, int stored) {
    eng::Ptr<WGuai> guai = eng::Ptr<WGuai>::adopt(new WGuai);
    const zrQoxEquipMap equipment = WAnimationManagerQox::TransToAnimationDesc(parts);
    for (const AnimRow& row : kBodyRows)
        WAnimationManagerQox::addAnimationToCharater(kSet, row.name, guai.get(), row.id, equipment,
                                                     row.delay, false);
    guai->flyAnim = shellAnimation("weapon1a", "fly1");
    guai->bigFlyAnim = shellAnimation("weapon1a", "fly2");
    guai->blastAnim = shellAnimation("weapon1c", "blasting");
    BattleUtil::getCircleImg(kCrater, guai->burnImage, guai->craterMask);

    guai->setDisplayFrameWithAnimationName(AnimStandby, 0);
    const float width = guai->contentSize().width;
    guai->halfRadius = width / 2;
    // A quarter of the width, reduced again by 0.7: a width of 100 gives a `halfRadius` of 50 and
    // a `hitRadius` of 17.5, which `st_shoot_calc` cuts to 17 when it passes it to a shell.
    guai->hitRadius = width / 2 / 2 * 0.7f;

    guai->effectSprite = zrQoxSprite::node();
    for (const AnimRow& row : kEffectRows)
        WAnimationManagerQox::addAnimationToCharater("battleEffect", row.name,
                                                     guai->effectSprite.get(), row.id, equipment,
                                                     row.delay, false);
    guai->effectSprite->setVisible(false);
    const eng::Size size = guai->contentSize();
    // Child positions count from the parent's lower left corner, so the anchor fraction is turned
    // into pixels: a 100 by 80 body anchored at 0.5, 0.5 puts the overlay at 50, 40.
    guai->effectSprite->setPosition(size.width * guai->anchorPoint().x,
                                    size.height * guai->anchorPoint().y);
    guai->addChild(guai->effectSprite.get());

    guai->pairValueA = stored;
    guai->isBuilt = true;
    return guai;
}

// Runs at the start of each Shoot event, so values written to these fields before that event
// begins are lost. The defaults mean one shell, fired once, with -1 leaving the shell's own kind
// alone.
void WGuai::resetShot() {
    shotDamage = 200;
    shotsLeft = 1;
    shellsPerShot = 1;
    shellKind = -1;
    alternativeFlight = false;
    shotFactor = 1.0f;
}

void WGuai::onEnter() {
    zrQoxSprite::onEnter();
    // Events queued before the monster enters the scene are dropped here, so queue them after
    // adding it to its parent.
    ClearEventQueue();
}

// The queue goes first so that `ProcessStatus` works on the state as the queue left it in this
// frame. `frameTime` is stored before both because `st_move` counts its linger down with it.
void WGuai::update(float dt) {
    if (!isBuilt) return;
    frameTime = dt;
    processEventQueue();
    ProcessStatus();
}

void WGuai::draw(eng::Renderer& renderer) {
    zrQoxSprite::draw(renderer);
    herosteps::flowDots(*this);
}

// Producers ---------------------------------------------------------------------------------

void WGuai::SendMsgNormal() {
    herosteps::queueBare(*this, Normal);
}

void WGuai::SendMsgMove(b2Vec2 point, int direction, int steps) {
    herosteps::queueMove(*this, point, direction, steps);
}

void WGuai::SendMsgUseItem(int kind, int sub) {
    herosteps::queueUseItem(*this, kind, sub);
}

void WGuai::SendMsgShoot(b2Vec2 point, b2Vec2 velocity, int facing) {
    herosteps::queueLaunch(*this, Shoot, point, velocity, facing);
}

void WGuai::SendMsgFly(b2Vec2 point, b2Vec2 velocity, int facing) {
    herosteps::queueLaunch(*this, Fly, point, velocity, facing);
}

void WGuai::SendMsgDeath() {
    herosteps::queueBare(*this, Death);
}

void WGuai::SendMsgHurt(int attackerId, int damage, int) {
    SendEventToQueue(event(Hurt, HurtPayload{attackerId, damage}));
}

void WGuai::SendMsgFreeze() {
    herosteps::queueBare(*this, Freeze);
}

void WGuai::SendMsgSureWin() {
    herosteps::queueBare(*this, SureWin);
}

void WGuai::SendMsgReborn(b2Vec2 point) {
    herosteps::queueReborn(*this, point);
}

void WGuai::SendMsgAngry() {
    herosteps::queueBare(*this, Angry);
}

void WGuai::endCurrentEvent() {
    if (curEvent) curEvent->End();
}

void WGuai::SetLeftRight(int value) {
    herosteps::setLeftRight(*this, value);
}

// Playing -------------------------------------------------------------------------------------

void WGuai::startEvent(WBEvent& e) {
    switch (e.type) {
    case Normal:
        setAnimation(AnimStandby);
        playRepeat();
        isFalling = true;
        return e.End();

    case MoveLeft:
    case MoveRight: {
        const MovePayload* move = e.dataAs<MovePayload>();
        if (!move) return e.End();
        SetLeftRight(e.type == MoveLeft ? 0 : 1);
        const bool walking = getAnimationStatus() == AnimMove;
        if (!walking) {
            setAnimation(AnimMove);
            playRepeat();
        }
        pos = prevPos = b2Vec2(move->x, move->y);
        setPosition(move->x, move->y);
        if (isOnGround) velocity.SetZero();
        // A move that arrives while the walk animation still plays extends the walk: 3 steps left
        // plus 5 new ones make 8. Once `st_move` has gone back to standby, the new count replaces
        // the old one.
        moveSteps = walking ? moveSteps + move->steps : move->steps;
        moveTimer = herosteps::kMoveLinger;
        return;
    }

    // Only kind 1 has its own effects: sub 0 and 1 show blood, 2 frozen, 4 and 5 hide, and
    // anything else, a missing payload included, shows the general use effect. Effect 4 is more
    // than a picture, since `ShowSpecialEffect` also makes the monster invisible.
    case UseItem: {
        playSound(kSoundUseItem);
        const UseItemPayload* use = e.dataAs<UseItemPayload>();
        const int kind = use ? use->kind : -1, sub = use ? use->sub : -1;
        int effect = 2;
        if (kind == 1 && (sub == 0 || sub == 1))
            effect = 3;
        else if (kind == 1 && sub == 2)
            effect = 0;
        else if (kind == 1 && (sub == 4 || sub == 5))
            effect = 4;
        ShowSpecialEffect(effect);
        e.End();
        SendMsgNormal();
        return;
    }

    case Shoot:
        // The reset comes before `takeShot`, so a fan or shot count from an earlier shot cannot
        // carry over into this one.
        resetShot();
        setAnimation(AnimAttack1);
        playOnce();
        herosteps::takeShot(*this, e);
        return;

    case Fly:
        herosteps::startFly(*this, e);
        playSound(kSoundFly);
        return;

    case Death:
        setAnimation(AnimDie1);
        playOnce();
        isDead = true;
        WMover::rotation = 0;
        setRotation(0);
        playSound(kSoundDeath);
        return;

    // A hit breaks both freezing and hiding, and restores full opacity. This case does not write
    // `hp` itself; it shows the damage and asks the layer to refresh its display. `st_hurt` ends
    // the event when the animation is done.
    case Hurt: {
        setAnimation(AnimInjured);
        playByTimes(2);
        isFrozen = false;
        if (isHide) {
            isHide = 0;
            setOpacity(255);
        }
        if (const HurtPayload* hurt = e.dataAs<HurtPayload>())
            herosteps::showHurtLabel(*this, hurt->damage, 0);
        if (layer) layer->updateHud();
        return;
    }

    case Freeze:
        ShowSpecialEffect(1);
        e.End();
        setAnimation(AnimStandby);
        isFrozen = true;
        frozenRounds = kFrozenRounds;
        return;

    case SureWin:
        setAnimation(AnimSureWin);
        playByTimes(3);
        return;

    case Flash: return herosteps::startBlink(*this);

    // Without a point payload the monster revives where it is. Health and energy are refilled
    // before the display is refreshed, so the display reads the new values.
    case Reborn: {
        if (const PointPayload* point = e.dataAs<PointPayload>()) {
            pos = prevPos = b2Vec2(point->x, point->y);
            setPosition(point->x, point->y);
        }
        velocity.SetZero();
        SendMsgNormal();
        e.End();
        hp = maxHp;
        energy = static_cast<float>(maxEnergy);
        isDead = false;
        if (layer) layer->updateHud();
        return;
    }

    case Angry:
        setAnimation(AnimAngry);
        playOnce();
        return;

    default: e.End(); return; // the big skill and unknown codes
    }
}

void WGuai::ProcessStatus() {
    switch (runStatus) {
    case Normal:
    // A frozen monster shares the normal step, so it still follows the ground and can fall.
    case Freeze: st_normal(); break;
    case MoveLeft:
    case MoveRight: st_move(); break;
    case Shoot: st_shoot(); break;
    case Fly: st_fly(); break;
    case Death:
        // Changing to the second animation makes this test false from then on, so the change
        // happens once and the second animation keeps looping.
        if (getAnimationStatus() == AnimDie1 && isCurrentAnimationDone()) {
            setAnimation(AnimDie2);
            playRepeat();
        }
        break;
    case Hurt: st_hurt(); break;
    case SureWin:
    case Angry: herosteps::endWhenAnimationDone(*this); break;
    case Flash: st_flash(); break;
    default: break;
    }
    if (effectSprite && effectSprite->isVisible() && effectSprite->isCurrentAnimationDone())
        effectSprite->setVisible(false);
}

// Falling is assumed anew before each ground step, so standing has to be found again each time
// instead of being carried over from the last frame.
void WGuai::checkCollision() {
    isFalling = true;
    herosteps::groundStep(*this);
}

void WGuai::st_normal() {
    checkCollision();
}

void WGuai::st_freeze() {
    checkCollision();
}

// Takes one step a frame, then lingers in standby until `moveTimer` runs out and Normal is queued.
// The event is already ended on a step, not after the walk, which lets a following move start
// early and add its steps. The push must be added before `checkCollision`, which runs the ground
// step.
void WGuai::st_move() {
    if (moveSteps > 0) {
        moveSteps -= 1;
        endCurrentEvent();
        accel.x += runStatus == MoveLeft ? -kWalkPush : kWalkPush;
        checkCollision();
        return;
    }
    if (getAnimationStatus() != AnimStandby) {
        setAnimation(AnimStandby);
        playRepeat();
    }
    moveTimer -= frameTime;
    if (moveTimer <= 0) {
        endCurrentEvent();
        SendMsgNormal();
    }
}

void WGuai::st_hurt() {
    herosteps::endWhenAnimationDone(*this);
    checkCollision();
}

void WGuai::st_flash() {
    herosteps::stFlash(*this);
}

void WGuai::st_fly() {
    checkCollisionInFly();
}

// The first two attack animations each lead to a firing when they finish; the third only closes
// the shot and returns to Normal.
void WGuai::st_shoot() {
    const int anim = getAnimationStatus();
    if ((anim == AnimAttack1 || anim == AnimAttack2) && isCurrentAnimationDone()) {
        st_shoot_calc();
    } else if (anim == AnimAttack3 && isCurrentAnimationDone()) {
        endCurrentEvent();
        SendMsgNormal();
    }
}

void WGuai::st_shoot_calc() {
    BattleField* f = layer;
    WBattleGlobal& record = WBattleGlobal::shared();
    auto fire = [&](b2Vec2 velocity) {
        auto shell = WBullet::buildGuaiBullet(shootPos, velocity, f, this, shotDamage,
                                              int(hitRadius), alternativeFlight);
        if (shell) {
            if (shellKind >= 0) shell->shellKind = shellKind;
            if (f && f->fieldNode()) f->fieldNode()->addChild(shell.get(), 0, WBullet::kTag);
        }
        // The cursor moves on by one for each shell, not each volley, and wraps at the list's end.
        // The empty check also prevents a remainder by zero.
        if (!record.numberList1.empty())
            shellCursor = (shellCursor + 1) % int(record.numberList1.size());
        playSound(kSoundShoot);
    };
    if (shellsPerShot > 1) {
        // A fan: the shells leave in directions that differ by the step vector w.
        const float s =
            std::sqrt(shootVelocity.x * shootVelocity.x + shootVelocity.y * shootVelocity.y);
        const b2Vec2 u = s > 0 ? b2Vec2(shootVelocity.x / s, shootVelocity.y / s) : b2Vec2(0, 0);
        // The step comes from the unit direction. For three shells at velocity (20, 0), w is (0,
        // 2) and the start offset is 0, giving (20, 0), (20, 2) and (20, 4). Fired left at (-20,
        // 0), the offset is 2 steps and the same heights come out in reverse order: 4, 2, 0.
        const b2Vec2 w(u.y, 2 * u.x);
        const int n = shellsPerShot;
        const int odd = n & 1;
        b2Vec2 v = shootVelocity;
        v.y -= float(n / 2 + (shootVelocity.x > 0 ? -odd : odd)) * w.y;
        for (int i = 0; i < n; ++i) {
            const float length = std::sqrt(v.x * v.x + v.y * v.y);
            // Each direction is scaled back to the original speed `s`, so the shells differ in
            // angle only. A zero vector is passed on as it is to avoid dividing by zero.
            fire(length > 0 ? b2Vec2(v.x / length * s, v.y / length * s) : v);
            v = b2Vec2(v.x - w.x, v.y + w.y);
        }
    } else {
        fire(shootVelocity);
    }
    // Tested before the decrement: with `shotsLeft` at 3, firings happen at 3, 2 and 1, and the
    // last one selects the closing animation.
    if (shotsLeft < 2) {
        setAnimation(AnimAttack3);
        playOnce();
        endCurrentEvent();
    } else {
        setAnimation(AnimAttack2);
        playOnce();
    }
    shotsLeft -= 1;
}

void WGuai::checkCollisionInFly() {
    // The callback decides who moves the battle on. With `out` false, a scripted tutorial advances
    // its own step, while other battles ask for the next round. With `out` true, a tutorial does
    // nothing here, and other battles return the camera to where the flight began.
    herosteps::flyStep(*this, [this](BattleField& f, bool out) {
        const bool tutorial = f.m_rules.scriptedTutorial();
        if (!out) {
            if (tutorial) return f.setTutorialStep(BattleRules::kStepAfterMonsterLands);
            f.SendMsgNextRound();
            f.EndCurrentMsg();
        } else if (!tutorial) {
            f.SendMsgCenterToHero();
            f.EndCurrentMsg();
            f.centerCameraOn(flyStart, 0, 0.1f);
        }
    });
}

void WGuai::ShowSpecialEffect(int type) {
    // The upper bound matches the last id in `kEffectRows`; a new row is refused until this limit
    // is raised too.
    if (!effectSprite || type < 0 || type > 5) return;
    effectSprite->setAnimation(type);
    if (type == 1)
        effectSprite->playRepeat();
    else
        effectSprite->playOnce();
    effectSprite->setVisible(true);
    if (type == 4) {
        const WHero* own = WBattleGlobal::shared().ownHero;
        // The player's own camp sees a hidden monster at about half opacity; others, or a battle
        // with no own hero set, do not see it at all.
        setOpacity(own && own->camp == camp ? 127 : 0);
        isHide = 1;
        hideRounds = kHiddenRounds;
    }
}

void WGuai::onStartBigSkillShoot() {
    setAnimation(AnimBigStart);
    playOnce();
    if (layer && !layer->m_rules.scriptedTutorial()) layer->showBlackColorBackGround();
}

// The monster is only marked and hidden; it is neither removed from its parent nor unscheduled
// here.
void WGuai::setPlayerLose() {
    isLeft = true;
    setVisible(false);
}

// Aiming -------------------------------------------------------------------------------------

int WGuai::TouchCheckBeginMove(eng::Touch* touch) {
    return herosteps::touchBeginMove(*this, touch);
}

bool WGuai::TouchCheckBeginControl(eng::Touch* touch) {
    return herosteps::touchBeginControl(*this, touch);
}

void WGuai::TouchControlStart() {
    herosteps::touchControlStart(*this);
}

void WGuai::TouchControl(eng::Touch* touch) {
    herosteps::touchControl(*this, touch, kMaxPower);
}

void WGuai::TouchControlEnd(bool) {
    herosteps::touchControlEnd(*this);
}
