#pragma once
// The battle's widgets on the package this build made: real pictures and figure sets, the kit's
// test bench (director, notices, touches, a loopback game peer), a seeded random source, and
// frames of the fixed 1/60 s tick.
#include "base/Random.h"
#include "spritekit/WAnimationManager.h"
#include "spritekit/zrQoxAnimationPool.h"
#include "ui/PackageFixture.h"

namespace battletest {

class BattleWidgetTest : public hubtest::PackageTest {
protected:
    void SetUp() override {
        PackageTest::SetUp();
        pq::random().srand48(7);
        for (const char* set :
             {"battleEffect", "shopEfficients", "shopBoy", "shopGirl", "Wing", "face"})
            zrQoxAnimationPool::sharedAnimationPool().loadIWCO(WAnimationManager::kFolder, set);
    }
    /// Frames covering that many seconds of the fixed tick.
    void seconds(double s) { frames(int(s * 60 + 0.5)); }
};

} // namespace battletest
