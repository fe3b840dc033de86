#pragma once
// A small battlefield for heroes: a node on stage holding a byte map of given cells, the
// built package's animation sets, a fresh battle record, and a record of what the hero asked
// of its layer (requests sent, turns ended, messages ended).
#include "ByteMapCells.h"
#include "RequestLog.h"
#include "battle/scenes/FieldReportWire.h"
#include "battle/sim/BattleField.h"
#include "battle/sim/WBPixelByte.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WHero.h"
#include "core/kvt_global.h"
#include "engine/FileSource.h"
#include "engine/Node.h"
#include "net/AbstractData.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxAnimationPool.h"

#include "spritekit/KitTestSupport.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace herotest {

class TestField : public BattleField, public battletest::RequestLog {
public:
    explicit TestField(float width, float height) {
        node = eng::Node::create();
        node->setContentSize(eng::Size(width, height));
    }
    eng::Node* fieldNode() override { return node.get(); }
    float fieldHeight() const override { return node->contentSize().height; }
    /// The reports go out as the layer writes them, kept in `requests` instead of sent.
    FieldReports* reportSink() override { return &wire; }
    FieldReportWire wire{*this, [this](std::unique_ptr<AbstractData> message) {
                             requests.push_back(std::move(message));
                         }};
    void SendMsgNextRound() override { ++nextRounds; }
    void EndCurrentMsg() override { ++endedMessages; }
    void SendMsgCenterToHero() override { ++centredOnHero; }
    WHero* GetCurrentHero() const override { return currentHero; }
    b2Vec2 getRebornPosition() override { return rebornPoint; }

    /// Cells of `width` x `height` pixels (origin 0, 0), solid where `solid(x, y)` says so
    /// (battlefield coordinates, y up).
    void terrain(int width, int height, const std::function<bool(int, int)>& solid) {
        m_byteMap = std::make_unique<WBPixelByte>(bytemaps::cellsBy(
            width, height, [&](int x, int row) { return solid(x, height - row); }));
    }

    eng::Ptr<eng::Node> node;
    int nextRounds = 0, endedMessages = 0, centredOnHero = 0;
    WHero* currentHero = nullptr;
    b2Vec2 rebornPoint{500, 400};
};

class HeroTest : public kittest::KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        auto& pool = zrQoxAnimationPool::sharedAnimationPool();
        for (const char* set :
             {"battleBoy", "battleGirl", "battleEffect", "battleEfficients", "shopBoy", "Wing"})
            ASSERT_TRUE(pool.loadIWCO(WAnimationManager::kFolder, set)) << set;
        WKVT_GLOBAL.battleGlobal.reset();
        scene = stage();
        field = std::make_unique<TestField>(1000, 600);
        scene->addChild(field->node.get());
    }
    void TearDown() override {
        WKVT_GLOBAL.battleGlobal.reset();
        scene.reset();
        field.reset();
        KitTest::TearDown();
    }
    WBattleGlobal& record() { return WBattleGlobal::shared(); }

    /// A built hero standing on the field at (x, y), started and at rest.
    eng::Ptr<WHero> hero(float x, float y, const char* weapon = "weapon2a") {
        eng::Ptr<WHero> h = WHero::BuildHero(
            {"bhead=bhead1", "bface=bface1", "bbody=bbody1", std::string("weapon=") + weapon}, 0,
            1);
        h->layer = field.get();
        h->maxEnergy = 100;
        h->maxAngryValue = 100;
        h->energy = 100;
        h->pos = h->prevPos = b2Vec2(x, y);
        h->setPosition(x, y);
        field->node->addChild(h.get());
        h->start();
        return h;
    }

    eng::Ptr<eng::Scene> scene;
    std::unique_ptr<TestField> field;
};

} // namespace herotest
