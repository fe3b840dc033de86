// The hero's weapon skills: the offensive check when a shot starts, the defensive check when a
// shell hits, the lasting effects a shooter's shells put on the heroes they hurt, and the
// per-turn tick of those effects. Whether a skill fires is decided by the turn's shared second
// number list, so every client fires the same skills.
#include "battle/sim/BattleField.h"
#include "battle/sim/WBLastingEffect.h"
#include "battle/sim/WBWeaponSkill.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WHero.h"
#include "battle/sim/shells/WFadeOutLabel.h"
#include "engine/Director.h"
#include "spritekit/WAnimationManager.h"

#include <climits>
#include <cmath>

namespace {

// Weapon-skill types.
enum SkillType : int {
    // These numbers are compared with WBWeaponSkill::type and stored in skillType, defenceType and
    // effectType, where -1 stands for no skill, so renumbering one changes which skill data it
    // matches.
    SkillDamageFactor = 1,
    SkillFlatBonus = 2,
    SkillCritical = 3,
    SkillBurn = 4,
    SkillFatigue = 5,
    SkillGravity = 6,
    SkillLifeReport = 7,
    SkillSeal = 8,
    SkillExtraVolleys = 9,
    SkillHoming = 10,
    SkillWideBlast = 11,
    SkillPoison = 12,
    SkillIce = 13,
    SkillTree = 14,
    SkillDizzy = 15,
    SkillStepBack = 16,
    SkillGuardFree = 17,
    SkillGuardAbsorb = 18,
    SkillGuardImmune = 19,
};

// The shot modes that offensive skills give the hero's shells.
constexpr int kShellHoming = 1, kShellWide = 2, kShellStun = 3, kShellPushBack = 4;
// The hero's effect overlay animations the guards and the step back play.
constexpr int kEffectSmoke = 7, kEffectFree = 9, kEffectAbsorb = 10;
// A number no trigger chance reaches: a missing shared number fires nothing.
constexpr int kNoNumber = INT_MAX;

// Splits a hero's skill list in two: the check at the start of a shot skips these types, and the
// check on a hit accepts no others.
bool isDefensive(int type) {
    return type == SkillGuardFree || type == SkillGuardAbsorb || type == SkillGuardImmune;
}

// The result doubles as the test for having a picture: for a type that yields nullptr,
// showLastingEffect returns before it touches the sprite already shown.
const char* lastingEffectName(int type) {
    switch (type) {
    case SkillBurn: return "butn";
    case SkillFatigue: return "fatigue";
    case SkillGravity: return "gravity";
    case SkillSeal: return "seal";
    case SkillPoison: return "poison";
    case SkillIce: return "ice";
    case SkillTree: return "tree";
    case SkillDizzy: return "dizzy";
    default: return nullptr;
    }
}

void showSkillName(WHero& hero, const WBWeaponSkill& skill) {
    const eng::Vec2 at = hero.position();
    WFadeOutLabel::showAt(hero.parent(), b2Vec2(at.x, at.y), skill.name,
                          WFadeOutLabel::skillRise());
}

// The lasting effect's picture on its hero, replacing any before it.
void showLastingEffect(WHero& hero, int type) {
    const char* name = lastingEffectName(type);
    if (!name) return;
    // The old sprite must leave the hero before the pointer is overwritten, or it would stay on
    // screen as a child that nothing here can remove.
    if (hero.weaponSkillSprite) hero.weaponSkillSprite->removeFromParent(true);
    hero.weaponSkillSprite = WAnimationManagerQox::GetSampleAnimation("battleEffect", name, 0.1f);
    if (!hero.weaponSkillSprite) return;
    hero.weaponSkillSprite->setPosition(hero.anchorPointInPoints());
    hero.weaponSkillSprite->playRepeat();
    hero.addChild(hero.weaponSkillSprite.get(), 1, 0);
}

// A damaging effect's hurt of this turn, reported unless a remote player's client does it.
void tickDamage(WHero& hero, int damage) {
    hero.SendMsgHurt(hero.playerId, damage, 0);
    if (hero.ctrlType == WHero::Remote) return;
    if (BattleField* battle = hero.field())
        battle->report(fieldreport::Hurt{.roomId = hero.roomId,
                                         .reporterId = hero.playerId,
                                         .targetIds = {hero.playerId},
                                         .damages = {damage}});
}

// The step back: away from the way the hero faces, one terrain step at a time, until a rise of
// more than 10 points, the distance or the map's side margins stop it.
void stepBack(WHero& hero, int distance) {
    BattleField* battle = hero.field();
    const float scale = eng::Director::instance().contentScaleFactor();
    const float width =
        battle && battle->fieldNode() ? battle->fieldNode()->contentSizeInPixels().width : 0.0f;
    const float x0 = hero.pos.x, y0 = hero.pos.y;
    const b2Vec2 keptVelocity = hero.velocity, keptAccel = hero.accel;
    for (int step = 0; step < distance; ++step) {
        // Set again before each step, because checkCollision returns without moving when the flag
        // is clear.
        hero.isFalling = true;
        hero.velocity = b2Vec2(hero.leftRight == 0 ? 1.0f : -1.0f, 0);
        if (battle)
            hero.accel = b2Vec2(battle->m_shellGravity.x + battle->m_wind.x,
                                battle->m_shellGravity.y + battle->m_wind.y);
        const WHero::CollisionStep moved = hero.checkCollision();
        const float x = float(moved.x), y = float(moved.y);
        // The limits are tested after the move, so the step that crosses one stays taken. With a
        // scale of 2 the allowed rise is 5 and each side margin 25. Without a field the width is
        // 0, and the margin test ends the loop after its first step.
        if (y - y0 > 10.0f / scale) break;
        if (std::abs(x - x0) > float(distance)) break;
        if (x < 50.0f / scale || x > width - 50.0f / scale) break;
    }
    hero.ShowSpecialEffect(kEffectSmoke);
    hero.setAnimation(WHero::AnimStandby);
    // The steps borrowed velocity and accel, so both go back to their values from before the push;
    // the new position stays.
    hero.velocity = keptVelocity;
    hero.accel = keptAccel;
}

} // namespace

// Copies a skill that has already fired into the hero's own fields. The give... values do nothing
// to this hero: they wait there until beShootedInWeaponSkill reads them from the shooter and puts
// them on the hero that was hit.
void WHero::processWeaponSkill(const WBWeaponSkill* skill) {
    if (!skill) return;
    const int first = skill->value1, second = skill->value2;
    switch (skill->type) {
    case SkillDamageFactor:
        skillType = SkillDamageFactor;
        // The value is a gain in ten-thousandths: 2500 gives a factor of 1.25.
        skillDamageFactor = float(first) / 10000.0f + 1.0f;
        break;
    case SkillFlatBonus:
        skillType = SkillFlatBonus;
        skillDamageBonus = first;
        break;
    case SkillCritical: {
        const WBattleGlobal& record = WBattleGlobal::shared();
        // A critical needs a second success. It compares value1 with the fixed second entry of the
        // shared list, not the one at the round cursor; if the list is shorter or the entry is
        // larger, skillType keeps its previous value.
        if (record.numberList2.size() >= 2 && first >= record.numberList2[1]) {
            skillType = SkillCritical;
            skillCritical = 1;
        }
        break;
    }
    case SkillBurn:
        skillType = SkillBurn;
        giveBurnDamage = first;
        giveBurnTurns = second;
        break;
    case SkillFatigue:
        skillType = SkillFatigue;
        giveFatigueValue = first;
        giveFatigueTurns = second;
        break;
    case SkillGravity:
        skillType = SkillGravity;
        giveGravityTurns = first;
        break;
    case SkillLifeReport:
        skillType = SkillLifeReport;
        skillLifeFactor = float(first) / 10000.0f;
        break;
    case SkillSeal:
        skillType = SkillSeal;
        giveSeal = 1;
        giveSealTurns = first;
        break;
    case SkillExtraVolleys:
        skillType = SkillExtraVolleys;
        skillAttackFactor = float(first) / 10000.0f;
        skillExtraTimes = second;
        break;
    case SkillHoming:
        skillType = SkillHoming;
        skillAttackFactor = float(first) / 10000.0f;
        skillHoming = 1;
        break;
    case SkillWideBlast:
        skillType = SkillWideBlast;
        skillAttackFactor = float(first) / 10000.0f;
        skillSpecial = 1;
        break;
    case SkillPoison:
        skillType = SkillPoison;
        givePoisonDamage = first;
        givePoisonTurns = second;
        break;
    case SkillIce:
        skillType = SkillIce;
        giveIceDamage = first;
        giveIceTurns = second;
        break;
    case SkillTree:
        skillType = SkillTree;
        giveTree = 1;
        giveTreeTurns = first;
        break;
    case SkillDizzy:
        skillType = SkillDizzy;
        giveDizzy = 1;
        giveDizzyTurns = first;
        break;
    case SkillStepBack:
        skillType = SkillStepBack;
        giveStepBack = first;
        break;
    case SkillGuardFree:
        defenceType = SkillGuardFree;
        isFree = 1;
        break;
    case SkillGuardAbsorb:
        defenceType = SkillGuardAbsorb;
        absorbPercent = first / 10000;
        break;
    case SkillGuardImmune:
        effectType = SkillGuardImmune;
        isImmune = 1;
        // Immunity also ends the lasting effect the hero already carries. The call resets
        // effectType but not isImmune; isHaveWeaponSkill recognises this guard by defenceType.
        clearWeaponSkill();
        break;
    default: break;
    }
}

void WHero::CheckWeaponSkillTouchOff() {
    const WBattleGlobal& record = WBattleGlobal::shared();
    const int number = record.number2At(record.roundCursor, kNoNumber);
    for (const auto& skill : weaponSkills) {
        // All skills are tried against the same number and the loop stops at the first that fires,
        // so list order is priority and a shot starts at most one offensive skill.
        if (!skill || isDefensive(skill->type) || !skill->isVailable(number)) continue;
        showSkillName(*this, *skill);
        processWeaponSkill(skill.get());
        break;
    }
    // Both factors are multiplied whichever skill fired, so the one it did not set still counts
    // with the value it holds. A homing value of 6000 gives 0.6; with a damage factor of 1, an
    // attackMultiple of 1 becomes 0.6. An itemFactorMark of 3 brings the factors in without such a
    // skill.
    if (skillType == SkillDamageFactor || skillType == SkillHoming || skillType == SkillWideBlast ||
        itemFactorMark == 3)
        attackMultiple *= skillAttackFactor * skillDamageFactor;
    if (skillType == SkillExtraVolleys) attackTimes += skillExtraTimes;
    switch (skillType) {
    case SkillHoming: bulletKind = kShellHoming; break;
    case SkillWideBlast: bulletKind = kShellWide; break;
    case SkillDizzy: bulletKind = kShellStun; break;
    case SkillStepBack: bulletKind = kShellPushBack; break;
    default: break;
    }
}

WBWeaponSkill WHero::beShootCheckWeaponSkillTouchOff(const WBWeaponSkill& skill) {
    // The argument comes back only to a hero without any skills. A hero that has skills but whose
    // guards all fail gets a default-built skill instead.
    if (weaponSkills.empty()) return skill;
    const WBattleGlobal& record = WBattleGlobal::shared();
    const size_t count = record.numberList2.size();
    // The defender draws the entry after the round cursor, wrapping at the end: with 5 numbers and
    // a cursor of 4 it takes entry 0. The empty list is handled first because the modulo would
    // divide by zero.
    const int number = count == 0
                           ? kNoNumber
                           : record.number2At(int64_t((size_t(record.roundCursor) + 1) % count));
    for (const auto& own : weaponSkills) {
        if (!own || !isDefensive(own->type) || !own->isVailable(number)) continue;
        // A guard that is already up is returned but not started again, so further shells do not
        // repeat its name label or its setup. clearWeaponSkill_s lowers it.
        if (defenceType != own->type) {
            showSkillName(*this, *own);
            processWeaponSkill(own.get());
            defenceType = own->type;
            // This must follow processWeaponSkill, because it replaces the absorbPercent stored
            // there: a value1 of 3000 leaves 30.
            if (own->type == SkillGuardAbsorb) absorbPercent = own->value1 / 100;
        }
        return *own;
    }
    return WBWeaponSkill();
}

void WHero::beShootedInWeaponSkill(WHero* shooter) {
    if (!shooter || shooter->playerId == playerId || isDead) return;
    // An offensive skill takes precedence; the guard cases below are reached only when the
    // shooter's skillType is -1.
    const int type = shooter->skillType != -1 ? shooter->skillType : shooter->defenceType;
    switch (type) {
    case SkillBurn:
    case SkillFatigue:
    case SkillSeal:
    case SkillPoison:
    case SkillIce:
    case SkillTree:
    case SkillDizzy:
        // A hero carries one lasting effect at a time. A second one neither replaces nor prolongs
        // the first, and an immune hero takes none.
        if (isHaveWeaponSkill()) return;
        // The clearing has to come before the assignments below, since it resets effectType and
        // every value they set. It also ends hiding, so a hidden hero becomes visible when an
        // effect lands.
        clearWeaponSkill();
        effectType = shooter->skillType;
        switch (type) {
        case SkillBurn:
            burnDamage = shooter->giveBurnDamage;
            // Stored one higher than the skill's own count, here and in the cases below: 2 turns
            // are kept as 3.
            burnTurns = shooter->giveBurnTurns + 1;
            break;
        case SkillFatigue:
            fatigueValue = shooter->giveFatigueValue;
            fatigueTurns = shooter->giveFatigueTurns + 1;
            break;
        case SkillSeal:
            sealFlag = shooter->giveSeal;
            sealTurns = shooter->giveSealTurns + 1;
            break;
        case SkillPoison:
            poisonDamage = shooter->givePoisonDamage;
            poisonTurns = shooter->givePoisonTurns + 1;
            break;
        case SkillIce:
            iceDamage = shooter->giveIceDamage;
            iceTurns = shooter->giveIceTurns + 1;
            break;
        case SkillTree:
            treeFlag = shooter->giveTree;
            treeTurns = shooter->giveTreeTurns + 1;
            break;
        case SkillDizzy:
            dizzyFlag = shooter->giveDizzy;
            dizzyTurns = shooter->giveDizzyTurns + 1;
            break;
        }
        showLastingEffect(*this, type);
        break;
    case SkillGravity:
        if (isHaveWeaponSkill()) return;
        clearWeaponSkill();
        effectType = shooter->skillType;
        gravityTurns = shooter->giveGravityTurns + 1;
        showLastingEffect(*this, type);
        break;
    case SkillLifeReport:
        // The mark goes on the shooter, not on the hero that was hit.
        if (!shooter->isHitOther) shooter->isHitOther = 1;
        break;
    case SkillStepBack:
        effectType = SkillStepBack;
        // A nonzero stepBackTaken means the hero has already been pushed, so later shells do not
        // push it again until the field is reset.
        if (stepBackTaken) return;
        stepBackTaken = shooter->giveStepBack;
        stepBack(*this, stepBackTaken);
        break;
    case SkillGuardFree:
        ShowSpecialEffect(kEffectFree);
        setAnimation(AnimStandby);
        break;
    case SkillGuardAbsorb:
        ShowSpecialEffect(kEffectAbsorb);
        setAnimation(AnimStandby);
        break;
    default: break;
    }
}

void WHero::updateWeaponSkillPerRound() {
    // This drops the shot and guard fields but leaves effectType and its turn counters, which the
    // tick below still needs.
    clearWeaponSkill_s();
    const auto hurt = [this](int damage) { tickDamage(*this, damage); };
    // Fatigue changes a hero's energy in player-versus-player battles.
    if (fighter::tickSharedLastingEffect(*this, hurt,
                                         [this](int value) { energy += float(value); }))
        return;
    switch (effectType) {
    case SkillTree: fighter::tickLastingTurns(*this, treeTurns); break;
    case SkillDizzy: fighter::tickLastingTurns(*this, dizzyTurns); break;
    case SkillPoison:
        // The damage falls only when the countdown call returns true.
        if (fighter::tickLastingTurns(*this, poisonTurns)) hurt(poisonDamage);
        break;
    case SkillIce:
        if (fighter::tickLastingTurns(*this, iceTurns)) hurt(iceDamage);
        break;
    case SkillStepBack: stepBackTaken = 0; break;
    default: break;
    }
}

// Ends the lasting effect, its picture and any hiding on this hero. Shot and guard state,
// including the give... values, is left to clearWeaponSkill_s.
void WHero::clearWeaponSkill() {
    isHide = false;
    hideRounds = 0;
    hideValue = 0;
    setOpacity(255);
    updatePetOpacity();
    effectType = -1;
    flyCooldown = 0;
    burnDamage = burnTurns = 0;
    fatigueValue = fatigueTurns = 0;
    sealFlag = sealTurns = 0;
    gravityTurns = isGravity = 0;
    poisonDamage = poisonTurns = 0;
    iceDamage = iceTurns = 0;
    treeFlag = treeTurns = 0;
    dizzyFlag = dizzyTurns = 0;
    if (weaponSkillSprite) {
        weaponSkillSprite->removeFromParent(true);
        weaponSkillSprite = nullptr;
    }
}

// Resets what a shot or a guard set up and keeps the lasting effect the hero suffers. The give...
// values must survive until the shooter's shells have landed, so calling this earlier would leave
// those hits without their effect.
void WHero::clearWeaponSkill_s() {
    fighter::resetShotSkill(*this);
    defenceType = -1;
    itemFactorMark = -1;
    stepBackTaken = 0;
    absorbPercent = 0;
    isHitOther = 0;
    isFree = isImmune = 0;
    givePoisonDamage = givePoisonTurns = 0;
    giveIceDamage = giveIceTurns = 0;
    giveTree = giveTreeTurns = 0;
    giveDizzy = giveDizzyTurns = 0;
}

bool WHero::isHaveWeaponSkill() const {
    switch (effectType) {
    case SkillBurn:
    case SkillFatigue:
    case SkillGravity:
    case SkillSeal:
    case SkillPoison:
    case SkillIce:
    case SkillTree:
    case SkillDizzy: return true;
    // An immune guard counts as an effect already carried, which is how beShootedInWeaponSkill
    // turns new ones away. A step back does not count, because it has no turns to run.
    default: return defenceType == SkillGuardImmune;
    }
}
