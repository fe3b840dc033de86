#pragma once
// A small battlefield for the shells: a layer with a byte map of given rows, heroes placed by
// hand (no pictures), the requests it would send kept for the test, and the battle record and
// global flags reset around each test.
#include "../ByteMapCells.h"
#include "battle/scenes/FieldReportWire.h"
#include "battle/sim/BattleField.h"
#include "battle/sim/CraterMask.h"
#include "battle/sim/WBItemSkill.h"
#include "battle/sim/WBPixelByte.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WChara.h"
#include "battle/sim/fighters/WHero.h"
#include "core/kvt_global.h"
#include "engine/Layer.h"
#include "engine/Ref.h"
#include "net/AbstractData.h"
#include "protocol/battle/BattleMessages.h"
#include "spritekit/WImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace shelltest {

class TestField : public eng::Layer, public BattleField {
public:
    static eng::Ptr<TestField> create(float width, float height) {
        eng::Ptr<TestField> field = eng::Ptr<TestField>::adopt(new TestField);
        field->setContentSize(eng::Size(width, height));
        return field;
    }
    eng::Node* fieldNode() override { return this; }
    eng::Node* hudNode() const override { return hud.get(); }
    float fieldHeight() const override { return contentSize().height; }
    /// The reports go out as the layer writes them, kept in `sent` instead of sent.
    FieldReports* reportSink() override { return &wire; }
    FieldReportWire wire{*this, [this](std::unique_ptr<AbstractData> message) {
                             sent.push_back(std::move(message));
                         }};
    /// The damage reports sent so far.
    std::vector<const BATTLE_Hurt*> reports() const {
        std::vector<const BATTLE_Hurt*> out;
        for (const auto& m : sent)
            if (auto* hurt = dynamic_cast<const BATTLE_Hurt*>(m.get())) out.push_back(hurt);
        return out;
    }
    /// A map `width` wide and `height` high, solid below `groundY`.
    void setGround(int width, int height, int groundY) {
        m_byteMap = std::make_unique<WBPixelByte>(bytemaps::cellsBy(
            width, height, [&](int, int row) { return height - row <= groundY ? 1 : 0; }));
    }

    // A tutorial's step and the power hints it showed.
    int tutorialStep() const override { return step; }
    void showTutorialPowerHint() override { ++powerHints; }

    std::vector<std::unique_ptr<AbstractData>> sent;
    /// Where the shells' height labels go; none unless a test gives one.
    eng::Ptr<eng::Node> hud;
    int step = 0, powerHints = 0;

protected:
    TestField() = default;
};

class TestHero : public WHero {
public:
    TestHero() = default;
};

/// A square crater mask of the given side, every cell selected.
inline std::unique_ptr<CraterMask> squareMask(int side) {
    auto mask = std::make_unique<CraterMask>();
    mask->width = mask->height = side;
    mask->bytes.assign(size_t(side) * size_t(side), 1);
    return mask;
}

class ShellTest : public ::testing::Test {
protected:
    eng::Ptr<TestField> field = TestField::create(400, 200);
    WBattleGlobal& record = WBattleGlobal::shared();

    void SetUp() override {
        record.heroes.clear();
        record.shotHeroes.clear();
        record.numberList1.clear();
        record.numberList2.clear();
        record.roundCursor = 0;
        record.curActorId = -1;
        record.isTeach = false;
        record.teachMonster = nullptr;
        record.itemSkills.clear();
        WKVT_GLOBAL.teachRunning = false;
        WKVT_GLOBAL.teachStep = 0;
        field->m_wind = b2Vec2(0, 0);
        field->m_roundNumber = 1;
    }
    void TearDown() override {
        record.isTeach = false;
        record.teachMonster = nullptr;
        record.heroes.clear();
        record.shotHeroes.clear();
        record.numberList2.clear();
        field->m_heroes.clear();
        WKVT_GLOBAL.teachRunning = false;
        WKVT_GLOBAL.teachStep = 0;
        // What removed itself waits for the end of a frame; end it here.
        eng::ReleasePool::instance().drain();
    }

    /// A hero of the field and the record, its body centre at (x, y).
    WHero* addHero(int playerId, int camp, float x, float y) {
        eng::Ptr<WHero> hero = eng::Ptr<WHero>::adopt(new TestHero);
        hero->playerId = playerId;
        hero->roomId = 77;
        hero->camp = camp;
        hero->attack = 1000;
        hero->blastReachRadius = 10;
        hero->directHitRadius = 6;
        hero->setPositionInPixels(eng::Vec2(x, y));
        hero->pos = b2Vec2(x, y);
        hero->craterMask = squareMask(5);
        hero->craterBurn = std::make_unique<WImage>(5, 5);
        hero->layer = field.get();
        field->addChild(hero.get(), 0, WHero::kTag);
        field->m_heroes.push_back(hero);
        record.heroes.push_back(hero);
        return hero.get();
    }

    /// Solid ground 40 high over the whole field (again whole after craters).
    void flatGround() { field->setGround(400, 200, 40); }
    /// Flat ground and two rivals standing on it: hero 1 of camp 0 at `x1`, hero 2 of camp 1
    /// at `x2`.
    std::pair<WHero*, WHero*> rivalsOnGround(float x1, float x2) {
        flatGround();
        WHero* first = addHero(1, 0, x1, 41);
        return {first, addHero(2, 1, x2, 41)};
    }

    /// The hurt events queued on a hero: (attacker, damage, label kind) each.
    static std::vector<WHero::HurtPayload> hurts(const WHero& hero) {
        std::vector<WHero::HurtPayload> out;
        for (const auto& event : hero.eventQueue)
            if (event->type == WHero::Hurt)
                if (auto* payload = event->dataAs<WHero::HurtPayload>()) out.push_back(*payload);
        return out;
    }
    static int eventsOf(const WHero& hero, int type) {
        int n = 0;
        for (const auto& event : hero.eventQueue)
            n += event->type == type;
        return n;
    }
};

} // namespace shelltest
