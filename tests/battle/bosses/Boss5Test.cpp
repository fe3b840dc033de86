// The storm yeti fought through its cycle (lightning warnings and strikes, the flight with the
// fire rain and its little dragons, the landing, the throw) to its death, and the rules each
// skill applies: bolt counts, bolt and rain reach, throw landings and summon counts.
#include "ScriptedFight.h"

#include "battle/bosses/WBoss5.h"

#include <gtest/gtest.h>

#include <cmath>

namespace guaitest {
namespace {

using B5 = WBoss5;

// Plays the boss turn by turn with scripted heroes and compares the skill codes it sends with the
// expected cycle, then checks the single rules by setting the boss's members directly. One turn
// leaves state for the next: the warning stores the bolt targets which the strike uses, and the
// rise leaves the boss airborne until it lands. Every skill travels as a shoot message with the
// skill code in the facing field, so its point and vector often hold plain numbers instead of
// places. Number lists and ids come from the record and must be filled before a turn.
class Boss5Test : public ScriptedFightTest {
protected:
    /// The boss at the right of the map with skill values lightning 40, throw 70, rain 30.
    B5* arrange() {
        // The dragons are cloned from this template; without a melee one in reserve the boss
        // summons nothing.
        reserve("monster5", WBossGuai::AiMelee, 55);
        B5* b = boss<B5>("boss5", 1500, 300, 5, {40, 0, 70, 30, 0});
        record().guaiIdPool = {61, 62, 63, 64};
        record().numberList2 = {5, 77, 3};
        return b;
    }
    // Counts the summoned monsters in the record. Empty entries, those with battle id -1 and those
    // with a boss kind, such as the boss itself, are left out.
    int dragons() {
        int n = 0;
        for (const auto& g : record().guais)
            if (g && g->battleId != -1 && g->bossKind == -1) ++n;
        return n;
    }
};

TEST_F(Boss5Test, FightsItsSevenTurnCycleAndDies) {
    B5* b = arrange();
    StubHero* far = hero(1, 400, 250);
    struct Turn {
        const char* what;
        std::vector<int> shots;
        /// A check after the turn.
        std::function<void()> after;
    };
    // The checks capture the locals by reference and run inside this test only. A null check means
    // that the turn's skills and its end are all that is compared.
    const std::vector<Turn> turns = {
        {"warns of lightning at the hero",
         {B5::SkLightningWarn},
         [&] {
             EXPECT_EQ(b->m_boltTargets, (std::vector<int>{400})) << "one hero: always its x";
             EXPECT_EQ(b->m_markCount, 1);
         }},
        {"strikes where it warned",
         {B5::SkLightningStrike},
         [&] {
             EXPECT_EQ(lastHurt(), (std::vector<int32_t>{40}));
             EXPECT_TRUE(said("E_STORYTALK_5_2"));
             EXPECT_EQ(b->m_markCount, 0) << "the strike hides the marks";
         }},
        {"warns again", {B5::SkLightningWarn}, nullptr},
        {"strikes again", {B5::SkLightningStrike}, nullptr},
        {"rises into the air",
         {B5::SkRise},
         [&] {
             EXPECT_TRUE(b->isAirborne());
             EXPECT_FLOAT_EQ(b->position().y, 700);
             EXPECT_FLOAT_EQ(b->pos.y, 700) << "the body's point follows the flight";
         }},
        {"rains fire and calls two dragons",
         {B5::SkFireRain, B5::SkSummonCount},
         [&] {
             EXPECT_EQ(lastHurt(), (std::vector<int32_t>{30})) << "a hero on low ground burns";
             EXPECT_EQ(dragons(), 2);
             EXPECT_EQ(b->m_summonsDone, 2);
             EXPECT_TRUE(b->isAirborne()) << "it lands only in its next turn";
         }},
        {"lands and warns in the same turn",
         {B5::SkLand, B5::SkLightningWarn},
         [&] {
             EXPECT_FALSE(b->isAirborne());
             EXPECT_FLOAT_EQ(b->position().y, 300);
         }},
        {"strikes", {B5::SkLightningStrike}, nullptr},
    };
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.what);
        // The check runs between the boss's own turn and the others' turn, so it sees the state
        // exactly as the boss left it.
        const TurnLog log = ownTurn(b);
        EXPECT_EQ(log.shots, turn.shots);
        EXPECT_TRUE(log.ended) << "the turn is handed on";
        if (turn.after) turn.after();
        otherTurn();
    }

    // A hero walks up to it: thrown first, then the turn goes on with the warning.
    far->pos = far->prevPos = b2Vec2(1450, 300);
    const TurnLog log = ownTurn(b);
    // The throw comes on top of the turn's regular skill and does not replace it.
    EXPECT_EQ(log.shots, (std::vector<int>{B5::SkThrow, B5::SkLightningWarn}));
    EXPECT_TRUE(said("E_STORYTALK_5_3"));
    EXPECT_EQ(lastHurt(), (std::vector<int32_t>{70}));
    EXPECT_NEAR(far->pos.y, field->fieldHeight() - 200, 1) << "thrown onto the landing line";
    EXPECT_LT(far->pos.x, 1300);

    // Holds the boss through its death, so that its flags can still be read afterwards.
    eng::Ptr<WBossGuai> keep(b);
    b->SendMsgDeath();
    frames(300);
    EXPECT_TRUE(keep->isDead);
    EXPECT_TRUE(said("E_STORYTALK_5_8"));
    EXPECT_FALSE(keep->isVisible()) << "hidden when its death blast has played " << keep->runStatus
                                    << " " << b->m_hideAfterDeath << " " << b->getAnimationStatus()
                                    << " " << b->isCurrentAnimationDone();
}

TEST_F(Boss5Test, BoltsGrowWithTheTurnsAndReach128Pixels) {
    B5* b = arrange();
    record().numberList2 = {0};
    for (int id = 1; id <= 4; ++id)
        hero(id, 200.0f * float(id), 300);
    // One bolt more for every ten turns, up to three: turn 19 gives 1 + 1 = 2, turn 20 gives 3,
    // and turn 40 stays at 3 where the plain sum would be 5. Four heroes stand, so their number
    // does not limit the bolts.
    const std::pair<int, size_t> counts[] = {{1, 1}, {9, 1}, {10, 2}, {19, 2}, {20, 3}, {40, 3}};
    for (const auto& [turn, bolts] : counts) {
        b->m_turnCount = turn;
        b->calcLxTarget();
        EXPECT_EQ(b->m_boltTargets.size(), bolts) << "turn " << turn;
    }

    b->m_boltTargets = {1000};
    // Moves the first hero to x and asks who is struck. Comparing with 1 also fails if the hero
    // were listed twice.
    auto hit = [&](float x) {
        record().bossHeroes.front()->pos.x = x;
        const auto targets = b->getHeroHurtByLx();
        return std::count(targets.begin(), targets.end(), record().bossHeroes.front().get()) == 1;
    };
    // The reach includes its edge: around a bolt at 1000 it runs from 872 to 1128.
    EXPECT_TRUE(hit(872));
    EXPECT_TRUE(hit(1128));
    EXPECT_FALSE(hit(871));
    EXPECT_FALSE(hit(1129));

    StubHero* low = static_cast<StubHero*>(record().bossHeroes[1].get());
    // The height limit is inclusive as well: a hero at exactly 300 counts and one at 301 does not.
    low->pos.y = 300;
    EXPECT_EQ(b->getHeroNearLand(300).size(), 4u);
    low->pos.y = 301;
    EXPECT_EQ(b->getHeroNearLand(300).size(), 3u);
}

TEST_F(Boss5Test, ThrownHeroesLandInTheOrderReceived) {
    B5* b = arrange();
    // Under remote control the boss only replays what it is told, so the landing places must come
    // from the message and no hurt may be sent back.
    b->ctrlType = WChara::CtrlRemote;
    StubHero* first = hero(1, 1480, 300);
    StubHero* second = hero(2, 1520, 300);
    // The relay's numbers: landing x 700 and 400, no third.
    b->SendMsgShoot(b2Vec2(700, 400), b2Vec2(-1, 0), B5::SkThrow);
    frames(200);
    // Hero 1 takes the second number and hero 2 the first, so the numbers are not matched to the
    // heroes from the front.
    EXPECT_FLOAT_EQ(first->pos.x, 400);
    EXPECT_FLOAT_EQ(second->pos.x, 700);
    EXPECT_TRUE(field->sent<BOSSMAPBATTLE_Hurt>().empty()) << "a replaying copy reports nothing";

    // Numbers from a peer that are not places or counts are dropped.
    const float nan = std::nanf(""), inf = INFINITY;
    // Converting NaN or an infinity to int is undefined in C++, so such values have to be sorted
    // out before they become bolt targets.
    b->SendMsgShoot(b2Vec2(nan, inf), b2Vec2(-inf, 0), B5::SkLightningWarn);
    EXPECT_TRUE(b->m_boltTargets.empty());
    b->SendMsgShoot(b2Vec2(0, 0), b2Vec2(0, 1e9f), B5::SkSummonCount);
    // A huge count is held at 2, the most the boss calls at once. The NaN sent next must bring it
    // down to 0 and not leave the old 2 standing.
    EXPECT_EQ(b->m_summonCount, 2);
    b->SendMsgShoot(b2Vec2(0, 0), b2Vec2(0, nan), B5::SkSummonCount);
    EXPECT_EQ(b->m_summonCount, 0);
}

TEST_F(Boss5Test, SummonsFollowTheLivingMeleeCount) {
    struct Case {
        int meleeAlive;
        bool withTemplate;
        int summons;
    };
    // The boss fills the melee monsters up to 8, by two at most: 7 alive leaves room for one, 6
    // for two. In the last case there is room, but only a ranged template stands in reserve, so
    // the count is 0.
    const Case cases[] = {{8, true, 0}, {7, true, 1}, {6, true, 2}, {0, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meleeAlive);
        WKVT_GLOBAL.battleGlobal.reset();
        B5* b = boss<B5>("boss5", 1500, 300, 5);
        reserve(c.withTemplate ? "monster5" : "monster1",
                c.withTemplate ? WBossGuai::AiMelee : WBossGuai::AiRanged, 55);
        record().curActorId = 5;
        record().guaiIdPool = {61, 62};
        field->meleeAlive = c.meleeAlive;
        // The field is not reset between the cases, so its counters are compared with their values
        // before the call.
        const int rounds = field->nextRounds;
        const size_t builds = field->builds.size();
        b->BuildGuais();
        EXPECT_EQ(b->m_summonCount, c.summons);
        if (c.summons == 0) {
            EXPECT_EQ(field->nextRounds, rounds + 1) << "nothing comes: the turn ends at once";
            EXPECT_EQ(field->builds.size(), builds);
        } else {
            ASSERT_EQ(field->builds.size(), builds + 1);
            EXPECT_EQ(field->builds.back()->count, c.summons);
        }
    }
}

TEST_F(Boss5Test, ASummonWithoutItsTemplateStillArrives) {
    B5* b = arrange();
    record().curActorId = 5;
    // With one summon expected, this single arrival completes the count and has to hand on the
    // turn.
    b->m_summonCount = 1;
    const int rounds = field->nextRounds;
    b->SendMsgBuildGuai(b2Vec2(900, 400), 61, 999);
    frames(2);
    EXPECT_EQ(dragons(), 0) << "no template of that type: nothing is cloned";
    EXPECT_EQ(b->m_summonsDone, 1);
    EXPECT_EQ(field->nextRounds, rounds + 1) << "the turn does not wait for it";
}

TEST_F(Boss5Test, LandingPointsAvoidTheBoltsAndSurviveAnEmptyList) {
    B5* b = arrange();
    record().numberList2.clear();
    hero(1, 1450, 300);
    b->m_boltWarned = true;
    // Given out of order on purpose: choosing a landing point sorts this list in place, as the
    // check after the loop shows.
    b->m_boltTargets = {600, 300};
    // Zero, a negative number and numbers far beyond the list's length must all give a usable
    // point.
    for (int n : {0, 1, 57, 233, -5}) {
        const float x = b->getRandPosition(n).x;
        for (int bolt : b->m_boltTargets)
            EXPECT_GT(std::fabs(x - float(bolt)), 128) << n;
    }
    EXPECT_EQ(b->m_boltTargets, (std::vector<int>{300, 600})) << "the bolts stay sorted";
    // With an empty number list every choice reads 0 and the throw still lands somewhere.
    b->m_boltWarned = false;
    b->BossSkill(B5::SkThrow);
    // The request carries the skill code in its facing field, which is how the receiver tells a
    // throw from a real shot.
    ASSERT_FALSE(field->sent<BOSSMAPBATTLE_Shoot>().empty());
    EXPECT_EQ(field->sent<BOSSMAPBATTLE_Shoot>().back()->facing, B5::SkThrow);
    EXPECT_EQ(field->sent<BOSSMAPBATTLE_Shoot>().back()->count, 0) << "numbers only";
}

} // namespace
} // namespace guaitest

namespace guaitest {
namespace {

TEST_F(Boss5Test, EffectsEndAsTheChainsExpect) {
    B5* b = arrange();
    // Marks: one pair a bolt, blinking first look, nothing, second look, nothing (0.4 s each);
    // the tick past 1.6 s restarts the cycle.
    b->m_boltTargets = {600, 900};
    b->ShowWarnMarks(false);
    EXPECT_EQ(b->m_markCount, 2);
    EXPECT_FALSE(b->m_markSprites[2]->isVisible());
    const std::pair<float, std::pair<bool, bool>> blink[] = {
        {0.2f, {true, false}},  {0.6f, {false, false}}, {1.0f, {false, true}},
        {1.4f, {false, false}}, {1.7f, {false, false}}, {1.8f, {true, false}}};
    float at = 0;
    for (const auto& [when, looks] : blink) {
        // The table holds times since the start while updateWarn takes the time passed, so the
        // difference is handed over: 0.2, then 0.4 and so on.
        b->updateWarn(when - at);
        at = when;
        EXPECT_EQ(b->m_markSprites[1]->isVisible(), looks.first) << when;
        EXPECT_EQ(b->m_markSprites2[1]->isVisible(), looks.second) << when;
    }
    b->HideWarnMarks();
    EXPECT_EQ(b->m_markCount, 0);

    // The glow goes with its beam; a special effect shown meanwhile stays.
    b->ShowWarnEffect(B5::BeamAim);
    frames(120);
    EXPECT_FALSE(b->m_effectSprite->isVisible()) << "the glow ended with the beam";
    b->ShowWarnEffect(B5::BeamStrike);
    // Glow and special effect share one sprite. The beam's end may hide it only while it still
    // shows the glow, otherwise it would cut off the newer effect.
    b->ShowSpecialEffect(B5::FxLift, true);
    frames(120);
    EXPECT_TRUE(b->m_effectSprite->isVisible());

    // Another id hides the effect sprite and leaves the special mark as it was.
    b->m_specialShown = false;
    b->ShowSpecialEffect(99, false);
    EXPECT_FALSE(b->m_effectSprite->isVisible());
    EXPECT_FALSE(b->m_specialShown);

    // Two bolt targets light two bolts.
    b->ShowFireEffect(B5::BeamStrike, true);
    EXPECT_TRUE(b->m_boltSprites[1].sprite()->isVisible());
    EXPECT_FALSE(b->m_boltSprites[2].sprite()->isVisible());
    frames(120);
    EXPECT_FALSE(b->m_boltSprites[0].sprite()->isVisible()) << "gone when their stretch ends";
}

} // namespace
} // namespace guaitest
