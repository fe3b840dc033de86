// Boss-map blast damage worked out by hand: no floor, 10 or less becomes 1, the falloff only on
// ordinary targets, the first boss's share by the monsters standing, the twins' power factor
// and their shield, a fixed damage and a hero's flat bonus.
#include "battle/sim/shells/BlastDamage.h"

#include <gtest/gtest.h>

#include <vector>

TEST(BossBlastDamage, BossMapTable) {
    struct Case {
        const char* what;
        int base;
        bool fixed;
        bool withShooter;
        wb::BossShooter shooter;
        wb::BossTarget target;
        int distance;
        int standing;
        int damage;
    };
    const wb::BossShooter plain;
    wb::BossShooter twin;
    twin.bossKind = 4;
    twin.powerFactor = 1.5f;
    wb::BossShooter twinB = twin;
    twinB.bossKind = 5;
    wb::BossShooter heroBonus;
    heroBonus.isHero = true;
    heroBonus.stats.skillType = wb::kSkillFlatBonus;
    heroBonus.stats.skillDamageBonus = 33;
    wb::BossShooter monsterBonus = heroBonus;
    monsterBonus.isHero = false;
    wb::BossShooter weak;
    weak.stats.attackMultiple = 0.3f;

    const wb::BossTarget ordinary;
    wb::BossTarget hero;
    hero.isHero = true;
    wb::BossTarget shielded = hero;
    shielded.hasShield = true;
    wb::BossTarget boss1;
    boss1.bossKind = 1;
    wb::BossTarget boss4;
    boss4.bossKind = 7;
    wb::BossTarget worldBoss;
    worldBoss.specialKind = 1;
    wb::BossTarget armoured;
    armoured.stats.defence = 60000;

    const Case cases[] = {
        // Radius 100: falloff 100 % below 30, 70 % below 60, else 30 %.
        {"ordinary target near", 1000, false, true, plain, ordinary, 0, 0, 1000},
        {"ordinary target middle", 1000, false, true, plain, ordinary, 40, 0, 700},
        {"ordinary target far", 1000, false, true, plain, ordinary, 70, 0, 300},
        {"a hero falls off too", 1000, false, true, plain, hero, 70, 0, 300},
        {"a boss takes it whole", 1000, false, true, plain, boss4, 70, 0, 1000},
        {"so does the world boss", 1000, false, true, plain, worldBoss, 70, 0, 1000},
        // The first boss: (12 - n) / 12 of it, never below a tenth.
        {"boss 1 alone", 1000, false, true, plain, boss1, 70, 0, 1000},
        {"boss 1 with six", 1000, false, true, plain, boss1, 0, 6, 500},
        {"boss 1 with twelve", 1000, false, true, plain, boss1, 0, 12, 100},
        {"boss 1 with twenty", 1000, false, true, plain, boss1, 0, 20, 100},
        // The twins' power factor, and their shield: 0, raised to 1.
        {"twin's factor", 1000, false, true, twin, hero, 0, 0, 1500},
        {"other twin's factor", 1000, false, true, twinB, ordinary, 0, 0, 1500},
        {"twin on a shielded hero", 1000, false, true, twin, shielded, 0, 0, 1},
        {"shield means nothing to others", 1000, false, true, plain, shielded, 0, 0, 1000},
        // No 10 % floor: heavy defence leaves 9, which becomes 1.
        {"no floor", 1000, false, true, plain, armoured, 0, 0, 1},
        {"attack factor", 1000, false, true, weak, ordinary, 0, 0, 300},
        {"fixed 11 stays", 11, true, true, plain, boss1, 70, 12, 11},
        {"fixed 10 is 1", 10, true, true, plain, ordinary, 0, 0, 1},
        {"fixed 7 is 1", 7, true, true, plain, ordinary, 0, 0, 1},
        {"fixed ignores defence and falloff", 500, true, true, twin, armoured, 90, 0, 500},
        {"no shooter", 1000, false, false, plain, ordinary, 0, 0, 1},
        {"negative base", -50, false, true, plain, ordinary, 0, 0, 1},
        {"a hero's flat bonus", 1000, false, true, heroBonus, ordinary, 0, 0, 1033},
        {"a monster has no flat bonus", 1000, false, true, monsterBonus, ordinary, 0, 0, 1000},
    };
    const std::vector<int32_t> numbers; // variance 4: 100 %
    for (const Case& c : cases)
        EXPECT_EQ(wb::bossBlastDamage(c.base, c.fixed, c.withShooter ? &c.shooter : nullptr,
                                      c.target, c.distance, 100.0f, c.standing, numbers),
                  c.damage)
            << c.what;
}
