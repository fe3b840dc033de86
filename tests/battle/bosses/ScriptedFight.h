#pragma once
// Turns of a scripted boss as the battle layer plays them, with the layer's input state: the
// decision is polled only while the layer takes input (a zoom-out leaves it, the layer's normal
// event brings it back) and only until the boss asks for the next round. Each turn answers the
// skill codes the boss sent (the facing bytes of its shots and its phase codes), so a test
// reads as the fight's story.
#include "BossFight.h"

#include <vector>

namespace guaitest {

class InputField : public FightField {
public:
    using FightField::FightField;
    void SendMsgZoomOut() override { input = false; }
    void SendMsgNormal() override { input = true; }
    bool input = true;
};

class ScriptedFightTest : public BossFightTest {
protected:
    void SetUp() override {
        BossFightTest::SetUp();
        auto& pool = zrQoxAnimationPool::sharedAnimationPool();
        for (const char* set : {"boss5", "boss6", "monsterEfficient"})
            ASSERT_TRUE(pool.loadIWCO(WAnimationManager::kFolder, set)) << set;
        newInputField();
    }

    /// A fresh field that keeps the layer's input state, with the floor below y 250.
    void newInputField() {
        newField();
        field->node->removeFromParent();
        oldFields.push_back(std::move(field));
        auto own = std::make_unique<InputField>(2000, 800);
        own->floor(2000, 800, 250);
        input = own.get();
        fight = own.get();
        field = std::move(own);
        scene->addChild(field->node.get());
    }

    struct TurnLog {
        /// Facing bytes of the shots sent and codes of the phases sent, in order.
        std::vector<int> shots, phases;
        bool ended = false;
    };

    /// One own turn of `boss`: the layer's turn start, then frames with the decision polled
    /// while the layer takes input and the turn lasts; `after` frames more once it ended.
    TurnLog ownTurn(WBossGuai* boss, int maxFrames = 1200, int after = 90) {
        eng::Ptr<WBossGuai> keep(boss);
        const size_t shotsBefore = field->sent<BOSSMAPBATTLE_Shoot>().size();
        const size_t phasesBefore = field->sent<BOSSMAPBATTLE_NearAttack>().size();
        const int roundsBefore = field->nextRounds;
        fight->current = boss;
        record().curActorId = boss->battleId;
        for (const auto& g : record().guais)
            if (g) g->PropertyRoundClear();
        boss->onTurnStart();
        boss->onOwnTurnStart(true);
        boss->Startmelee();
        input->input = true;
        TurnLog log;
        int left = after;
        for (int k = 0; k < maxFrames && left > 0; ++k) {
            log.ended = field->nextRounds > roundsBefore;
            if (!log.ended && input->input && boss->parent()) boss->AiCtrl();
            replayLayerEvents();
            frames(1);
            if (log.ended) --left;
        }
        const auto shots = field->sent<BOSSMAPBATTLE_Shoot>();
        for (size_t i = shotsBefore; i < shots.size(); ++i)
            log.shots.push_back(shots[i]->facing);
        const auto phases = field->sent<BOSSMAPBATTLE_NearAttack>();
        for (size_t i = phasesBefore; i < phases.size(); ++i)
            log.phases.push_back(phases[i]->attackKind);
        fight->current = nullptr;
        return log;
    }

    /// Another character's turn: the round start every body sees, a few frames.
    void otherTurn(int frameCount = 10) {
        record().curActorId = -7;
        for (const auto& g : record().guais)
            if (g) g->PropertyRoundClear();
        for (const auto& g : record().guais)
            if (auto* b = dynamic_cast<WBossGuai*>(g.get())) b->onOtherTurnStart();
        frames(frameCount);
    }

    std::vector<int32_t> lastHurt() const {
        const auto hurts = field->sent<BOSSMAPBATTLE_Hurt>();
        return hurts.empty() ? std::vector<int32_t>{} : hurts.back()->hurtvalue;
    }

    InputField* input = nullptr;
};

} // namespace guaitest
