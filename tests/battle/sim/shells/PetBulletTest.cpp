// The pet's shell: a straight flight by the frame time, its hit on the first enemy of the turn
// and the report, and its end when it leaves the map.
#include "battle/sim/fighters/WPet.h"
#include "battle/sim/shells/WPetBullet.h"

#include "ShellFixture.h"

namespace shelltest {
namespace {

// Flies pet shells through a small field by calling update by hand and checks where they end and
// what they leave behind. SetUp makes it the owner's turn and lists the enemy in the record's
// shotHeroes, which is where the shell finds its target. A hit shows up in two places, a hurt
// event in the enemy's queue and a report in field->sent, while a miss shows up as an event in the
// pet's queue. The cases share these queues, so they have to be cleared between throws.
class PetBulletTest : public ShellTest {
protected:
    WHero* owner = nullptr;
    WHero* enemy = nullptr;
    eng::Ptr<WShootPet> pet;

    void SetUp() override {
        ShellTest::SetUp();
        owner = addHero(1, 0, 100, 41);
        enemy = addHero(2, 1, 300, 41);
        // A target radius of 20: half the enemy's width.
        enemy->setContentSize(eng::Size(40, 40));
        record.curActorId = 1;
        record.shotHeroes.push_back(eng::Ptr<WHero>(enemy));
        pet = WShootPet::buildPet(owner);
        pet->damage = 120;
        // With an effect name set, the shell itself does no damage, so the name is emptied for a
        // plain hit.
        pet->effectName.clear();
    }
    // The returned pointer keeps the shell alive after it has left the field, so a test can still
    // ask for isRemoved and its position.
    eng::Ptr<WPetBullet> throwAt(b2Vec2 from, b2Vec2 direction) {
        eng::Ptr<WPetBullet> shell =
            WPetBullet::buildPetBullet(from, direction, field.get(), pet.get());
        field->addChild(shell.get(), 0, WPetBullet::kTag);
        return shell;
    }
};

TEST_F(PetBulletTest, FliesTheSameWayWhateverTheFrameRate) {
    record.shotHeroes.clear(); // no target: nothing to stop it
    eng::Ptr<WPetBullet> slow = throwAt(b2Vec2(0, 100), b2Vec2(1, 0));
    eng::Ptr<WPetBullet> fast = throwAt(b2Vec2(0, 100), b2Vec2(1, 0));
    // Both loops cover half a second, 15 / 30 and 30 / 60, so at 500 pixels a second each shell
    // travels 250.
    for (int i = 0; i < 15; ++i)
        slow->update(1.0f / 30);
    for (int i = 0; i < 30; ++i)
        fast->update(1.0f / 60);
    EXPECT_NEAR(slow->positionInPixels().x, 250, 1e-3);
    EXPECT_NEAR(fast->positionInPixels().x, 250, 1e-3);
}

TEST_F(PetBulletTest, HitsTheFirstEnemyOfTheTurnAndReportsUnlessRemote) {
    // An empty reported list means that no report goes out at all. The guarded case differs: the
    // hurt event still carries 120 but the report says 0.
    struct Case {
        const char* what;
        bool effect;
        int ctrlType;
        bool protectedTurn;
        bool hurt;
        std::vector<int32_t> reported;
    } cases[] = {
        {"plain hit", false, WHero::OwnPlayer, false, true, {120}},
        {"treasure guard", false, WHero::OwnPlayer, true, true, {0}},
        {"remote owner", false, WHero::Remote, false, true, {}},
        {"the pet plays an effect", true, WHero::OwnPlayer, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        field->sent.clear();
        enemy->eventQueue.clear();
        pet->effectName = c.effect ? "lightning" : "";
        owner->ctrlType = c.ctrlType;
        // The guard counts only when it equals the current round, which the fixture sets to 1, so
        // 0 means unguarded.
        enemy->treasureTurn = c.protectedTurn ? field->m_roundNumber : 0;
        eng::Ptr<WPetBullet> shell = throwAt(b2Vec2(200, 51), b2Vec2(1, 0));
        int frames = 0;
        // The frame limit ends the loop if the shell never hits, and the assertion after it then
        // fails.
        while (!shell->isRemoved() && frames < 60) {
            shell->update(1.0f / 60);
            ++frames;
        }
        ASSERT_TRUE(shell->isRemoved());
        // At about 8.3 pixels a frame even the full 100 take 12 frames, so 20 leaves some room.
        EXPECT_LT(frames, 20); // about 100 pixels at 500 a second
        EXPECT_EQ(hurts(*enemy).size(), c.hurt ? 1u : 0u);
        if (c.hurt) EXPECT_EQ(hurts(*enemy)[0].damage, 120);
        const auto reports = field->reports();
        if (c.reported.empty()) {
            EXPECT_TRUE(reports.empty());
        } else {
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_EQ(reports[0]->playerId, 1);
            EXPECT_EQ(reports[0]->playerIds, std::vector<int32_t>{2});
            EXPECT_EQ(reports[0]->hurtvalue, c.reported);
        }
        // A hit must not queue the attack's end on the pet; that event belongs to the miss tested
        // below.
        EXPECT_TRUE(pet->eventQueue.empty());
    }
}

TEST_F(PetBulletTest, AShellThatMissesUpwardsEndsThePetsAttack) {
    eng::Ptr<WPetBullet> shell = throwAt(b2Vec2(200, 100), b2Vec2(0, 1));
    int frames = 0;
    // Climbing from 100 to 1200 at 500 a second takes about 2.2 seconds, or 132 frames, well
    // within the limit.
    while (!shell->isRemoved() && frames < 1000) {
        shell->update(1.0f / 60);
        ++frames;
    }
    ASSERT_TRUE(shell->isRemoved());
    // The field is only 200 high, so leaving its top edge is not enough to end the flight.
    EXPECT_GT(shell->positionInPixels().y, 1200);
    ASSERT_EQ(pet->eventQueue.size(), 1u);
    EXPECT_EQ(pet->eventQueue.front()->type, WPetBullet::kPetAttackEnd);
    EXPECT_TRUE(field->sent.empty());
    EXPECT_TRUE(hurts(*enemy).empty());
}

} // namespace
} // namespace shelltest
