// A little dragon that another client plays: its hop and the bite that met a hero in the middle
// of it reach this client together, while the layer still holds the relayed move behind the
// monster phase's camera. The bite must play where the hop met the hero, as it did on the
// client that decided both, and the next turn must wait until the hop is over.
#include "battle/scenes/BossLayerFixture.h"

#include "battle/bosses/GuaiTable.h"
#include "battle/bosses/WBossLittleDragon.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace bosslayertest {
namespace {

constexpr float kFromX = 800, kToX = 550, kY = 102;

class RelayedHopOnLayer : public BossLayerFixture {
protected:
    void SetUp() override {
        guai::registerFactory();
        BossLayerFixture::SetUp();
    }
    void addMonsters(WBattleGlobal& rec) override {
        ASSERT_TRUE(zrQoxAnimationPool::sharedAnimationPool().loadIWCO(WAnimationManager::kFolder,
                                                                       "monster5"));
        eng::Ptr<WBossGuai> body = guai::make("monster5", "");
        dragon = dynamic_cast<WBossLittleDragon*>(body.get());
        ASSERT_NE(dragon, nullptr);
        dragon->charaType = WChara::Monster;
        dragon->battleId = kMonsterId;
        dragon->camp = 1;
        dragon->maxHp = dragon->hp = 5000;
        dragon->aiMode = WBossGuai::AiMelee;
        place(kFromX);
        rec.guais.push_back(body);
    }
    void place(float x) {
        dragon->pos = dragon->prevPos = b2Vec2(x, kY);
        dragon->setPositionInPixels(eng::Vec2(x, kY));
    }
    /// Plays frames until the dragon stands idle again; answers where its melee attack played.
    b2Vec2 meleeUntilIdle() {
        b2Vec2 at(-1, -1);
        framesUntil([&] {
            if (dragon->runStatus == WBossGuai::EvMelee) at = dragon->pos;
            return at.x >= 0 && dragon->runStatus == WBossGuai::EvNormal && !dragon->isActing;
        });
        return at;
    }

    WBossLittleDragon* dragon = nullptr;
};

TEST_F(RelayedHopOnLayer, ARelayedBiteInMidHopPlaysWhereTheHopMetTheHeroAndTheTurnWaitsForIt) {
    // The deciding client: the hop meets the mate (at x 500) before its end and bites there.
    dragon->ctrlType = WChara::CtrlAi;
    dragon->isActing = true;
    dragon->SendMsgMove(b2Vec2(kToX, kY), WBossGuai::FaceLeft, 0);
    const b2Vec2 bitten = meleeUntilIdle();
    ASSERT_EQ(layer->sent<BOSSMAPBATTLE_NearAttack>().size(), 1u);
    ASSERT_LT(bitten.x, kFromX);
    ASSERT_GT(bitten.x, kToX + 1) << "the bite stopped the hop before its end";

    // This client replays it: the monster phase begins, and the hop, the bite and the next turn
    // arrive while its camera still moves.
    place(kFromX);
    dragon->ctrlType = WChara::CtrlRemote;
    layer->receiveMessage(message(turnOf(WChara::Monster, -1, 0, 0, {}, {})));
    ASSERT_TRUE(
        framesUntil([&] { return layer->m_screenState == Layer::ScreenMonsterPhaseCamera; }));
    BOSSMAPBATTLE_OtherPlayerMove hop;
    hop.roomId = kRoom;
    hop.charaType = WChara::Monster;
    hop.charaId = kMonsterId;
    hop.stepCount = 0;
    hop.directions = {uint8_t(WBossGuai::FaceLeft)};
    hop.setPositionFloat(kToX, kY);
    BOSSMAPBATTLE_OtherNearAttack bite;
    bite.roomId = kRoom;
    bite.charaType = WChara::Monster;
    bite.charaId = kMonsterId;
    bite.attackKind = WBossGuai::SideLeft;
    layer->receiveMessage(message(hop));
    layer->receiveMessage(message(bite));
    layer->receiveMessage(message(turnOf(WChara::Player, kOwnId, 0, 0, {5}, {700, 3})));

    // The frame the next turn starts is the one its event leaves the layer's queue.
    const auto turnQueued = [&] {
        return std::any_of(layer->m_eventQueue.begin(), layer->m_eventQueue.end(),
                           [](const auto& e) { return e && e->type == Layer::EvNewRound; });
    };
    b2Vec2 meleeAt(-1, -1), atTurnStart(-1, -1);
    int statusAtTurnStart = -1;
    bool wasQueued = false;
    ASSERT_TRUE(framesUntil([&] {
        if (dragon->runStatus == WBossGuai::EvMelee && meleeAt.x < 0) meleeAt = dragon->pos;
        const bool queued = turnQueued();
        if (wasQueued && !queued && atTurnStart.x < 0) {
            atTurnStart = dragon->pos;
            statusAtTurnStart = dragon->runStatus;
        }
        wasQueued = queued;
        return atTurnStart.x >= 0 && meleeAt.x >= 0 && dragon->runStatus == WBossGuai::EvNormal;
    }));
    EXPECT_EQ(meleeAt.x, bitten.x) << "the bite waited behind the hop";
    EXPECT_EQ(meleeAt.y, bitten.y);
    EXPECT_NE(statusAtTurnStart, WBossLittleDragon::EvHop) << "the turn began in mid-hop";
    EXPECT_EQ(atTurnStart.x, bitten.x);
    EXPECT_EQ(layer->sent<BOSSMAPBATTLE_NearAttack>().size(), 1u) << "only the decider sends it";
}

} // namespace
} // namespace bosslayertest
