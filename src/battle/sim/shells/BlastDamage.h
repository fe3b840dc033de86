#pragma once
/// The damage arithmetic of a blast, shared by the shells of every battle: defence and
/// penetration, the critical share that counts one and a half times, the variance from the
/// server's second number list, the floor, the attack factor, the falloff by distance and the
/// guard skills. Plain functions on plain values, so every client computes the same numbers.
#include <box2d/b2_math.h>

#include <cstdint>
#include <span>

namespace wb {

/// What a blast reads of the fighter that fired.
struct ShooterStats {
    /// Ten-thousandths of the target's defence that are ignored.
    int penetration = 0;
    /// Ten-thousandths of the base damage that count 1.5 times on a critical shot.
    int critBlend = 0;
    bool isCritical = false;
    /// The shot's attack factor (1 when no prop or skill acts).
    float attackMultiple = 1.0f;
    /// The weapon skill fired for this shot (-1 none) and its flat bonus (type 2).
    int skillType = -1;
    int skillDamageBonus = 0;
};

/// What a blast reads of the fighter it reaches.
struct TargetStats {
    int defence = 0;
    /// Ten-thousandths taken off the damage.
    int damageReduction = 0;
};

/// The weapon-skill type whose flat bonus is added to every hit.
inline constexpr int kSkillFlatBonus = 2;

/// The variance of the turn: the second list's first number mod 9 (C remainder, so negative for
/// a negative number), 4 when the list is empty.
int damageVariance(std::span<const int32_t> numbers2);

/// Defence, the critical share and the variance: the part of the damage that both battles
/// compute alike. `baseDamage` is taken as it is (callers raise a negative one to 0).
int defendedDamage(int baseDamage, const ShooterStats& shooter, const TargetStats& target,
                   std::span<const int32_t> numbers2);

/// The falloff by distance (pixels from the blast to the target's edge), compared in double:
/// below 0.3 of the radius all of it, below 0.6 seven tenths, else three tenths.
int distanceFalloff(int damage, int distance, float radius);

/// The damage of a player-versus-player blast: defended damage, the 10 % floor, the attack
/// factor, the falloff and the flat bonus. Without a shooter the base part is 0 (the falloff
/// and the bonus still apply to 0). A negative `baseDamage` counts as 0.
int blastDamage(int baseDamage, const ShooterStats* shooter, const TargetStats& target,
                int distance, float radius, std::span<const int32_t> numbers2);

/// What a boss-map blast reads beyond the shared values.
struct BossShooter {
    ShooterStats stats;
    /// The kind word (4 and 5 the twin bosses) and their power factor.
    int bossKind = -1;
    float powerFactor = 1.0f;
    bool isHero = false;
};
struct BossTarget {
    TargetStats stats;
    /// The kind word (1 the first boss) and the second kind value (-1 an ordinary monster or
    /// a hero); only an ordinary target takes less by distance.
    int bossKind = -1;
    int specialKind = -1;
    bool isHero = false;
    bool hasShield = false;
};
/// Any boss-map blast damage of this much or less becomes 1.
inline constexpr int kBossLeastDamage = 10;

/// The damage of a boss-map blast: with `fixedDamage` the base damage as it is; else defended
/// damage without a floor, the attack factor, the first boss's share by the monsters standing
/// ((12 - n) / 12, at least 0.1), the falloff for ordinary targets only, the twins' power factor
/// (nothing on a shielded hero) and the flat bonus of a hero's skill. Without a shooter the
/// base part is 0. Whatever comes out, 10 or less becomes 1.
int bossBlastDamage(int baseDamage, bool fixedDamage, const BossShooter* shooter,
                    const BossTarget& target, int distance, float radius, int livingMonsters,
                    std::span<const int32_t> numbers2);

/// The distance from a blast to a target's edge: |point - centre| - reach, at least 0,
/// truncated to whole pixels.
int edgeDistance(b2Vec2 point, b2Vec2 centre, float reach);

/// The guard of a hit fighter that takes `percent` off. An ordinary hurt takes it in real
/// arithmetic; the guided, stun and push-back shells divide the percentage by 100 in integers
/// first (so any percentage below 100 takes nothing) and multiply in single precision.
int guardedDamage(int damage, int percent, bool integerPercent);
/// The damage-taken factor in thousandths of a hidden fighter; 0 means none.
int damageTakenFactor(int damage, int factorThousandths);

} // namespace wb
