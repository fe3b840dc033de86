// The blast damage of a player-versus-player or tutorial shell: who the blast reaches, how
// much each one takes, the events queued on them and the one report of the client that fired.
#include "battle/sim/BattleField.h"
#include "battle/sim/WBUtil.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WHero.h"
#include "battle/sim/shells/ShellFlight.h"
#include "battle/sim/shells/WBullet.h"
#include "core/kvt_global.h"

#include <array>

namespace {

/// The weapon-skill type whose factor travels with the damage report.
constexpr int kSkillLifeReport = 7;
/// Lasting effects that make a hero immune to stunning.
constexpr std::array<int, 8> kStunImmune{4, 5, 6, 8, 12, 13, 14, 15};

bool stunImmune(int effectType) {
    for (int effect : kStunImmune)
        if (effect == effectType) return true;
    return false;
}

} // namespace

int WBullet::getHurt(int distance, WHero* hero) {
    if (baseDamage < 0) baseDamage = 0;
    wb::TargetStats target;
    if (hero) {
        target.defence = hero->defence;
        target.damageReduction = hero->damageReduction;
    }
    const wb::ShooterStats stats = shooterStats();
    return wb::blastDamage(baseDamage, shooter ? &stats : nullptr, target, distance, blastRadius,
                           WBattleGlobal::shared().numberList2);
}

void WBullet::calcHurt(b2Vec2 point) {
    if (!layer) return;
    WBattleGlobal& record = WBattleGlobal::shared();
    std::vector<int32_t> ids, damages;
    // A hurt hero's events may change the list; walk a copy of the handles.
    const std::vector<eng::Ptr<WHero>> heroes = layer->m_heroes;
    for (const auto& held : heroes) {
        WHero* hero = held.get();
        if (!hero || hero->isPlayerLose || hero->isDead) continue;
        const b2Vec2 centre = wb::bodyCentre(*hero, hero->centreOffset);
        if (!WBUtil::CircleOverlap(point, blastRadius, centre, hero->blastReachRadius)) continue;

        int damage = getHurt(wb::edgeDistance(point, centre, hero->blastReachRadius), hero);
        if (shellKind == Freezing) damage = 0;
        if (hero->treasureTurn == layer->m_roundNumber) damage = 0;
        if (layer->m_rules.fixedBlastDamage()) damage = BattleRules::kFixedDamage;

        if (shooter) hero->beShootedInWeaponSkill(shooter);
        record.shotHeroes.push_back(held);

        const bool enemy = shooter && hero->camp != shooter->camp;
        // The ordinary hurt, with the guard taken in real or in integer arithmetic.
        auto hurt = [&](bool integerGuard) {
            if (!shooter) {
                hero->SendMsgHurt(0, damage, 0);
                return;
            }
            if (hero->defenceType == kGuardImmune) {
                hero->clearWeaponSkill();
                damage = 0;
            } else {
                if (hero->defenceType == kGuardAbsorb)
                    damage = wb::guardedDamage(damage, hero->absorbPercent, integerGuard);
                damage = wb::damageTakenFactor(damage, hero->hideValue);
            }
            hero->SendMsgHurt(shooter->playerId, damage, shooter->getCurCriticalType());
            if (enemy) shooter->lastTarget = hero;
        };
        if (shellKind == Normal || specialKind == SpecialPlain) {
            hurt(false);
        } else if (shellKind == Freezing) {
            hero->SendMsgFreeze();
        } else if (shellKind == Guided) {
            hurt(true);
        } else if (specialKind == SpecialStun) {
            hurt(true);
            if (enemy && hero->defenceType != kGuardImmune && !stunImmune(hero->effectType))
                hero->SendMsgVertigo();
        } else if (specialKind == SpecialPushBack) {
            hurt(true);
            if (enemy) hero->SendMsgSetpBack();
        }
        // A treasure-marked shell queues nothing; its damage is still reported.

        if (shooter && shooter->ctrlType != WHero::Remote) {
            damages.push_back(damage);
            ids.push_back(hero->playerId);
        }
    }
    if (ids.empty() || !shooter) return;
    layer->report(fieldreport::Hurt{.roomId = shooter->roomId,
                                    .reporterId = shooter->playerId,
                                    .targetIds = std::move(ids),
                                    .damages = std::move(damages),
                                    .skillRate = shooter->skillType == kSkillLifeReport
                                                     ? int32_t(shooter->skillLifeFactor * 10000)
                                                     : 0});
}
