// The hero plays its events one at a time in the order queued: which events wait, which end
// the one before, what each leaves behind; and the shot events turned into volleys of shells.
#include "HeroFixture.h"

#include "battle/sim/WBItemSkill.h"
#include "battle/sim/WBUtil.h"
#include "battle/sim/shells/WBullet.h"
#include "protocol/battle/BattleMessages.h"

namespace {

using herotest::HeroTest;

bool flat(int, int y) {
    return y < 100;
}

int shellCount(eng::Node* field) {
    int n = 0;
    for (const auto& child : field->children())
        if (dynamic_cast<WBullet*>(child.get())) ++n;
    return n;
}

class HeroEvents : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        field->terrain(1000, 600, flat);
        h = hero(300, 100);
        frames(5);
    }
    /// Plays the hero's shot to its end (10 s at most); how many times new shells appeared.
    int volleysUntilTheShotEnds() {
        int volleys = 0, last = shellCount(field->node.get());
        for (int frame = 0; frame < 600 && h->getRunStatus() != WHero::Normal; ++frame) {
            frames(1);
            const int now = shellCount(field->node.get());
            if (now > last) ++volleys;
            last = std::max(last, now);
        }
        return volleys;
    }
    eng::Ptr<WHero> h;
};

} // namespace

TEST_F(HeroEvents, AHurtEndsAHurtButWaitsForAShot) {
    h->SendMsgHurt(1, 50, 0);
    frames(1);
    EXPECT_EQ(h->getRunStatus(), WHero::Hurt);
    EXPECT_EQ(h->getAnimationStatus(), WHero::AnimInjured);
    WBEvent* first = h->curEvent.get();
    h->SendMsgHurt(1, 60, 0);
    frames(1);
    // The second hurt ended the first; it starts on the next frame.
    EXPECT_TRUE(first->isEnd());
    EXPECT_EQ(h->eventQueue.size(), 1u);
    frames(1);
    EXPECT_NE(h->curEvent.get(), first);
    EXPECT_EQ(h->curEvent->type, WHero::Hurt);
    // Health comes from the server, not from the hurt event.
    EXPECT_EQ(h->hp, 0);

    h->SendMsgShoot(h->pos, b2Vec2(5, 5), 1);
    for (int frame = 0; frame < 600 && h->getRunStatus() != WHero::Shoot; ++frame)
        frames(1);
    ASSERT_EQ(h->getRunStatus(), WHero::Shoot);
    h->SendMsgHurt(1, 70, 0);
    frames(1);
    EXPECT_EQ(h->getRunStatus(), WHero::Shoot);
    EXPECT_FALSE(h->curEvent->isEnd());
    EXPECT_EQ(h->eventQueue.back()->type, WHero::Hurt);
}

TEST_F(HeroEvents, ARebornEndsADeathAndDropsWhatWasQueuedBeforeIt) {
    h->maxHp = 900;
    h->SendMsgDeath();
    frames(1);
    EXPECT_TRUE(h->isDead);
    EXPECT_EQ(h->getAnimationStatus(), WHero::AnimGhost);
    h->SendMsgHurt(1, 10, 0);
    h->SendMsgFail();
    // Dead: the reborn first drops the hurt and the face queued before it.
    h->SendMsgReborn(b2Vec2(600, 300));
    ASSERT_EQ(h->eventQueue.size(), 1u);
    frames(1);
    EXPECT_TRUE(h->isDead);
    EXPECT_TRUE(h->curEvent->isEnd());
    frames(1);
    EXPECT_FALSE(h->isDead);
    EXPECT_EQ(h->hp, 900);
    EXPECT_FLOAT_EQ(h->energy, 100);
    EXPECT_FLOAT_EQ(h->prevPos.x, 600);
    frames(1);
    EXPECT_EQ(h->getRunStatus(), WHero::Normal);

    // A reborn for a living hero keeps the queue.
    h->SendMsgSureWin();
    h->SendMsgReborn(b2Vec2(600, 300));
    EXPECT_EQ(h->eventQueue.size(), 2u);
}

TEST_F(HeroEvents, ADeathInAResurrectionBattleAsksForARevivalPoint) {
    record().battleType = 2;
    record().roomId = 31;
    h->playerId = 5;
    field->rebornPoint = b2Vec2(1.5f, 700);
    h->SendMsgDeath();
    frames(1);
    auto sent = field->sent<BATTLE_RebornPosition>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->roomId, 31);
    EXPECT_EQ(sent[0]->playerIds, std::vector<int32_t>{5});
    EXPECT_EQ(sent[0]->curPositionX, std::vector<int32_t>{WBUtil::floatToInt(1.5f)});
    EXPECT_EQ(sent[0]->curPositionY, std::vector<int32_t>{WBUtil::floatToInt(700)});

    // A remote hero's client leaves that to its own player.
    auto remote = hero(500, 100);
    remote->ctrlType = WHero::Remote;
    remote->SendMsgDeath();
    frames(1);
    EXPECT_EQ(field->sent<BATTLE_RebornPosition>().size(), 1u);
}

TEST_F(HeroEvents, AFreezeCountsItsTurnsOnceAndReportsOnce) {
    auto freeze = std::make_unique<WBItemSkill>();
    freeze->id = 12;
    freeze->value = 3;
    record().itemSkills.push_back(std::move(freeze));
    h->SendMsgFreeze();
    frames(1);
    EXPECT_TRUE(h->isFrozen);
    EXPECT_EQ(h->frozenRounds, 3);
    ASSERT_EQ(field->sent<BATTLE_BeFrozen>().size(), 1u);
    h->frozenRounds = 2;
    h->SendMsgFreeze();
    frames(1);
    EXPECT_EQ(h->frozenRounds, 2);
    EXPECT_EQ(field->sent<BATTLE_BeFrozen>().size(), 1u);
    // A hurt thaws the hero.
    h->SendMsgHurt(1, 5, 0);
    frames(1);
    EXPECT_FALSE(h->isFrozen);
    EXPECT_EQ(h->frozenRounds, 0);
}

TEST_F(HeroEvents, QuickEventsEndAtOnceOnTheIdleFrame) {
    // Step back, no crater, absorb, immune and the idle: all end as they start, so the whole
    // run plays in one frame and the walk queued behind them starts too.
    h->SendMsgSetpBack();
    h->SendMsgNoHole();
    h->SendMsgAbsorb();
    h->SendMsgImmune();
    h->SendMsgNormal();
    h->SendMsgMove(h->pos, 1, 3);
    frames(1);
    EXPECT_TRUE(h->eventQueue.empty());
    EXPECT_EQ(h->getRunStatus(), WHero::MoveLeft);
    EXPECT_EQ(h->leftRight, 0);
}

TEST_F(HeroEvents, AHeroPushedOutLeftIsPutBackInsideAndCountsAsDead) {
    record().battleType = 1;
    field->currentHero = h.get();
    h->pos = h->prevPos = b2Vec2(-101, 300);
    frames(1);
    EXPECT_TRUE(h->isOutOfScene);
    EXPECT_TRUE(h->isDead);
    EXPECT_FLOAT_EQ(h->pos.x, 60);
    EXPECT_FLOAT_EQ(h->velocity.y, 0);
    // It was its own turn: the turn ends.
    EXPECT_EQ(field->nextRounds, 1);
    ASSERT_EQ(field->sent<BATTLE_OutOfScene>().size(), 1u);
    EXPECT_EQ(field->sent<BATTLE_OutOfScene>()[0]->currentPlayerId, h->playerId);
}

// The acting client walks a step a frame; a client that replays the walk gets all the steps
// at once, with the shot right behind them. Both must shoot from the same place.
TEST_F(HeroEvents, AShotWaitsForTheStepsOfAWalkQueuedBeforeIt) {
    for (bool withItem : {false, true}) {
        SCOPED_TRACE(withItem ? "an item between the walk and the shot" : "the shot right behind");
        field->node->removeAllChildren();
        h = hero(300, 100);
        auto replayed = hero(600, 100);
        frames(5);
        const b2Vec2 fromH = h->pos, fromReplayed = replayed->pos;
        constexpr int kSteps = 6;
        for (int step = 0; step < kSteps; ++step) {
            h->SendMsgMove(h->pos, 2, 1);
            frames(1);
        }
        for (int step = 0; step < kSteps; ++step)
            replayed->SendMsgMove(fromReplayed, 2, 1);
        if (withItem) {
            h->SendMsgUseItem(2, 0);
            replayed->SendMsgUseItem(2, 0);
        }
        h->SendMsgShoot(wb::add(h->pos, b2Vec2(0, 60)), b2Vec2(8, 8), 1);
        replayed->SendMsgShoot(wb::add(replayed->pos, b2Vec2(0, 60)), b2Vec2(8, 8), 1);
        for (int frame = 0; frame < 30 && replayed->getRunStatus() != WHero::Shoot; ++frame)
            frames(1);
        ASSERT_EQ(replayed->getRunStatus(), WHero::Shoot);
        ASSERT_EQ(h->getRunStatus(), WHero::Shoot);
        EXPECT_EQ(replayed->moveSteps, 0);
        EXPECT_FLOAT_EQ(replayed->pos.x - fromReplayed.x, h->pos.x - fromH.x);
        EXPECT_FLOAT_EQ(replayed->pos.y, h->pos.y);
        EXPECT_GT(h->pos.x - fromH.x, 3 * (kSteps - 2));
    }
}

TEST_F(HeroEvents, AShotOfThreeVolleysWindsUpBeforeEach) {
    h->attackTimes = 3;
    h->SendMsgShoot(wb::add(h->pos, b2Vec2(0, 60)), b2Vec2(8, 8), 1);
    frames(1);
    std::vector<int> seen = {h->getAnimationStatus()};
    for (int frame = 0; frame < 200 && h->getRunStatus() != WHero::Normal; ++frame) {
        frames(1);
        const int anim = h->getAnimationStatus();
        if (seen.empty() || seen.back() != anim) seen.push_back(anim);
        if (anim == WHero::AnimAttackEnd) EXPECT_EQ(shellCount(field->node.get()), 3);
    }
    // The two later wind-ups play back to back, so they show as one run of animation 6.
    EXPECT_EQ(seen, (std::vector<int>{WHero::AnimAttackStart, WHero::AnimAttackNext,
                                      WHero::AnimAttackEnd, WHero::AnimStandby}));
    EXPECT_EQ(h->attackTimes, 0);
}

TEST_F(HeroEvents, TheFirstBigSkillFiresSevenShellsOneAfterAnother) {
    h->bigSkillKind = 0;
    h->angryValue = 100;
    h->SendMsgBIGSKILL();
    frames(1);
    EXPECT_TRUE(h->isBigSkill);
    EXPECT_FALSE(h->isCgDone);
    EXPECT_EQ(h->angryValue, 0);
    EXPECT_EQ(h->attackTimes, 7);
    EXPECT_FLOAT_EQ(h->getAttackMultiple(), 0.3f);

    h->SendMsgShoot(wb::add(h->pos, b2Vec2(0, 60)), b2Vec2(8, 30), 1);
    frames(1);
    EXPECT_EQ(volleysUntilTheShotEnds(), 7);
    // The cut-in played once, and the follow-through of the big skill ended the shot.
    EXPECT_TRUE(h->isCgDone);
    EXPECT_FALSE(h->isBigSkill);
}

TEST_F(HeroEvents, TheCriticalLabelReadsTheTurnsFirstNumber) {
    struct Case {
        std::vector<int32_t> numbers;
        int threshold, strength;
        int label;
        bool stillArmed;
    };
    const Case cases[] = {
        {{5000}, 5000, 9999, 1, true},
        {{5000}, 5000, 10000, 2, true},
        {{4999}, 5000, 10000, 0, false},
        {{}, 0, 10000, 0, false},
    };
    for (const Case& c : cases) {
        record().numberList2 = c.numbers;
        h->critThreshold = c.threshold;
        h->critValue = c.strength;
        h->isCritical = true;
        EXPECT_EQ(h->getCurCriticalType(), c.label);
        EXPECT_EQ(h->isCritical, c.stillArmed);
    }
    // Disarmed, the hits of the same turn show plain labels; a fired critical weapon skill
    // shows its own.
    EXPECT_EQ(h->getCurCriticalType(), 0);
    h->skillType = 3;
    h->skillCritical = 1;
    h->critValue = 100;
    EXPECT_EQ(h->getCurCriticalType(), 1);
}

TEST_F(HeroEvents, EnteringTheStageAgainStartsClean) {
    h->attackTimes = 4;
    h->isBigSkill = true;
    h->SendMsgSureWin();
    h->SendMsgFail();
    h->SendEventToQueue(std::make_unique<WBEvent>(WHero::Normal, WBEvent::Second));
    eng::Ptr<WHero> keep = h;
    h->removeFromParent();
    field->node->addChild(h.get());
    EXPECT_TRUE(h->eventQueue.empty());
    EXPECT_TRUE(h->eventQueue2.empty());
    EXPECT_EQ(h->attackTimes, 1);
    EXPECT_FALSE(h->isBigSkill);
}

TEST_F(HeroEvents, AnInvisibilityItemHidesTheHeroFromItsEnemiesUntilItIsHit) {
    auto hide = std::make_unique<WBItemSkill>();
    hide->id = 14;
    hide->value = 3;
    hide->factor = 500;
    record().itemSkills.push_back(std::move(hide));
    auto enemy = hero(600, 100);
    enemy->camp = 1;
    record().ownHero = h.get();
    frames(5);
    h->SendMsgUseItem(1, 4);
    enemy->SendMsgUseItem(1, 4);
    frames(1);
    EXPECT_TRUE(h->isHide);
    EXPECT_EQ(h->hideRounds, 2);
    EXPECT_EQ(h->hideValue, 500);
    // Allies still see the hero faintly; the other camp does not see its enemy at all.
    EXPECT_EQ(h->opacity(), 127);
    EXPECT_EQ(enemy->opacity(), 0);
    // A second use while hidden leaves the count alone.
    h->hideRounds = 1;
    h->SendMsgUseItem(1, 4);
    frames(1);
    EXPECT_EQ(h->hideRounds, 1);
    h->SendMsgHurt(2, 10, 0);
    frames(1);
    EXPECT_FALSE(h->isHide);
    EXPECT_EQ(h->opacity(), 255);
    EXPECT_EQ(h->hideValue, 0);
}

TEST_F(HeroEvents, TheThirdBigSkillFiresAFanOfSevenHomingShells) {
    h->bigSkillKind = 2;
    h->SendMsgBIGSKILL();
    h->SendMsgShoot(wb::add(h->pos, b2Vec2(0, 60)), b2Vec2(8, 30), 1);
    for (int frame = 0; frame < 600 && shellCount(field->node.get()) == 0; ++frame)
        frames(1);
    std::vector<WBullet*> shells;
    for (const auto& child : field->node->children())
        if (auto* shell = dynamic_cast<WBullet*>(child.get())) shells.push_back(shell);
    ASSERT_EQ(shells.size(), 7u);
    for (WBullet* shell : shells) {
        EXPECT_EQ(shell->shellKind, WBullet::Guided);
        EXPECT_EQ(shell->tag(), WBullet::kTag);
    }
    EXPECT_FLOAT_EQ(h->getAttackMultiple(), 0.4f);
}

TEST_F(HeroTest, ATutorialHeroActsOnTheTutorialLayerAndNeverLeavesTheField) {
    field->terrain(1000, 600, [](int, int y) { return y < 100; });
    field->m_rules = BattleRules::tutorial(false, 0, nullptr);
    herotest::TestField battle(1000, 600);
    auto h = hero(-300, 300);
    h->layer = &battle;
    h->teachLayer = field.get();
    frames(30);
    // Far outside the field, but tutorials have no edges: the hero just falls.
    EXPECT_FALSE(h->isOutOfScene);
    EXPECT_FALSE(h->isDead);
    EXPECT_TRUE(field->requests.empty());

    h->pos = h->prevPos = b2Vec2(300, 300);
    h->isFalling = true;
    frames(30);
    // It landed on the tutorial layer's ground; the battle layer has none.
    EXPECT_TRUE(h->isOnGround);
    EXPECT_NEAR(h->pos.y, 100, 3);
}

TEST_F(HeroEvents, ADizzyHerosBigSkillShootsWithoutItsEffectAndCutIn) {
    h->bigSkillKind = 0;
    h->angryValue = 100;
    h->SendMsgBIGSKILL();
    frames(1);
    h->dizzyFlag = 1;
    h->SendMsgShoot(wb::add(h->pos, b2Vec2(0, 60)), b2Vec2(8, 30), 1);
    frames(1);
    EXPECT_EQ(h->getAnimationStatus(), WHero::AnimBigStart);
    EXPECT_EQ(volleysUntilTheShotEnds(), 7);
    EXPECT_EQ(h->getRunStatus(), WHero::Normal);
}
