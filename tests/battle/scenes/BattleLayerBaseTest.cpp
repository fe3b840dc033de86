// The layer base: the two event queues and their contract, the treasure chests drawn by weight
// from the turn's shared numbers, the server's treasure reply, and the camera bounce.
#include "battle/scenes/GameFrontLayerInterFace.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WTreasure.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/FileSource.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>

namespace {

/// The smallest layer on the turn machine, as a tutorial layer would be: its event table
/// records what it plays (event `kStays` stays current), sub 29 applies on arrival and sub 30
/// is held by the layer.
class BaseLayer : public GameFrontLayerInterFace {
public:
    static constexpr int kTurnStart = 7, kStays = 5;
    static eng::Ptr<BaseLayer> create() { return eng::Ptr<BaseLayer>::adopt(new BaseLayer()); }
    void processProtocolEvent(AbstractData* message) override { replayed.push_back(message->sub); }
    int turnStartCode() const override { return kTurnStart; }
    void handleEvent(WBEvent& event) override {
        played.push_back(event.type);
        if (event.type != kStays) event.End();
    }
    void handleSecondEvent(WBEvent& event) override { played.push_back(-event.type); }
    bool appliesOnArrival(const AbstractData& message) const override {
        return message.sub == 29 || message.sub == 30;
    }
    bool holdsOnArrival(std::unique_ptr<AbstractData>& message) override {
        if (message->sub != 30) return false;
        held.push_back(std::move(message));
        return true;
    }
    const MachineCodes& machineCodes() const override {
        // The screen states past the input one stay 0: the test layer never enters them.
        static constexpr MachineCodes codes{14, 15, 16, 4, 6, 9, 10, 11, 12, 13, 0,
                                            0,  0,  0,  0, 0, 0, 0,  0,  0,  0,  0};
        return codes;
    }
    bool bodiesSettling() const override { return settling; }

    std::vector<int> played, replayed;
    std::vector<std::unique_ptr<AbstractData>> held;
    bool settling = false;
};

/// A payload that tells when its event is deleted.
struct Tracked {
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

class BattleLayerBase : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::instance().reset();
        eng::setFiles(std::make_shared<eng::DirectoryFileSource>(
            std::filesystem::temp_directory_path().string()));
        WKVT_GLOBAL.battleGlobal.reset();
        layer = BaseLayer::create();
    }
    void TearDown() override {
        layer.reset();
        WKVT_GLOBAL.battleGlobal.reset();
        eng::setFiles(nullptr);
    }
    eng::Ptr<BaseLayer> layer;
};

TEST_F(BattleLayerBase, QueuesKeepTheirContract) {
    Tracked first;
    std::weak_ptr<int> firstAlive = first.alive;
    layer->SendEventToQueue(WBEvent::make(1, std::move(first)));
    layer->SendEventToQueue(WBEvent::make(9, 0, WBEvent::Second));
    layer->SendEventToQueue(WBEvent::make(2, 0));
    EXPECT_EQ(layer->m_eventQueue.size(), 2u);
    EXPECT_EQ(layer->m_eventQueue2.size(), 1u);

    // Nothing current: ending does nothing.
    layer->EndCurrentMsg();
    WBEvent* playing = layer->takeNextEvent();
    ASSERT_TRUE(playing);
    EXPECT_EQ(playing->type, 1);
    // The second channel is handled while the first channel's event plays, and never becomes
    // the current event.
    std::unique_ptr<WBEvent> second = layer->takeSecondEvent();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->type, 9);
    EXPECT_EQ(layer->m_currentEvent.get(), playing);
    // An event that has not ended holds the rest back.
    EXPECT_EQ(layer->takeNextEvent(), nullptr);

    layer->EndCurrentMsg();
    WBEvent* next = layer->takeNextEvent();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->type, 2);
    EXPECT_TRUE(firstAlive.expired()) << "the ended event is deleted when the next is taken";

    layer->SendEventToQueue(WBEvent::make(3, 0));
    layer->SendEventToQueue(WBEvent::make(9, 0, WBEvent::Second));
    layer->ClearEventQueue();
    EXPECT_TRUE(layer->m_eventQueue.empty());
    EXPECT_TRUE(layer->m_eventQueue2.empty());
    EXPECT_EQ(layer->m_currentEvent.get(), next) << "clearing leaves the current event";
}

TEST_F(BattleLayerBase, SortingKeepsEqualWeightsInOrder) {
    std::vector<BattleField::TreasureInfo> table = GameFrontLayerInterFace::fallbackTreasureTable();
    ASSERT_EQ(table.size(), 6u);
    BattleField::BubbleSort(table);
    std::vector<int> weights, kinds;
    for (const auto& row : table) {
        weights.push_back(row.weight);
        kinds.push_back(row.kind);
    }
    EXPECT_EQ(weights, (std::vector<int>{200, 200, 814, 900, 999, 1888}));
    // Kind 12 stood before kind 14, both of weight 200.
    EXPECT_EQ(kinds, (std::vector<int>{12, 14, 17, 10, 5, 7}));
}

TEST_F(BattleLayerBase, DrawByWeightPassesOverKindsOnTheMap) {
    std::vector<BattleField::TreasureInfo> sorted =
        GameFrontLayerInterFace::fallbackTreasureTable();
    BattleField::BubbleSort(sorted);
    // Cumulative limits: 200 (12), 400 (14), 1214 (17), 2114 (10), 3113 (5), 5001 (7).
    struct Case {
        int number;
        std::vector<int> onMap;
        int kind;
    } cases[] = {
        {0, {}, 12},    {200, {}, 12},  {201, {}, 14},          {1214, {}, 17},
        {5001, {}, 7},  {9999, {}, 7},  {1, {12}, 14},          {300, {12, 14}, 17},
        {9999, {7}, 5}, {2500, {5}, 7}, {-5, {12, 14, 17}, 10},
    };
    for (const Case& c : cases) {
        const int row = GameFrontLayerInterFace::drawTreasureRow(sorted, c.onMap, c.number);
        ASSERT_GE(row, 0) << c.number;
        EXPECT_EQ(sorted[static_cast<size_t>(row)].kind, c.kind) << "number " << c.number;
    }
    EXPECT_EQ(GameFrontLayerInterFace::drawTreasureRow(sorted, {12, 14, 17, 10, 5, 7}, 1), -1);
    EXPECT_EQ(GameFrontLayerInterFace::drawTreasureRow({}, {}, 1), -1);
}

TEST_F(BattleLayerBase, TopUpPlacesDistinctKindsOnFreePoints) {
    WBattleGlobal& record = WBattleGlobal::shared();
    // The server's table: ragged columns are the peer's mistake and give defaults.
    BOSSMAPBATTLE_GetTreasureInfoOk reply;
    reply.treasureIds = {7, 5, 10, 12, 17};
    reply.icons = {"battleitems/a.png", "battleitems/b.png"};
    reply.weights = {100, 100, 100, 100, 100};
    reply.positionXs = {100, 200, 300, 400};
    reply.positionYs = {50, 60, 70};
    layer->applyTreasureReply(reply);
    EXPECT_EQ(layer->m_treasureTarget, 4);
    ASSERT_EQ(layer->m_treasureTable.size(), 5u);
    EXPECT_EQ(layer->m_treasureTable[4].icon, "");
    ASSERT_EQ(layer->m_treasurePoints.size(), 4u);
    EXPECT_EQ(layer->m_treasurePoints[3].y, 0.0f);

    // Every number draws the first free kind; the offset picks the starting point.
    record.numberList2 = {1, 1, 1, 1, 2};
    record.roundCursor = 4;
    layer->topUpTreasures();
    ASSERT_EQ(layer->m_treasures.size(), 4u);
    std::set<int> kinds;
    std::set<std::pair<float, float>> points;
    for (const auto& chest : layer->m_treasures) {
        kinds.insert(chest->kind);
        points.insert({chest->positionInPixels().x, chest->positionInPixels().y});
        EXPECT_EQ(chest->parent(), layer.get());
    }
    EXPECT_EQ(kinds.size(), 4u) << "no kind twice while another is free";
    EXPECT_EQ(points.size(), 4u) << "no point twice while another is free";
    // The offset (list 2 at the cursor, 2) gives the first chest the third point.
    EXPECT_EQ(layer->m_treasures[0]->positionInPixels().x, 300.0f);

    layer->topUpTreasures();
    EXPECT_EQ(layer->m_treasures.size(), 4u) << "a full map takes no more";

    // Without numbers for the turn every client still draws the same kinds.
    layer->m_treasures.clear();
    record.numberList2.clear();
    layer->topUpTreasures();
    EXPECT_EQ(layer->m_treasures.size(), 4u);
}

TEST_F(BattleLayerBase, BounceShakesForHalfASecondAndEndsAtItsOrigin) {
    GameFrontLayerInterFace::Spring spring;
    const b2Vec2 origin(10, 20);
    ASSERT_TRUE(spring.start(b2Vec2(300, 400), origin));
    EXPECT_FALSE(spring.start(b2Vec2(300, 400), b2Vec2(0, 0))) << "same blast point: no restart";
    EXPECT_EQ(spring.origin.x, origin.x);

    const float dt = 1.0f / 64; // exact in binary, so the ticks are exact too
    std::vector<float> ys;
    int steps = 0;
    while (spring.running() && steps < 100) {
        ys.push_back(spring.step(dt).y);
        ++steps;
    }
    EXPECT_EQ(steps, 32);
    // 5 points down while the tick is below 0.05 s, then up, until it passes 0.1 s.
    const std::vector<float> firstSwing = {15, 15, 15, 15, 25, 25, 25, 15};
    EXPECT_EQ(std::vector<float>(ys.begin(), ys.begin() + 8), firstSwing);
    EXPECT_EQ(ys.back(), 20.0f) << "the bounce ends at its origin";
    EXPECT_TRUE(spring.start(b2Vec2(301, 400), origin)) << "a new point starts again";
}

TEST_F(BattleLayerBase, ALayerOnTheMachinePlaysTurnStartsInAFrameOfTheirOwn) {
    layer->m_frameTime = 0.5f;
    layer->SendEventToQueue(WBEvent::make(1, 0));
    layer->SendEventToQueue(WBEvent::make(9, 0, WBEvent::Second));
    layer->SendEventToQueue(WBEvent::make(BaseLayer::kTurnStart, 0));
    layer->SendEventToQueue(WBEvent::make(2, 0));
    layer->processEvent();
    EXPECT_EQ(layer->played, (std::vector<int>{1, BaseLayer::kTurnStart, -9}))
        << "ended events play on in one frame up to the turn start; the second channel as it comes";
    layer->processEvent();
    EXPECT_EQ(layer->played.back(), 2);

    // A turn start waits while a body settles, for ten seconds of frame time at most.
    layer->played.clear();
    layer->settling = true;
    layer->SendEventToQueue(WBEvent::make(BaseLayer::kTurnStart, 0));
    layer->processEvent();
    EXPECT_TRUE(layer->played.empty());
    layer->m_frameTime = 20;
    layer->processEvent();
    EXPECT_EQ(layer->played, (std::vector<int>{BaseLayer::kTurnStart}));

    // An event that stays current holds the queue.
    layer->played.clear();
    layer->SendEventToQueue(WBEvent::make(BaseLayer::kStays, 0));
    layer->SendEventToQueue(WBEvent::make(3, 0));
    layer->processEvent();
    layer->processEvent();
    EXPECT_EQ(layer->played, (std::vector<int>{BaseLayer::kStays}));
}

TEST_F(BattleLayerBase, ALayerOnTheMachineReplaysOneMessageAFrameWhenFree) {
    const auto message = [](int sub) {
        std::unique_ptr<AbstractData> m =
            sub == 29 ? std::unique_ptr<AbstractData>(std::make_unique<BOSSMAPBATTLE_UpdateHP>())
                      : std::make_unique<BOSSMAPBATTLE_OtherShoot>();
        m->sub = sub;
        return m;
    };
    layer->receiveMessage(message(21));
    layer->receiveMessage(message(29));
    layer->receiveMessage(message(30));
    layer->receiveMessage(message(22));
    EXPECT_EQ(layer->replayed, (std::vector<int>{29})) << "applied on arrival, ahead of the queue";
    EXPECT_EQ(layer->held.size(), 1u) << "the layer took the message it holds";
    EXPECT_EQ(layer->m_serverQueue.size(), 2u);

    layer->m_acceptServerMessage = false; // a shot in play
    layer->replayWhenFree();
    EXPECT_EQ(layer->replayed.size(), 1u);

    layer->m_acceptServerMessage = true;
    layer->SendEventToQueue(WBEvent::make(BaseLayer::kTurnStart, 0));
    layer->replayWhenFree();
    EXPECT_EQ(layer->replayed.size(), 1u) << "nothing overtakes a turn start not played here";

    layer->processEvent();
    layer->replayWhenFree();
    EXPECT_EQ(layer->replayed, (std::vector<int>{29, 21}));
    EXPECT_EQ(layer->m_serverQueue.size(), 1u) << "one message a frame";
}

} // namespace
