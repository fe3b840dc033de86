/*
 * Gives each test a stage with an empty field and an empty battle record, and collects what the
 * monsters do there in plain vectors and counters. GuaiTest makes the field in SetUp; its hero()
 * and monster() then give a body the field as its layer, hang it on the field's node and enter it
 * in the record's lists. From there a body's calls come back to TestField, which stores them or
 * answers with a fixed value, while reports pass through the wire into `requests`. A test
 * therefore places its bodies, runs frames and reads the field afterwards. The record is shared by
 * the whole process, so it is reset before and after each test.
 */
#pragma once
// A small boss-map battlefield for monster tests: a node on stage, a flat floor, the built
// package's monster sets, a fresh battle record whose lists the field shares, and a record of
// what the bodies asked of their layer (shots queued, summons relayed, requests sent, lines
// spoken, icons shown, plates removed).
#include "base/Random.h"
#include "battle/bosses/GuaiTable.h"
#include "battle/bosses/WBossGuai.h"
#include "battle/scenes/FieldReportWire.h"
#include "battle/sim/BallisticAim.h"
#include "battle/sim/BattleField.h"
#include "battle/sim/BossField.h"
#include "battle/sim/QuietBossField.h"
#include "battle/sim/RequestLog.h"
#include "battle/sim/WBPixelByte.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/fighters/WBossHero.h"
#include "core/kvt_global.h"
#include "engine/Node.h"
#include "net/AbstractData.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxAnimationPool.h"

#include "spritekit/KitTestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace guaitest {

/// A boss-map hero with nothing but a position (the monsters only look at heroes).
class StubHero : public WBossHero {
public:
    // pos, prevPos and the node's own position are set to the same point, so a new hero shows no
    // movement between its last position and its present one.
    static eng::Ptr<StubHero> make(int id, float x, float y) {
        eng::Ptr<StubHero> hero = eng::Ptr<StubHero>::adopt(new StubHero());
        hero->battleId = id;
        hero->camp = 0;
        hero->pos = hero->prevPos = b2Vec2(x, y);
        hero->setPosition(x, y);
        return hero;
    }
};

// One object stands for both sides of the layer: bossField() returns the field itself, so a body
// that goes through BattleField or BossField ends at the same records.
class TestField : public BattleField,
                  public battletest::QuietBossField,
                  public battletest::RequestLog {
public:
    struct Shot {
        b2Vec2 start, vector;
        int facing;
    };
    struct Line {
        std::string text;
        float x, y;
    };

    // y grows upwards, so the shell gravity is negative. Both aim solvers below add the wind to
    // it, and a test that sets m_wind changes their answers.
    TestField(float width, float height) {
        node = eng::Node::create();
        node->setContentSize(eng::Size(width, height));
        m_shellGravity = b2Vec2(0, -0.16f);
    }

    // BattleField
    eng::Node* fieldNode() override { return node.get(); }
    float fieldHeight() const override { return node->contentSize().height; }
    BossField* bossField() override { return this; }
    /// The reports go out as the layer writes them, kept in `requests` instead of sent.
    FieldReports* reportSink() override { return &wire; }
    // The wire hands over ownership of each message, and the lambda moves it into `requests`. That
    // list is inherited, so it is built before the wire and outlives it.
    FieldReportWire wire{*this, [this](std::unique_ptr<AbstractData> message) {
                             requests.push_back(std::move(message));
                         }};
    void SendMsgNextRound() override { ++nextRounds; }
    void EndCurrentMsg() override { ++endedMessages; }
    void updateHud() override { ++hudUpdates; }
    // Null while no monster has been shot; otherwise the entry that was put in the record's list
    // first.
    WChara* getFirstShootedGuai() const override {
        auto& shot = WBattleGlobal::shared().shotGuais;
        return shot.empty() ? nullptr : shot.front().get();
    }

    // BossField: the lists are the record's.
    void SendMsgShoot(b2Vec2 start, b2Vec2 velocity, int facing) override {
        // The shot is noted and no shell is built, so nothing flies or lands because of this call.
        shots.push_back({start, velocity, facing});
    }
    void SendMsgNormal() override {}
    void SendMsgBuildGuai(std::unique_ptr<BOSSMAPBATTLE_OtherBuildGuai> message) override {
        builds.push_back(std::move(message));
    }
    WChara* GetCurrentChara() const override { return nullptr; }
    WBossHero* getCurrentHero() const override { return nullptr; }
    WChara* getCurrentGuai() const override { return nullptr; }
    // The counts are the numbers a test writes into meleeAlive and rangedAlive. They do not follow
    // the record's list, and monster() leaves them at 0.
    int getGuaiCount() const override { return meleeAlive + rangedAlive; }
    int getMeleeGuaiCount() const override { return meleeAlive; }
    int getRangedGuaiCount() const override { return rangedAlive; }
    int roundNumber() const override { return 0; }
    eng::Node* childByTag(int) const override { return nullptr; }
    bool getStartSpeedPowerWithSpeedNormal(b2Vec2 direction, b2Vec2 start, b2Vec2 target,
                                           float& power) const override {
        // Counted before the forced failure, so a refused solve is in the number too. With
        // failSolves set, `power` keeps the value the caller gave it.
        ++solves;
        if (failSolves) return false;
        return ballistic::solvePower(direction, start, target, m_shellGravity + m_wind, power);
    }
    // failSolves has no effect here: a direction is computed and reported as found each time.
    bool getStartSpeedNormal(b2Vec2 start, b2Vec2 target, b2Vec2& direction) const override {
        ++blends;
        direction = ballistic::aimDirection(start, target, m_shellGravity + m_wind, 2);
        return true;
    }
    b2Vec2 getRandPosition(int) const override { return b2Vec2(0, 0); }
    void storyTalk(const std::string& text, float x, float y, bool, bool, bool) override {
        lines.push_back({text, x, y});
    }
    void storyTalk2(const std::string& text, float x, float y, bool, bool, bool) override {
        lines.push_back({text, x, y});
    }
    /// As the layer's camera bounce: a bounce at the point it last bounced to does not start.
    void setSpring(b2Vec2 point) override {
        // springTarget starts at (0, 0), so a first bounce to that point is not counted either.
        if (point == springTarget) return;
        springTarget = point;
        ++springs;
    }
    // Moves the remembered point without counting a bounce. The next setSpring to this same point
    // is then ignored, and one to the point before it starts again.
    void setLastBounceTarget(b2Vec2 point) override { springTarget = point; }
    void setHudMonsterIcon(WChara* monster) override { iconShown = monster; }
    void pushName(WChara*) override {}
    void deleteName(WChara* character) override { namesDeleted.push_back(character); }

    /// A solid floor below y = `top` across the field.
    void floor(int width, int height, int top) {
        std::vector<uint8_t> cells(size_t(width) * size_t(height), WBPixelByte::kEmpty);
        // Row 0 is the top of the map while `top` is measured from the bottom, hence height - row.
        // With height 800 and top 250, row 549 gives 251 and stays empty, row 550 gives 250 and is
        // solid, so the lowest 250 rows form the floor.
        for (int row = 0; row < height; ++row)
            for (int x = 0; x < width; ++x)
                if (height - row <= top)
                    cells[size_t(row) * size_t(width) + size_t(x)] = WBPixelByte::kBreakable;
        m_byteMap = std::make_unique<WBPixelByte>();
        m_byteMap->initWithCells(0, 0, width, height, std::move(cells));
    }

    eng::Ptr<eng::Node> node;
    std::vector<Shot> shots;
    std::vector<std::unique_ptr<BOSSMAPBATTLE_OtherBuildGuai>> builds;
    std::vector<Line> lines;
    // Plain pointers that keep no character alive: compare them, but do not follow them once the
    // body may be gone.
    std::vector<WChara*> namesDeleted;
    WChara* iconShown = nullptr;
    b2Vec2 springTarget{0, 0};
    int springs = 0;
    int nextRounds = 0, endedMessages = 0, hudUpdates = 0;
    int meleeAlive = 0, rangedAlive = 0;
    bool failSolves = false;
    mutable int solves = 0, blends = 0;
};

class GuaiTest : public kittest::KitTest {
protected:
    // A set that fails to load ends SetUp at once and the test body is not run. The scene and the
    // field are then still null, and TearDown copes with that because it just resets them.
    void SetUp() override {
        KitTest::SetUp();
        auto& pool = zrQoxAnimationPool::sharedAnimationPool();
        for (const char* set : {"monster1", "monster2", "monster3", "monster5", "boss",
                                "battleEffect", "battleEfficients"})
            ASSERT_TRUE(pool.loadIWCO(WAnimationManager::kFolder, set)) << set;
        WKVT_GLOBAL.battleGlobal.reset();
        guai::registerFactory();
        // The same seed before each test makes random choices repeat from run to run, whatever
        // order the tests run in.
        pq::random().seed48(0x1234ABCD330EULL);
        scene = stage();
        field = std::make_unique<TestField>(2000, 800);
        scene->addChild(field->node.get());
    }
    // Bodies hold the field as their layer, so the field goes last, after the record and the scene
    // have let go of them.
    void TearDown() override {
        WKVT_GLOBAL.battleGlobal.reset();
        scene.reset();
        field.reset();
        KitTest::TearDown();
    }
    WBattleGlobal& record() { return WBattleGlobal::shared(); }

    /// A hero of camp 0 in the record's hero list.
    StubHero* hero(int id, float x, float y) {
        eng::Ptr<StubHero> h = StubHero::make(id, x, y);
        h->layer = field.get();
        field->node->addChild(h.get());
        record().bossHeroes.push_back(h);
        return h.get();
    }

    /// A monster of a set at (x, y) on the field, in the record's list, started, camp 1.
    template <typename T = WBossGuai>
    T* monster(const std::string& set, float x, float y, int id = 100, int aiMode = 0) {
        // The factory picks the class from the set name, not from T.
        eng::Ptr<WBossGuai> g = guai::make(set, "weapon=weapon2a");
        EXPECT_TRUE(g) << set;
        g->layer = field.get();
        g->battleId = id;
        g->camp = 1;
        g->aiMode = aiMode;
        g->ctrlType = WChara::CtrlAi;
        g->pos = g->prevPos = b2Vec2(x, y);
        g->setPosition(x, y);
        field->node->addChild(g.get());
        record().guais.push_back(g);
        // Started last, when the layer, position, camp and control type are in place and the body
        // is already on the field.
        g->start();
        // Null when the set's class is not a T, for example when "monster1" is asked for as a
        // dragon.
        return dynamic_cast<T*>(g.get());
    }

    eng::Ptr<eng::Scene> scene;
    std::unique_ptr<TestField> field;
};

} // namespace guaitest
