// The battle digest: equal states give equal lines, and any one-bit change shows.
#include "battle/sim/BattleDigest.h"
#include "battle/sim/WBItemSkill.h"
#include "battle/sim/shells/ShellFixture.h"

#include <cmath>
#include <functional>

namespace {

// Takes the field and addHero() from the shell fixture and needs nothing of its own.
class BattleDigestTest : public shelltest::ShellTest {};

TEST_F(BattleDigestTest, EveryPartOfTheStateShowsInTheDigest) {
    field->setGround(40, 20, 5);
    WHero* a = addHero(5, 0, 10, 5);
    addHero(9, 1, 30, 5);
    a->hp = 700;
    const BattleDigest before = BattleDigest::of(*field);
    EXPECT_EQ(BattleDigest::of(*field), before);
    EXPECT_EQ(before.line(3), BattleDigest::of(*field).line(3));
    EXPECT_EQ(before.line(3).rfind("round 3 digest=", 0), 0u);
    // Each fighter reads as id:x,y,hit points, joined by semicolons. Fighter 9 was given no hit
    // points, hence its 0.
    EXPECT_NE(before.line(3).find("5:10,5,700;9:30,5,0"), std::string::npos) << before.line(3);

    struct Change {
        const char* what;
        // Each change brings its own undo, so the next one is compared with the untouched state
        // and not with a pile of earlier changes. The undo must restore the exact value, as even
        // the last bit of x counts.
        std::function<void()> apply, undo;
    } changes[] = {
        {"one ulp of x", [&] { a->pos.x = std::nextafter(a->pos.x, 100.0f); },
         [&] { a->pos.x = 10; }},
        {"hit points", [&] { a->hp = 699; }, [&] { a->hp = 700; }},
        {"death", [&] { a->isDead = true; }, [&] { a->isDead = false; }},
        {"the terrain", [&] { field->setGround(40, 20, 6); }, [&] { field->setGround(40, 20, 5); }},
    };
    for (const Change& c : changes) {
        c.apply();
        const BattleDigest after = BattleDigest::of(*field);
        EXPECT_NE(after.value(), before.value()) << c.what;
        EXPECT_NE(after.line(3), before.line(3)) << c.what;
        c.undo();
        EXPECT_EQ(BattleDigest::of(*field).value(), before.value()) << c.what;
    }

    // A fallen fighter counts by its hit points alone: its body may still be flying off.
    a->isDead = true;
    const BattleDigest fallen = BattleDigest::of(*field);
    // The fighter is dead by now, so moving it must leave the digest equal.
    a->pos.x = 12;
    EXPECT_EQ(BattleDigest::of(*field), fallen);
    EXPECT_NE(fallen.line(3).find("5:700,dead;9:30,5,0"), std::string::npos) << fallen.line(3);
    // Hit points still count after death, so this change has to show.
    a->hp = 0;
    EXPECT_NE(BattleDigest::of(*field).value(), fallen.value());
}

} // namespace
