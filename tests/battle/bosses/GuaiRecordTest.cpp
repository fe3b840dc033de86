// The battle record's monster builder over the boss pairing (through the monster table), and
// cloning.
#include "GuaiFixture.h"

#include "battle/bosses/WBoss1.h"
#include "battle/bosses/WBossLittleDragon.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"

#include <gtest/gtest.h>

namespace guaitest {
namespace {

using RecordTest = GuaiTest;

/// A pairing of three monsters: boss 1, a reserve melee monster with a summon run, a dragon.
BossmapRoomMakePairOk pairing() {
    // The message is a table stored by columns: index i in each per-monster list belongs to
    // monster i. The two flattened lists, guaiSkills and guaiValues5, are cut up differently.
    BossmapRoomMakePairOk p;
    p.guaiCount = 3;
    p.guaiBattleIds = {7, -1, 9};
    p.guaiIds = {1, 11, 15};
    p.guaiXs = {1000, 0, 600};
    p.guaiYs = {300, 0, 400};
    p.guaiNames = {"Ogre", "Imp", "Drake"};
    p.guaiCamps = {1, 1, 1};
    p.guaiResources = {"weapon=weapon17c", "weapon=weapon2a", "weapon=weapon5a"};
    p.guaiPresent = {1, 1, 1};
    p.guaiLevels = {30, 10, 12};
    p.value56 = {0, 2, 2};
    p.guaiHp = {50000, 800, 900};
    p.guaiEnergy = {100, 100, 100};
    p.guaiDefence = {300, 40, 50};
    p.guaiAttack = {900, 150, 170};
    p.guaiBlastRadius = {80, 30, 35};
    p.guaiSetNames = {"boss", "monster1", "monster5"};
    p.guaiHasSkills = {1, 0, 1};
    // Runs laid end to end, each a count followed by that many ids, and a monster flagged 0 in
    // guaiHasSkills has none. So 2, 11, 13 gives the boss {11, 13}, the imp is passed over, and 1,
    // 42 gives the drake {42}.
    p.guaiSkills = {2, 11, 13, 1, 42};
    // Five values per monster without a count: the boss has 1 to 5, the imp 6 to 10, the drake 11
    // to 15.
    p.guaiValues5 = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    return p;
}

TEST_F(RecordTest, BuildsEachMonsterFromItsColumns) {
    // Index 3 equals guaiCount, one past the last monster, and must add nothing.
    const BossmapRoomMakePairOk p = pairing();
    for (int i = 0; i < 4; ++i)
        record().buildGuaiInBossMap(p, i);
    // The list keeps a place for each of the three indexes. The imp is read from the reserve list,
    // yet the drake is still found at index 2 and not at 1.
    ASSERT_EQ(record().guais.size(), 3u);
    ASSERT_EQ(record().reserveGuais.size(), 1u);

    auto* boss = dynamic_cast<WBoss1*>(record().guais[0].get());
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->battleId, 7);
    EXPECT_EQ(boss->typeCode, 1);
    EXPECT_EQ(boss->bossKind, 1);
    EXPECT_EQ(boss->ctrlType, WChara::CtrlRemote);
    EXPECT_FLOAT_EQ(boss->pos.x, 1000);
    EXPECT_EQ(boss->maxHp, 50000);
    EXPECT_FLOAT_EQ(boss->attack, 900);
    EXPECT_FLOAT_EQ(boss->blastRadius, 80);
    EXPECT_TRUE(boss->isSummoner);
    EXPECT_EQ(boss->summonList, (std::vector<int32_t>{11, 13}));
    EXPECT_EQ(boss->skillValues, (std::vector<int32_t>{1, 2, 3, 4, 5}));

    auto* imp = dynamic_cast<WBossGuai*>(record().reserveGuais[0].get());
    ASSERT_NE(imp, nullptr);
    EXPECT_EQ(imp->aiMode, WBossGuai::AiMelee);
    EXPECT_FALSE(imp->isSummoner);
    EXPECT_EQ(imp->name, "Imp");

    auto* drake = dynamic_cast<WBossLittleDragon*>(record().guais[2].get());
    ASSERT_NE(drake, nullptr);
    EXPECT_EQ(drake->summonList, (std::vector<int32_t>{42}));
    // The drake's values start at 2 * 5 = 10, so its value 4 is entry 14 of the column, which is
    // 15. Index 5 is past its five and reads as 0.
    EXPECT_EQ(drake->skillValue(4), 15);
    EXPECT_EQ(drake->skillValue(5), 0);
}

TEST_F(RecordTest, HostileColumnsBuildWhatTheyCanAndNoMore) {
    BossmapRoomMakePairOk p = pairing();
    p.guaiCount = 5; // more than the columns hold
    p.guaiHp = {50000};
    // The run claims nine ids but one is left, so the summon list below is cut to {11}.
    p.guaiSkills = {9, 11}; // a run that passes the end
    p.guaiValues5 = {1, 2};
    p.guaiPresent = {1, 0, 1};
    p.guaiSetNames = {"boss", "monster1", "nothing"};
    for (int i = -1; i < 6; ++i)
        record().buildGuaiInBossMap(p, i);
    // Index 0 is the one that builds. Index 1 is marked absent, 2 names an unknown set, 3 and 4
    // are within guaiCount but past the columns, and -1 and 5 are outside the count. None of them
    // leaves an empty place in the list.
    ASSERT_EQ(record().guais.size(), 1u) << "absent and unknown sets build nothing";
    auto* boss = dynamic_cast<WBossGuai*>(record().guais[0].get());
    EXPECT_EQ(boss->summonList, (std::vector<int32_t>{11}));
    // The two values that were sent come first and the other three are filled with 0.
    EXPECT_EQ(boss->skillValues, (std::vector<int32_t>{1, 2, 0, 0, 0}));

    // The twins' shield is the battle's own: a pairing that names its set builds nothing.
    EXPECT_TRUE(guai::make("boss3shield", ""));
    EXPECT_FALSE(record().getGuai("boss3shield", ""));
    EXPECT_TRUE(record().getGuai("boss", ""));
}

TEST_F(RecordTest, WeaponNamesThatLeaveTheirFolderAreRefused) {
    // The control case: a plain name, even without "weapon=", brings both the shell animation and
    // the crater mask.
    eng::Ptr<WBossGuai> fine = guai::make("monster1", "weapon2a");
    EXPECT_TRUE(fine->flyAnim);
    EXPECT_TRUE(fine->craterMask);
    for (const char* bad : {"../../weapon2a", "/etc/weapon", "weapon/../../x"}) {
        eng::Ptr<WBossGuai> g = guai::make("monster1", bad);
        // A refused name costs the monster its weapon pictures, not its body, so make() must still
        // return one.
        ASSERT_TRUE(g) << bad;
        EXPECT_FALSE(g->flyAnim) << bad;
        EXPECT_FALSE(g->craterMask) << bad;
    }
}

TEST_F(RecordTest, CloneCopiesTheModelInItsOwnClass) {
    BossmapRoomMakePairOk p = pairing();
    for (int i = 0; i < 3; ++i)
        record().buildGuaiInBossMap(p, i);
    // Held as a WChara, so the copy can come out as a dragon only if Clone picks the class from
    // the object itself.
    WChara* drake = record().guais[2].get();
    drake->camp = 3;
    drake->hp = 444;
    eng::Ptr<WChara> copy = drake->Clone(55);
    auto* clone = dynamic_cast<WBossLittleDragon*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->battleId, 55);
    // The camp is not copied: the source was moved to camp 3 and the clone has 1. The changed hp
    // of 444 is carried over.
    EXPECT_EQ(clone->camp, 1);
    EXPECT_EQ(clone->hp, 444);
    EXPECT_EQ(clone->typeCode, 15);
    EXPECT_EQ(clone->summonList, (std::vector<int32_t>{42}));
    EXPECT_TRUE(clone->isBuilt);
    // The two-argument form takes its source as a pointer and answers null for null.
    EXPECT_EQ(WBossGuai::Clone(nullptr, 1), nullptr);
}

} // namespace
} // namespace guaitest
