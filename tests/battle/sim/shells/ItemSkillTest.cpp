// The battle's prop and skill records: reading them from the server's lists, paying for and
// applying a use, and the effects of treasure chests.
#include "battle/sim/WBItemSkill.h"
#include "battle/sim/fighters/WPet.h"
#include "battle/sim/shells/WBullet.h"
#include "battle/sim/shells/WFadeOutLabel.h"
#include "protocol/player/PlayerMessages.h"

#include "ShellFixture.h"

namespace shelltest {
namespace {

// Checks how a WBItemSkill is built from a server reply, paid for from a fighter's energy and
// turned into changes of that fighter's shot values. Most tests take the hero made in SetUp, run a
// record on it through ProcessSkillOrItem or ProcessTreasure, and compare its fields with worked
// numbers. Shared state matters in one place: the homing skill reads a second record from the
// WBattleGlobal list, which ShellTest::SetUp empties before each test. Factors and strength values
// are in thousandths, while the strength chest counts in percent.
class ItemSkillTest : public ShellTest {
protected:
    WHero* hero = nullptr;
    void SetUp() override {
        ShellTest::SetUp();
        hero = addHero(1, 0, 100, 41);
        hero->energy = 30;
    }
    // In these tests kind 0 is a prop and kind 1 a skill, and subtype is read within its kind, so
    // the same subtype number can mean two different things.
    static WBItemSkill record(int kind, int subtype, int value, int factor, int cost) {
        WBItemSkill r;
        r.name = "item";
        r.kind = kind;
        r.subtype = subtype;
        r.value = value;
        r.factor = factor;
        r.energyCost = cost;
        return r;
    }
};

TEST_F(ItemSkillTest, AUseIsPaidFromEnergyUnlessTheBigSkillIsArmed) {
    const WBItemSkill power = record(0, WBItemSkill::PropMoreVolleys, 1, 800, 30);
    // Half a point short of the cost of 30: energy is fractional, and rounding it up would wrongly
    // let this use through.
    hero->energy = 29.5f;
    EXPECT_FALSE(power.ProcessSkillOrItem(hero));
    EXPECT_EQ(hero->attackTimes, 1);

    hero->energy = 30;
    // Energy now covers the cost, so the refusal can come from the armed big skill alone; a
    // refused use must also leave the energy at 30.
    hero->isBigSkill = true;
    EXPECT_FALSE(power.ProcessSkillOrItem(hero));
    EXPECT_FLOAT_EQ(hero->energy, 30);

    hero->isBigSkill = false;
    EXPECT_TRUE(power.ProcessSkillOrItem(hero));
    EXPECT_FLOAT_EQ(hero->energy, 0);
    // The value is added to the volleys the hero already has, 1 + 1 = 2, and the factor of 800
    // becomes a multiple of 0.8.
    EXPECT_EQ(hero->attackTimes, 2);
    EXPECT_FLOAT_EQ(hero->attackMultiple, 0.8f);
}

TEST_F(ItemSkillTest, WhatEachPropAndSkillChanges) {
    // The homing skill's own record carries no factor in its case below; its 1.3 comes from this
    // record's value, 1300 / 1000, found by id in the shared list.
    WBItemSkill factorRecord = record(1, 0, 1300, 0, 0);
    factorRecord.id = WBItemSkill::kHomingFactorRecordId;
    WBattleGlobal::shared().itemSkills.push_back(std::make_unique<WBItemSkill>(factorRecord));

    // The first four fields are the record, the rest the hero's expected state, where a bulletKind
    // of -1 means no special shell was chosen. A stronger shot of 250 gives 1 + 250 / 1000 = 1.25.
    // Prop subtype 9 changes none of the checked shot values, yet its use succeeds and is paid
    // for.
    struct Case {
        int kind, subtype, value, factor;
        int bulletNum, bulletKind;
        float attackMultiple, skillAttackFactor;
        bool fly;
    } cases[] = {
        {0, WBItemSkill::PropShellsPerVolley, 3, 500, 3, -1, 0.5f, 1, false},
        {0, WBItemSkill::PropStrongerShot, 250, 0, 1, -1, 1.25f, 1, false},
        {0, 9, 250, 0, 1, -1, 1, 1, false},
        {1, WBItemSkill::SkillFreezingShell, 0, 0, 1, WBullet::Freezing, 1, 1, false},
        {1, WBItemSkill::SkillHomingShell, 0, 0, 1, WBullet::Guided, 1, 1.3f, false},
        {1, WBItemSkill::SkillFly, 0, 0, 1, -1, 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind * 100 + c.subtype);
        // The cases share one hero, so the last one's changes have to be undone first; otherwise
        // the 3 shells per volley of the first case would still be there in the second.
        hero->PropertyRoundClear();
        // Refilled because each case costs 10 and expects exactly 20 to remain.
        hero->energy = 30;
        ASSERT_TRUE(record(c.kind, c.subtype, c.value, c.factor, 10).ProcessSkillOrItem(hero));
        EXPECT_FLOAT_EQ(hero->energy, 20);
        EXPECT_EQ(hero->bulletNum, c.bulletNum);
        EXPECT_EQ(hero->bulletKind, c.bulletKind);
        EXPECT_FLOAT_EQ(hero->attackMultiple, c.attackMultiple);
        EXPECT_FLOAT_EQ(hero->skillAttackFactor, c.skillAttackFactor);
        EXPECT_EQ(hero->isFly, c.fly);
        EXPECT_EQ(hero->isSkillFly, c.fly);
        if (c.subtype == WBItemSkill::SkillHomingShell) EXPECT_EQ(hero->itemFactorMark, 3);
    }
}

TEST_F(ItemSkillTest, ABossMapCharacterUsesTheSameRecords) {
    // Any concrete character serves: the records read the shot values every character has.
    eng::Ptr<WShootPet> chara = WShootPet::buildPet(nullptr);
    // Starting values are set by hand so that the sums below don't rest on the pet's defaults. 25
    // is too little for the first record and exactly enough for the second.
    chara->energy = 25;
    chara->attackMultiple = 1;
    chara->attackTimes = 1;
    EXPECT_FALSE(
        record(0, WBItemSkill::PropMoreVolleys, 1, 800, 30).ProcessSkillOrItem(chara.get()));
    EXPECT_TRUE(
        record(0, WBItemSkill::PropMoreVolleys, 2, 500, 25).ProcessSkillOrItem(chara.get()));
    // A cost equal to the energy is accepted and leaves zero. The volleys come to 1 + 2 = 3, which
    // also shows that the refused use before it added none.
    EXPECT_FLOAT_EQ(chara->energy, 0);
    EXPECT_EQ(chara->attackTimes, 3);
    EXPECT_FLOAT_EQ(chara->attackMultiple, 0.5f);
    chara->energy = 10;
    EXPECT_TRUE(
        record(1, WBItemSkill::SkillFreezingShell, 0, 0, 10).ProcessSkillOrItem(chara.get()));
    EXPECT_EQ(chara->bulletKind, WBullet::Freezing);
}

TEST_F(ItemSkillTest, IconPathsAndTheServersListWithShortColumns) {
    WBItemSkill item;
    item.icon = "battleitems/power30_1.png";
    EXPECT_EQ(item.getImgPath(), "gameResources/battleitems/power30_1.png");
    // The picture for the unavailable state is the same path with the ending _1 replaced by _2.
    EXPECT_EQ(item.getNotImgPath(), "gameResources/battleitems/power30_2.png");

    PlayerGetPropListOk reply;
    // The count promises three records but the names column holds two, so reading stops at the
    // shortest column and the third id, 13, is dropped instead of being read past a column's end.
    reply.count = 3;
    reply.ids = {11, 12, 13};
    reply.names = {"Power", "Triple"};
    reply.icons = {"a1.png", "b1.png", "c1.png"};
    reply.value5 = {0, 0, 0};
    reply.descriptions = {"", "", ""};
    reply.specialFlags = {0, 1, 0};
    reply.effectKinds = {0, 3, 1};
    reply.effectValues = {1, 2, 3};
    reply.damageFactors = {800, 0, 0};
    reply.value11 = {0, 0, 0};
    reply.energyCosts = {30, 40, 50};
    reply.value13 = {5, 6, 7};
    reply.value14 = {8, 9, 10};
    const auto records = WBItemSkill::fromReply(reply);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1]->id, 12);
    EXPECT_EQ(records[1]->name, "Triple");
    EXPECT_EQ(records[1]->icon, "b1.png");
    // The kind comes from specialFlags and the subtype from effectKinds; swapping the two columns
    // would give 3 and 1 here.
    EXPECT_EQ(records[1]->kind, 1);
    EXPECT_EQ(records[1]->subtype, 3);
    EXPECT_EQ(records[1]->value, 2);
    EXPECT_EQ(records[1]->energyCost, 40);
    EXPECT_EQ(records[1]->valueK, 6);
    EXPECT_EQ(records[1]->valueL, 9);
    EXPECT_EQ(records[0]->factor, 800);

    // A negative count has to yield an empty list even though the columns still hold data.
    reply.count = -4;
    EXPECT_TRUE(WBItemSkill::fromReply(reply).empty());
}

TEST_F(ItemSkillTest, TreasureEffects) {
    WBItemSkill chest;
    chest.kind = WBItemSkill::TreasureStrength;
    chest.treasureValue = 50;
    chest.ProcessTreasure(hero, hero);
    // A treasureValue of 50 is a percentage: 1 becomes 1.5.
    EXPECT_FLOAT_EQ(hero->attackMultiple, 1.5f);

    field->m_roundNumber = 6;
    chest.kind = WBItemSkill::TreasureGuard;
    chest.ProcessTreasure(hero, hero);
    // The guard stores the round in which it was opened, not a number of rounds left, so it has to
    // be compared with the field's current round.
    EXPECT_EQ(hero->treasureTurn, 6);

    // The marking chest marks a shell that opens it, never a hero.
    chest.kind = WBItemSkill::TreasureMarkShell;
    eng::Ptr<WBullet> shell =
        WBullet::buildBullet(b2Vec2(50, 50), b2Vec2(1, 0), field.get(), hero, 100, 20, false);
    // The second argument is the one that opens the chest. With the hero there, the existing shell
    // must stay Normal.
    chest.ProcessTreasure(hero, hero);
    EXPECT_EQ(shell->shellKind, WBullet::Normal);
    chest.ProcessTreasure(hero, shell.get());
    EXPECT_EQ(shell->shellKind, WBullet::TreasureMarked);

    // Each use names the chest over the one that opened it: its effect text, else its name.
    auto texts = [&] {
        // Collects the label texts among the field's children. No frames run in this test, so
        // labels from earlier uses are still present.
        std::vector<std::string> out;
        for (const auto& child : field->children())
            if (auto* label = dynamic_cast<WFadeOutLabel*>(child.get()))
                out.push_back(label->string());
        return out;
    };
    // The uses above may have left labels of their own, so the checks below count from here.
    const size_t before = texts().size();
    chest.name = "Frost chest";
    chest.ProcessTreasure(hero, hero);
    // The name stays set, which shows that the effect text takes precedence over it once it isn't
    // empty.
    chest.effectText = "Shells freeze!";
    chest.ProcessTreasure(hero, hero);
    const auto shown = texts();
    ASSERT_EQ(shown.size(), before + 2);
    EXPECT_EQ(shown[before], "Frost chest");
    EXPECT_EQ(shown[before + 1], "Shells freeze!");
}

} // namespace
} // namespace shelltest
