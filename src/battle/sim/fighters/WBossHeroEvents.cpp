// The boss-map hero's events: the producers that queue them, the start of each event and the
// per-frame steps of the events that last. What differs from the player-versus-player hero is
// the twins' shield and story move, the freezing without request, the boss-map reports and the
// double walking step.
#include "base/Log.h"
#include "base/Random.h"
#include "battle/sim/BattleField.h"
#include "battle/sim/BossField.h"
#include "battle/sim/WBEvent.h"
#include "battle/sim/WBItemSkill.h"
#include "battle/sim/WBUtil.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/HeroSteps.h"
#include "battle/sim/fighters/WBossHero.h"
#include "battle/sim/fighters/WPet.h"
#include "battle/sim/shells/WFadeOutHurtLabel.h"
#include "battle/sim/shells/WFadeOutLabel.h"
#include "core/ClientTexts.h"
#include "core/WMusic.h"
#include "net/AbstractData.h"

namespace {

// Queues the hero's events and plays them. A SendMsg producer wraps its arguments in an event,
// startEvent begins it when its turn comes, and ProcessStatus then runs the step matching
// runStatus each frame until the event is ended. Short events end inside startEvent and mostly
// queue Normal to bring the hero back to idle, while lasting ones end in their step. Falling out
// of the field is checked after the step, since the step may have moved the body.
constexpr int kSoundUseItem = 11, kSoundDeathOther = 17, kSoundDeathOwn = 18, kSoundFly = 26;
// Item records read while playing events.
constexpr int kRecordFreeze = 12, kRecordHideA = 14, kRecordHideB = 15;
/// The second twin boss, whose hits may move a hero.
constexpr int kBossKindTwinB = 5;
/// Battle type of the fights in which the dead come back.
constexpr int kBattleTypeRevival = 2;

void playSound(int id) {
    WMusic::shareMusic().PlaySound(id);
}

// startEvent reads the payload back with dataAs, so the type packed for a code here must be the
// type asked for under that code there.
template <typename Payload>
std::unique_ptr<WBEvent> event(WBossHero::Event code, Payload payload) {
    return WBEvent::make(code, std::move(payload));
}

} // namespace

// Producers ---------------------------------------------------------------------------------

void WBossHero::SendMsgNormal() {
    herosteps::queueBare(*this, Normal);
}

void WBossHero::SendMsgMove(b2Vec2 point, int direction, int steps) {
    herosteps::queueMove(*this, point, direction, steps);
}

void WBossHero::SendMsgUseItem(int kind, int sub) {
    herosteps::queueUseItem(*this, kind, sub);
}

void WBossHero::SendMsgShoot(b2Vec2 point, b2Vec2 velocity, int facing) {
    herosteps::queueLaunch(*this, Shoot, point, velocity, facing);
}

void WBossHero::SendMsgFly(b2Vec2 point, b2Vec2 velocity, int facing) {
    herosteps::queueLaunch(*this, Fly, point, velocity, facing);
}

void WBossHero::SendMsgDeath() {
    herosteps::queueBare(*this, Death);
}

void WBossHero::SendMsgHurt(int attackerId, int damage, int labelKind) {
    // The payload's first number stays 0: attacker 7, damage 120 and label 1 are queued as 0, 7,
    // 120, 1.
    SendEventToQueue(event(Hurt, HurtPayload{0, attackerId, damage, labelKind}));
}

void WBossHero::SendMsgFreeze() {
    herosteps::queueBare(*this, Freeze);
}

void WBossHero::SendMsgBIGSKILL() {
    herosteps::queueBare(*this, BigSkill);
}

void WBossHero::SendMsgSureWin() {
    herosteps::queueBare(*this, SureWin);
}

void WBossHero::SendMsgFail() {
    herosteps::queueBare(*this, Fail);
}

void WBossHero::SendMsgReborn(b2Vec2 point) {
    herosteps::queueReborn(*this, point);
}

void WBossHero::SendMsgChangePos(b2Vec2 point) {
    // A NaN or infinite coordinate is dropped before it is queued, so it cannot become the hero's
    // position.
    if (!herosteps::finite(point)) return pq::logWarn("battle", "move to a non-finite point");
    SendEventToQueue(event(ChangePos, PointPayload{point.x, point.y}));
}

void WBossHero::SendMsgGetShield() {
    herosteps::queueBare(*this, GetShield);
}

void WBossHero::SendMsgLossShield() {
    // The shield goes at once; the event only brings the hero back to idle.
    if (shieldSprite) shieldSprite->setVisible(false);
    // Cleared now and not when the event starts, so a hit handled while older events are still
    // playing already finds no shield.
    isShield = false;
    herosteps::queueBare(*this, LossShield);
}

void WBossHero::endCurrentEvent() {
    if (curEvent) curEvent->End();
}

void WBossHero::SetLeftRight(int value) {
    herosteps::setLeftRight(*this, value);
}

// Playing -------------------------------------------------------------------------------------

void WBossHero::sendRebornPosition() {
    // Only reports the point the layer picks. The hero is not moved here; that is the work of a
    // Reborn event.
    if (!layer) return;
    const b2Vec2 point = layer->getRebornPosition();
    layer->report(fieldreport::BossRevivalPoint{WBattleGlobal::shared().roomId, battleId, point});
}

void WBossHero::twinBossStoryMove(int attackerId) {
    BossField* boss = bossField();
    WChara* current = boss ? boss->GetCurrentChara() : nullptr;
    // The move happens only when the attacker is the character whose turn it is and is also the
    // second twin; hits from others end here.
    if (!current || current->battleId != attackerId || current->bossKind != kBossKindTwinB) return;
    const WBattleGlobal& record = WBattleGlobal::shared();
    // Without the turn's numbers there is nothing to draw the move from: no move.
    const auto& numbers = record.numberList2;
    if (numbers.empty()) return;
    // The remainder less one runs from -1 to 98 for numbers from zero up, and 0 to 70 moves the
    // hero. So 0 gives -1 and no move, 1 and 71 still move, and 72 does not: 71 remainders in 100.
    // The number comes from the turn's list and not from a local random call, so equal lists give
    // equal results.
    const int roll = record.lastNumber2() % 100 - 1;
    if (roll < 0 || roll > 70) return;
    boss->storyTalk(lookupClientText("E_STORYTALK_3_4"), 0, 0, true, true, false);
    // The id is made unsigned first because a negative one would leave a negative remainder and a
    // bad index. Id 17 with five numbers takes slot 2. The list is known not to be empty here, so
    // the division is sound.
    const size_t at = static_cast<size_t>(static_cast<unsigned>(battleId) % numbers.size());
    SendMsgChangePos(boss->getRandPosition(numbers[at]));
}

bool WBossHero::holdsNext(const WBEvent& next) const {
    return herosteps::holdsNext(*this, next);
}

// Each case must either end the event itself or leave it to a step in ProcessStatus that does. An
// event ended by neither would keep the queue waiting behind it.
void WBossHero::startEvent(WBEvent& e) {
    WBattleGlobal& record = WBattleGlobal::shared();
    switch (e.type) {
    case Normal: return herosteps::startNormal(*this, e);

    case MoveLeft:
    case MoveRight: return herosteps::startMove(*this, e);

    case UseItem: {
        playSound(kSoundUseItem);
        // A missing payload gives -1 for both numbers and falls through to the general effect, as
        // does kind 1 with sub 3.
        const UseItemPayload* use = e.dataAs<UseItemPayload>();
        const int kind = use ? use->kind : -1, sub = use ? use->sub : -1;
        if (kind == 1 && (sub == 0 || sub == 1)) {
            ShowSpecialEffect(EffectBlood);
        } else if (kind == 1 && sub == 2) {
            ShowSpecialEffect(EffectFrozen);
        } else if (kind == 1 && (sub == 4 || sub == 5)) {
            // On boss maps the invisibility simply lasts the record's turns; without the record
            // there is nothing to last.
            if (const WBItemSkill* item =
                    record.getItemSkillWithId(sub == 4 ? kRecordHideA : kRecordHideB)) {
                hideRounds = item->value;
                // Only the number of rounds is set here; the opacity, the pet and the isHide flag
                // are changed inside ShowSpecialEffect.
                ShowSpecialEffect(EffectHide);
            }
        } else {
            ShowSpecialEffect(EffectUse);
        }
        e.End();
        SendMsgNormal();
        return;
    }

    case Shoot:
        if (isBigSkill) {
            // A frozen hero shows no effects, so no cut-in can follow one: its big skill goes
            // straight to the shooting animation.
            if (isFrozen || !effectSprite) {
                isCgDone = true;
                onStartBigSkillShoot();
            } else {
                // The shooting animation does not start yet. ProcessStatus waits for this overlay
                // to finish, shows the cut-in while isCgDone is still false, and only then calls
                // onStartBigSkillShoot.
                ShowSpecialEffect(EffectBigSkill);
            }
        } else {
            setAnimation(AnimAttackStart);
            playOnce();
        }
        herosteps::takeShot(*this, e);
        return;

    case Fly:
        herosteps::startFly(*this, e);
        playSound(kSoundFly);
        return;

    case Death: {
        herosteps::startDeath(*this);
        BossField* boss = bossField();
        // The death sound is left out once the boss game is over. On a field without a boss side
        // there is nothing to ask, and the sound plays.
        if (!boss || !boss->bossGameOver())
            playSound(record.ownBossHero == this ? kSoundDeathOwn : kSoundDeathOther);
        if (pet) pet->removeFromParent();
        // A remotely controlled hero is skipped, so its rebirth point is not sent from this
        // client.
        if (record.battleType == kBattleTypeRevival && ctrlType != CtrlRemote) sendRebornPosition();
        return;
    }

    case Hurt: {
        setAnimation(AnimInjured);
        playByTimes(2);
        // The ground may be gone after the hit. Without this flag checkCollision returns at once
        // and st_hurt would leave the hero hanging in the air.
        isFalling = true;
        herosteps::thaw(*this);
        // A hit ends invisibility. Flag, remaining rounds and opacity are reset together, and the
        // pet's opacity is updated after the hero's.
        if (isHide) {
            isHide = 0;
            hideRounds = 0;
            setOpacity(255);
            updatePetOpacity();
        }
        const HurtPayload* hurt = e.dataAs<HurtPayload>();
        if (hurt) herosteps::showHurtLabel(*this, hurt->damage, hurt->labelKind);
        refreshHud();
        // The move is only queued, so it waits behind this event and the hero changes place after
        // the injured animation.
        if (hurt) twinBossStoryMove(hurt->attackerId);
        return;
    }

    case Freeze: {
        // Ended at once with no Normal behind it, so the queue is free for the next event while
        // st_freeze keeps the body falling for as long as runStatus stays at Freeze.
        e.End();
        stopPlay();
        setAnimation(AnimStandby);
        // Frozen again: a fresh count, and the server is not told. Without the record that
        // counts the turns the hero is not frozen at all.
        if (const WBItemSkill* item = record.getItemSkillWithId(kRecordFreeze)) {
            // Must come before isFrozen is set, since ShowSpecialEffect does nothing for a frozen
            // hero. When the hero is frozen a second time the call has no effect, and only the
            // count of rounds is renewed.
            ShowSpecialEffect(EffectFrozenHold);
            isFrozen = true;
            frozenRounds = item->value;
        }
        return;
    }

    case BigSkill: {
        const char* icon = herosteps::armBigSkill(*this);
        const bool tutorial = layer && layer->m_rules.scriptedTutorial();
        if (icon && layer && !tutorial) layer->pushCharaItemIcon(this, icon);
        // The rage is spent before updateHud, so the display is refreshed with the empty value.
        angryValue = 0;
        if (layer && !tutorial) {
            layer->updateHud();
            layer->disableHud();
        }
        e.End();
        herosteps::showBigSkillLine(*this);
        SendMsgNormal();
        return;
    }

    case SureWin:
    case Fail:
        setAnimation(e.type == SureWin ? AnimFidgetWin : AnimFidgetLose);
        // The count has to be finite: endWhenAnimationDone closes the event when the animation is
        // over, and a repeating one would not get there.
        playByTimes(3);
        return;

    case Flash: return herosteps::startBlink(*this);

    case Reborn:
        herosteps::startReborn(*this, e);
        refreshHud();
        return;

    case ChangePos: return herosteps::standAt(*this, e);

    case GetShield:
        ShowSpecialEffect(EffectShield);
        // The hero's own animation goes on under the shield.
        playRepeat();
        isShield = true;
        SendMsgNormal();
        e.End();
        return;

    case LossShield:
        if (shieldSprite) shieldSprite->setVisible(false);
        isShield = false;
        SendMsgNormal();
        e.End();
        return;

    // An unknown code is ended at once, so it cannot block the events behind it.
    default: e.End(); return;
    }
}

void WBossHero::ProcessStatus() {
    // The choice follows runStatus and not the current event, so a status can go on being stepped
    // after its event has ended, as Freeze does.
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
    case Death:
        herosteps::stDead(*this, WBattleGlobal::shared().battleType != kBattleTypeRevival);
        break;
    default: break;
    }

    // An overlay that has played out is hidden here, and for a big skill its end is also the
    // signal for the cut-in.
    if (effectSprite && effectSprite->isVisible() && effectSprite->isCurrentAnimationDone()) {
        effectSprite->setVisible(false);
        if (runStatus == Shoot && isBigSkill && !isCgDone) {
            // Set before the cut-in starts, so later frames cannot open a second one.
            isCgDone = true;
            // The cut-in may call back some frames later. The handle copied into the callback
            // keeps the hero alive until then.
            eng::Ptr<WBossHero> self(this);
            auto done = [self] { self->onStartBigSkillShoot(); };
            if (layer)
                layer->showBigSkillCutIn(portrait.get(), done);
            else
                done();
        }
    }

    checkOutOfScene();
}

void WBossHero::checkOutOfScene() {
    WBattleGlobal& record = WBattleGlobal::shared();
    // A flight is left to flyStep, which tells its callback when the hero went out. isDead is set
    // further down, so one fall is reported once and not again each frame.
    if (runStatus == Fly || runStatus == Death || isDead || !layer) return;
    const float width = layer->fieldWidth();
    if (!herosteps::outOfField(pos, width)) return;

    isOutOfScene = true;
    BossField* boss = bossField();
    WChara* current = boss ? boss->GetCurrentChara() : nullptr;
    if (ctrlType != CtrlRemote) {
        // A hero that falls out in the monsters' phase (no character owns the turn) is still
        // reported, against the phase's actor (a monster, id -1).
        layer->report(
            fieldreport::BossLeftField{.roomId = roomId,
                                       .currentType = current ? current->charaType : Monster,
                                       .currentId = current ? current->battleId : -1,
                                       .actorType = charaType,
                                       .actorId = battleId});
    }
    // Passes the turn on only if the fallen hero holds it; both type and id must match, so a fall
    // during someone else's turn does not cut that turn short.
    if (current && current->charaType == charaType && current->battleId == battleId)
        layer->SendMsgNextRound();
    isDead = true;
    // In revival battles the body stays where it fell; elsewhere it is put back within the field's
    // width.
    if (record.battleType != kBattleTypeRevival) herosteps::putBackInside(*this, width);
    // The running event is closed here because its own step, a walk for instance, may not reach
    // its end for a hero that is now dead.
    endCurrentEvent();
}

// Steps -------------------------------------------------------------------------------------

void WBossHero::st_normal() {
    herosteps::stNormal(*this);
}

void WBossHero::st_move() {
    // Ten steps cover up to 60 pixels. refreshHud is private, so the lambda made inside the class
    // is what lets the shared step call it.
    herosteps::stMove(*this, float(kStepPixels), [this] { refreshHud(); });
}

void WBossHero::st_hurt() {
    herosteps::endWhenAnimationDone(*this);
    checkCollision();
}

void WBossHero::st_freeze() {
    // Being frozen does not stop gravity: the body still drops when the ground under it is gone.
    checkCollision();
}

void WBossHero::st_flash() {
    herosteps::stFlash(*this);
}

void WBossHero::ShowSpecialEffect(int n) {
    if (isFrozen) return;
    // The shield has its own sprite, so it can stay visible while a short effect plays on
    // effectSprite.
    if (n == EffectShield) {
        if (!shieldSprite) return;
        shieldSprite->setAnimation(EffectShield);
        shieldSprite->playRepeat();
        shieldSprite->setVisible(true);
        return;
    }
    if (n < 0 || n > EffectBigSkill || !effectSprite) return;
    effectSprite->setAnimation(n);
    // The frozen hold repeats; the others play once, which lets ProcessStatus see them finish and
    // hide the overlay.
    if (n == EffectFrozenHold)
        effectSprite->playRepeat();
    else
        effectSprite->playOnce();
    effectSprite->setVisible(true);
    if (n == EffectHide) {
        const WBossHero* own = WBattleGlobal::shared().ownBossHero;
        // Heroes of the own camp remain half visible at 127 of 255, the others vanish. If this
        // client has no hero of its own, the opacity is 0 for everyone.
        setOpacity(own && own->camp == camp ? 127 : 0);
        updatePetOpacity();
        isHide = 1;
    }
}
