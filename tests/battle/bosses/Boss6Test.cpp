// The sea king fought through his phases (plain shells, the tide shield and its bubbles, the
// fish school, the shell cycle with the guide and the anger strike, the melee) to his death, and
// the rules behind them: the life thresholds, the bubbles that break the shield, the anger's
// share and reach, relayed codes and the failures that must not hold the turn.
#include "ScriptedFight.h"

#include "battle/bosses/WBoss6.h"

#include <gtest/gtest.h>

namespace guaitest {
namespace {

using B6 = WBoss6;

class Boss6Test : public ScriptedFightTest {
protected:
    /// The boss at his place with skill values anger 300, melee 80, fish 25.
    B6* arrange() {
        B6* b = boss<B6>("boss6", 1275, 300, 6, {0, 300, 0, 80, 25});
        b->defence = 10;
        // The bubbles stand at places 1, 4 and 0: the first two beyond his reach.
        record().numberList2 = {1};
        record().bossCursor = 0;
        return b;
    }
    static void place(WChara* c, b2Vec2 at) {
        c->pos = c->prevPos = at;
        c->setPosition(at.x, at.y);
    }
};

TEST_F(Boss6Test, FightsThroughEveryPhaseAndDies) {
    B6* b = arrange();
    StubHero* a = hero(1, 500, 300);
    StubHero* c = hero(2, 700, 300);
    struct Turn {
        const char* what;
        std::function<void()> before;
        std::vector<int> phases;
        std::function<void()> after;
    };
    const std::vector<Turn> turns = {
        {"fires plain shells at full life",
         [&] { b->hp = 950; },
         {},
         [&] { EXPECT_EQ(field->sent<BOSSMAPBATTLE_Shoot>().size(), 1u); }},
        {"raises the tide shield at 90%",
         [&] { b->hp = 900; },
         {B6::CHAOXI_ZHIDUN},
         [&] {
             EXPECT_TRUE(b->m_shieldUp);
             EXPECT_EQ(b->defence, B6::kShieldDefence);
             EXPECT_TRUE(said("E_STORYTALK_6_4"));
             EXPECT_TRUE(b->isInShieldState()) << "the longer turn";
             // In the turn it rose the bubbles cannot break it.
             place(a, b->bubbleMapPoint(0));
             place(c, b->bubbleMapPoint(1));
             frames(30);
             EXPECT_TRUE(b->m_shieldUp);
             place(a, b2Vec2(500, 300));
             place(c, b2Vec2(700, 300));
         }},
        {"sends the fish while shielded",
         [] {},
         {B6::KUANGBAO_YUQUN},
         [&] {
             EXPECT_EQ(lastHurt(), (std::vector<int32_t>{25, 25}));
             EXPECT_TRUE(b->m_shieldUp);
             place(a, b->bubbleMapPoint(0));
             frames(5);
             EXPECT_TRUE(b->m_shieldUp) << "two heroes: one bubble is not enough";
             place(c, b->bubbleMapPoint(1));
             frames(5);
             EXPECT_FALSE(b->m_shieldUp) << "two heroes on two bubbles";
             EXPECT_EQ(b->defence, 10);
         }},
        {"plain shell after the shield broke",
         [&] {
             place(a, b2Vec2(500, 300));
             place(c, b2Vec2(700, 300));
             b->hp = 800;
         },
         {B6::PUTONG_GONGJI_BULLET},
         nullptr},
        {"guide shell: the marked hero and his neighbour are locked",
         [] {},
         {B6::HAISHEN_ZHIYIN_BULLET},
         [&] {
             // The guide shell's hit, as the shell reports it.
             if (b->m_bossState != B6::HAISHEN_ZHIYIN) b->SendMsgHAISHEN_ZHIYIN();
             frames(5);
             EXPECT_EQ(b->m_bossState, B6::HAISHEN_ZHIYIN);
             EXPECT_EQ(a->isHeld + c->isHeld, 1) << "only the hero within 175 px of the mark";
             EXPECT_TRUE(said("E_STORYTALK_6_2"));
         }},
        {"the guide ends; the anger falls on the mark",
         [] {},
         {B6::HAISHEN_ZHINU},
         [&] {
             EXPECT_EQ(a->isHeld + c->isHeld, 0);
             // The anger shell's hit near the mark, as the shell reports it.
             if (b->m_bossState != B6::HAISHEN_ZHINU_FUJIA) b->SendMsgHAISHEN_ZHINU_FUJIA();
             frames(120);
             EXPECT_EQ(lastHurt(), (std::vector<int32_t>{300})) << "one hero takes the whole anger";
         }},
        {"strikes a hero who comes near",
         [&] { place(a, b2Vec2(1100, 300)); },
         {0},
         [&] {
             EXPECT_EQ(lastHurt(), (std::vector<int32_t>{80}));
             EXPECT_TRUE(said("E_STORYTALK_6_6"));
         }},
        {"the fish school at 10%",
         [&] {
             place(a, b2Vec2(500, 300));
             b->hp = 100;
         },
         {B6::KUANGBAO_YUQUN},
         [&] {
             EXPECT_EQ(lastHurt(), (std::vector<int32_t>{25, 25}));
         }},
    };
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.what);
        turn.before();
        const TurnLog log = ownTurn(b, 720, 1);
        EXPECT_EQ(log.phases, turn.phases);
        if (turn.after) turn.after();
        otherTurn();
    }
    eng::Ptr<WBossGuai> keep(b);
    b->SendMsgDeath();
    frames(240);
    EXPECT_TRUE(keep->isDead);
    EXPECT_TRUE(said("E_STORYTALK_6_7"));
    EXPECT_TRUE(keep->isVisible()) << "the sea king stays where he fell";
    EXPECT_EQ(keep->getAnimationStatus(), B6::AnimDie6);
    EXPECT_TRUE(keep->isCurrentAnimationDone()) << "he falls once and lies still";
}

TEST_F(Boss6Test, LifeAndCycleChooseThePhase) {
    B6* b = arrange();
    hero(1, 500, 300);
    struct Case {
        int hp;
        float shieldRatio;
        int nextSkill;
        bool shieldUp;
        int phase;
    };
    constexpr int kNone = -1;
    const Case cases[] = {
        {910, 0.9f, 0, false, kNone},
        {900, 0.9f, 0, false, B6::CHAOXI_ZHIDUN},
        {850, 0.6f, 0, false, B6::PUTONG_GONGJI_BULLET},
        {850, 0.6f, 1, false, B6::HAISHEN_ZHIYIN_BULLET},
        {850, 0.6f, 2, false, B6::HAISHEN_ZHINU},
        {850, 0.6f, 3, false, B6::PUTONG_GONGJI_BULLET},
        {600, 0.6f, 0, false, B6::CHAOXI_ZHIDUN},
        {590, 0.3f, 0, false, B6::PUTONG_GONGJI_BULLET},
        {300, 0.3f, 0, false, B6::CHAOXI_ZHIDUN},
        {500, 0.3f, 0, true, B6::KUANGBAO_YUQUN},
        {100, 0.0f, 0, false, B6::KUANGBAO_YUQUN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        b->ClearEventQueue();
        b->hp = c.hp;
        b->m_shieldRatio = c.shieldRatio;
        b->m_nextSkill = c.nextSkill;
        b->m_shieldUp = c.shieldUp;
        b->runStatus = 0;
        b->decisionMade = false;
        const size_t before = field->sent<BOSSMAPBATTLE_NearAttack>().size();
        b->AiCtrl();
        const auto sent = field->sent<BOSSMAPBATTLE_NearAttack>();
        EXPECT_EQ(sent.size() > before ? sent.back()->attackKind : kNone, c.phase);
        EXPECT_TRUE(b->decisionMade);
    }
    // Each shield moves the ratio one step down; the last step stays.
    for (const auto& [from, to] : {std::pair{0.9f, 0.6f}, {0.6f, 0.3f}, {0.3f, 0.0f}, {0.0f, 0.0f}})
        EXPECT_EQ(B6::nextShieldRatio(from), to) << from;
}

TEST_F(Boss6Test, BubblesBreakTheShieldByTheNumberOfHeroes) {
    const std::tuple<int, int, bool> cases[] = {{1, 1, true},  {1, 0, false}, {2, 1, false},
                                                {2, 2, true},  {3, 2, false}, {3, 3, true},
                                                {4, 3, false}, {0, 0, false}};
    for (const auto& [heroes, touched, breaks] : cases)
        EXPECT_EQ(B6::shieldBreaks(heroes, touched), breaks) << heroes << " " << touched;

    // The bubbles' places come from the turn's number at the boss's cursor.
    B6* b = arrange();
    record().numberList2 = {9, 12};
    record().bossCursor = 1;
    b->SendMsgCHAOXI_ZHIDUN();
    frames(2);
    EXPECT_EQ(b->m_bubblePlace, (std::array<int, 3>{5, 1, 4}));
}

TEST_F(Boss6Test, TheAngerIsSharedAndReachesAboveTheMark) {
    EXPECT_EQ(B6::angerShare(300, 3), 90);
    EXPECT_EQ(B6::angerShare(300, 1), 300);
    EXPECT_EQ(B6::angerShare(300, 0), 0);

    B6* b = arrange();
    b->m_guidePoint = b2Vec2(600, 300);
    StubHero* above = hero(1, 600, 450);
    StubHero* below = hero(2, 650, 200);
    StubHero* aside = hero(3, 776, 300);
    const auto struck = b->getHeroNearPoseidonGuideX(B6::kGuideRange);
    EXPECT_EQ(struck, (std::vector<WBossHero*>{above}));
    (void)below, (void)aside;
}

TEST_F(Boss6Test, RelayedCodesAndFailuresDoNotHoldTheTurn) {
    B6* b = arrange();
    b->ctrlType = WChara::CtrlRemote;
    // A relayed shield arrives as a melee event with the code in its second number.
    b->SendMsgMeleeAttack(0, B6::CHAOXI_ZHIDUN);
    frames(2);
    EXPECT_TRUE(b->m_shieldUp);
    EXPECT_EQ(b->runStatus, B6::EvNormal) << "the hook ended it";

    // A relayed code the boss does not know ends at once.
    b->SendMsgMeleeAttack(0, 77);
    frames(2);
    EXPECT_EQ(b->runStatus, B6::EvNormal);

    // A guide with nobody to mark ends unmarked.
    b->SendMsgHAISHEN_ZHIYIN();
    frames(2);
    EXPECT_NE(b->m_bossState, B6::HAISHEN_ZHIYIN);
    EXPECT_EQ(b->runStatus, B6::EvNormal);

    // With every fish of the pool crossing, no further fish is sent.
    for (int i = 0; i < B6::kFishCount; ++i)
        b->violentAni(i);
    EXPECT_EQ(b->m_activeFish.size(), size_t(B6::kFishCount));
    b->violentAni(3);
    EXPECT_EQ(b->m_activeFish.size(), size_t(B6::kFishCount));
}

} // namespace
} // namespace guaitest

namespace guaitest {
namespace {

TEST_F(Boss6Test, EffectsEndAsTheRulesWait) {
    B6* b = arrange();
    // A fish frees its slot when it has crossed; the school is gone when every slot is free.
    b->violentAni(5);
    b->violentAni(5);
    EXPECT_EQ(b->m_activeFish, (std::vector<int>{5, 6}));
    frames(4 * 60 + 10);
    EXPECT_TRUE(std::none_of(b->m_activeFish.begin(), b->m_activeFish.end(),
                             [](int slot) { return slot >= 0; }));

    // The hidden guide marker stops bobbing once its current move is over.
    hero(1, 600, 300);
    b->m_guidePoint = b2Vec2(600, 300);
    b->showGuideMarks();
    frames(30);
    b->hideGuideMarks();
    frames(130);
    const float y = b->m_guideMarker->position().y;
    frames(130);
    EXPECT_FLOAT_EQ(b->m_guideMarker->position().y, y);

    // The anger rising sets its state after two seconds.
    b->m_angerState = B6::AngerRising;
    b->showAnger();
    frames(100);
    EXPECT_EQ(b->m_angerState, B6::AngerRising);
    frames(30);
    EXPECT_EQ(b->m_angerState, B6::AngerRisen);
    EXPECT_FALSE(b->m_angerSprite->isVisible());
}

} // namespace
} // namespace guaitest
