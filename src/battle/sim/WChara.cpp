/*
 * Runs the shared part of a boss-map character: a per-frame queue that plays one event at a time,
 * and the weapon-skill state that passes from shooter to target. Each update stores the time step
 * and then lets processEventQueue take events from eventQueue into curEvent, where startEvent
 * plays them. For a shot, CheckWeaponSkillTouchOff picks a skill and processWeaponSkill writes it
 * into the shooter's fields. beShootedInWeaponSkill later copies the lasting ones onto the
 * character that was hit, and updateWeaponSkillPerRound resets the shot state and ticks the
 * lasting effect once per turn.
 */
#include "battle/sim/WChara.h"

#include "base/Log.h"
#include "battle/sim/BattleField.h"
#include "battle/sim/BattleUtil.h"
#include "battle/sim/CraterMask.h"
#include "battle/sim/WBFighterRules.h"
#include "battle/sim/WBLastingEffect.h"
#include "battle/sim/WBWeaponSkill.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WBossHero.h"
#include "battle/sim/fighters/WShopCharacter.h"
#include "battle/sim/shells/WFadeOutLabel.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/WImage.h"

namespace {
constexpr const char* kArea = "chara";
constexpr const char* kEffectSet = "battleEffect";
constexpr float kEffectDelay = 0.1f;
/// Events that end as they start may chain; a chain this long means two events keep queueing
/// each other, and the rest waits for the next frame.
constexpr int kMaxStartsPerStep = 64;

} // namespace

// With numbers {30, 70} and three skills, the first is tested against 30, the second against 70
// and the third against 30 again.
int firstFiringWeaponSkill(const std::vector<eng::Ptr<WBWeaponSkill>>& skills,
                           const std::vector<int32_t>& numbers) {
    if (numbers.empty()) return -1;
    size_t k = 0;
    for (size_t i = 0; i < skills.size(); ++i) {
        if (skills[i] && skills[i]->isVailable(numbers[k])) return int(i);
        // A null skill also falls through to here and uses up a number, so removing empty entries
        // would shift the numbers of the skills behind them.
        k = k + 1 < numbers.size() ? k + 1 : 0;
    }
    return -1;
}

WChara::WChara() {
    clearWeaponSkill();
    clearWeaponSkill_s();
}

WChara::~WChara() {
    ClearEventQueue();
}

void WChara::start() {
    if (!isBuilt) return;
    scheduleUpdate();
    started_ = true;
}

// Both queues and the current event stay as they are, so a later start goes on from the same
// point.
void WChara::stop() {
    unscheduleUpdate();
    started_ = false;
}

void WChara::update(float dt) {
    frameTime = dt;
    processEventQueue();
}

void WChara::SendEventToQueue(std::unique_ptr<WBEvent> event) {
    // Null events are dropped here, before the channel is read.
    if (!event) return;
    if (event->channel == WBEvent::Main)
        fighter::queueEvent(eventQueue, std::move(event), kEventDeath,
                            isPlayer() ? kEventRebornPlayer : kEventRebornMonster);
    else
        eventQueue2.push_back(std::move(event));
}

void WChara::ClearEventQueue() {
    eventQueue.clear();
    eventQueue2.clear();
}

// Only the front of eventQueue is looked at, so whatever keeps that event waiting also holds back
// everything behind it.
void WChara::processEventQueue() {
    const int reborn = isPlayer() ? kEventRebornPlayer : kEventRebornMonster;
    for (int started = 0; started < kMaxStartsPerStep; ++started) {
        if (eventQueue.empty()) return;
        // This test comes before the interruption rule below, so a held event cannot cut the
        // running one short either, not even a reborn.
        if (eventQueue.front() && holdsNext(*eventQueue.front())) return;
        // A character that is already dead, or is on no layer, does not wait for the shell.
        if (eventQueue.front() && eventQueue.front()->type == kEventDeath && !isDead && layer &&
            layer->shellInFlight())
            return;
        if (curEvent && !curEvent->isEnd()) {
            const int next = eventQueue.front()->type;
            // A reborn cuts a long death short, and a new hurt replaces the running one.
            if (next == reborn || (next == kEventHurt && curEvent->type == kEventHurt))
                curEvent->End();
            // The step ends here even after End was called: the replacement stays queued and is
            // taken by a later call.
            return;
        }
        // The move destroys the finished event and leaves an empty pointer at the front, which the
        // pop then removes.
        curEvent = std::move(eventQueue.front());
        eventQueue.pop_front();
        runStatus = curEvent->type;
        startEvent(*curEvent);
        // An event still running ends the step; one that has already ended, or was cleared by
        // startEvent, lets the loop take the next.
        if (curEvent && !curEvent->isEnd()) return;
    }
    pq::logWarn(kArea, "character ", battleId, ": events keep ending at once; the rest waits");
}

int WChara::getCurCriticalType() {
    return fighter::criticalLabel(isCritical, WBattleGlobal::shared().numberList2, critThreshold,
                                  critValue);
}

// The pointer is borrowed from the shared record's lists, so use it at once rather than keep it. A
// hero wins over a monster with the same id.
WChara* WChara::getPreTargetChara() const {
    const WBattleGlobal& record = WBattleGlobal::shared();
    for (const eng::Ptr<WBossHero>& hero : record.bossHeroes)
        if (hero && hero->battleId == preTargetId) return hero.get();
    for (auto it = record.guais.rbegin(); it != record.guais.rend(); ++it)
        if (*it && (*it)->battleId == preTargetId) return it->get();
    return nullptr;
}

void WChara::getCircleImg(std::string_view burnPicturePath, std::unique_ptr<WImage>& outBurn,
                          std::unique_ptr<CraterMask>& outMask) {
    BattleUtil::getCircleImg(burnPicturePath, outBurn, outMask);
}

WBItem* WChara::itemSlot(int row, int k) {
    // Both indexes are checked before the flat index is formed, since a column of 4 in row 0 would
    // otherwise land on row 1's first slot. Row 1, column 2 gives entry 6.
    if (row < 0 || row >= kItemRows || k < 0 || k >= kItemsPerRow) return nullptr;
    return &itemSlots[size_t(row * kItemsPerRow + k)];
}

// ---- Weapon skills ------------------------------------------------------------------------

void WChara::CheckWeaponSkillTouchOff() {
    const int fired = firstFiringWeaponSkill(weaponSkills, WBattleGlobal::shared().numberList2);
    if (fired >= 0) {
        const WBWeaponSkill* skill = weaponSkills[size_t(fired)].get();
        WFadeOutLabel::showAt(parent(), b2Vec2(position().x, position().y), skill->name,
                              WFadeOutLabel::skillRise());
        processWeaponSkill(skill);
    }
    // One product serves all four types as long as the factor a type does not set keeps its
    // default of 1. Type 9 with value1 8000 and value2 2 multiplies the attack by 0.8 and adds two
    // attack times.
    switch (skillType) {
    case 1:
    case 9:
    case 10:
    case 11:
        attackTimes += skillExtraTimes;
        attackMultiple *= skillAttackFactor * skillDamageFactor;
        if (skillType == 10) bulletKind = BulletHoming;
        if (skillType == 11) bulletKind = BulletSkill;
        break;
    default: break;
    }
}

// This only fills in state. Types 1, 9, 10 and 11 are folded into the shot by
// CheckWeaponSkillTouchOff, while the give fields of 4, 5, 6 and 8 wait for beShootedInWeaponSkill
// to read them from the shooter.
void WChara::processWeaponSkill(const WBWeaponSkill* skill) {
    if (!skill) return;
    const int v1 = skill->value1, v2 = skill->value2;
    // Skill values count in ten-thousandths, so 2500 becomes 0.25.
    const float ratio = float(v1) / 10000.0f;
    switch (skill->type) {
    case 1:
        skillType = 1;
        // Here the ratio is a bonus on top of the full damage, 2500 giving 1.25, whereas types 9
        // to 11 use the bare ratio as the factor.
        skillDamageFactor = ratio + 1;
        break;
    case 2:
        skillType = 2;
        skillDamageBonus = v1;
        break;
    case 3: {
        const std::vector<int32_t>& numbers = WBattleGlobal::shared().numberList2;
        // A second draw, against the turn's second number, decides whether the critical is armed:
        // a value of 4000 passes 3500 but not 4500. On failure skillType keeps its earlier value.
        if (numbers.size() >= 2 && v1 >= numbers[1]) {
            skillType = 3;
            skillCritical = 1;
        }
        break;
    }
    case 4:
        skillType = 4;
        giveBurnDamage = v1;
        giveBurnTurns = v2;
        break;
    case 5:
        skillType = 5;
        giveFatigueValue = v1;
        giveFatigueTurns = v2;
        break;
    case 6:
        skillType = 6;
        giveGravityTurns = v1;
        break;
    case 7:
        skillType = 7;
        skillLifeFactor = ratio;
        break;
    case 8:
        skillType = 8;
        giveSeal = 1;
        giveSealTurns = v1;
        break;
    case 9:
        skillType = 9;
        skillAttackFactor = ratio;
        skillExtraTimes = v2;
        break;
    case 10:
        skillType = 10;
        skillAttackFactor = ratio;
        skillHoming = 1;
        break;
    case 11:
        skillType = 11;
        skillAttackFactor = ratio;
        skillSpecial = 1;
        break;
    default: break;
    }
}

void WChara::beShootedInWeaponSkill(const WChara& shooter) {
    // Returning before the clearing below means a character's own shell leaves its current effect
    // in place.
    if (shooter.battleId == battleId || isDead) return;
    // Any hit washes off what lasted; only a lasting skill leaves something new.
    clearWeaponSkill();
    // The effect codes equal the skill type numbers, so the shooter's type selects the effect
    // directly; keep the two sets in step.
    switch (shooter.skillType) {
    case EffectBurn:
        effectType = EffectBurn;
        burnDamage = shooter.giveBurnDamage;
        // The stored count is one above the skill's value, as for the other effects: two burn
        // turns are kept as 3.
        burnTurns = shooter.giveBurnTurns + 1;
        showWeaponSkillEffect("butn");
        break;
    case EffectFatigue:
        effectType = EffectFatigue;
        fatigueValue = shooter.giveFatigueValue;
        fatigueTurns = shooter.giveFatigueTurns + 1;
        showWeaponSkillEffect("fatigue");
        break;
    case EffectGravity:
        effectType = EffectGravity;
        gravityTurns = shooter.giveGravityTurns + 1;
        isGravity = 1;
        showWeaponSkillEffect("gravity");
        break;
    case EffectSeal:
        effectType = EffectSeal;
        sealFlag = shooter.giveSeal;
        sealTurns = shooter.giveSealTurns + 1;
        showWeaponSkillEffect("seal");
        break;
    default: break;
    }
}

void WChara::showWeaponSkillEffect(std::string_view effectName) {
    if (weaponSkillSprite) weaponSkillSprite->removeFromParent(true);
    weaponSkillSprite =
        WAnimationManagerQox::GetSampleAnimation(kEffectSet, effectName, kEffectDelay);
    // Without an animation the character just shows no overlay; the effect's damage and turn
    // fields are already set by the caller.
    if (!weaponSkillSprite) return;
    weaponSkillSprite->setPosition(anchorPointInPixels());
    addChild(weaponSkillSprite, 1);
    weaponSkillSprite->playRepeat();
}

void WChara::updateWeaponSkillPerRound() {
    // This clears what the character's own skill did to its last shot; the effect others put on it
    // is separate state and is ticked below.
    clearWeaponSkill_s();
    const auto burn = [this](int damage) {
        // A character replayed from the server neither takes nor reports burn damage here.
        if (ctrlType == CtrlRemote) return;
        // The hurt is queued whether or not there is a layer; only the report below depends on
        // one.
        SendMsgHurt(0, damage, 0);
        // The burning character reports its own damage in the boss-map family, in the columns
        // of its side.
        fieldreport::BossHurt report{
            .roomId = roomId, .actorType = isPlayer() ? 0 : 1, .actorId = battleId};
        if (isPlayer()) {
            report.heroIds = {battleId};
            report.heroDamages = {damage};
        } else {
            report.monsterIds = {battleId};
            report.monsterDamages = {damage};
        }
        if (layer)
            layer->report(report);
        else
            pq::logWarn(kArea, "character ", battleId, " on no battlefield: burn not reported");
    };
    // Fatigue wears down a character's rage on the boss maps.
    fighter::tickSharedLastingEffect(*this, burn, [this](int value) { angryValue -= value; });
}

void WChara::clearWeaponSkill() {
    effectType = EffectNone;
    burnDamage = burnTurns = 0;
    fatigueValue = fatigueTurns = 0;
    sealFlag = sealTurns = 0;
    // The fly cooldown goes with the effect, so being hit by another character also ends a running
    // cooldown.
    flyCooldown = 0;
    gravityTurns = 0;
    isGravity = 0;
    isHeld = 0;
    if (weaponSkillSprite) {
        weaponSkillSprite->removeFromParent(true);
        weaponSkillSprite = nullptr;
    }
}

void WChara::clearWeaponSkill_s() {
    fighter::resetShotSkill(*this);
}
