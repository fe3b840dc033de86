// The hero's weapon skills: the offensive check when a shot starts, the defensive check when a
// shell hits, the lasting effects a shooter's shells put on the heroes they hurt, and the
// per-turn tick of those effects. Whether a skill fires is decided by the turn's shared second
// number list, so every client fires the same skills.
#include "battle/sim/BattleField.h"
#include "battle/sim/WBWeaponSkill.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WHero.h"
#include "battle/sim/shells/ShellReport.h"
#include "battle/sim/shells/WFadeOutLabel.h"
#include "engine/Director.h"
#include "protocol/battle/BattleMessages.h"
#include "spritekit/WAnimationManager.h"

#include <climits>
#include <cmath>

namespace {

// Weapon-skill types.
enum SkillType : int {
    DamageFactor = 1,
    FlatBonus = 2,
    Critical = 3,
    Burn = 4,
    Fatigue = 5,
    Gravity = 6,
    LifeReport = 7,
    Seal = 8,
    ExtraVolleys = 9,
    Homing = 10,
    WideBlast = 11,
    Poison = 12,
    Ice = 13,
    Tree = 14,
    Dizzy = 15,
    StepBack = 16,
    GuardFree = 17,
    GuardAbsorb = 18,
    GuardImmune = 19,
};

// The shot modes that offensive skills give the hero's shells.
constexpr int kShellHoming = 1, kShellWide = 2, kShellStun = 3, kShellPushBack = 4;
// The hero's effect overlay animations the guards and the step back play.
constexpr int kEffectSmoke = 7, kEffectFree = 9, kEffectAbsorb = 10;
// A number no trigger chance reaches: a missing shared number fires nothing.
constexpr int kNoNumber = INT_MAX;

bool isDefensive(int type) {
    return type == GuardFree || type == GuardAbsorb || type == GuardImmune;
}

const char* lastingEffectName(int type) {
    switch (type) {
    case Burn: return "butn";
    case Fatigue: return "fatigue";
    case Gravity: return "gravity";
    case Seal: return "seal";
    case Poison: return "poison";
    case Ice: return "ice";
    case Tree: return "tree";
    case Dizzy: return "dizzy";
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
    if (hero.weaponSkillSprite) hero.weaponSkillSprite->removeFromParent(true);
    hero.weaponSkillSprite = WAnimationManagerQox::GetSampleAnimation("battleEffect", name, 0.1f);
    if (!hero.weaponSkillSprite) return;
    hero.weaponSkillSprite->setPosition(hero.anchorPointInPoints());
    hero.weaponSkillSprite->playRepeat();
    hero.addChild(hero.weaponSkillSprite.get(), 1, 0);
}

// One turn off a lasting effect; the effect ends when its counter reaches 0.
void tick(WHero& hero, int& turns) {
    if (turns > 0) {
        --turns;
        if (turns == 0) hero.clearWeaponSkill();
    }
    if (turns < 0) turns = 0;
}

// A damaging effect's hurt of this turn, reported unless a remote player's client does it.
void tickDamage(WHero& hero, int damage) {
    hero.SendMsgHurt(hero.playerId, damage, 0);
    if (hero.ctrlType == WHero::Remote) return;
    auto report = std::make_unique<BATTLE_Hurt>();
    report->roomId = hero.roomId;
    report->playerId = hero.playerId;
    report->count = 1;
    report->playerIds = {hero.playerId};
    report->hurtvalue = {damage};
    report->skillRate = 0;
    wb::sendReport(std::move(report));
}

// The step back: away from the way the hero faces, one terrain step at a time, until a rise of
// more than 10 points, the distance or the map's side margins stop it.
void stepBack(WHero& hero, int distance) {
    BattleField* battle = hero.field();
    const float scale = eng::Director::instance().contentScaleFactor();
    const float width = battle && battle->fieldNode()
                            ? battle->fieldNode()->contentSizeInPixels().width
                            : 0.0f;
    const float x0 = hero.pos.x, y0 = hero.pos.y;
    const b2Vec2 keptVelocity = hero.velocity, keptAccel = hero.accel;
    for (int step = 0; step < distance; ++step) {
        hero.isFalling = true;
        hero.velocity = b2Vec2(hero.leftRight == 0 ? 1.0f : -1.0f, 0);
        if (battle)
            hero.accel = b2Vec2(battle->m_shellGravity.x + battle->m_wind.x,
                           battle->m_shellGravity.y + battle->m_wind.y);
        const WHero::CollisionStep moved = hero.checkCollision();
        const float x = float(moved.x), y = float(moved.y);
        if (y - y0 > 10.0f / scale) break;
        if (std::abs(x - x0) > float(distance)) break;
        if (x < 50.0f / scale || x > width - 50.0f / scale) break;
    }
    hero.ShowSpecialEffect(kEffectSmoke);
    hero.setAnimation(WHero::AnimStandby);
    hero.velocity = keptVelocity;
    hero.accel = keptAccel;
}

} // namespace

void WHero::processWeaponSkill(const WBWeaponSkill* skill) {
    if (!skill) return;
    const int first = skill->value1, second = skill->value2;
    switch (skill->type) {
    case DamageFactor:
        skillType = DamageFactor;
        skillDamageFactor = float(first) / 10000.0f + 1.0f;
        break;
    case FlatBonus:
        skillType = FlatBonus;
        skillDamageBonus = first;
        break;
    case Critical: {
        const WBattleGlobal& record = WBattleGlobal::shared();
        if (record.numberList2.size() >= 2 && first >= record.numberList2[1]) {
            skillType = Critical;
            skillCritical = 1;
        }
        break;
    }
    case Burn:
        skillType = Burn;
        giveBurnDamage = first;
        giveBurnTurns = second;
        break;
    case Fatigue:
        skillType = Fatigue;
        giveFatigueValue = first;
        giveFatigueTurns = second;
        break;
    case Gravity:
        skillType = Gravity;
        giveGravityTurns = first;
        break;
    case LifeReport:
        skillType = LifeReport;
        skillLifeFactor = float(first) / 10000.0f;
        break;
    case Seal:
        skillType = Seal;
        giveSeal = 1;
        giveSealTurns = first;
        break;
    case ExtraVolleys:
        skillType = ExtraVolleys;
        skillAttackFactor = float(first) / 10000.0f;
        skillExtraTimes = second;
        break;
    case Homing:
        skillType = Homing;
        skillAttackFactor = float(first) / 10000.0f;
        skillHoming = 1;
        break;
    case WideBlast:
        skillType = WideBlast;
        skillAttackFactor = float(first) / 10000.0f;
        skillSpecial = 1;
        break;
    case Poison:
        skillType = Poison;
        givePoisonDamage = first;
        givePoisonTurns = second;
        break;
    case Ice:
        skillType = Ice;
        giveIceDamage = first;
        giveIceTurns = second;
        break;
    case Tree:
        skillType = Tree;
        giveTree = 1;
        giveTreeTurns = first;
        break;
    case Dizzy:
        skillType = Dizzy;
        giveDizzy = 1;
        giveDizzyTurns = first;
        break;
    case StepBack:
        skillType = StepBack;
        giveStepBack = first;
        break;
    case GuardFree:
        defenceType = GuardFree;
        isFree = 1;
        break;
    case GuardAbsorb:
        defenceType = GuardAbsorb;
        absorbPercent = first / 10000;
        break;
    case GuardImmune:
        effectType = GuardImmune;
        isImmune = 1;
        clearWeaponSkill();
        break;
    default:
        break;
    }
}

void WHero::CheckWeaponSkillTouchOff() {
    const WBattleGlobal& record = WBattleGlobal::shared();
    const int number = record.number2At(record.roundCursor, kNoNumber);
    for (const auto& skill : weaponSkills) {
        if (!skill || isDefensive(skill->type) || !skill->isVailable(number)) continue;
        showSkillName(*this, *skill);
        processWeaponSkill(skill.get());
        break;
    }
    if (skillType == DamageFactor || skillType == Homing || skillType == WideBlast ||
        itemFactorMark == 3)
        attackMultiple *= skillAttackFactor * skillDamageFactor;
    if (skillType == ExtraVolleys) attackTimes += skillExtraTimes;
    switch (skillType) {
    case Homing: bulletKind = kShellHoming; break;
    case WideBlast: bulletKind = kShellWide; break;
    case Dizzy: bulletKind = kShellStun; break;
    case StepBack: bulletKind = kShellPushBack; break;
    default: break;
    }
}

WBWeaponSkill WHero::beShootCheckWeaponSkillTouchOff(const WBWeaponSkill& skill) {
    if (weaponSkills.empty()) return skill;
    const WBattleGlobal& record = WBattleGlobal::shared();
    const size_t count = record.numberList2.size();
    const int number =
        count == 0 ? kNoNumber : record.number2At(int64_t((size_t(record.roundCursor) + 1) % count));
    for (const auto& own : weaponSkills) {
        if (!own || !isDefensive(own->type) || !own->isVailable(number)) continue;
        if (defenceType != own->type) {
            showSkillName(*this, *own);
            processWeaponSkill(own.get());
            defenceType = own->type;
            if (own->type == GuardAbsorb) absorbPercent = own->value1 / 100;
        }
        return *own;
    }
    return WBWeaponSkill();
}

void WHero::beShootedInWeaponSkill(WHero* shooter) {
    if (!shooter || shooter->playerId == playerId || isDead) return;
    const int type = shooter->skillType != -1 ? shooter->skillType : shooter->defenceType;
    switch (type) {
    case Burn:
    case Fatigue:
    case Seal:
    case Poison:
    case Ice:
    case Tree:
    case Dizzy:
        if (isHaveWeaponSkill()) return;
        clearWeaponSkill();
        effectType = shooter->skillType;
        switch (type) {
        case Burn:
            burnDamage = shooter->giveBurnDamage;
            burnTurns = shooter->giveBurnTurns + 1;
            break;
        case Fatigue:
            fatigueValue = shooter->giveFatigueValue;
            fatigueTurns = shooter->giveFatigueTurns + 1;
            break;
        case Seal:
            sealFlag = shooter->giveSeal;
            sealTurns = shooter->giveSealTurns + 1;
            break;
        case Poison:
            poisonDamage = shooter->givePoisonDamage;
            poisonTurns = shooter->givePoisonTurns + 1;
            break;
        case Ice:
            iceDamage = shooter->giveIceDamage;
            iceTurns = shooter->giveIceTurns + 1;
            break;
        case Tree:
            treeFlag = shooter->giveTree;
            treeTurns = shooter->giveTreeTurns + 1;
            break;
        case Dizzy:
            dizzyFlag = shooter->giveDizzy;
            dizzyTurns = shooter->giveDizzyTurns + 1;
            break;
        }
        showLastingEffect(*this, type);
        break;
    case Gravity:
        if (isHaveWeaponSkill()) return;
        clearWeaponSkill();
        effectType = shooter->skillType;
        gravityTurns = shooter->giveGravityTurns + 1;
        showLastingEffect(*this, type);
        break;
    case LifeReport:
        if (!shooter->isHitOther) shooter->isHitOther = 1;
        break;
    case StepBack:
        effectType = StepBack;
        if (stepBackTaken) return;
        stepBackTaken = shooter->giveStepBack;
        stepBack(*this, stepBackTaken);
        break;
    case GuardFree:
        ShowSpecialEffect(kEffectFree);
        setAnimation(AnimStandby);
        break;
    case GuardAbsorb:
        ShowSpecialEffect(kEffectAbsorb);
        setAnimation(AnimStandby);
        break;
    default:
        break;
    }
}

void WHero::updateWeaponSkillPerRound() {
    clearWeaponSkill_s();
    switch (effectType) {
    case Burn:
        tick(*this, burnTurns);
        if (burnTurns > 0) tickDamage(*this, burnDamage);
        break;
    case Fatigue:
        tick(*this, fatigueTurns);
        if (fatigueTurns > 0) energy += float(fatigueValue);
        break;
    case Gravity:
        tick(*this, gravityTurns);
        isGravity = gravityTurns >= 1;
        if (isGravity) flyCooldown = 1;
        break;
    case Seal: tick(*this, sealTurns); break;
    case Tree: tick(*this, treeTurns); break;
    case Dizzy: tick(*this, dizzyTurns); break;
    case Poison:
        tick(*this, poisonTurns);
        if (poisonTurns > 0) tickDamage(*this, poisonDamage);
        break;
    case Ice:
        tick(*this, iceTurns);
        if (iceTurns > 0) tickDamage(*this, iceDamage);
        break;
    case StepBack: stepBackTaken = 0; break;
    default: break;
    }
}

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

void WHero::clearWeaponSkill_s() {
    skillDamageFactor = 1;
    skillDamageBonus = 0;
    skillCritical = 0;
    skillLifeFactor = 0;
    skillAttackFactor = 1;
    skillExtraTimes = 0;
    skillHoming = skillSpecial = 0;
    skillType = -1;
    giveBurnDamage = giveBurnTurns = 0;
    giveFatigueValue = giveFatigueTurns = 0;
    giveSeal = giveSealTurns = 0;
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
    case Burn:
    case Fatigue:
    case Gravity:
    case Seal:
    case Poison:
    case Ice:
    case Tree:
    case Dizzy: return true;
    default: return defenceType == GuardImmune;
    }
}
