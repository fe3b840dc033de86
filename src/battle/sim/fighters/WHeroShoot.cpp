// A shot event turned into shells: wind-ups, volleys (one shell or a fan), the follow-through,
// the big skill's cut-in before its first volley, and the hit label the shells show.
#include "battle/sim/BattleField.h"
#include "battle/sim/WBEvent.h"
#include "battle/sim/WBFighterRules.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/HeroSteps.h"
#include "battle/sim/fighters/WHero.h"
#include "battle/sim/fighters/WHeroAim.h"
#include "battle/sim/shells/WBullet.h"
#include "core/WMusic.h"

namespace {

constexpr int kSoundShoot = 13;

} // namespace

void WHero::st_shoot() {
    herosteps::stShoot(*this);
}

void WHero::st_shoot_calc() {
    BattleField* f = field();
    // fireVolley calls this with the velocity of a shell. It captures locals by reference, so it
    // must not be kept beyond this call.
    auto fire = [&](b2Vec2 velocity) {
        auto shell = WBullet::buildBullet(shootPos, velocity, f, this, attack,
                                          static_cast<int>(blastRadius), isBigSkill);
        if (shell) {
            // A negative kind keeps what buildBullet chose. Kinds up to Guided replace shellKind,
            // and higher ones go into specialKind and leave shellKind alone.
            if (bulletKind >= 0) {
                if (bulletKind <= WBullet::Guided)
                    shell->shellKind = bulletKind;
                else
                    shell->specialKind = bulletKind;
            }
            shell->isCutCrater = isCutCrater;
            shell->isHomingAllowed = isShellHoming;
            if (f && f->fieldNode()) f->fieldNode()->addChild(shell.get(), 0, WBullet::kTag);
        }
        WMusic::shareMusic().PlaySound(kSoundShoot);
    };
    herosteps::fireVolley(*this, fire);
}

// Reached directly from startEvent when effects are suppressed, otherwise through the callback
// made in ProcessStatus.
void WHero::onStartBigSkillShoot() {
    setAnimation(AnimBigStart);
    playOnce();
    if (BattleField* f = field(); f && !f->m_rules.scriptedTutorial())
        f->showBlackColorBackGround();
}

int WHero::getCurCriticalType() {
    if (isCritical) {
        return fighter::criticalLabel(isCritical, WBattleGlobal::shared().numberList2,
                                      critThreshold, critValue);
    }
    // Reached only without a regular critical. For skill type 3 with skillCritical set, a
    // critValue of 9999 gives label 1 and 10000 gives label 2; other cases give 0.
    if (skillType == 3 && skillCritical != 0) return critValue > 9999 ? 2 : 1;
    return 0;
}
