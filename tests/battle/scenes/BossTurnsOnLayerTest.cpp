// A turn of each boss of the second to fourth maps and of the world boss played on the real
// boss-map layer: the server's turn message, the boss's decision in the layer's input state,
// what it sends, and the layer's end of the turn.
#include "BossLayerFixture.h"

#include "battle/bosses/GuaiTable.h"
#include "battle/bosses/WBoss2.h"
#include "battle/bosses/WBoss3.h"
#include "battle/bosses/WBoss4.h"
#include "battle/bosses/WWorldBoss1.h"

#include <gtest/gtest.h>

#include <string>

namespace bosslayertest {
namespace {

struct BossRow {
    const char* set;
    float x;
    int typeCode;
    std::vector<int32_t> skills;
    /// The reserve and partners the boss needs: set, AI mode, type code, battle id (-1 reserve).
    std::vector<std::tuple<const char*, int, int, int>> others;
    /// What the boss's turn must send besides the end of the turn.
    bool shoots, summons, phaseCode;
};

void PrintTo(const BossRow& row, std::ostream* out) {
    *out << row.set;
}

class BossTurnsOnLayer : public BossLayerFixture, public ::testing::WithParamInterface<BossRow> {
protected:
    void SetUp() override {
        guai::registerFactory();
        BossLayerFixture::SetUp();
    }
    eng::Ptr<WBossGuai> body(const char* set, int id, int aiMode, int typeCode, float x) {
        eng::Ptr<WBossGuai> g = guai::make(set, "");
        EXPECT_TRUE(g) << set;
        g->charaType = WChara::Monster;
        g->battleId = id;
        g->camp = 1;
        g->maxHp = g->hp = 5000;
        g->aiMode = aiMode;
        g->typeCode = typeCode;
        g->ctrlType = WChara::CtrlAi;
        g->attack = 100;
        g->blastRadius = 60;
        g->pos = g->prevPos = b2Vec2(x, 102);
        g->setPositionInPixels(eng::Vec2(x, 102));
        return g;
    }
    void addMonsters(WBattleGlobal& rec) override {
        auto& pool = zrQoxAnimationPool::sharedAnimationPool();
        for (const char* set : {"boss2-1", "boss2-2", "boss3-1", "boss3-2", "boss4", "worldboss",
                                "monsterEfficient", "monster1"})
            ASSERT_TRUE(pool.loadIWCO(WAnimationManager::kFolder, set)) << set;
        const BossRow& row = GetParam();
        rec.battleMode = 2;
        rec.isAiController = true;
        boss = body(row.set, kMonsterId, WBossGuai::AiRanged, row.typeCode, row.x);
        boss->skillValues = row.skills;
        boss->isSummoner = true;
        rec.guais.push_back(boss);
        for (const auto& [set, aiMode, typeCode, id] : row.others) {
            eng::Ptr<WBossGuai> other = body(set, id, aiMode, typeCode, 1700);
            rec.guais.push_back(other);
            if (id == -1) rec.reserveGuais.push_back(other);
        }
    }
    eng::Ptr<WBossGuai> boss;
};

TEST_P(BossTurnsOnLayer, TheBossActsInItsTurnAndTheTurnEnds) {
    const BossRow& row = GetParam();
    layer->receiveMessage(message(turnOf(WChara::Monster, kMonsterId, 0, 1, {5}, {700, 3, 7})));
    ASSERT_TRUE(waitsForNextTurn(4000)) << "screen " << layer->m_screenState;
    EXPECT_EQ(layer->sent<BOSSMAPBATTLE_Shoot>().empty(), !row.shoots);
    EXPECT_EQ(layer->sent<BOSSMAPBATTLE_BuildGuai>().empty(), !row.summons);
    EXPECT_EQ(layer->sent<BOSSMAPBATTLE_NearAttack>().empty(), !row.phaseCode);
    const auto ends = layer->sent<BOSSMAPBATTLE_EndCurRound>();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(boss->runStatus, WBossGuai::EvNormal) << "the boss stands again";
}

INSTANTIATE_TEST_SUITE_P(
    Bosses, BossTurnsOnLayer,
    ::testing::Values(
        // The first turn of boss 2 summons into the middle.
        BossRow{
            "boss2-1", 1500, 20, {}, {{"monster1", WBossGuai::AiMelee, 4, -1}}, false, true, false},
        BossRow{"boss3-1",
                1300,
                31,
                {},
                {{"boss3-2", WBossGuai::AiRanged, 32, kMonsterId + 1}},
                true,
                false,
                false},
        // The heroes stand low and far from boss 4: its three columns.
        BossRow{
            "boss4", 1500, 44, {40, 30, 250, 0, 0}, {{"tornado", 0, 44, -1}}, true, false, false},
        // Far heroes in round 1 with an odd number: the world boss's spread, announced first.
        BossRow{"worldboss", 1700, 0, {90, 60, 10, 120, 0}, {}, true, false, true}));

} // namespace
} // namespace bosslayertest
