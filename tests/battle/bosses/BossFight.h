#pragma once
// A harness that plays a boss's turns on the small boss-map field as the battle layer does: the
// turn start, the start of the action, the decision polled every frame, and the layer's own
// replays of what the boss asked of it (its shots played as the boss's shoot event, its
// summons handed entry by entry to the summoner). Each turn answers the run statuses the boss
// went through, so a test reads as the fight's phases. Bosses of later maps add their sets to
// `kFightSets` and use the same turns.
#include "GuaiFixture.h"

#include "core/ClientTexts.h"
#include "protocol/battle/FloatBits.h"

#include <algorithm>
#include <set>

namespace guaitest {

/// The field with a round counter, a turn owner, children by tag and the layer calls the
/// bosses make counted.
class FightField : public TestField {
public:
    using TestField::TestField;

    int roundNumber() const override { return round; }
    WChara* GetCurrentChara() const override { return current; }
    eng::Node* childByTag(int tag) const override { return node->childByTag(tag); }
    WChara* getBossOfKind(int kind) const override {
        for (const auto& g : WBattleGlobal::shared().guais)
            if (g && g->bossKind == kind && g->battleId != -1) return g.get();
        return nullptr;
    }
    void Boss3GetPowerEnd() override { ++powerEnds; }
    void SendMsgPlayerGetShield() override { ++shieldsGiven; }
    void SendMsgZoomToTarget(int battleId) override { zoomedTo.push_back(battleId); }
    void SendMsgZoomOutView() override { ++zoomOutViews; }

    int round = 1;
    WChara* current = nullptr;
    int powerEnds = 0, shieldsGiven = 0, zoomOutViews = 0;
    std::vector<int> zoomedTo;
};

inline const char* const kFightSets[] = {"boss2-1",          "boss2-2", "boss3-1",
                                         "boss3-2",          "boss4",   "worldboss",
                                         "monsterEfficient", "boss5",   "boss6"};

class BossFightTest : public GuaiTest {
protected:
    void SetUp() override {
        GuaiTest::SetUp();
        auto& pool = zrQoxAnimationPool::sharedAnimationPool();
        for (const char* set : kFightSets)
            ASSERT_TRUE(pool.loadIWCO(WAnimationManager::kFolder, set)) << set;
        // The lines are looked up in the package's English texts.
        texts = pq::loadClientTexts("en");
        pq::setClientTexts(&texts);
        newField();
    }
    void TearDown() override {
        pq::setClientTexts(nullptr);
        GuaiTest::TearDown();
    }

    /// A fresh field with a floor below y 250 (the old one is kept: bodies may still name it).
    void newField() {
        if (field) {
            field->node->removeFromParent();
            oldFields.push_back(std::move(field));
        }
        auto own = std::make_unique<FightField>(2000, 800);
        own->floor(2000, 800, 250);
        fight = own.get();
        field = std::move(own);
        scene->addChild(field->node.get());
        shotsPlayed = buildsPlayed = 0;
        record().battleMode = 2;
        record().isAiController = true;
        record().roomId = 9;
    }

    /// A reserve template of a set (battle id -1) in the record's lists.
    WBossGuai* reserve(const char* set, int aiMode, int typeCode) {
        eng::Ptr<WBossGuai> g = guai::make(set, "");
        EXPECT_TRUE(g) << set;
        g->battleId = -1;
        g->aiMode = aiMode;
        g->typeCode = typeCode;
        g->camp = 1;
        record().guais.push_back(g);
        record().reserveGuais.push_back(g);
        return g.get();
    }

    /// One turn of `boss`: what the layer does at its start, then `maxFrames` frames with the
    /// decision polled and the layer's replays played. The run statuses seen, in a set.
    std::set<int> playTurn(WBossGuai* boss, int maxFrames = 400) {
        // A body that leaves the field in its turn is still read here.
        eng::Ptr<WBossGuai> keep(boss);
        fight->current = boss;
        record().curActorId = boss->battleId;
        for (const auto& g : record().guais)
            if (g) g->PropertyRoundClear();
        boss->onTurnStart();
        boss->Startmelee();
        std::set<int> seen;
        for (int k = 0; k < maxFrames; ++k) {
            if (boss->ctrlType == WChara::CtrlAi && boss->parent()) boss->AiCtrl();
            replayLayerEvents();
            frames(1);
            seen.insert(boss->runStatus);
        }
        fight->current = nullptr;
        return seen;
    }

    /// The layer's replays: a shot of the turn's owner becomes its shoot event; a summon goes to
    /// its summoner once per complete entry.
    void replayLayerEvents() {
        for (; shotsPlayed < field->shots.size(); ++shotsPlayed) {
            const TestField::Shot& shot = field->shots[shotsPlayed];
            if (fight->current) fight->current->SendMsgShoot(shot.start, shot.vector, shot.facing);
        }
        for (; buildsPlayed < field->builds.size(); ++buildsPlayed) {
            const BOSSMAPBATTLE_BuildGuai& m = *field->builds[buildsPlayed];
            WBossGuai* summoner = nullptr;
            for (const auto& g : record().guais)
                if (g && g->battleId == m.charaId) summoner = dynamic_cast<WBossGuai*>(g.get());
            if (!summoner) continue;
            const size_t n =
                std::min({size_t(std::max(m.count, 0)), m.guaiBattleIds.size(), m.guaiKinds.size(),
                          m.guaiCurPositionX.size(), m.guaiCurPositionY.size()});
            for (size_t j = 0; j < n; ++j)
                summoner->SendMsgBuildGuai(b2Vec2(pq::intToFloat(m.guaiCurPositionX[j]),
                                                  pq::intToFloat(m.guaiCurPositionY[j])),
                                           m.guaiBattleIds[j], m.guaiKinds[j]);
        }
    }

    /// A boss of a set in the record's list, controlled here, standing at (x, y).
    template <typename T>
    T* boss(const char* set, float x, float y, int id, std::vector<int32_t> skills = {}) {
        T* b = monster<T>(set, x, y, id);
        b->skillValues = std::move(skills);
        b->isSummoner = true;
        b->hp = b->maxHp = 1000;
        return b;
    }

    template <typename T>
    int countChildren() const {
        int n = 0;
        for (eng::Node* child : field->node->children())
            if (dynamic_cast<T*>(child)) ++n;
        return n;
    }
    template <typename T>
    std::vector<T*> children() const {
        std::vector<T*> out;
        for (eng::Node* child : field->node->children())
            if (auto* t = dynamic_cast<T*>(child)) out.push_back(t);
        return out;
    }
    bool said(const std::string& key) const {
        const std::string text = WKVT_GLOBAL.getClientText(key);
        EXPECT_FALSE(text.empty()) << key << " has no text";
        for (const auto& line : field->lines)
            if (line.text == text) return true;
        return false;
    }

    /// How many times a line was said.
    int timesSaid(const std::string& key) const {
        const std::string text = WKVT_GLOBAL.getClientText(key);
        EXPECT_FALSE(text.empty()) << key << " has no text";
        return int(std::count_if(field->lines.begin(), field->lines.end(),
                                 [&](const TestField::Line& line) { return line.text == text; }));
    }

    pq::ClientTextMap texts;
    FightField* fight = nullptr;
    std::vector<std::unique_ptr<TestField>> oldFields;
    size_t shotsPlayed = 0, buildsPlayed = 0;
};

} // namespace guaitest
