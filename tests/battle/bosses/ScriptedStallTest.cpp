// The storm yeti and the sea king never hold the battle: over many seeded fights with the
// heroes scattered anywhere, each of their turns ends with the boss idle and its decision made;
// the yeti also hands every turn on by itself (the sea king's turns end by the layer's timer).
#include "ScriptedFight.h"

#include "battle/bosses/WBoss5.h"
#include "battle/bosses/WBoss6.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace guaitest {
namespace {

class ScriptedStallTest : public ScriptedFightTest {};

TEST_F(ScriptedStallTest, EveryTurnEndsWithTheBossIdle) {
    struct Kind {
        const char* name;
        std::function<WBossGuai*()> arrange;
        bool handsTurnOn;
    };
    const Kind kinds[] = {
        {"boss 5",
         [this] {
             reserve("monster5", WBossGuai::AiMelee, 55);
             return boss<WBoss5>("boss5", 1500, 300, 5, {40, 0, 70, 30, 0});
         },
         true},
        {"boss 6",
         [this] {
             auto* b = boss<WBoss6>("boss6", 1275, 300, 6, {0, 300, 0, 80, 25});
             return b;
         },
         false},
    };
    // Seven turns give boss 5 its whole cycle; boss 6 loses life so that every phase can come.
    constexpr int kSeeds = 50, kTurns = 7;
    for (const Kind& kind : kinds) {
        int held = 0, fights = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            WKVT_GLOBAL.battleGlobal.reset();
            newInputField();
            pq::random().seed48(uint64_t(seed) * 0x9E3779B9ULL);
            std::mt19937 scatter{uint32_t(seed)};
            std::uniform_real_distribution<float> x(50, 1950), y(255, 760);
            record().guaiIdPool = {60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73};
            record().numberList2 = {int32_t(scatter() % 1000), int32_t(scatter() % 1000)};
            WBossGuai* b = kind.arrange();
            for (int h = 1; h <= 3; ++h)
                hero(h, x(scatter), y(scatter));
            frames(1);
            eng::Ptr<WBossGuai> keep(b);
            for (int turn = 0; turn < kTurns; ++turn) {
                fight->round = turn + 1;
                record().bossCursor = int(scatter() % 2);
                b->hp = b->maxHp - turn * b->maxHp / kTurns;
                const TurnLog log = ownTurn(b, 1500, 120);
                const bool idle =
                    b->runStatus == WBossGuai::EvNormal && (!b->curEvent || b->curEvent->isEnd());
                const bool handedOn = !kind.handsTurnOn || log.ended;
                if (!idle || !handedOn) {
                    ++held;
                    ADD_FAILURE() << kind.name << " seed " << seed << " turn " << turn
                                  << ": status " << b->runStatus << " ended " << log.ended;
                }
                otherTurn(30);
            }
            b->SendMsgDeath();
            frames(300);
            if (keep->isDead) ++fights;
        }
        EXPECT_EQ(held, 0) << kind.name;
        EXPECT_EQ(fights, kSeeds) << kind.name << ": every fight reaches the boss's death";
    }
}

} // namespace
} // namespace guaitest
