// The hero's weapon skills: which skill fires against which shared number, what the fired skill
// does to the shot, the lasting effects a hit hands on and their per-turn ticks, the guards and
// the step back.
#include "battle/sim/WBWeaponSkill.h"

#include "ShellFixture.h"

#include <tuple>

namespace shelltest {
namespace {

eng::Ptr<WBWeaponSkill> skill(int type, int chance, int value1 = 0, int value2 = 0) {
    eng::Ptr<WBWeaponSkill> s = WBWeaponSkill::node();
    s->name = "skill";
    s->type = type;
    s->chance = chance;
    s->value1 = value1;
    s->value2 = value2;
    return s;
}

class WeaponSkillTest : public ShellTest {
protected:
    WHero* hero = nullptr;
    WHero* enemy = nullptr;
    void SetUp() override {
        ShellTest::SetUp();
        std::tie(hero, enemy) = rivalsOnGround(200, 300);
    }
};

TEST_F(WeaponSkillTest, AnOffensiveSkillFiresWhenItsChanceReachesTheTurnsNumber) {
    struct Case {
        const char* what;
        std::vector<int32_t> numbers;
        int cursor;
        bool fires;
    } cases[] = {
        {"the number at the cursor is 5000", {9000, 5000, 5001}, 1, true},
        {"5001 is above the chance", {9000, 5000, 5001}, 2, false},
        {"no number at the cursor", {9000}, 3, false},
        {"an empty list", {}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        record.numberList2 = c.numbers;
        record.roundCursor = c.cursor;
        hero->PropertyRoundClear();
        hero->weaponSkills = {skill(17, 10000),     // defensive: never at shot start
                              skill(1, 4999, 9000), // below the number
                              skill(1, 5000, 2000), // fires: factor 1.2
                              skill(2, 5000, 70)};  // at most one fires
        hero->CheckWeaponSkillTouchOff();
        EXPECT_EQ(hero->skillType, c.fires ? 1 : -1);
        EXPECT_FLOAT_EQ(hero->attackMultiple, c.fires ? 1.2f : 1.0f);
        EXPECT_EQ(hero->skillDamageBonus, 0);
    }
}

TEST_F(WeaponSkillTest, AFiredSkillShapesTheShot) {
    record.numberList2 = {1, 2000};
    struct Case {
        int type, value1, value2;
        int skillType, bulletKind, attackTimes;
        float attackMultiple;
    } cases[] = {
        {9, 15000, 2, 9, -1, 3, 1.0f}, // extra volleys; its factor is not applied here
        {10, 12000, 0, 10, 1, 1, 1.2f},
        {11, 5000, 0, 11, 2, 1, 0.5f},
        {15, 3, 0, 15, 3, 1, 1.0f},
        {16, 80, 0, 16, 4, 1, 1.0f},
        // The critical skill needs its first value to reach the list's second number.
        {3, 2000, 0, 3, -1, 1, 1.0f},
        {3, 1999, 0, -1, -1, 1, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type * 100000 + c.value1);
        hero->PropertyRoundClear();
        hero->weaponSkills = {skill(c.type, 10000, c.value1, c.value2)};
        hero->CheckWeaponSkillTouchOff();
        EXPECT_EQ(hero->skillType, c.skillType);
        EXPECT_EQ(hero->bulletKind, c.bulletKind);
        EXPECT_EQ(hero->attackTimes, c.attackTimes);
        EXPECT_FLOAT_EQ(hero->attackMultiple, c.attackMultiple);
    }
}

TEST_F(WeaponSkillTest, AGuardFiresOnTheNumberAfterTheCursor) {
    // Cursor 1 of two numbers: the guard looks at element (1 + 1) mod 2 = 0.
    record.numberList2 = {100, 9000};
    record.roundCursor = 1;
    WBWeaponSkill probe;
    probe.type = 18;
    hero->weaponSkills = {skill(4, 10000), skill(18, 150, 3000)};
    const WBWeaponSkill fired = hero->beShootCheckWeaponSkillTouchOff(probe);
    EXPECT_EQ(fired.type, 18);
    EXPECT_EQ(hero->defenceType, 18);
    EXPECT_EQ(hero->absorbPercent, 30);

    hero->clearWeaponSkill_s();
    hero->weaponSkills = {skill(18, 99, 3000)};
    EXPECT_TRUE(hero->beShootCheckWeaponSkillTouchOff(probe).isEmpty());
    record.numberList2.clear();
    hero->weaponSkills = {skill(18, 10000, 3000)};
    EXPECT_TRUE(hero->beShootCheckWeaponSkillTouchOff(probe).isEmpty());

    // A hero without weapon skills hands the probe back.
    hero->weaponSkills.clear();
    EXPECT_EQ(hero->beShootCheckWeaponSkillTouchOff(probe).type, 18);
}

TEST_F(WeaponSkillTest, ABurnHurtsForItsTurnsThenEnds) {
    hero->skillType = 4;
    hero->giveBurnDamage = 50;
    hero->giveBurnTurns = 3;
    enemy->beShootedInWeaponSkill(hero);
    EXPECT_EQ(enemy->effectType, 4);
    EXPECT_EQ(enemy->burnTurns, 4);
    for (int turn = 1; turn <= 3; ++turn) {
        enemy->updateWeaponSkillPerRound();
        EXPECT_EQ(hurts(*enemy).size(), size_t(turn));
        EXPECT_EQ(hurts(*enemy).back().damage, 50);
        EXPECT_EQ(hurts(*enemy).back().attackerId, 2);
        EXPECT_EQ(enemy->effectType, 4);
    }
    ASSERT_EQ(field->reports().size(), 3u);
    EXPECT_EQ(field->reports()[0]->playerIds, std::vector<int32_t>{2});
    EXPECT_EQ(field->reports()[0]->hurtvalue, std::vector<int32_t>{50});
    enemy->updateWeaponSkillPerRound();
    EXPECT_EQ(hurts(*enemy).size(), 3u);
    EXPECT_EQ(enemy->effectType, -1);

    // A remote player's hero is hurt by its burn but does not report it.
    enemy->ctrlType = WHero::Remote;
    enemy->beShootedInWeaponSkill(hero);
    enemy->updateWeaponSkillPerRound();
    EXPECT_EQ(hurts(*enemy).size(), 4u);
    EXPECT_EQ(field->reports().size(), 3u);
}

TEST_F(WeaponSkillTest, WhoTakesALastingEffect) {
    hero->skillType = 12;
    hero->givePoisonDamage = 30;
    hero->givePoisonTurns = 2;

    // The shooter itself never takes its own shells' effect.
    hero->beShootedInWeaponSkill(hero);
    EXPECT_EQ(hero->effectType, -1);

    // A burning hero is not poisoned on top.
    enemy->effectType = 4;
    enemy->burnTurns = 2;
    enemy->beShootedInWeaponSkill(hero);
    EXPECT_EQ(enemy->effectType, 4);
    EXPECT_EQ(enemy->poisonTurns, 0);

    // An immune guard keeps every lasting effect off.
    enemy->clearWeaponSkill();
    enemy->defenceType = 19;
    enemy->beShootedInWeaponSkill(hero);
    EXPECT_EQ(enemy->effectType, -1);

    enemy->defenceType = -1;
    enemy->beShootedInWeaponSkill(hero);
    EXPECT_EQ(enemy->effectType, 12);
    EXPECT_EQ(enemy->poisonDamage, 30);
    EXPECT_EQ(enemy->poisonTurns, 3);

    // Gravity grounds the hero for the turns it lasts.
    enemy->clearWeaponSkill();
    hero->skillType = 6;
    hero->giveGravityTurns = 1;
    enemy->beShootedInWeaponSkill(hero);
    enemy->updateWeaponSkillPerRound();
    EXPECT_EQ(enemy->flyCooldown, 1);
    enemy->updateWeaponSkillPerRound();
    EXPECT_EQ(enemy->effectType, -1);
    EXPECT_EQ(enemy->flyCooldown, 0);
}

TEST_F(WeaponSkillTest, AStepBackStopsAtTheDistanceAWallOrTheMapsMargin) {
    struct Case {
        const char* what;
        float x;
        int wallRight; // a column of rock 30 high ending at this x, 0 for none
        int distance;
        float lowest, highest;
    } cases[] = {
        {"the whole distance on flat ground", 200, 0, 40, 158, 161},
        {"stopped by a wall", 200, 180, 100, 178, 183},
        {"stopped by the left margin", 70, 0, 100, 48, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Ground 40 high; the wall is 20 wide and 70 high.
        const auto rock = [&](int x, int row) {
            const int y = 200 - row;
            return y <= 40 || (c.wallRight && y <= 70 && x >= c.wallRight - 20 && x < c.wallRight);
        };
        field->m_byteMap = std::make_unique<WBPixelByte>(bytemaps::cellsBy(400, 200, rock));
        enemy->clearWeaponSkill_s();
        enemy->pos = enemy->prevPos = b2Vec2(c.x, 41);
        enemy->velocity = b2Vec2(0, 0);
        enemy->leftRight = 1; // faces right: pushed left
        hero->skillType = 16;
        hero->giveStepBack = c.distance;
        enemy->beShootedInWeaponSkill(hero);
        EXPECT_EQ(enemy->effectType, 16);
        EXPECT_EQ(enemy->stepBackTaken, c.distance);
        EXPECT_GE(enemy->pos.x, c.lowest);
        EXPECT_LE(enemy->pos.x, c.highest);
        // A wall is climbed at most one step beyond the rise of 10 that stops the push.
        EXPECT_LT(enemy->pos.y, 41 + 10 + 3);
        // A second push in the same turn does nothing.
        const float after = enemy->pos.x;
        enemy->beShootedInWeaponSkill(hero);
        EXPECT_EQ(enemy->pos.x, after);
    }
}

} // namespace
} // namespace shelltest
