// The hero's events: the producers that queue them, the queue played one event at a time, the
// start of each event and the per-frame steps of the events that last.
#include "base/Log.h"
#include "base/Random.h"
#include "battle/sim/BattleField.h"
#include "battle/sim/WBEvent.h"
#include "battle/sim/WBFighterRules.h"
#include "battle/sim/WBItemSkill.h"
#include "battle/sim/WBRect.h"
#include "battle/sim/WBUtil.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/HeroSteps.h"
#include "battle/sim/fighters/WHero.h"
#include "battle/sim/fighters/WPet.h"
#include "battle/sim/fighters/WShopCharacter.h"
#include "battle/sim/shells/WFadeOutHurtLabel.h"
#include "battle/sim/shells/WFadeOutLabel.h"
#include "core/ClientTexts.h"
#include "core/WMusic.h"
#include "core/kvt_global.h"
#include "engine/Actions.h"
#include "net/AbstractData.h"

namespace {

// Sounds by id.
constexpr int kSoundUseItem = 11, kSoundDeathOther = 17, kSoundDeathOwn = 18, kSoundFly = 26;
// Item records read while playing events.
constexpr int kRecordFreeze = 12, kRecordHideA = 14, kRecordHideB = 15;
/// Pixels a walking step moves.
constexpr float kWalkStep = 3;

void playSound(int id) {
    WMusic::shareMusic().PlaySound(id);
}

// The payload type chosen here must be the one startEvent asks for through dataAs, as HurtPayload
// is for Hurt.
template <typename Payload>
std::unique_ptr<WBEvent> event(WHero::Event code, Payload payload) {
    return WBEvent::make(code, std::move(payload));
}

} // namespace

// Producers ---------------------------------------------------------------------------------

void WHero::SendMsgNormal() {
    herosteps::queueBare(*this, Normal);
}

void WHero::SendMsgMove(b2Vec2 point, int direction, int steps) {
    herosteps::queueMove(*this, point, direction, steps);
}

void WHero::SendMsgUseItem(int kind, int sub) {
    herosteps::queueUseItem(*this, kind, sub);
}

void WHero::SendMsgShoot(b2Vec2 point, b2Vec2 velocity, int facing) {
    herosteps::queueLaunch(*this, Shoot, point, velocity, facing);
}

void WHero::SendMsgFly(b2Vec2 point, b2Vec2 velocity, int facing) {
    herosteps::queueLaunch(*this, Fly, point, velocity, facing);
}

void WHero::SendMsgDeath() {
    herosteps::queueBare(*this, Death);
}

void WHero::SendMsgHurt(int attackerId, int damage, int labelKind) {
    SendEventToQueue(event(Hurt, HurtPayload{attackerId, damage, labelKind}));
}

void WHero::SendMsgFreeze() {
    herosteps::queueBare(*this, Freeze);
}

void WHero::SendMsgBIGSKILL() {
    herosteps::queueBare(*this, BigSkill);
}

void WHero::SendMsgSureWin() {
    herosteps::queueBare(*this, SureWin);
}

void WHero::SendMsgFail() {
    herosteps::queueBare(*this, Fail);
}

void WHero::SendMsgReborn(b2Vec2 point) {
    herosteps::queueReborn(*this, point);
}

void WHero::SendMsgVertigo() {
    herosteps::queueBare(*this, Vertigo);
}

void WHero::SendMsgSetpBack() {
    herosteps::queueBare(*this, StepBack);
}

void WHero::SendMsgNoHole() {
    herosteps::queueBare(*this, NoHole);
}

void WHero::SendMsgAbsorb() {
    herosteps::queueBare(*this, Absorb);
}

void WHero::SendMsgImmune() {
    herosteps::queueBare(*this, Immune);
}

void WHero::SendMsgPetAttack() {
    herosteps::queueBare(*this, PetAttack);
}

// A null event is dropped. Main-channel events go through queueEvent, which is also given the
// Death and Reborn codes; the others are appended to eventQueue2 in arrival order. ProcessMessage
// hands only eventQueue to playQueue.
void WHero::SendEventToQueue(std::unique_ptr<WBEvent> event) {
    if (!event) return;
    if (event->channel == WBEvent::Main)
        fighter::queueEvent(eventQueue, std::move(event), Death, Reborn);
    else
        eventQueue2.push_back(std::move(event));
}

// Empties both queues but does not touch curEvent; the event in play is ended through
// endCurrentEvent.
void WHero::ClearEventQueue() {
    eventQueue.clear();
    eventQueue2.clear();
}

void WHero::endCurrentEvent() {
    if (curEvent) curEvent->End();
}

// Playing -------------------------------------------------------------------------------------

void WHero::ProcessMessage() {
    // playQueue works through callbacks: startEvent begins an event, and holds lets holdsNext look
    // at the hero's state together with the event that is next in line.
    const auto holds = [this](const WBEvent& next) { return herosteps::holdsNext(*this, next); };
    fighter::playQueue(
        eventQueue, curEvent, runStatus, Reborn, Hurt, [this](WBEvent& e) { startEvent(e); },
        holds);
}

void WHero::SetLeftRight(int value) {
    herosteps::setLeftRight(*this, value);
}

void WHero::sendRebornPosition() {
    BattleField* f = field();
    if (!f) return;
    WBattleGlobal& record = WBattleGlobal::shared();
    const b2Vec2 point = f->getRebornPosition();
    // The first id is that of this client's own hero, or this hero's if there is none; the second
    // is the hero the point belongs to. The two differ when the client reports for a hero other
    // than its own.
    f->report(fieldreport::RevivalPoint{
        record.roomId, record.ownHero ? record.ownHero->playerId : playerId, playerId, point});
}

// Short events call End within their case. Shoot, Hurt, SureWin and Fail do not: they stay in play
// and are carried on frame by frame from ProcessStatus.
void WHero::startEvent(WBEvent& e) {
    WBattleGlobal& record = WBattleGlobal::shared();
    switch (e.type) {
    case Normal: return herosteps::startNormal(*this, e);

    case MoveLeft:
    case MoveRight: return herosteps::startMove(*this, e);

    case UseItem: {
        playSound(kSoundUseItem);
        const UseItemPayload* use = e.dataAs<UseItemPayload>();
        // An event without a payload gets -1 for both values, matches none of the special items
        // and ends up with the plain use effect.
        const int kind = use ? use->kind : -1, sub = use ? use->sub : -1;
        if (kind == 1 && (sub == 0 || sub == 1)) {
            ShowSpecialEffect(EffectBlood);
        } else if (kind == 1 && sub == 2) {
            ShowSpecialEffect(EffectFrozen);
        } else if (kind == 1 && (sub == 4 || sub == 5)) {
            if (const WBItemSkill* item =
                    record.getItemSkillWithId(sub == 4 ? kRecordHideA : kRecordHideB)) {
                // This test must come before ShowSpecialEffect(EffectHide), which sets isHide. An
                // item value of 3 stores 2 rounds, and using another hiding item while hidden
                // neither extends the rounds nor changes hideValue.
                if (hideRounds == 0 && !isHide) {
                    hideRounds = item->value - 1;
                    hideValue = item->factor;
                }
            }
            ShowSpecialEffect(EffectHide);
        } else {
            ShowSpecialEffect(EffectUse);
        }
        e.End();
        SendMsgNormal();
        return;
    }

    case Shoot: {
        if (isBigSkill) {
            // A frozen or dizzy hero shows no effects, so no cut-in can follow one: its big
            // skill goes straight to the shooting animation.
            if (effectsSuppressed()) {
                // Marking the cut-in as done keeps ProcessStatus from starting it later. On the
                // other path the effect comes first: once it has finished, ProcessStatus sets this
                // flag and shows the cut-in, whose callback leads to onStartBigSkillShoot.
                isCgDone = true;
                onStartBigSkillShoot();
            } else {
                ShowSpecialEffect(EffectBigSkill);
            }
        } else {
            setAnimation(AnimAttackStart);
            playOnce();
        }
        herosteps::takeShot(*this, e);
        if (!isBigSkill) CheckWeaponSkillTouchOff();
        return;
    }

    case Fly:
        herosteps::startFly(*this, e);
        playSound(kSoundFly);
        return;

    case Death: {
        herosteps::startDeath(*this);
        BattleField* f = field();
        // Deaths are silent once the game is over; without a battlefield the sound still plays.
        if (!f || !f->m_gameOver) {
            const bool own = record.ownHero && record.ownHero->playerId == playerId;
            playSound(own ? kSoundDeathOwn : kSoundDeathOther);
        }
        // In battle type 2 the hero can come back, so the pet is only hidden and stops following,
        // and the Reborn case reverses both. In other types the pet leaves the scene. Revival
        // points of Remote heroes are not reported from here.
        if (record.battleType == 2) {
            if (isHavePet() && pet) {
                pet->followsOwner = false;
                pet->setVisible(false);
            }
            if (ctrlType != Remote) sendRebornPosition();
        } else if (pet) {
            pet->removeFromParent();
        }
        return;
    }

    case Hurt: {
        // A dead hero keeps its current animation, but the rest of the case, including the hurt
        // label and the end of hiding, still applies.
        if (!isDead) {
            setAnimation(AnimInjured);
            playByTimes(2);
        }
        isFalling = true;
        herosteps::thaw(*this);
        // A hit ends hiding. This block undoes what ShowSpecialEffect does for EffectHide
        // (opacity, pet opacity, weapon skill sprite), so a change to one needs the matching
        // change in the other.
        if (isHide) {
            isHide = false;
            hideRounds = 0;
            hideValue = 0;
            setOpacity(255);
            updatePetOpacity();
            if (weaponSkillSprite) weaponSkillSprite->setVisible(true);
        }
        if (const HurtPayload* hurt = e.dataAs<HurtPayload>())
            herosteps::showHurtLabel(*this, hurt->damage, hurt->labelKind);
        if (BattleField* f = field(); f && f->m_rules.heroesRefreshHud()) f->updateHud();
        return;
    }

    case Freeze:
        clearWeaponSkill();
        // Must come before isFrozen is set below, because effectsSuppressed is true for a frozen
        // hero and the effect would never appear.
        ShowSpecialEffect(EffectFrozenHold);
        e.End();
        stopPlay();
        setAnimation(AnimStandby);
        // A second freeze while rounds remain neither restarts the count nor sends another report.
        if (frozenRounds == 0) {
            isFrozen = true;
            const WBItemSkill* item = record.getItemSkillWithId(kRecordFreeze);
            frozenRounds = item ? item->value : 0;
            if (BattleField* f = field()) f->report(fieldreport::Frozen{record.roomId, playerId});
        }
        return;

    case BigSkill: {
        const char* icon = herosteps::armBigSkill(*this);
        BattleField* f = field();
        const bool tutorial = f && f->m_rules.scriptedTutorial();
        // The icon is pushed only when armBigSkill returns one. A scripted tutorial gets no icon,
        // and its HUD is neither refreshed nor disabled here.
        if (icon && f && !tutorial) f->pushItemIcon(this, icon);
        // Reset before updateHud, so a refresh that reads the rage finds it already spent.
        angryValue = 0;
        if (f && !tutorial) {
            f->updateHud();
            f->disableHud();
        }
        e.End();
        herosteps::showBigSkillLine(*this);
        SendMsgNormal();
        return;
    }

    case SureWin:
    case Fail:
        setAnimation(e.type == SureWin ? AnimFidgetWin : AnimFidgetLose);
        // The event is not ended here; ProcessStatus passes it to endWhenAnimationDone.
        playByTimes(3);
        return;

    case Flash: return herosteps::startBlink(*this);

    case Reborn: {
        herosteps::startReborn(*this, e);
        // Clears the mark set by checkOutOfScene.
        isOutOfScene = false;
        if (isHavePet() && pet) {
            pet->followsOwner = true;
            pet->setVisible(true);
        }
        if (BattleField* f = field(); f && f->m_rules.heroesRefreshHud()) f->updateHud();
        return;
    }

    case Vertigo:
        ShowSpecialEffect(EffectDizzy);
        e.End();
        setAnimation(AnimStandby);
        return;

    case StepBack:
    case NoHole:
    case Absorb:
    case Immune:
        e.End();
        setAnimation(AnimStandby);
        return;

    default:
        // Nothing queues the pet-attack code or any later one; such an event has no step.
        return;
    }
}

// Runs the step for the current status first, then updates the attached sprites and tests the
// field edges last, so the edge test sees the position this frame's step produced. Statuses
// without a case, such as Absorb and Immune, still get the sprite updates and the edge test.
void WHero::ProcessStatus() {
    switch (runStatus) {
    case Normal: st_normal(); break;
    case MoveLeft:
    case MoveRight: st_move(); break;
    case Shoot: st_shoot(); break;
    case Fly: st_fly(); break;
    case Hurt: st_hurt(); break;
    case Freeze: st_freeze(); break;
    case SureWin:
    case Fail: herosteps::endWhenAnimationDone(*this); break;
    case Flash: st_flash(); break;
    // The flag is false only in battle type 2, the type in which startEvent keeps the pet for a
    // rebirth.
    case Death: herosteps::stDead(*this, WBattleGlobal::shared().battleType != 2); break;
    case Vertigo:
    case StepBack:
    case NoHole: checkCollision(); break;
    default: break;
    }

    if (weaponSkillSprite) weaponSkillSprite->setPosition(anchorPointInPoints());

    // Hides an effect once its animation is done. For a big skill shot this is also the signal to
    // go on to the cut-in.
    if (effectSprite && effectSprite->isVisible() && effectSprite->isCurrentAnimationDone()) {
        effectSprite->setVisible(false);
        if (runStatus == Shoot && isBigSkill && !isCgDone) {
            // Set before the cut-in starts, so that a later frame cannot start it again while the
            // shot is still in play.
            isCgDone = true;
            // The callback may run after this call has returned, so it holds the hero through an
            // eng::Ptr instead of a bare this.
            eng::Ptr<WHero> self(this);
            auto done = [self] { self->onStartBigSkillShoot(); };
            if (BattleField* f = field())
                f->showBigSkillCutIn(portrait.get(), done);
            else
                done();
        }
    }

    checkOutOfScene();
}

void WHero::checkOutOfScene() {
    WBattleGlobal& record = WBattleGlobal::shared();
    // Without a battlefield there are no edges to leave, nor in a scripted tutorial.
    BattleField* f = field();
    // A flying hero may cross the edges without being put out; it is tested again once its status
    // is no longer Fly. Dead heroes are skipped, so setting isDead below makes the rest of this
    // method run once per exit.
    if (!f || f->m_rules.scriptedTutorial() || runStatus == Fly || runStatus == Death || isDead)
        return;
    const float width = f->fieldWidth();
    if (!herosteps::outOfField(pos, width)) return;

    isOutOfScene = true;
    WHero* current = f ? f->GetCurrentHero() : nullptr;
    if (ctrlType != Remote) {
        // Heroes that are not Remote are reported here, with 0 as the last id when no hero has the
        // turn.
        f->report(fieldreport::LeftField{roomId, playerId, current ? current->playerId : 0});
    }
    // If the hero leaves during its own turn the round must move on; otherwise the turn would stay
    // with a dead hero.
    if (current && current->playerId == playerId) f->SendMsgNextRound();
    isDead = true;
    // Battle type 2 skips this, as a hero there gets a new position through Reborn.
    if (record.battleType != 2) herosteps::putBackInside(*this, width);
    endCurrentEvent();
}

// Steps -------------------------------------------------------------------------------------

void WHero::st_normal() {
    herosteps::stNormal(*this);
}

void WHero::st_move() {
    // The HUD refresh is passed in as a callback, so stMove decides when it runs.
    herosteps::stMove(*this, kWalkStep, [this] {
        if (BattleField* f = field(); f && f->m_rules.heroesRefreshHud()) f->updateHud();
    });
}

void WHero::st_hurt() {
    herosteps::endWhenAnimationDone(*this);
    checkCollision();
}

void WHero::st_freeze() {
    checkCollision();
}

void WHero::st_flash() {
    herosteps::stFlash(*this);
}

// Startevent's Shoot case asks this too, since a big skill waits for an effect to finish and must
// take another way when none can be shown.
bool WHero::effectsSuppressed() const {
    return isFrozen || dizzyFlag > 0 || !effectSprite;
}

void WHero::ShowSpecialEffect(int n) {
    if (effectsSuppressed() || n < 0 || n >= EffectCount || !effectSprite) return;
    effectSprite->setAnimation(n);
    // These three effects loop, while the others play once and are then hidden by ProcessStatus.
    if (n == EffectFrozenHold || n == EffectDizzy || n == EffectBlasting)
        effectSprite->playRepeat();
    else
        effectSprite->playOnce();
    effectSprite->setVisible(true);
    if (n == EffectSmoke) effectSprite->setFlipX(leftRight == 0);
    if (n == EffectHide) {
        const WHero* own = WBattleGlobal::shared().ownHero;
        // The hero's own camp sees it half transparent, at 127 of 255; the other camp does not see
        // it at all. Without an own hero on record the opacity is 0 as well.
        setOpacity(own && own->camp == camp ? 127 : 0);
        updatePetOpacity();
        // Set past the early return at the top, so a suppressed hide effect leaves both the
        // opacity and this flag unchanged.
        isHide = true;
        if (weaponSkillSprite) weaponSkillSprite->setVisible(false);
    }
}
