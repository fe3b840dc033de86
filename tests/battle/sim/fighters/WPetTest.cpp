// Battle pets: the phases of each kind's attack, its hits and reports, and the early ends.
#include "battle/sim/fighters/WPet.h"

#include "PetFixture.h"
#include "battle/sim/WBItemSkill.h"
#include "battle/sim/shells/ShellFixture.h"
#include "battle/sim/shells/WPetBullet.h"

#include <algorithm>

namespace {

using shelltest::ShellTest;

// The product attack x ratio x 0.0001 is cut to a whole number: 333 x 3333 x 0.0001 = 110.99 gives
// 110. Sets 1 and 18 are the outermost ones that still deal damage; 0, 19 and -1 lie just outside
// and give 0.
TEST(WPetDamage, OnlyKnownSetsDealDamage) {
    struct Case {
        int attack, ratio, set, damage;
    } cases[] = {{1000, 2550, 1, 255}, {1000, 2550, 18, 255}, {333, 3333, 7, 110},
                 {1000, 2550, 0, 0},   {1000, 2550, 19, 0},   {1000, 2550, -1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(WPetBody::damageFor(c.attack, c.ratio, c.set), c.damage) << c.set;
}

class PetTest : public pettest::PetStage<ShellTest, WHero, WPetBullet::kTag> {
protected:
    WHero* enemy = nullptr;

    // The field's width matters as well as the fighters: a target outside 0 to 1200 counts as
    // gone, which a later test uses by moving the enemy to x = -150. `shotHeroes` is the list the
    // pet takes its target from.
    void placeFighters() override {
        field->setContentSize(eng::Size(1200, 600));
        owner = addHero(5, 0, 200, 100);
        enemy = addHero(9, 1, 700, 100);
        enemy->setContentSize(eng::Size(60, 80)); // what pet shells aim at and touch
        owner->petKind = 3;
        owner->petSetNumber = 2;
        owner->petRatio = 2000;
        record.curActorId = owner->playerId;
        record.roomId = 31;
        record.shotHeroes = {eng::Ptr<WHero>(enemy)};
    }
};

TEST_F(PetTest, MeleePetStrikesInFrontOfTheTargetAndComesBack) {
    WAttackPet* pet = givePet<WAttackPet>();
    EXPECT_EQ(pet->damage, 200); // 1000 x 2000 x 0.0001
    // Read before the attack starts; the owner does not move in this test, so this is also the
    // point where the pet has to be at the end.
    b2Vec2 home = owner->getPetPosition();
    enemy->leftRight = 1; // faces right: the pet appears on its right, turned left
    pet->SendMsgToPet(WPetBody::Vanish);
    // The limit of 200 frames keeps a pet that never reaches Strike from hanging the test; the
    // assertion after the loop then reports it.
    for (int frame = 0; frame < 200 && pet->getRunStatus() != WPetBody::Strike; ++frame)
        director.mainLoop();
    ASSERT_EQ(pet->getRunStatus(), WPetBody::Strike);
    EXPECT_EQ(pet->positionInPixels(), eng::Vec2(755, 130));
    EXPECT_EQ(pet->leftRight, 0);
    EXPECT_FALSE(pet->followsOwner);

    ASSERT_GE(untilDone(pet), 0);
    std::vector<WHero::HurtPayload> hits = hurts(*enemy);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].attackerId, 9);
    EXPECT_EQ(hits[0].damage, 200);
    ASSERT_EQ(field->reports().size(), 1u);
    const BATTLE_Hurt* report = field->reports()[0];
    // The room comes from the record and the player is the pet's owner, while the target's id 9
    // and the damage sit at the same index of two parallel lists.
    EXPECT_EQ(report->roomId, 31);
    EXPECT_EQ(report->playerId, 5);
    EXPECT_EQ(report->playerIds, std::vector<int32_t>{9});
    EXPECT_EQ(report->hurtvalue, std::vector<int32_t>{200});
    EXPECT_TRUE(pet->followsOwner);
    EXPECT_EQ(pet->positionInPixels(), eng::Vec2(home.x, home.y));

    // The layer takes the turn back; the pet stays idle.
    pet->setRunStatus(0);
    director.mainLoop();
    EXPECT_EQ(pet->getRunStatus(), 0);
}

TEST_F(PetTest, ARemoteOwnersPetHurtsButLeavesTheReportToItsPlayer) {
    owner->ctrlType = WHero::Remote;
    // The hurt event is still queued here, so the target suffers on this machine too; only the
    // report depends on who controls the owner.
    WAttackPet* pet = givePet<WAttackPet>();
    pet->SendMsgToPet(WPetBody::Vanish);
    ASSERT_GE(untilDone(pet), 0);
    EXPECT_EQ(hurts(*enemy).size(), 1u);
    EXPECT_TRUE(field->reports().empty());
}

TEST_F(PetTest, AnEffectHitsOnceAndAnInvisibleOwnersMeleePetSkipsTheWayBack) {
    WAttackPet* pet = givePet<WAttackPet>("effects3");
    owner->isHide = true;
    // Setting isHide alone is not enough for the test; this call brings the pet's opacity in line
    // with it before the attack begins.
    owner->updatePetOpacity();
    pet->SendMsgToPet(WPetBody::Vanish);
    // The phases pass while the loop runs, so they are noted after each frame; at Done the status
    // no longer tells which way the pet came. The 600 frames are a limit, and the check after the
    // loop catches a pet that ran into it.
    bool sawEffect = false, sawReturn = false;
    for (int frame = 0; frame < 600 && pet->getRunStatus() != WPetBody::Done; ++frame) {
        director.mainLoop();
        sawEffect |= pet->getRunStatus() == WPetBody::Effect;
        sawReturn |=
            pet->getRunStatus() == WPetBody::Leave || pet->getRunStatus() == WPetBody::Return;
    }
    EXPECT_EQ(pet->getRunStatus(), WPetBody::Done);
    EXPECT_TRUE(sawEffect);
    EXPECT_FALSE(sawReturn);
    EXPECT_EQ(hurts(*enemy).size(), 1u);
    EXPECT_EQ(field->reports().size(), 1u);
    EXPECT_TRUE(pet->followsOwner);
}

TEST_F(PetTest, ShootingPetFiresThreeShellsApartOrOneAtOnce) {
    WShootPet* pet = givePet<WShootPet>();
    pet->shotsLeft = 3;
    pet->SendMsgToPet(WPetBody::Shoot);
    director.mainLoop();
    director.mainLoop();
    // petShells() counts shells still on the field, so the later counts of 2 and 3 also need the
    // first shell to be in flight 27 frames after the attack was asked for.
    EXPECT_EQ(petShells(), 1);
    for (int i = 0; i < 13; ++i)
        director.mainLoop();
    EXPECT_EQ(petShells(), 2); // 0.2 s later
    for (int i = 0; i < 12; ++i)
        director.mainLoop();
    EXPECT_EQ(petShells(), 3);
    EXPECT_EQ(pet->shotsLeft, 0);

    // The shells reach the target; the pet waits for them, then comes home.
    ASSERT_GE(untilDone(pet), 0);
    EXPECT_EQ(petShells(), 0);
    EXPECT_EQ(hurts(*enemy).size(), 3u);
    // Done refills the count from shotsPerAttack. The second attack below fires one shell and ends
    // at 0, so that refill is 1, and the 3 set above held for a single attack.
    EXPECT_EQ(pet->shotsLeft, pet->shotsPerAttack);

    pet->setRunStatus(0);
    pet->SendMsgToPet(WPetBody::Shoot);
    director.mainLoop();
    director.mainLoop();
    EXPECT_EQ(petShells(), 1);
    EXPECT_EQ(pet->shotsLeft, 0);
}

TEST_F(PetTest, PlanePetDropsItsShellFromAboveTheTarget) {
    WPlanePet* pet = givePet<WPlanePet>();
    owner->leftRight = 1;
    pet->SendMsgToPet(WPetBody::Fly);
    int frame = 0;
    // Stops in the first frame seen in Wait, when the shell has hardly fallen. That is why its
    // height can be checked within 2 of the drop point: 100 for the target, plus 160, minus 30,
    // gives 230.
    while (pet->getRunStatus() != WPetBody::Wait && frame++ < 300)
        director.mainLoop();
    ASSERT_EQ(pet->getRunStatus(), WPetBody::Wait);
    ASSERT_EQ(petShells(), 1);
    WPetBullet* shell = nullptr;
    // Finds the shell by its tag, which the cast relies on. The assertion that exactly one exists
    // comes first, so the pointer is set before it is used.
    for (const auto& child : field->children())
        if (child->tag() == WPetBullet::kTag) shell = static_cast<WPetBullet*>(child.get());
    EXPECT_FLOAT_EQ(shell->direction.x, 0);
    EXPECT_FLOAT_EQ(shell->direction.y, -0.2f);
    EXPECT_NEAR(shell->positionY(), 100 + 160 - 30, 2);
    ASSERT_GE(untilDone(pet), 0);
    EXPECT_EQ(hurts(*enemy).size(), 1u);
    EXPECT_TRUE(pet->followsOwner);
}

TEST_F(PetTest, ATargetThatLeavesTheFieldEndsTheAttackWithoutAHit) {
    WAttackPet* pet = givePet<WAttackPet>();
    pet->SendMsgToPet(WPetBody::Vanish);
    // Two frames let the attack get under way with a valid target, so the move below hits a
    // running attack and not one that is still waiting to start.
    director.mainLoop();
    director.mainLoop();
    enemy->setPositionInPixels(eng::Vec2(-150, 100));
    director.mainLoop();
    EXPECT_TRUE(record.shotHeroes.empty());
    ASSERT_GE(untilDone(pet, 3), 0);
    EXPECT_TRUE(hurts(*enemy).empty());

    // No target: an idle pet leaves the list alone.
    pet->setRunStatus(0);
    // The enemy still stands at x = -150, outside the field, so the entry survives only because
    // the pet is idle.
    record.shotHeroes = {eng::Ptr<WHero>(enemy)};
    director.mainLoop();
    EXPECT_EQ(record.shotHeroes.size(), 1u);
}

TEST_F(PetTest, WithoutATargetEveryPetComesHomeAndIsDone) {
    // A death between the shot and the pet's attack empties the list of hit heroes.
    record.shotHeroes.clear();
    {
        WShootPet* pet = givePet<WShootPet>();
        // Three shots are pending to show that a missing target gives up the whole series and the
        // pet does not wait for shells that never come.
        pet->shotsLeft = 3;
        pet->SendMsgToPet(WPetBody::Shoot);
        ASSERT_GE(untilDone(pet), 0) << "shooting pet";
        EXPECT_EQ(petShells(), 0);
    }
    {
        WAttackPet* pet = givePet<WAttackPet>();
        pet->SendMsgToPet(WPetBody::Vanish);
        ASSERT_GE(untilDone(pet), 0) << "melee pet";
        EXPECT_TRUE(pet->followsOwner);
    }
    {
        WPlanePet* pet = givePet<WPlanePet>();
        pet->SendMsgToPet(WPetBody::Fly);
        // Keeps the highest count over the whole flight, because a shell that was dropped and had
        // vanished before Done would escape a check made at the end.
        int most = 0;
        for (int frame = 0; frame < 600 && pet->getRunStatus() != WPetBody::Done; ++frame) {
            director.mainLoop();
            most = std::max(most, petShells());
        }
        ASSERT_EQ(pet->getRunStatus(), WPetBody::Done) << "plane pet";
        EXPECT_EQ(most, 0) << "no shell dropped on nobody";
        EXPECT_TRUE(pet->followsOwner);
    }
    EXPECT_TRUE(hurts(*enemy).empty());
}

TEST_F(PetTest, ADeadTargetIsNoTarget) {
    // The hit hero died before the pet's turn: no shell is aimed at it and nothing hits it.
    enemy->isDead = true;
    // Here the list still holds the hero, unlike the test with the cleared list, so isDead is the
    // only thing that tells the pet to leave it alone.
    WShootPet* pet = givePet<WShootPet>();
    pet->SendMsgToPet(WPetBody::Shoot);
    ASSERT_GE(untilDone(pet), 0);
    EXPECT_EQ(petShells(), 0);
    EXPECT_TRUE(hurts(*enemy).empty());
}

} // namespace
