// Blast damage worked out by hand: defence and penetration, the critical share, the variance of
// the turn's number, the floor, the attack factor, the falloff and the guards.
#include "battle/sim/shells/BlastDamage.h"

#include <gtest/gtest.h>

#include <vector>

TEST(BlastDamage, PlayerVersusPlayerTable) {
    struct Case {
        const char* what;
        int base;
        wb::ShooterStats shooter;
        wb::TargetStats target;
        int distance;
        std::vector<int32_t> numbers;
        int damage;
    };
    const wb::ShooterStats plain;
    wb::ShooterStats crit;
    crit.isCritical = true;
    crit.critBlend = 5000;
    wb::ShooterStats piercing;
    piercing.penetration = 5000;
    wb::ShooterStats strong;
    strong.attackMultiple = 1.5f;
    wb::ShooterStats bonus;
    bonus.skillType = wb::kSkillFlatBonus;
    bonus.skillDamageBonus = 33;
    wb::ShooterStats otherSkill = bonus;
    otherSkill.skillType = 1;
    const Case cases[] = {
        // No defence: the variance alone, 96 % to 104 %.
        {"empty list counts 4", 1000, plain, {}, 0, {}, 1000},
        {"first number 8", 1000, plain, {}, 0, {8, 1}, 1040},
        {"first number 0", 1000, plain, {}, 0, {0}, 960},
        {"17 mod 9 is 8", 1000, plain, {}, 0, {17}, 1040},
        {"-5 mod 9 is -5", 1000, plain, {}, 0, {-5}, 910},
        // Defence 600: Q = 600 / 1200 = 0.5.
        {"defence", 1000, plain, {600, 0}, 0, {}, 500},
        // Half the defence pierced: E = 300, Q = 1/3, trunc(666.67) = 666.
        {"penetration", 1000, piercing, {600, 0}, 0, {}, 666},
        {"damage reduction", 1000, plain, {0, 2000}, 0, {}, 800},
        {"negative defence counts 0", 1000, plain, {-300, 0}, 0, {}, 1000},
        // Half of 1000 counts 1.5 times: 750 + 500.
        {"critical share", 1000, crit, {}, 0, {}, 1250},
        // Fully defended: the floor of 100, then x 1.5, then 30 % at the edge.
        {"floor before factor and falloff", 1000, strong, {1000000, 10000}, 60, {}, 45},
        // Falloff at radius 100: 0.3 x r already 70 %, 0.6 x r already 30 %.
        {"just inside 0.3 r", 1000, plain, {}, 29, {}, 1000},
        {"at 0.3 r", 1000, plain, {}, 30, {}, 700},
        {"at 0.6 r", 1000, plain, {}, 60, {}, 300},
        {"flat bonus after the falloff", 1000, bonus, {}, 60, {}, 333},
        {"only type 2 adds its bonus", 1000, otherSkill, {}, 60, {}, 300},
        {"negative base counts 0", -50, plain, {}, 0, {}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wb::blastDamage(c.base, &c.shooter, c.target, c.distance, 100, c.numbers),
                  c.damage)
            << c.what;
}

TEST(BlastDamage, WithoutAShooterTheBlastDealsNothing) {
    EXPECT_EQ(wb::blastDamage(1000, nullptr, {}, 0, 100, {}), 0);
}

TEST(BlastDamage, DistanceToTheEdgeAndGuards) {
    EXPECT_EQ(wb::edgeDistance(b2Vec2(0, 0), b2Vec2(30, 40), 10), 40);
    EXPECT_EQ(wb::edgeDistance(b2Vec2(0, 0), b2Vec2(3, 4), 10), 0);
    EXPECT_EQ(wb::edgeDistance(b2Vec2(0, 0), b2Vec2(0, 10.9f), 0), 10);

    // Real arithmetic takes the percentage; integer arithmetic first divides it by 100.
    EXPECT_EQ(wb::guardedDamage(1000, 30, false), 700);
    EXPECT_EQ(wb::guardedDamage(1000, 30, true), 1000);
    EXPECT_EQ(wb::guardedDamage(1000, 100, true), 0);
    EXPECT_EQ(wb::damageTakenFactor(999, 500), 499);
    EXPECT_EQ(wb::damageTakenFactor(999, 0), 999);
}
