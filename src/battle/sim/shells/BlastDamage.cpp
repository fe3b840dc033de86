/*
 * Turns a blast's base damage into the points a target loses, as a chain of steps that each
 * truncate to whole numbers, so changing their order changes results. The player-versus-player and
 * boss-map entry points share the defence and falloff steps, then differ in floor, boss rules and
 * minimum. The remaining helpers measure the distance to a target's edge and scale damage for
 * guards and hidden fighters. No state is kept between calls.
 */
#include "battle/sim/shells/BlastDamage.h"

#include <algorithm>
#include <cmath>

namespace wb {

int damageVariance(std::span<const int32_t> numbers2) {
    // A non-negative number gives 0 to 8, which defendedDamage turns into 96 to 104 percent; the 4
    // for an empty list is exactly 100 percent.
    return numbers2.empty() ? 4 : int(numbers2[0] % 9);
}

int defendedDamage(int baseDamage, const ShooterStats& shooter, const TargetStats& target,
                   std::span<const int32_t> numbers2) {
    const int defence = std::max(target.defence, 0);
    const float defended = float(defence * (1 - shooter.penetration * 0.0001));
    // With defence 600 and no penetration this is 600 / 1200, so half is taken off; penetration
    // 5000 leaves 300 / 900, a third.
    const float reduction = float(defended / (defended + 600.0f) + target.damageReduction * 0.0001);
    int hurt;
    if (shooter.isCritical) {
        // With base 1000 and a blend of 4000, the critical share is 600 and the plain share 600,
        // so 1200 goes into the reduction.
        const double critShare = double(float(shooter.critBlend * baseDamage)) * 0.0001 * 1.5;
        const double plainShare = double(float(baseDamage)) * (1 - shooter.critBlend * 0.0001);
        hurt = int((critShare + plainShare) * double(1 - reduction));
    } else {
        hurt = int(float(baseDamage) * (1 - reduction));
    }
    const int variance = damageVariance(numbers2);
    return int(float((96 + variance) * hurt) * 0.01);
}

int distanceFalloff(int damage, int distance, float radius) {
    // Both limits are strict, so a radius of 0 gives three tenths even at distance 0.
    if (double(distance) < 0.3 * double(radius)) return damage;
    if (double(distance) < 0.6 * double(radius)) return int(damage * 0.7);
    return int(damage * 0.3);
}

int blastDamage(int baseDamage, const ShooterStats* shooter, const TargetStats& target,
                int distance, float radius, std::span<const int32_t> numbers2) {
    baseDamage = std::max(baseDamage, 0);
    int hurt = 0;
    if (shooter) {
        hurt = defendedDamage(baseDamage, *shooter, target, numbers2);
        // The floor comes before the attack factor and the falloff.
        const float floor = float(baseDamage * 0.1);
        // Base 1000 reduced to 40 is raised to 100; a factor of 1.5 and the farthest falloff then
        // make it 45, so the final figure can lie below the floor.
        if (float(hurt) < floor) hurt = int(floor);
        hurt = int(float(hurt) * shooter->attackMultiple);
    }
    hurt = distanceFalloff(hurt, distance, radius);
    // Added last, so distance does not shrink the bonus.
    if (shooter && shooter->skillType == kSkillFlatBonus) hurt += shooter->skillDamageBonus;
    return hurt;
}

int bossBlastDamage(int baseDamage, bool fixedDamage, const BossShooter* shooter,
                    const BossTarget& target, int distance, float radius, int livingMonsters,
                    std::span<const int32_t> numbers2) {
    int hurt = baseDamage;
    if (!fixedDamage) {
        baseDamage = std::max(baseDamage, 0);
        hurt = 0;
        if (shooter) {
            hurt = defendedDamage(baseDamage, shooter->stats, target.stats, numbers2);
            hurt = int(float(hurt) * shooter->stats.attackMultiple);
        }
        if (target.bossKind == 1) {
            // The first boss takes less the more of its monsters stand.
            float share = float(12 - livingMonsters) / 12.0f;
            // Three monsters leave 9/12 of the damage; from eleven on, the share stays at 0.1.
            if (share < 0.1f) share = 0.1f;
            hurt = int(float(hurt) * share);
        } else if (target.bossKind == -1 && target.specialKind == -1) {
            hurt = distanceFalloff(hurt, distance, radius);
        }
        if (shooter && (shooter->bossKind == 4 || shooter->bossKind == 5)) {
            hurt = int(float(hurt) * shooter->powerFactor);
            if (target.isHero && target.hasShield) hurt = 0;
        }
        if (shooter && shooter->isHero && shooter->stats.skillType == kSkillFlatBonus)
            hurt += shooter->stats.skillDamageBonus;
    }
    // This also covers fixed damage and the shielded hero's 0, which both end as at least 1; 11
    // passes unchanged.
    return hurt > kBossLeastDamage ? hurt : 1;
}

int edgeDistance(b2Vec2 point, b2Vec2 centre, float reach) {
    const float dx = point.x - centre.x, dy = point.y - centre.y;
    const float distance = std::sqrt(dx * dx + dy * dy) - reach;
    // A point inside the reach would give a negative distance and counts as 0.
    return distance > 0 ? int(distance) : 0;
}

int guardedDamage(int damage, int percent, bool integerPercent) {
    // At 30 percent the integer quotient is 0 and the damage stays whole; at 100 it is 1 and
    // nothing remains.
    if (integerPercent) return int(float(damage) * float(1 - percent / 100));
    return int(damage * (1 - percent / 100.0));
}

int damageTakenFactor(int damage, int factorThousandths) {
    if (factorThousandths == 0) return damage;
    // Widened to 64 bits because 3,000,000 times 1500 exceeds a 32-bit int before the division
    // brings it to 4,500,000.
    return int(int64_t(damage) * factorThousandths / 1000);
}

} // namespace wb
