// The first boss: its summon countdown, the summon decision and its messages, the summon
// shells, the stomp's reach and the relayed shot that plays as a stomp.
#include "GuaiFixture.h"

#include "battle/bosses/WBoss1.h"
#include "battle/sim/shells/WBossBullet.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace guaitest {
namespace {

class Boss1Test : public GuaiTest {
protected:
    // The 7 is the battle id, which the boss's summon message later carries as charaId.
    WBoss1* boss(float x = 1000, float y = 300) {
        WBoss1* b = monster<WBoss1>("boss", x, y, 7);
        b->isSummoner = true;
        return b;
    }
    /// A reserve entry of a set and AI mode with its type code.
    void reserve(const char* set, int aiMode, int typeCode) {
        // The entry goes into both lists, as a template that is not fighting: its battle id is -1,
        // and tests that walk the record's guais have to skip it.
        eng::Ptr<WBossGuai> g = guai::make(set, "");
        g->battleId = -1;
        g->aiMode = aiMode;
        g->typeCode = typeCode;
        record().guais.push_back(g);
        record().reserveGuais.push_back(g);
    }
    template <typename T>
    int countChildren() const {
        // The cast also accepts derived classes, so a burst of a more special shell type counts as
        // a WBossBullet too.
        int n = 0;
        for (eng::Node* child : field->node->children())
            if (dynamic_cast<T*>(child)) ++n;
        return n;
    }
};

TEST_F(Boss1Test, SummonsOnTheFirstTurnAndEverySecondOne) {
    WBoss1* b = boss();
    b->onTurnStart();
    EXPECT_FALSE(b->summonFlag) << "outside a boss map the boss never summons";
    // The turn outside a boss map may have moved the countdown, so it is set back before the real
    // sequence starts.
    b->summonCountdown = 0;
    record().battleMode = 2;
    std::vector<bool> summons;
    for (int turn = 0; turn < 5; ++turn) {
        // The flag is cleared by hand because AiCtrl, which uses it up, is not called here;
        // otherwise the first true would show on each later turn.
        b->summonFlag = false;
        b->onTurnStart();
        summons.push_back(b->summonFlag);
    }
    EXPECT_EQ(summons, (std::vector<bool>{true, false, true, false, true}));

    // Full on both sides: the countdown waits until there is room.
    field->meleeAlive = 8;
    // Eight melee and four ranged leave room for neither kind. Two turns are then played, because
    // a single one without a summon could just be the off turn of the rhythm.
    field->rangedAlive = 4;
    b->summonCountdown = 0;
    b->summonFlag = false;
    b->onTurnStart();
    b->onTurnStart();
    EXPECT_FALSE(b->summonFlag);
    // One free ranged place is enough, and the summon comes on the very next turn, as the
    // countdown has stayed run out.
    field->rangedAlive = 3;
    b->onTurnStart();
    EXPECT_TRUE(b->summonFlag);
}

// Melee summons fill up to 8 alive but bring at most 4 at once, ranged ones fill up to 4 and bring
// at most 2. With 5 alive that gives 3 melee and 0 ranged, with 3 alive 4 and 1. At 9 alive the
// count stays 0 and does not go negative.
TEST_F(Boss1Test, SummonCounts) {
    struct Case {
        int alive, melee, ranged;
    } cases[] = {{0, 4, 2}, {2, 4, 2}, {3, 4, 1}, {4, 4, 0},
                 {5, 3, 0}, {7, 1, 0}, {8, 0, 0}, {9, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(WBoss1::meleeSummons(c.alive), c.melee) << c.alive;
        EXPECT_EQ(WBoss1::rangedSummons(c.alive), c.ranged) << c.alive;
    }
}

TEST_F(Boss1Test, SummonDecisionSendsPlaysAndRefills) {
    record().roomId = 5;
    // Ids are taken from the front of the pool: the first summon uses 201 and leaves 202 for the
    // second part of the test.
    record().guaiIdPool = {201, 202};
    WBoss1* b = boss(1000, 300);
    reserve("monster1", WBossGuai::AiMelee, 11);
    reserve("monster3", WBossGuai::AiRanged, 13);
    field->meleeAlive = 8;  // no melee room
    field->rangedAlive = 3; // room for one ranged
    b->summonFlag = true;
    // AiCtrl acts on the flag and clears it, so one turn's flag leads to one summon.
    b->AiCtrl();
    EXPECT_FALSE(b->summonFlag);

    auto sent = field->sent<BOSSMAPBATTLE_BuildGuai>();
    ASSERT_EQ(sent.size(), 1u);
    const auto& m = *sent[0];
    EXPECT_EQ(m.roomId, 5);
    EXPECT_EQ(m.charaId, 7);
    EXPECT_EQ(m.count, 1);
    EXPECT_EQ(m.guaiBattleIds, (std::vector<int32_t>{201}));
    EXPECT_EQ(m.guaiKinds, (std::vector<int32_t>{13}));
    // A ranged monster drops 250 px to either side of the boss, hence the absolute value, and 100
    // px above it (300 to 400).
    EXPECT_FLOAT_EQ(std::abs(m.guaiCurPositionXFloat(0) - 1000), 250);
    EXPECT_FLOAT_EQ(m.guaiCurPositionYFloat(0), 400);
    ASSERT_EQ(field->builds.size(), 1u) << "played here as the relay plays it elsewhere";
    EXPECT_EQ(field->builds[0]->guaiKinds, m.guaiKinds);
    auto refill = field->sent<BOSSMAPBATTLE_RequestGuaiBattleId>();
    ASSERT_EQ(refill.size(), 1u);
    // The refill asks for as many ids as the summon placed, here one.
    EXPECT_EQ(refill[0]->count, 1);

    // Only melee templates and room for four: four drops within 150 px, ids 202, then 0.
    field->requests.clear();
    // Index 1 is the ranged template. Without it the free ranged place stays unused, and only the
    // melee entry can be summoned.
    record().reserveGuais.erase(record().reserveGuais.begin() + 1);
    field->meleeAlive = 0;
    // Called directly, without the flag, since only the make-up of the message matters here.
    b->BuildGuais();
    sent = field->sent<BOSSMAPBATTLE_BuildGuai>();
    ASSERT_EQ(sent.size(), 1u);
    // One id is left for four drops. An empty pool does not shorten the message; the remaining
    // entries go out with id 0.
    EXPECT_EQ(sent[0]->guaiBattleIds, (std::vector<int32_t>{202, 0, 0, 0}));
    for (int k = 0; k < 4; ++k)
        EXPECT_LE(std::abs(sent[0]->guaiCurPositionXFloat(k) - 1000), 150);

    // No reserve: nothing is sent.
    field->requests.clear();
    record().reserveGuais.clear();
    b->BuildGuais();
    EXPECT_TRUE(field->requests.empty());
}

TEST_F(Boss1Test, SummonShellCarriesItsTemplateAndAMissingTemplateEndsTheEvent) {
    WBoss1* b = boss();
    reserve("monster1", WBossGuai::AiMelee, 11);
    frames(1);
    // 99 matches no reserve entry, as the only template has type code 11.
    b->SendMsgBuildGuai(b2Vec2(900, 400), 301, 99);
    frames(1);
    EXPECT_EQ(countChildren<WBossBullet>(), 0);
    EXPECT_TRUE(b->curEvent->isEnd()) << "no template: the event ends";

    b->SendMsgBuildGuai(b2Vec2(900, 400), 301, 11);
    frames(1);
    ASSERT_EQ(countChildren<WBossBullet>(), 1);
    for (eng::Node* child : field->node->children())
        if (auto* shell = dynamic_cast<WBossBullet*>(child)) {
            EXPECT_EQ(shell->dropBattleId, 301);
            EXPECT_TRUE(shell->sparesMonsters);
            EXPECT_TRUE(shell->isNoDamage);
            // The length of the velocity is checked and not its parts, so the speed is 4 in
            // whatever direction the shell is thrown.
            EXPECT_NEAR(std::hypot(shell->velocity.x, shell->velocity.y), 4, 1e-4);
        }
}

TEST_F(Boss1Test, SummonedMonstersArriveWhereTheirShellsBurst) {
    field->floor(2000, 800, 100);
    record().battleMode = 2;
    record().isAiController = true;
    // Exactly the six ids that a full summon of four melee and two ranged needs, so none of the
    // monsters gets id 0.
    record().guaiIdPool = {201, 202, 203, 204, 205, 206};
    WBoss1* b = boss(1000, 101); // standing on the floor
    reserve("monster1", WBossGuai::AiMelee, 11);
    reserve("monster3", WBossGuai::AiRanged, 13);
    frames(1);
    b->onTurnStart();
    b->AiCtrl();
    ASSERT_EQ(field->builds.size(), 1u);
    // The layer's build event: the summoner builds every relayed entry.
    const BOSSMAPBATTLE_OtherBuildGuai& m = *field->builds[0];
    ASSERT_EQ(m.count, 6) << "four melee and two ranged";
    for (int k = 0; k < m.count; ++k)
        b->SendMsgBuildGuai(b2Vec2(m.guaiCurPositionXFloat(k), m.guaiCurPositionYFloat(k)),
                            m.guaiBattleIds[size_t(k)], m.guaiKinds[size_t(k)]);
    // Long enough for all six summon events, the flights of their shells and the fall of the
    // monsters.
    frames(200);
    std::vector<int> arrived;
    for (const eng::Ptr<WChara>& chara : record().guais) {
        auto* g = dynamic_cast<WBossGuai*>(chara.get());
        // The reserve templates are in the same list with battle id -1; only ids from the pool
        // belong to summoned monsters.
        if (!g || g->battleId < 201) continue;
        arrived.push_back(g->battleId);
        EXPECT_EQ(g->ctrlType, WChara::CtrlAi);
        EXPECT_EQ(g->parent(), field->node.get());
        EXPECT_TRUE(g->grounded) << "dropped onto the floor (into the burst's crater)";
        EXPECT_LT(g->pos.y, 102);
        // The type code of each relayed entry picks the template, and the new monster takes over
        // its AI mode: 11 is the melee entry, 13 the ranged one.
        EXPECT_EQ(g->aiMode, g->typeCode == 11 ? WBossGuai::AiMelee : WBossGuai::AiRanged);
    }
    // The order in which the shells burst is not part of the check, so the ids are sorted first.
    std::ranges::sort(arrived);
    EXPECT_EQ(arrived, (std::vector<int>{201, 202, 203, 204, 205, 206}));
}

// The limit is strict and holds on both sides: from x 1000, heroes at 1199 and 801 are 199 px away
// and get stomped, one at 1200 is exactly 200 away and does not. The dead hero at 1100 is well
// within reach but is passed over.
TEST_F(Boss1Test, StompsOnlyHeroesNearerThan200) {
    WBoss1* b = boss(1000, 300);
    struct Case {
        float x;
        bool dead, stomps;
    } cases[] = {
        {1199, false, true}, {1200, false, false}, {801, false, true}, {1100, true, false}};
    for (const Case& c : cases) {
        record().bossHeroes.clear();
        field->requests.clear();
        field->shots.clear();
        hero(1, c.x, 300)->isDead = c.dead;
        // One Startmelee allows one stomp: the 200 polls give the decision ample chances, yet
        // exactly one shot may come out.
        b->Startmelee();
        for (int k = 0; k < 200; ++k)
            b->AiCtrl();
        EXPECT_EQ(field->shots.size(), c.stomps ? 1u : 0u) << c.x;
        if (c.stomps) {
            // The local shot and the message differ in facing, -99 here and 0 on the wire. The
            // receiver needs no mark, since a relayed shot of this boss plays as a stomp whatever
            // its facing.
            EXPECT_EQ(field->shots[0].facing, -99);
            ASSERT_EQ(field->sent<BOSSMAPBATTLE_Shoot>().size(), 1u);
            EXPECT_EQ(field->sent<BOSSMAPBATTLE_Shoot>()[0]->facing, 0);
        }
    }
}

TEST_F(Boss1Test, AnyShotOfTheBossPlaysAsAStomp) {
    WBoss1* b = boss(1000, 300);
    frames(1);
    // Position, speed and facing are arbitrary, as none of them may change what is played.
    b->SendMsgShoot(b2Vec2(5, 5), b2Vec2(3, 3), 1);
    frames(1);
    EXPECT_EQ(countChildren<WBossBullet>(), 1) << "the stomp's burst";
    EXPECT_EQ(b->runStatus, WBossGuai::EvNormal);
}

} // namespace
} // namespace guaitest
