// The character base: the event queue rule, the critical label, the weapon-skill chance walk
// and what a fired skill does to the shot, the lasting effects a skilled hit leaves and their
// per-turn ticks, and the last-target lookup.
#include "battle/scenes/FieldReportWire.h"
#include "battle/sim/BattleField.h"
#include "battle/sim/WBWeaponSkill.h"
#include "battle/sim/WBattleGlobal.h"
#include "battle/sim/WChara.h"
#include "battle/sim/fighters/WBossHero.h"
#include "engine/Ref.h"

#include "engine/Node.h"
#include "protocol/bossmapbattle/BossmapBattleMessages.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

/// A character that records what the base makes it do; events of the types in `instant` end
/// as they start.
class TestChara : public WChara {
public:
    // The type is set after construction, so the constructor itself runs with whatever type the
    // base starts with.
    static eng::Ptr<TestChara> make(int type = Player) {
        auto chara = eng::Ptr<TestChara>::adopt(new TestChara());
        chara->charaType = type;
        return chara;
    }
    void SendMsgMove(b2Vec2, int, int) override {}
    void SendMsgShoot(b2Vec2, b2Vec2, int) override {}
    void SendMsgFly(b2Vec2, b2Vec2, int) override {}
    void SendMsgUseItem(int, int) override {}
    void SendMsgDeath() override {}
    // Each hurt is kept as one row of kind, damage and extra, so a test can compare the whole
    // history at once, for example {0, 120, 0} for one burn tick.
    void SendMsgHurt(int kind, int damage, int extra) override {
        hurts.push_back({kind, damage, extra});
    }
    void SendMsgBIGSKILL() override {}
    void SendMsgSureWin() override {}
    void SendMsgFail() override {}
    void SendMsgNormal() override {}
    void SendMsgFreeze() override {}
    void SendMsgReborn(b2Vec2) override {}
    void PropertyRoundClear() override {}
    // The type is recorded before the event may end, so `played` lists every started event in
    // order. An event whose type is not in `instant` stays the current one until the test calls
    // `curEvent->End()` or the queue rule ends it.
    void startEvent(WBEvent& event) override {
        played.push_back(event.type);
        for (int t : instant)
            if (t == event.type) event.End();
    }
    /// Queues a bare event of a type on a channel.
    void queue(int type, int channel = WBEvent::Main) {
        // The event carries a type and a channel but no data. Main events land in `eventQueue`,
        // Second ones in `eventQueue2`.
        SendEventToQueue(std::make_unique<WBEvent>(type, channel));
    }

    std::vector<int> played;
    // Empty by default, so a started event keeps running unless the test lists its type here
    // first.
    std::vector<int> instant;
    std::vector<std::vector<int>> hurts;
};

/// A battlefield that keeps the requests its bodies send.
class Field : public BattleField {
public:
    eng::Node* fieldNode() override { return node.get(); }
    float fieldHeight() const override { return 640; }
    /// The reports go out as the layer writes them, kept in `sent` instead of sent.
    FieldReports* reportSink() override { return &wire; }
    // The wire holds a reference to this field and its callback captures `this`, so a Field must
    // stay where it was built. `sent` is declared after the wire and is constructed later, so the
    // callback may run only once the whole Field exists.
    FieldReportWire wire{*this, [this](std::unique_ptr<AbstractData> message) {
                             sent.push_back(std::move(message));
                         }};
    eng::Ptr<eng::Node> node = eng::Node::create();
    std::vector<std::unique_ptr<AbstractData>> sent;
};

// Builds a skill from bare numbers. `chance` matters only to the chance walk: tests that hand the
// skill straight to `processWeaponSkill` pass 0 and it still applies. What the two values mean
// depends on the type, so skill(4, 0, 120, 2) is a burn of 120 for 2 turns.
eng::Ptr<WBWeaponSkill> skill(int type, int chance, int value1 = 0, int value2 = 0) {
    eng::Ptr<WBWeaponSkill> s = WBWeaponSkill::node();
    s->type = type;
    s->chance = chance;
    s->value1 = value1;
    s->value2 = value2;
    s->name = "skill";
    return s;
}

class CharaTest : public ::testing::Test {
protected:
    // The record is one shared instance, so whatever a test writes into it would reach the next
    // test if the fixture did not clear it.
    WBattleGlobal& record = WBattleGlobal::shared();
    void SetUp() override { record.numberList2.clear(); }
    // The lists are emptied before the pool is drained, so nodes that were held only by the record
    // are not kept past the test.
    void TearDown() override {
        record.numberList2.clear();
        record.bossHeroes.clear();
        record.guais.clear();
        // Nodes taken off their parent wait in the release pool for the frame's end; without a
        // frame here, the test lets them go itself.
        eng::ReleasePool::instance().drain();
    }
};

TEST_F(CharaTest, StartsWithTheDefaultsOfANewCharacter) {
    auto c = TestChara::make();
    EXPECT_EQ(c->ctrlType, WChara::CtrlLocal);
    EXPECT_EQ(c->bossKind, -1);
    EXPECT_EQ(c->specialKind, -1);
    EXPECT_EQ(c->bulletKind, WChara::BulletPlain);
    EXPECT_EQ(c->leftRight, 1);
    EXPECT_EQ(c->stepCost, 1.0f);
    EXPECT_EQ(c->effectType, WChara::EffectNone);
    EXPECT_EQ(c->skillType, -1);
    EXPECT_EQ(c->skillDamageFactor, 1.0f);
    EXPECT_EQ(c->skillAttackFactor, 1.0f);
    // The three lookups mark the edges of the slot table: the first index stops at 1 and the
    // second at 3. Anything beyond gives null instead of a slot.
    EXPECT_EQ(c->itemSlot(1, 3)->itemId, 0);
    EXPECT_EQ(c->itemSlot(2, 0), nullptr);
    EXPECT_EQ(c->itemSlot(0, 4), nullptr);
    // Not built yet: starting schedules nothing.
    c->start();
    EXPECT_FALSE(c->isStarted());
    // `isBuilt` is the gate: the same call that did nothing before now starts the character.
    c->isBuilt = true;
    c->start();
    EXPECT_TRUE(c->isStarted());
}

TEST_F(CharaTest, PlaysItsEventsOneAtATimeByTheQueueRule) {
    auto c = TestChara::make();
    // A running hurt keeps a walk (code 1) waiting.
    c->queue(WChara::kEventHurt);
    c->queue(1);
    // The first step starts the hurt. The second finds it still running and must leave the walk in
    // the queue.
    c->processEventQueue();
    c->processEventQueue();
    EXPECT_EQ(c->played, (std::vector<int>{WChara::kEventHurt}));
    EXPECT_FALSE(c->curEvent->isEnd());
    // Once it ends, the walk starts.
    c->curEvent->End();
    c->processEventQueue();
    EXPECT_EQ(c->played.back(), 1);

    // A second hurt ends the running one at once; the new one starts on the next step.
    c->curEvent->End();
    c->queue(WChara::kEventHurt);
    c->processEventQueue();
    c->queue(WChara::kEventHurt);
    c->processEventQueue();
    // The step that ends the old hurt does not start the new one: `played` still holds hurt, walk,
    // hurt. The fourth entry comes only with the next step.
    EXPECT_TRUE(c->curEvent->isEnd());
    EXPECT_EQ(c->played.size(), 3u);
    c->processEventQueue();
    EXPECT_EQ(c->played.size(), 4u);
    EXPECT_EQ(c->runStatus, WChara::kEventHurt);
}

TEST_F(CharaTest, AQueuedRebornCutsALongDeathShortForPlayersAndMonsters) {
    for (auto [type, reborn] : {std::pair{int(WChara::Player), WChara::kEventRebornPlayer},
                                std::pair{int(WChara::Monster), WChara::kEventRebornMonster}}) {
        auto c = TestChara::make(type);
        c->queue(6); // death
        c->processEventQueue();
        // The other kind's reborn code is just another event: it waits.
        c->queue(type == WChara::Player ? WChara::kEventRebornMonster : WChara::kEventRebornPlayer);
        c->processEventQueue();
        EXPECT_FALSE(c->curEvent->isEnd());
        // Clearing drops the waiting event but leaves the running death alone. Without it the
        // other kind's code would still stand ahead of the right one in the queue.
        c->ClearEventQueue();
        c->queue(reborn);
        c->processEventQueue();
        // As with a second hurt, cutting short and starting take two steps: this one ends the
        // death, the next plays the reborn.
        EXPECT_TRUE(c->curEvent->isEnd()) << "type " << type;
        c->processEventQueue();
        EXPECT_EQ(c->played, (std::vector<int>{6, reborn}));
    }
}

TEST_F(CharaTest, EventsThatEndAtOnceChainAndChannelOneIsNeverPlayed) {
    auto c = TestChara::make();
    // 14 and 15 end inside `startEvent`, so a single step runs through both and stops at 0, which
    // keeps running.
    c->instant = {14, 15};
    c->queue(14);
    c->queue(15);
    c->queue(0);
    c->queue(3, WBEvent::Second);
    c->processEventQueue();
    EXPECT_EQ(c->played, (std::vector<int>{14, 15, 0}));
    EXPECT_TRUE(c->eventQueue.empty());
    // The Second event was queued but not played, and it stays put even after the current event
    // ends and another step runs. Only `ClearEventQueue`, which empties both queues, removes it.
    ASSERT_EQ(c->eventQueue2.size(), 1u);
    c->curEvent->End();
    c->processEventQueue();
    EXPECT_EQ(c->played.size(), 3u);
    c->ClearEventQueue();
    EXPECT_TRUE(c->eventQueue2.empty());

    // Two events that keep queueing each other cannot hang the frame.
    struct Echo : TestChara {
        // Ending and requeueing the same type means the queue is never empty when the step looks
        // for more work, so only a limit inside the step can stop it.
        void startEvent(WBEvent& event) override {
            ++starts;
            event.End();
            queue(event.type);
        }
        int starts = 0;
    };
    auto echo = eng::Ptr<Echo>::adopt(new Echo());
    echo->queue(0);
    echo->processEventQueue();
    // The bounds leave the exact limit open: more than one start proves that events chain, fewer
    // than 1000 that the chain is cut.
    EXPECT_GT(echo->starts, 1);
    EXPECT_LT(echo->starts, 1000);
}

TEST_F(CharaTest, CriticalLabelFollowsTheTurnsFirstNumber) {
    auto c = TestChara::make();
    // Not armed: 0, and stays off.
    record.numberList2 = {9999};
    EXPECT_EQ(c->getCurCriticalType(), WChara::CriticalNone);

    struct Case {
        std::vector<int32_t> numbers;
        int threshold, critValue;
        int label;
        bool staysArmed;
    };
    // The first number must reach the threshold: 5000 against 5000 does, 4999 does not, and the
    // 9000 behind it is not consulted. Once reached, a `critValue` of 9999 gives label 1 and 10000
    // gives label 2. A miss, or an empty list even with threshold 0, gives 0 and also disarms
    // `isCritical`.
    for (const Case& k :
         {Case{{5000}, 5000, 9999, 1, true}, Case{{5000}, 5000, 10000, 2, true},
          Case{{4999, 9000}, 5000, 10000, 0, false}, Case{{}, 0, 10000, 0, false}}) {
        record.numberList2 = k.numbers;
        c->isCritical = true;
        c->critThreshold = k.threshold;
        c->critValue = k.critValue;
        EXPECT_EQ(c->getCurCriticalType(), k.label) << k.threshold << " " << k.critValue;
        EXPECT_EQ(c->isCritical, k.staysArmed);
    }
}

TEST_F(CharaTest, WeaponSkillChanceWalksTheNumbersAndWraps) {
    // The types are equal because only the chances count here. Skill i is held against number i
    // modulo the list's length and fires when its chance is at least that number; the result is
    // the index of the first that fires, or -1.
    const std::vector<eng::Ptr<WBWeaponSkill>> three = {skill(1, 10), skill(1, 10), skill(1, 70)};
    struct Case {
        std::vector<int32_t> numbers;
        int fired;
    };
    for (const Case& k : {
             Case{{10}, 0},         // a chance equal to the number fires
             Case{{11, 10}, 1},     // the second skill meets the second number
             Case{{50, 60}, 2},     // the third skill wraps to the first number: 70 >= 50
             Case{{80, 60}, -1},    // ... and 70 < 80
             Case{{}, -1},          // no numbers: nothing fires
             Case{{50, 60, 70}, 2}, // enough numbers: the third meets the third
         })
        EXPECT_EQ(firstFiringWeaponSkill(three, k.numbers), k.fired) << k.numbers.size();
}

TEST_F(CharaTest, AFiredSkillFoldsIntoTheShot) {
    struct Case {
        eng::Ptr<WBWeaponSkill> skill;
        int attackTimes;
        float attackMultiple;
        int bulletKind;
    };
    // Factors are given in ten-thousandths. Type 9 adds value2 shots and scales the attack: 1 + 2
    // = 3 shots at 5000 / 10000 = 0.5. Type 1 adds its share instead: 1 + 0.25 = 1.25. Types 10
    // and 11 scale and also change the bullet kind, while type 2 leaves all three fields alone.
    for (const Case& k : {Case{skill(9, 10000, 5000, 2), 3, 0.5f, WChara::BulletPlain},
                          Case{skill(1, 10000, 2500), 1, 1.25f, WChara::BulletPlain},
                          Case{skill(10, 10000, 8000), 1, 0.8f, WChara::BulletHoming},
                          Case{skill(11, 10000, 6000), 1, 0.6f, WChara::BulletSkill},
                          Case{skill(2, 10000, 300), 1, 1.0f, WChara::BulletPlain},
                          Case{skill(9, 100, 5000, 2), 1, 1.0f, WChara::BulletPlain}}) {
        auto c = TestChara::make();
        // With 5000 as the only number, a chance of 10000 fires and the last case's chance of 100
        // does not, so that shot must come out unchanged.
        record.numberList2 = {5000};
        c->weaponSkills = {k.skill};
        // The skill works on the values already in place, so both are set to 1 to make the
        // expected results readable.
        c->attackTimes = 1;
        c->attackMultiple = 1.0f;
        c->CheckWeaponSkillTouchOff();
        EXPECT_EQ(c->attackTimes, k.attackTimes) << "type " << k.skill->type;
        EXPECT_FLOAT_EQ(c->attackMultiple, k.attackMultiple) << "type " << k.skill->type;
        EXPECT_EQ(c->bulletKind, k.bulletKind) << "type " << k.skill->type;
    }
}

TEST_F(CharaTest, EachSkillTypeSetsItsOwnState) {
    auto c = TestChara::make();
    // State is cleared before each skill so that nothing from the previous one can satisfy a
    // check. The temporary skill lives until the end of the statement, which is long enough for
    // the raw pointer passed to the call.
    auto apply = [&](int type, int v1, int v2 = 0) {
        c->clearWeaponSkill_s();
        c->processWeaponSkill(skill(type, 0, v1, v2).get());
    };
    apply(2, 300);
    EXPECT_EQ(c->skillType, 2);
    EXPECT_EQ(c->skillDamageBonus, 300);
    apply(4, 120, 2);
    EXPECT_EQ(c->skillType, 4);
    EXPECT_EQ(c->giveBurnDamage, 120);
    EXPECT_EQ(c->giveBurnTurns, 2);
    apply(5, 30, 3);
    EXPECT_EQ(c->giveFatigueValue, 30);
    EXPECT_EQ(c->giveFatigueTurns, 3);
    apply(6, 2);
    EXPECT_EQ(c->giveGravityTurns, 2);
    apply(7, 2500);
    EXPECT_FLOAT_EQ(c->skillLifeFactor, 0.25f);
    apply(8, 4);
    EXPECT_EQ(c->giveSeal, 1);
    EXPECT_EQ(c->giveSealTurns, 4);
    // A type without a case of its own leaves `skillType` at the -1 that clearing set; a null
    // skill is accepted and does the same.
    apply(12, 4);
    EXPECT_EQ(c->skillType, -1);
    c->processWeaponSkill(nullptr);
    EXPECT_EQ(c->skillType, -1);

    // A critical skill needs a second number it reaches.
    record.numberList2 = {1};
    // With one number there is nothing to compare, and the skill does not even set its type. With
    // a second number it is critical when that number is at most value1: 500 against 500 passes,
    // 501 fails.
    apply(3, 500);
    EXPECT_EQ(c->skillType, -1);
    record.numberList2 = {1, 500};
    apply(3, 500);
    EXPECT_EQ(c->skillType, 3);
    EXPECT_EQ(c->skillCritical, 1);
    record.numberList2 = {1, 501};
    apply(3, 500);
    EXPECT_EQ(c->skillCritical, 0);
}

TEST_F(CharaTest, ABurnOfTwoTurnsHurtsOnTwoTicksAndEndsOnTheThird) {
    auto shooter = TestChara::make();
    shooter->battleId = 1;
    shooter->processWeaponSkill(skill(4, 0, 120, 2).get());
    Field field;
    auto target = TestChara::make(WChara::Monster);
    target->battleId = 2;
    target->roomId = 55;
    target->layer = &field;
    target->beShootedInWeaponSkill(*shooter);
    EXPECT_EQ(target->effectType, WChara::EffectBurn);
    // The hit stores one turn more than the skill gives, 2 + 1 = 3, because the last tick only
    // ends the effect. The ticks go 3 to 2 with a hurt, 2 to 1 with a hurt, then 1 to 0 without
    // one.
    EXPECT_EQ(target->burnTurns, 3);

    target->updateWeaponSkillPerRound();
    target->updateWeaponSkillPerRound();
    EXPECT_EQ(target->hurts, (std::vector<std::vector<int>>{{0, 120, 0}, {0, 120, 0}}));
    // Each burn is reported in the boss-map family as a hurt of the burning monster by itself.
    ASSERT_EQ(field.sent.size(), 2u);
    // Index 1 is the report of the second tick. A monster fills the guai columns and leaves the
    // player columns empty; the hero further down does the reverse.
    auto* report = dynamic_cast<BOSSMAPBATTLE_Hurt*>(field.sent[1].get());
    ASSERT_TRUE(report);
    EXPECT_EQ(report->roomId, 55);
    EXPECT_EQ(report->charaType, 1);
    EXPECT_EQ(report->charaId, 2);
    EXPECT_EQ(report->playerCount, 0);
    EXPECT_TRUE(report->playerIds.empty());
    EXPECT_EQ(report->guaiCount, 1);
    EXPECT_EQ(report->guaiBattleIds, std::vector<int32_t>{2});
    EXPECT_EQ(report->guaiHurtvalue, std::vector<int32_t>{120});
    EXPECT_EQ(target->effectType, WChara::EffectBurn);
    target->updateWeaponSkillPerRound();
    EXPECT_EQ(target->hurts.size(), 2u);
    EXPECT_EQ(target->effectType, WChara::EffectNone);
    EXPECT_EQ(target->burnDamage, 0);

    // A character replayed from the server takes its burn from the server's messages.
    auto remote = TestChara::make();
    remote->battleId = 3;
    // A remote character still takes the effect and counts it down, 3 to 2 on this tick, but
    // neither hurts itself nor sends a report, so the damage is not applied twice.
    remote->ctrlType = WChara::CtrlRemote;
    remote->layer = &field;
    remote->beShootedInWeaponSkill(*shooter);
    remote->updateWeaponSkillPerRound();
    EXPECT_TRUE(remote->hurts.empty());
    EXPECT_EQ(field.sent.size(), 2u);
    EXPECT_EQ(remote->burnTurns, 2);

    // A burning hero fills the hero columns.
    auto hero = TestChara::make();
    hero->battleId = 4;
    hero->layer = &field;
    // The shooter has not ticked in this test, so its burn is still set and can be handed to a
    // third target.
    hero->beShootedInWeaponSkill(*shooter);
    hero->updateWeaponSkillPerRound();
    ASSERT_EQ(field.sent.size(), 3u);
    auto* own = dynamic_cast<BOSSMAPBATTLE_Hurt*>(field.sent[2].get());
    ASSERT_TRUE(own);
    EXPECT_EQ(own->charaType, 0);
    EXPECT_EQ(own->playerCount, 1);
    EXPECT_EQ(own->playerIds, std::vector<int32_t>{4});
    EXPECT_EQ(own->hurtvalue, std::vector<int32_t>{120});
    EXPECT_EQ(own->guaiCount, 0);
}

TEST_F(CharaTest, FatigueGravityAndSealTickTheirOwnWay) {
    auto shooter = TestChara::make();
    shooter->battleId = 1;
    auto target = TestChara::make();
    target->battleId = 2;

    // One turn of fatigue: the first tick takes 30 from 100, the second only ends the effect and
    // leaves 70.
    shooter->processWeaponSkill(skill(5, 0, 30, 1).get());
    target->angryValue = 100;
    target->beShootedInWeaponSkill(*shooter);
    target->updateWeaponSkillPerRound();
    EXPECT_EQ(target->angryValue, 70);
    target->updateWeaponSkillPerRound();
    EXPECT_EQ(target->angryValue, 70);
    EXPECT_EQ(target->effectType, WChara::EffectNone);

    // The shooter's previous skill is cleared by hand because a hit reads what the shooter
    // currently carries, and the shooter itself has not ticked yet.
    shooter->clearWeaponSkill_s();
    shooter->processWeaponSkill(skill(6, 0, 1).get());
    target->beShootedInWeaponSkill(*shooter);
    EXPECT_EQ(target->isGravity, 1);
    // Set to 0 so that the 1 seen after the tick can only come from gravity. The tick that ends
    // the effect leaves it at 0 again.
    target->flyCooldown = 0;
    target->updateWeaponSkillPerRound();
    EXPECT_EQ(target->flyCooldown, 1) << "gravity keeps the fly button off";
    EXPECT_EQ(target->isGravity, 1);
    target->updateWeaponSkillPerRound();
    EXPECT_EQ(target->isGravity, 0);
    EXPECT_EQ(target->flyCooldown, 0);

    shooter->clearWeaponSkill_s();
    shooter->processWeaponSkill(skill(8, 0, 1).get());
    target->isHeld = 1;
    target->beShootedInWeaponSkill(*shooter);
    EXPECT_EQ(target->isHeld, 0) << "a new effect clears the hold";
    EXPECT_EQ(target->sealFlag, 1);
    target->updateWeaponSkillPerRound();
    EXPECT_EQ(target->sealFlag, 1);
    target->updateWeaponSkillPerRound();
    EXPECT_EQ(target->sealFlag, 0);
    EXPECT_EQ(target->effectType, WChara::EffectNone);

    // The tick also resets the shooter's own state for the new turn.
    shooter->updateWeaponSkillPerRound();
    // A shooter's skill therefore has to be set after its own tick and before the hit, or the
    // target gets nothing from it.
    EXPECT_EQ(shooter->skillType, -1);
    EXPECT_EQ(shooter->giveSealTurns, 0);
}

TEST_F(CharaTest, AHitSparesTheShooterAndTheDeadAndWashesOffWhatLasted) {
    auto shooter = TestChara::make();
    shooter->battleId = 1;
    shooter->processWeaponSkill(skill(4, 0, 50, 1).get());
    // The shooter carries a live burn here, so the missing effect shows that its own shot is
    // ignored, not that there was nothing to give.
    shooter->beShootedInWeaponSkill(*shooter);
    EXPECT_EQ(shooter->effectType, WChara::EffectNone);

    auto dead = TestChara::make();
    dead->battleId = 2;
    dead->isDead = true;
    dead->beShootedInWeaponSkill(*shooter);
    EXPECT_EQ(dead->effectType, WChara::EffectNone);

    // A shot without a lasting skill ends a running effect and the hold, and leaves nothing.
    auto burning = TestChara::make();
    burning->battleId = 3;
    burning->beShootedInWeaponSkill(*shooter);
    ASSERT_EQ(burning->effectType, WChara::EffectBurn);
    burning->isHeld = 1;
    auto plain = TestChara::make();
    plain->battleId = 4;
    // Type 9 changes the shot itself and gives no lasting effect, so this hit can only wash off
    // what the target already has.
    plain->processWeaponSkill(skill(9, 0, 5000, 1).get());
    burning->beShootedInWeaponSkill(*plain);
    EXPECT_EQ(burning->effectType, WChara::EffectNone);
    EXPECT_EQ(burning->burnDamage, 0);
    EXPECT_EQ(burning->isHeld, 0);
}

TEST_F(CharaTest, LastTargetIsTheFirstPlayerElseTheLastMonsterWithItsId) {
    auto attacker = TestChara::make(WChara::Monster);
    attacker->preTargetId = 7;
    // No character with id 7 is registered yet, so the lookup gives null.
    EXPECT_EQ(attacker->getPreTargetChara(), nullptr);
    auto first = TestChara::make(WChara::Monster), second = TestChara::make(WChara::Monster);
    first->battleId = second->battleId = 7;
    // Both monsters share id 7 on purpose: with a duplicate id the later entry in `guais` wins.
    // Nobody is put into `bossHeroes`, so the lookup goes on to the monsters.
    record.guais = {first, second};
    EXPECT_EQ(attacker->getPreTargetChara(), second.get());
}

} // namespace
