/*
 * Builds a small boss-map battle without pictures, in which tests place fighters and then read
 * back what happened to them. BossTest puts heroes and monsters both on the field and into the
 * shared WBattleGlobal, where the battle code looks for them. Hits on a monster are noted at once
 * in its own list, hits on a hero wait in its event queue, and reports pass through the wire into
 * the field's `sent`. The record outlives each test, so it is reset before and after; a fixture
 * with its own SetUp has to call BossTest::SetUp() before it places anything.
 */
#pragma once
// A small boss-map battlefield: a layer that is both the common battlefield and its boss-map
// side, boss-map heroes and monsters placed by hand (no pictures), the requests sent, the story
// lines and camera bounces asked for, and the battle record reset around each test.
#include "battle/scenes/FieldReportWire.h"
#include "battle/sim/BattleField.h"
#include "battle/sim/BossField.h"
#include "battle/sim/CraterMask.h"
#include "battle/sim/QuietBossField.h"
#include "battle/sim/WBItemSkill.h"
#include "battle/sim/WBPixelByte.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WChara.h"
#include "battle/sim/fighters/WBossHero.h"
#include "core/kvt_global.h"
#include "engine/Layer.h"
#include "engine/Ref.h"
#include "net/AbstractData.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"
#include "spritekit/WImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bosstest {

// Some members are inputs a test writes by hand: `current`, `firstShot`, `standing` and `round`.
// Others collect results: `sent`, `talks`, `icons`, `plates`, `nextRounds` and `springs`. Adding
// fighters changes none of the inputs.
class BossTestField : public eng::Layer, public BattleField, public battletest::QuietBossField {
public:
    static eng::Ptr<BossTestField> create(float width, float height) {
        eng::Ptr<BossTestField> field = eng::Ptr<BossTestField>::adopt(new BossTestField);
        field->setContentSize(eng::Size(width, height));
        return field;
    }
    // BattleField
    eng::Node* fieldNode() override { return this; }
    BossField* bossField() override { return this; }
    float fieldHeight() const override { return contentSize().height; }
    /// The reports go out as the layer writes them, kept in `sent` instead of sent.
    FieldReports* reportSink() override { return &wire; }
    // The wire holds a reference to this field and the lambda holds `this`, so both are tied to
    // this one object. `sent` is declared further down, which means it is built after the wire and
    // destroyed before it; a report may be written only in between.
    FieldReportWire wire{*this, [this](std::unique_ptr<AbstractData> message) {
                             sent.push_back(std::move(message));
                         }};
    void SendMsgNextRound() override { ++nextRounds; }
    b2Vec2 getRebornPosition() override { return b2Vec2(321, 400); }
    WChara* getFirstShootedGuai() const override { return firstShot; }
    void pushCharaItemIcon(WChara*, const std::string& icon) override { icons.push_back(icon); }

    template <typename T>
    std::vector<T*> requests() const {
        // Picks the messages of one type in the order they were sent and skips the rest. `sent`
        // keeps ownership, so the pointers are good only as long as the field and its list are.
        std::vector<T*> out;
        for (const auto& m : sent)
            if (auto* typed = dynamic_cast<T*>(m.get())) out.push_back(typed);
        return out;
    }
    /// A map `width` wide and `height` high, solid below `groundY`.
    void setGround(int width, int height, int groundY) {
        // Cells are laid out row by row from the top, while `groundY` counts from the bottom. With
        // height 600 and groundY 40, height - r <= 40 first holds at r = 560, so rows 560 to 599
        // are solid.
        std::vector<uint8_t> cells;
        for (int r = 0; r < height; ++r)
            for (int x = 0; x < width; ++x)
                cells.push_back(height - r <= groundY ? WBPixelByte::kBreakable
                                                      : WBPixelByte::kEmpty);
        m_byteMap = std::make_unique<WBPixelByte>();
        m_byteMap->initWithCells(0, 0, width, height, std::move(cells));
    }

    // BossField
    void SendMsgShoot(b2Vec2, b2Vec2, int) override {}
    void SendMsgNormal() override {}
    void SendMsgBuildGuai(std::unique_ptr<BOSSMAPBATTLE_OtherBuildGuai>) override {}
    WChara* GetCurrentChara() const override { return current; }
    // Null when nobody is current and also when the current fighter is not a WBossHero, so callers
    // can tell a hero's turn from a monster's.
    WBossHero* getCurrentHero() const override { return dynamic_cast<WBossHero*>(current); }
    WChara* getCurrentGuai() const override {
        return current && !current->isPlayer() ? current : nullptr;
    }
    // A number set by the test, not the size of `record.guais`; a test that depends on how many
    // monsters stand has to write `standing` itself.
    int getGuaiCount() const override { return standing; }
    int getMeleeGuaiCount() const override { return 0; }
    int getRangedGuaiCount() const override { return 0; }
    int roundNumber() const override { return round; }
    // The qualified call reaches the node's own search; a plain childByTag(tag) would find this
    // function again and never return.
    eng::Node* childByTag(int tag) const override { return eng::Node::childByTag(tag); }
    // Answers that no starting speed exists and leaves the output argument unwritten, so a caller
    // may use it only after a true result.
    bool getStartSpeedPowerWithSpeedNormal(b2Vec2, b2Vec2, b2Vec2, float&) const override {
        return false;
    }
    bool getStartSpeedNormal(b2Vec2, b2Vec2, b2Vec2&) const override { return false; }
    // Predictable instead of random: the seed becomes x, so seed 250 gives (250, 500).
    b2Vec2 getRandPosition(int seed) const override { return b2Vec2(float(seed), 500); }
    void storyTalk(const std::string& text, float, float, bool, bool, bool) override {
        talks.push_back(text);
    }
    void storyTalk2(const std::string&, float, float, bool, bool, bool) override {}
    void setSpring(b2Vec2) override { ++springs; }
    void setLastBounceTarget(b2Vec2) override {}
    void setHudMonsterIcon(WChara*) override {}
    void pushName(WChara* chara) override { plates.push_back(chara); }
    void deleteName(WChara*) override {}

    std::vector<std::unique_ptr<AbstractData>> sent;
    std::vector<std::string> talks;
    std::vector<std::string> icons;
    std::vector<WChara*> plates;
    WChara* current = nullptr;
    WChara* firstShot = nullptr;
    int standing = 0;
    int round = 1;
    int nextRounds = 0, springs = 0;

protected:
    BossTestField() = default;
};

/// A monster as the shells see it: hurt and freeze events are counted, and it can be copied.
class TestMonster : public WChara {
public:
    // Writes the position twice, for the node and for the body, and makes `prevPos` equal to `pos`
    // so that the monster starts without any apparent movement. isBuilt is not touched here;
    // Clone() sets it on its copies.
    static eng::Ptr<TestMonster> make(int id, int camp, float x, float y) {
        eng::Ptr<TestMonster> m = eng::Ptr<TestMonster>::adopt(new TestMonster);
        m->charaType = Monster;
        m->battleId = id;
        m->camp = camp;
        m->hitRadius = 10;
        m->halfRadius = 6;
        m->setPositionInPixels(eng::Vec2(x, y));
        m->pos = m->prevPos = b2Vec2(x, y);
        return m;
    }
    struct Hurt {
        int attacker, damage, label;
    };
    void SendMsgMove(b2Vec2, int, int) override {}
    void SendMsgShoot(b2Vec2, b2Vec2, int) override {}
    void SendMsgFly(b2Vec2, b2Vec2, int) override {}
    void SendMsgUseItem(int, int) override {}
    void SendMsgDeath() override {}
    // Only notes the hit, at once and without a queue. No health is taken, so a monster does not
    // die from damage; a test that needs a dead one sets isDead.
    void SendMsgHurt(int attacker, int damage, int label) override {
        hurts.push_back({attacker, damage, label});
    }
    void SendMsgBIGSKILL() override {}
    void SendMsgSureWin() override {}
    void SendMsgFail() override {}
    void SendMsgNormal() override { ++normals; }
    void SendMsgFreeze() override { ++freezes; }
    void SendMsgReborn(b2Vec2) override {}
    void PropertyRoundClear() override {}
    // The copy takes over the camp only. It starts at (0, 0) with default power, phase and
    // counters, so whoever asked for it has to place it.
    eng::Ptr<WChara> Clone(int newBattleId) override {
        eng::Ptr<TestMonster> copy = make(newBattleId, camp, 0, 0);
        copy->isBuilt = true;
        return copy;
    }
    float powerFactor() const override { return power; }
    int bossPhase() const override { return phase; }
    b2Vec2 bossReferencePoint() const override { return mark; }
    void SendMsgHAISHEN_ZHIYIN() override { ++guides; }
    void SendMsgHAISHEN_ZHINU_FUJIA() override { ++angers; }
    // An index past the end gives 0, so tests fill in only the skills they use.
    int skillDamageAt(size_t index) const override {
        return index < skillDamages.size() ? skillDamages[index] : 0;
    }
    void setOwnerId(int id) override { ownerId = id; }
    void clearHurtedHeroId() override { ++cleared; }

    std::vector<Hurt> hurts;
    int normals = 0, freezes = 0, guides = 0, angers = 0, cleared = 0, ownerId = 0;
    float power = 1.0f;
    int phase = 0;
    b2Vec2 mark{0, 0};
    std::vector<int> skillDamages;

private:
    TestMonster() = default;
};

class TestBossHero : public WBossHero {
public:
    // These heroes are put together field by field, so the flag that marks them as built has to be
    // set here.
    TestBossHero() { isBuilt = true; }
};

/// A square crater mask of the given side, every cell selected.
inline std::unique_ptr<CraterMask> squareMask(int side) {
    // One byte for each cell: side 5 gives 25 ones. The sides are widened before they are
    // multiplied, so the product is not formed in int.
    auto mask = std::make_unique<CraterMask>();
    mask->width = mask->height = side;
    mask->bytes.assign(size_t(side) * size_t(side), 1);
    return mask;
}

class BossTest : public ::testing::Test {
protected:
    eng::Ptr<BossTestField> field = BossTestField::create(1200, 600);
    WBattleGlobal& record = WBattleGlobal::shared();

    void SetUp() override { reset(); }
    // The record lets go of its fighters before the pool is drained. `field` and its children are
    // still alive at that point, since a fixture's members are destroyed only after TearDown.
    void TearDown() override {
        reset();
        eng::ReleasePool::instance().drain();
    }
    // Covers just the fields listed here. A test that changes another field of the record has to
    // restore it, or the value reaches the next test.
    void reset() {
        record.bossHeroes.clear();
        record.guais.clear();
        record.reserveGuais.clear();
        record.shotGuais.clear();
        record.winCamps.clear();
        record.shotCamps.clear();
        record.itemSkills.clear();
        record.numberList1.clear();
        record.numberList2.clear();
        record.isAiController = false;
        record.isTeach = false;
        record.battleType = 0;
        // The same room number that addHero() gives its heroes.
        record.roomId = 44;
        record.ownBossHero = nullptr;
        WKVT_GLOBAL.teachRunning = false;
    }

    /// A boss-map hero of the field and the record, its body at (x, y).
    WBossHero* addHero(int id, int camp, float x, float y) {
        // Field and record each hold the hero, and the returned pointer is only borrowed. The hero
        // becomes neither `current` nor `ownBossHero`; a test that needs one of these sets it
        // afterwards.
        eng::Ptr<WBossHero> hero = eng::Ptr<WBossHero>::adopt(new TestBossHero);
        hero->battleId = id;
        hero->roomId = 44;
        hero->camp = camp;
        hero->weaponKind = 1000;
        hero->attack = 30;
        hero->hitRadius = 10;
        hero->halfRadius = 6;
        hero->maxEnergy = 100;
        hero->energy = 100;
        hero->setPositionInPixels(eng::Vec2(x, y));
        hero->pos = hero->prevPos = b2Vec2(x, y);
        // Mask and burn picture share the side of 5, so the two cover the same cells.
        hero->craterMask = squareMask(5);
        hero->burnImage = std::make_unique<WImage>(5, 5);
        hero->layer = field.get();
        field->addChild(hero.get(), 0, WBossHero::kTag);
        record.bossHeroes.push_back(hero);
        return hero.get();
    }
    TestMonster* addMonster(int id, int camp, float x, float y) {
        // Enters the monster in `guais` but not in `shotGuais`, and gives the node no tag, unlike
        // a hero, which can be found by WBossHero::kTag.
        eng::Ptr<TestMonster> m = TestMonster::make(id, camp, x, y);
        m->layer = field.get();
        field->addChild(m.get());
        record.guais.push_back(m);
        return m.get();
    }
    /// The hurt events queued on a hero.
    static std::vector<WBossHero::HurtPayload> hurts(const WBossHero& hero) {
        // Copies the payloads and leaves the queue as it is, so asking twice gives the same
        // answer. A Hurt event without a matching payload is passed over, though eventsOf() would
        // count it.
        std::vector<WBossHero::HurtPayload> out;
        for (const auto& event : hero.eventQueue)
            if (event->type == WBossHero::Hurt)
                if (auto* payload = event->dataAs<WBossHero::HurtPayload>())
                    out.push_back(*payload);
        return out;
    }
    static int eventsOf(const WBossHero& hero, int type) {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& event : hero.eventQueue)
            n += event->type == type;
        return n;
    }
};

} // namespace bosstest
