// No boss holds the battle: over many seeded fights with the heroes scattered anywhere on the
// field, every turn of every boss ends with the boss idle (its event over, its decision made),
// so the layer's next event can always run.
#include "BossFight.h"

#include "battle/bosses/WBoss2.h"
#include "battle/bosses/WBoss3.h"
#include "battle/bosses/WBoss4.h"
#include "battle/bosses/WWorldBoss1.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace guaitest {
namespace {

// Makes the fixture's helpers public. The arrange lambdas reach the test through a StallTest&, and
// the test body's own class is derived from StallTest, so protected members could not be used
// through that reference.
class StallTest : public BossFightTest {
public:
    using BossFightTest::boss;
    using BossFightTest::hero;
    using BossFightTest::reserve;
    using GuaiTest::record;
};

// One line-up of bosses. arrange runs anew for each seed on a fresh field and returns the bodies
// that take turns; bodies put in with reserve are not in that list.
struct Kind {
    const char* name;
    std::function<std::vector<WBossGuai*>(StallTest&)> arrange;
};

TEST_F(StallTest, EveryTurnOfEveryBossEndsWithTheBossIdle) {
    const Kind kinds[] = {
        {"boss 2",
         [](StallTest& t) {
             t.reserve("monster1", WBossGuai::AiMelee, 4);
             t.reserve("monster1", WBossGuai::AiMelee, 5);
             t.reserve("boss2-2", WBossGuai::AiRanged, 21);
             auto* b = t.boss<WBoss2_1>("boss2-1", 1500, 300, 7);
             b->hp = 400; // summons and then the change both happen
             return std::vector<WBossGuai*>{b};
         }},
        {"the twins",
         [](StallTest& t) {
             t.reserve("boss3-1", WBossGuai::AiRanged, 31);
             t.reserve("boss3-2", WBossGuai::AiRanged, 32);
             std::vector<WBossGuai*> twins{t.boss<WBoss3Twin>("boss3-1", 300, 300, 3),
                                           t.boss<WBoss3Twin>("boss3-2", 1300, 300, 4)};
             // The lists cross: the boss3-1 body names 32, the number of the boss3-2 reserve, and
             // the boss3-2 body names 31. Change them together with the reserve calls above.
             twins[0]->summonList = {32};
             twins[1]->summonList = {31};
             for (WBossGuai* twin : twins)
                 twin->aiMode = WBossGuai::AiRanged;
             return twins;
         }},
        {"boss 4",
         [](StallTest& t) {
             auto* b = t.boss<WBoss4>("boss4", 1500, 300, 8, {40, 30, 250, 0, 0});
             // The tornado's reserve on the next line carries the same 44, so the two must stay
             // equal.
             b->typeCode = 44;
             t.reserve("tornado", WBossGuai::AiNone, 44);
             return std::vector<WBossGuai*>{b};
         }},
        {"the world boss",
         [](StallTest& t) {
             return std::vector<WBossGuai*>{
                 t.boss<WWorldBoss1>("worldboss", 1700, 300, 9, {90, 60, 10, 120, 0})};
         }},
    };
    // At most 50 * 3 = 150 turns for each kind. With the twins, turns 0 and 2 go to the first body
    // and turn 1 to the second.
    constexpr int kSeeds = 50, kTurns = 3;
    for (const Kind& kind : kinds) {
        int held = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            // Global state and field are renewed before anything is arranged, so that a failure
            // depends on its seed and not on the fights run before it.
            WKVT_GLOBAL.battleGlobal.reset();
            newField();
            pq::random().seed48(uint64_t(seed) * 0x9E3779B9ULL);
            // Placement has a generator of its own, so scattering the heroes takes no draws from
            // the game's sequence seeded above.
            std::mt19937 scatter{uint32_t(seed)};
            std::uniform_real_distribution<float> x(50, 1950), y(255, 760);
            // These ids lie clear of the numbers given to the arranged bodies and reserves, the
            // highest of which is 44.
            record().guaiIdPool = {60, 61, 62, 63, 64, 65, 66, 67, 68, 69};
            record().numberList2 = {int32_t(scatter() % 1000)};
            std::vector<WBossGuai*> bosses = kind.arrange(*this);
            for (int h = 1; h <= 3; ++h)
                hero(h, x(scatter), y(scatter));
            frames(1);
            for (int turn = 0; turn < kTurns; ++turn) {
                fight->round = turn + 1;
                WBossGuai* owner = bosses[size_t(turn) % bosses.size()];
                // A body that has already left the field has no turn to play.
                if (!owner->parent()) continue;
                // The boss may leave the field during its own turn; this reference keeps it alive
                // for the checks after playTurn.
                eng::Ptr<WBossGuai> keep(owner);
                playTurn(owner, 420);
                const bool idle = owner->runStatus == WBossGuai::EvNormal &&
                                  (!owner->curEvent || owner->curEvent->isEnd());
                // A held turn is counted and reported without stopping, so one run lists each
                // failing seed and turn.
                if (!idle || !owner->decisionMade) {
                    ++held;
                    ADD_FAILURE() << kind.name << " seed " << seed << " turn " << turn
                                  << ": status " << owner->runStatus << " decided "
                                  << owner->decisionMade;
                }
            }
        }
        EXPECT_EQ(held, 0) << kind.name;
    }
}

} // namespace
} // namespace guaitest
