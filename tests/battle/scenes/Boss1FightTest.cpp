// The first boss fought through the boss-map layer: its turn starts the summon countdown, the
// summons go to the server and play through the layer's build event, their shells drop the new
// monsters onto the floor, and a hero who comes near is stomped and reported.
#include "battle/scenes/BossLayerFixture.h"

#include "battle/bosses/GuaiTable.h"
#include "battle/bosses/WBoss1.h"

#include <gtest/gtest.h>

namespace {

using namespace bosslayertest;

constexpr int kBossId = 7;

// addMonsters is not overridden here, so the base fixture's monster 101 stays on the field at x
// 1500, and the boss joins by hand once the layer exists.
class Boss1Fight : public BossLayerFixture {
protected:
    void SetUp() override {
        BossLayerFixture::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function; without this check
        // the code below would go on with a null `layer`.
        if (HasFatalFailure()) return;
        for (const char* set : {"boss", "monster1", "monster3"})
            ASSERT_TRUE(
                zrQoxAnimationPool::sharedAnimationPool().loadIWCO(WAnimationManager::kFolder, set))
                << set;
        guai::registerFactory();
        WBattleGlobal& rec = record();
        rec.battleMode = 2;
        rec.isAiController = true;
        rec.guaiIdPool = {201, 202, 203, 204, 205, 206};
        reserve("monster1", WBossGuai::AiMelee, 11);
        reserve("monster3", WBossGuai::AiRanged, 13);
        // `held` keeps its own reference for the whole test, while `boss` is a plain typed pointer
        // to the same object.
        held = guai::make("boss", "");
        boss = dynamic_cast<WBoss1*>(held.get());
        ASSERT_NE(boss, nullptr);
        boss->battleId = kBossId;
        boss->camp = 1;
        boss->ctrlType = WChara::CtrlAi;
        boss->isSummoner = true;
        boss->maxHp = boss->hp = 90000;
        boss->pos = boss->prevPos = b2Vec2(1200, 101);
        boss->setPositionInPixels(eng::Vec2(1200, 101));
        boss->layer = layer.get();
        rec.guais.push_back(eng::Ptr<WChara>(boss));
        layer->addChild(boss);
        boss->start();
    }
    // The monster enters both lists as one shared object. Its id is -1, below 201, so summoned()
    // passes over it until a summon gives it a real id.
    void reserve(const char* set, int aiMode, int typeCode) {
        eng::Ptr<WBossGuai> g = guai::make(set, "weapon=weapon2a");
        g->battleId = -1;
        g->camp = 1;
        g->aiMode = aiMode;
        g->typeCode = typeCode;
        g->maxHp = g->hp = 800;
        record().guais.push_back(g);
        record().reserveGuais.push_back(g);
    }
    std::vector<WBossGuai*> summoned() const {
        std::vector<WBossGuai*> out;
        for (const eng::Ptr<WChara>& chara : record().guais)
            if (auto* g = dynamic_cast<WBossGuai*>(chara.get()); g && g->battleId >= 201)
                out.push_back(g);
        return out;
    }
    eng::Ptr<WBossGuai> held;
    WBoss1* boss = nullptr;
};

TEST_F(Boss1Fight, ItsFirstTurnSummonsMonstersThatLandOnTheField) {
    layer->receiveMessage(message(turnOf(WChara::Monster, kBossId, 0, 1, {5}, {700, 3})));
    ASSERT_TRUE(framesUntil([&] { return !layer->sent<BOSSMAPBATTLE_BuildGuai>().empty(); }));
    const auto builds = layer->sent<BOSSMAPBATTLE_BuildGuai>();
    ASSERT_EQ(builds.size(), 1u);
    EXPECT_EQ(builds[0]->charaId, kBossId);
    EXPECT_EQ(builds[0]->count, 6) << "four melee and two ranged";
    // The six ids in guaiIdPool cover just this one summon, so the boss has to ask for as many new
    // ones as it used.
    const auto refill = layer->sent<BOSSMAPBATTLE_RequestGuaiBattleId>();
    ASSERT_EQ(refill.size(), 1u);
    EXPECT_EQ(refill[0]->count, builds[0]->count);

    ASSERT_TRUE(framesUntil([&] { return int(summoned().size()) == builds[0]->count; }, 1500));
    ASSERT_TRUE(framesUntil(
        [&] {
            // An empty list would pass this loop at once; the count awaited just before rules that
            // out.
            for (WBossGuai* g : summoned())
                if (!g->grounded) return false;
            return true;
        },
        600));
    for (WBossGuai* g : summoned()) {
        EXPECT_EQ(g->parent(), layer.get());
        EXPECT_EQ(g->ctrlType, WChara::CtrlAi);
        // The floor's top is at 100, so a y under 110 means the monster is down on it and not
        // still hanging in the air.
        EXPECT_LT(g->pos.y, 110);
    }
    // Standing, they stay put frame after frame.
    std::vector<b2Vec2> before;
    for (WBossGuai* g : summoned())
        before.push_back(g->pos);
    frames(7);
    // summoned() keeps the record's order, so index k is the same monster in both passes. The
    // comparison is exact, so even a slight sinking fails.
    for (size_t k = 0; k < before.size(); ++k)
        EXPECT_EQ(summoned()[k]->pos.y, before[k].y) << summoned()[k]->battleId;
}

TEST_F(Boss1Fight, AHeroWhoComesNearIsStompedAndReported) {
    boss->summonCountdown = 2; // it summoned the turn before
    // The mate now stands 100 pixels left of the boss at 1200, while the own hero stays at 300,
    // 900 pixels away. pos and prevPos change together, so the move from 500 does not look like
    // one step's motion.
    mate->pos = mate->prevPos = b2Vec2(1100, 102);
    mate->setPositionInPixels(eng::Vec2(1100, 102));
    layer->receiveMessage(message(turnOf(WChara::Monster, kBossId, 0, 1, {5}, {700, 3})));
    ASSERT_TRUE(framesUntil([&] { return !layer->sent<BOSSMAPBATTLE_Hurt>().empty(); }, 1500));
    EXPECT_TRUE(layer->sent<BOSSMAPBATTLE_BuildGuai>().empty()) << "a turn between summons";
    const auto shots = layer->sent<BOSSMAPBATTLE_Shoot>();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->charaId, kBossId);
    const auto hurt = layer->sent<BOSSMAPBATTLE_Hurt>();
    ASSERT_EQ(hurt.size(), 1u);
    EXPECT_EQ(hurt[0]->charaId, kBossId);
    EXPECT_EQ(hurt[0]->playerIds, (std::vector<int32_t>{kMateId}))
        << "the own hero far away is spared";
    EXPECT_EQ(hurt[0]->hurtvalue, (std::vector<int32_t>{WBoss1::kStompDamage}));
}

} // namespace
