// Every boss of these maps fought to its end on the small field: a table of fights, each a
// series of turns arranged so that one phase or skill must occur, then the boss's death.
#include "BossFight.h"

#include "battle/bosses/WBoss2.h"
#include "battle/bosses/WBoss3.h"
#include "battle/bosses/WBoss4.h"
#include "battle/bosses/WWorldBoss1.h"
#include "battle/sim/shells/WBossBulletKinds.h"

#include <gtest/gtest.h>

#include <functional>

namespace guaitest {
namespace {

// Turns are data: `before` sets up the field and names the owner, `playTurn` runs the turn, then
// the statuses it saw are compared with `phase` and `after` looks at what is left. Turns of one
// fight share field and record, so positions, messages and summoned bodies carry over and their
// order matters.
class EveryBossTest : public BossFightTest {
protected:
    struct Turn {
        const char* what;
        /// Arranges the field before the turn; answers the body whose turn it is.
        std::function<WBossGuai*()> before;
        /// The run status that must occur in the turn (phases that end on arrival are checked
        /// by what they leave behind).
        int phase;
        /// Further checks after the turn.
        std::function<void()> after;
    };
    // Marks a turn whose status is not checked. `playTurn` reads `runStatus` once after each
    // frame, so a status that starts and ends within one frame never reaches its set.
    static constexpr int kNoPhase = -1;
    struct Fight {
        const char* name;
        std::function<void()> arrange;
        std::vector<Turn> turns;
        /// The bodies that must lie dead at the end.
        std::vector<int> bossIds;
    };

    /// A fresh record and field for the next fight.
    void reset() {
        // The record goes first because `newField` writes the battle mode, the controlling flag
        // and the room id into it; in the other order they would be lost.
        WKVT_GLOBAL.battleGlobal.reset();
        newField();
    }
    // Looks the body up afresh on each call, since bodies leave and join the list during a fight.
    // Reserve templates carry id -1 and so are not found by a fight's ids. Null means the id is
    // absent or is no `WBossGuai`.
    WBossGuai* byId(int id) {
        for (const auto& g : record().guais)
            if (g && g->battleId == id) return dynamic_cast<WBossGuai*>(g.get());
        return nullptr;
    }
    // Needs a hero in the record: `front()` of an empty list is undefined, so each fight's
    // `arrange` adds one.
    WBossHero* firstHero() { return record().bossHeroes.front().get(); }
    // Sets the previous position too, so the jump leaves no step between the old place and the new
    // one.
    static void place(WChara* chara, float x, float y) {
        chara->pos = chara->prevPos = b2Vec2(x, y);
        chara->setPosition(x, y);
    }

    // A member because `before` and `after` are separate lambdas and share no locals.
    size_t shotsBefore = 0;
};

TEST_F(EveryBossTest, EachBossGoesThroughEveryPhaseAndDies) {
    using B2 = WBoss2_1;
    using W = WWorldBoss1;
    // The table is built before any field is arranged, so its lambdas find bodies by id when they
    // run instead of holding pointers.
    const std::vector<Fight> fights = {
        {"boss 2",
         [this] {
             // The two templates differ just in type code, which lets the last turn tell by the 5
             // in its message which one was summoned.
             reserve("monster1", WBossGuai::AiMelee, 4);
             reserve("monster1", WBossGuai::AiMelee, 5);
             WBossGuai* form = reserve("boss2-2", WBossGuai::AiRanged, 21);
             // A value the first form does not get here, so finding it on boss 7 later shows that
             // the stats were taken over.
             form->attack = 777;
             boss<B2>("boss2-1", 1500, 300, 7);
             hero(1, 500, 300);
         },
         {{"summons into the middle, then shoots", [this] { return byId(7); },
           WBossGuai::EvBuildGuai,
           [this] {
               EXPECT_FALSE(field->sent<BOSSMAPBATTLE_BuildGuai>().empty());
               EXPECT_FALSE(field->sent<BOSSMAPBATTLE_Shoot>().empty());
           }},
          {"sweeps a hero beyond the line",
           [this] {
               place(firstHero(), 1200, 300);
               return byId(7);
           },
           kNoPhase,
           [this] {
               EXPECT_EQ(field->sent<BOSSMAPBATTLE_Shoot>().back()->facing, 0x9C);
               const auto hurts = field->sent<BOSSMAPBATTLE_Hurt>();
               // Guards `back()` below. Inside a lambda a failed ASSERT leaves just the lambda, so
               // the remaining turns are still played.
               ASSERT_FALSE(hurts.empty());
               EXPECT_EQ(hurts.back()->hurtvalue, (std::vector<int32_t>{99999}));
           }},
          {"changes form below 45%",
           [this] {
               place(firstHero(), 500, 300);
               WBossGuai* b = byId(7);
               // `boss` gave it 1000 hit points, so 400 is 40%, under the 45% line. The change is
               // then started by hand, before the turn begins.
               b->hp = 400;
               b->formChanged = true;
               b->SendMsgTransform();
               return b;
           },
           WBossGuai::EvTransform,
           [this] {
               EXPECT_EQ(byId(7)->attack, 777) << "the waiting form's stats";
               EXPECT_TRUE(said("E_STORYTALK_2_2"));
           }},
          {"drops a monster onto the hero", [this] { return byId(7); }, WBossGuai::EvBuildGuai,
           [this] {
               EXPECT_EQ(field->sent<BOSSMAPBATTLE_BuildGuai>().back()->guaiKinds,
                         (std::vector<int32_t>{5}));
           }}},
         {7}},
        {"the twins",
         [this] {
             // Each twin's summon list holds the other's type code, 31 or 32, so the survivor can
             // call back the one that fell.
             reserve("boss3-1", WBossGuai::AiRanged, 31)->summonList = {32};
             reserve("boss3-2", WBossGuai::AiRanged, 32)->summonList = {31};
             WBossGuai* a = boss<WBoss3Twin>("boss3-1", 300, 300, 3);
             WBossGuai* b = boss<WBoss3Twin>("boss3-2", 1300, 300, 4);
             a->aiMode = b->aiMode = WBossGuai::AiRanged;
             a->summonList = {32};
             b->summonList = {31};
             // The revived twin takes its id from this pool, which is why it is later looked up,
             // and killed at the end, as 40 and not 4.
             record().guaiIdPool = {40};
             hero(1, 800, 300);
         },
         {{"the first twin shoots straight", [this] { return byId(3); }, WBossGuai::EvShoot,
           nullptr},
          {"both gather power and stand powered up",
           [this] {
               for (int id : {3, 4})
                   byId(id)->SendMsgGettingPower(true);
               return byId(4);
           },
           WBoss3Twin::EvGatherPower,
           [this] {
               // One call from each twin, although the turn belongs to the second alone.
               EXPECT_EQ(fight->powerEnds, 2);
               byId(3)->SendMsgPowerUp();
               // The turn is already over, so these frames are run by hand to let the power-up
               // take effect.
               frames(2);
               EXPECT_FLOAT_EQ(byId(3)->powerFactor(), 2.5f);
           }},
          {"the second twin falls",
           [this] {
               byId(4)->SendMsgDeath();
               return byId(4);
           },
           WBossGuai::EvDeath, [this] { EXPECT_EQ(byId(4), nullptr) << "it left the field"; }},
          {"the first brings it back and shoots",
           [this] {
               // `sent` gathers the messages of the whole fight, earlier shots included, so the
               // check needs the count from before this turn.
               shotsBefore = field->sent<BOSSMAPBATTLE_Shoot>().size();
               return byId(3);
           },
           WBossGuai::EvBuildGuai,
           [this] {
               WBossGuai* back = byId(40);
               ASSERT_NE(back, nullptr);
               EXPECT_EQ(back->bossKind, 5);
               EXPECT_EQ(field->sent<BOSSMAPBATTLE_Shoot>().size(), shotsBefore + 1)
                   << "the first twin still shoots in the revival's turn";
           }}},
         {3, 40}},
        {"boss 4",
         [this] {
             // The boss stands first in the list; its tornado waits first in the reserve.
             boss<WBoss4>("boss4", 1500, 300, 8, {0, 30, 250, 0, 0})->typeCode = 44;
             reserve("tornado", WBossGuai::AiNone, 44);
             hero(1, 1450, 300);
         },
         {{"strikes a near hero", [this] { return byId(8); }, WBossGuai::EvMelee,
           [this] {
               // 250 is the third of the skill values given to the boss above.
               EXPECT_EQ(field->sent<BOSSMAPBATTLE_Hurt>().back()->hurtvalue,
                         (std::vector<int32_t>{250}));
           }},
          {"raises a tornado against a hero on high ground",
           [this] {
               place(firstHero(), 300, 650);
               return byId(8);
           },
           WBossGuai::EvBuildGuai,
           [this] { EXPECT_NE(fight->childByTag(WBoss4::kTornadoTag), nullptr); }},
          {"fires its columns and sends the tornado away",
           [this] {
               // Back on low ground, the hero no longer calls for a tornado; the one raised in the
               // previous turn is still there to be sent away.
               place(firstHero(), 300, 300);
               return byId(8);
           },
           WBossGuai::EvShoot,
           [this] { EXPECT_EQ(field->sent<BOSSMAPBATTLE_KillGuai>().size(), 1u); }}},
         {8}},
        {"the world boss",
         [this] {
             boss<W>("worldboss", 1700, 300, 9, {90, 60, 10, 120, 0});
             hero(1, 300, 300);
             hero(2, 1400, 300);
             // An even number leads to the tramples; the third turn puts in 7, an odd one, to get
             // the spread.
             record().numberList2 = {8};
         },
         {{"tramples big near it", [this] { return byId(9); }, W::DEF_ST_BIG_TRAMPLE,
           [this] {
               EXPECT_EQ(field->sent<BOSSMAPBATTLE_Hurt>().back()->playerIds,
                         (std::vector<int32_t>{2}));
           }},
          {"tramples the whole map",
           [this] {
               // Now 1300 from the boss instead of 300, so no hero is near and the blow must reach
               // both.
               place(record().bossHeroes.back().get(), 400, 300);
               return byId(9);
           },
           W::DEF_ST_TRAMPLE,
           [this] {
               EXPECT_EQ(field->sent<BOSSMAPBATTLE_Hurt>().back()->playerIds,
                         (std::vector<int32_t>{1, 2}));
           }},
          {"fires its spread",
           [this] {
               record().numberList2 = {7};
               // `playTurn` does not advance the round, so turns that depend on it set it
               // themselves.
               fight->round = 2;
               return byId(9);
           },
           WBossGuai::EvShoot,
           [this] {
               const W& w = *static_cast<W*>(byId(9));
               EXPECT_EQ(w.m_spreadIndex, 3) << "three shells of the spread";
               EXPECT_EQ(w.attackTimes, 0);
           }},
          {"roars every third round",
           [this] {
               fight->round = 3;
               return byId(9);
           },
           WBossGuai::EvShoot,
           [this] {
               const W& w = *static_cast<W*>(byId(9));
               // Either state passes, so the check does not hang on which of the two the last
               // frame ends in.
               EXPECT_EQ(w.m_bossState == W::DEF_ST_EFFICIENT1_ROAR ||
                             w.m_bossState == W::DEF_ST_EFFICIENT1_FIRE,
                         true);
               EXPECT_EQ(w.attackTimes, 0) << "three roar shells";
               EXPECT_TRUE(said("E_STORYTALK_W_1_4"));
           }}},
         {9}},
    };

    for (const Fight& f : fights) {
        SCOPED_TRACE(f.name);
        reset();
        f.arrange();
        frames(1);
        for (const Turn& turn : f.turns) {
            SCOPED_TRACE(turn.what);
            WBossGuai* owner = turn.before();
            // Here an ASSERT ends the whole test, later fights included, because this is the test
            // body itself.
            ASSERT_NE(owner, nullptr);
            const std::set<int> seen = playTurn(owner);
            if (turn.phase != kNoPhase) EXPECT_TRUE(seen.count(turn.phase)) << turn.phase;
            // A turn may have no further checks; an empty function would throw if called.
            if (turn.after) turn.after();
        }
        for (int id : f.bossIds) {
            WBossGuai* b = byId(id);
            ASSERT_NE(b, nullptr) << id;
            // Holds the body through its death, as it may leave the record before `isDead` is
            // read.
            eng::Ptr<WBossGuai> keep(b);
            b->SendMsgDeath();
            frames(60);
            EXPECT_TRUE(keep->isDead) << id;
        }
    }
}

} // namespace
} // namespace guaitest
