// The boss-map pets where they differ from the player-versus-player ones: the target is the
// first monster the shot hit, the damage comes from the hero's attack column, the reports are
// boss-map ones, the plane pet always ends through its effect yet hits only once, and a dead
// monster is no target.
#include "battle/sim/fighters/WPet.h"
#include "battle/sim/shells/WBossPetBullet.h"

#include "PetFixture.h"
#include "battle/sim/shells/BossFixture.h"

namespace bosstest {
namespace {

class BossPetTest : public pettest::PetStage<BossTest, WBossHero, WBossPetBullet::kTag> {
protected:
    TestMonster* monster = nullptr;

    // The two fighters stand 500 apart at the same height. The monster gets its size by hand
    // because addMonster() sets none, and the melee pet's standing point is worked out from that
    // size.
    void placeFighters() override {
        owner = addHero(5, 0, 200, 100);
        owner->weaponKind = 1000;
        owner->petKind = 3;
        owner->petSetNumber = 2;
        owner->petRatio = 2000;
        monster = addMonster(40, 1, 700, 100);
        monster->setContentSize(eng::Size(60, 80));
        // The pet looks for its target in this list. addMonster() fills only `guais`, so without
        // this entry the attacks would have nobody to hit.
        record.shotGuais = {eng::Ptr<WChara>(monster)};
        field->current = owner;
    }
};

TEST_F(BossPetTest, APlanePetWithoutEffectNameHitsTheMonsterOnceAndReportsOnce) {
    WBossPlanePet* pet = givePet<WBossPlanePet>();
    // The 1000 is not the 30 that addHero() writes into `attack`, which would give 30 x 2000 x
    // 0.0001 = 6.
    EXPECT_EQ(pet->damage, 200); // 1000 x 2000 x 0.0001
    pet->SendMsgToPet(WPetBody::Fly);
    ASSERT_GE(untilDone(pet), 0);
    ASSERT_EQ(monster->hurts.size(), 1u);
    // The hurt event carries the id of the monster that was hit, 40; the owner's id 5 appears in
    // the report below.
    EXPECT_EQ(monster->hurts[0].attacker, 40);
    EXPECT_EQ(monster->hurts[0].damage, 200);
    const auto reports = field->requests<BOSSMAPBATTLE_Hurt>();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]->charaType, 0);
    EXPECT_EQ(reports[0]->charaId, 5);
    // No hero was hit, so the player part stays empty, while the two monster lists run in parallel
    // with one entry for each monster hit.
    EXPECT_EQ(reports[0]->playerCount, 0);
    EXPECT_EQ(reports[0]->guaiBattleIds, std::vector<int32_t>({40}));
    EXPECT_EQ(reports[0]->guaiHurtvalue, std::vector<int32_t>({200}));
    EXPECT_TRUE(pet->followsOwner);
}

TEST_F(BossPetTest, AShootingPetWithAnEffectNameLetsTheEffectDealTheHit) {
    WBossShootPet* pet = givePet<WBossShootPet>("effects3");
    pet->SendMsgToPet(WPetBody::Shoot);
    ASSERT_GE(untilDone(pet), 0);
    // Shell and effect both reach the monster, so a count of 2 would mean that each of them dealt
    // the damage.
    EXPECT_EQ(monster->hurts.size(), 1u);
    EXPECT_EQ(field->requests<BOSSMAPBATTLE_Hurt>().size(), 1u);
}

TEST_F(BossPetTest, ARemoteOwnersPetHurtsButSendsNothing) {
    owner->ctrlType = WChara::CtrlRemote;
    WBossAttackPet* pet = givePet<WBossAttackPet>();
    pet->SendMsgToPet(WPetBody::Vanish);
    ASSERT_GE(untilDone(pet), 0);
    EXPECT_EQ(monster->hurts.size(), 1u);
    EXPECT_TRUE(field->requests<BOSSMAPBATTLE_Hurt>().empty());
}

TEST_F(BossPetTest, ADeadMonsterIsNoTargetAndEveryPetComesHome) {
    // The monster stays in `shotGuais`, so an empty-list check alone would not stop the pets; they
    // have to look at isDead as well.
    monster->isDead = true;
    {
        WBossShootPet* pet = givePet<WBossShootPet>();
        pet->SendMsgToPet(WPetBody::Shoot);
        ASSERT_GE(untilDone(pet), 0) << "shooting pet";
        EXPECT_EQ(petShells(), 0);
    }
    {
        WBossAttackPet* pet = givePet<WBossAttackPet>();
        pet->SendMsgToPet(WPetBody::Vanish);
        ASSERT_GE(untilDone(pet), 0) << "melee pet";
        EXPECT_TRUE(pet->followsOwner);
    }
    {
        WBossPlanePet* pet = givePet<WBossPlanePet>();
        pet->SendMsgToPet(WPetBody::Fly);
        ASSERT_GE(untilDone(pet), 0) << "plane pet";
    }
    EXPECT_TRUE(monster->hurts.empty());
}

TEST_F(BossPetTest, TheMeleePetStandsByTheMonstersSizeAndFacing) {
    struct Case {
        int facing, set;
        float x, y;
    } cases[] = {
        // Anchor (0.5, 0.5), 60 x 80, radius 0: y = 100 + 0 + 20; x = 700 +- 0.3 x 60.
        {1, 2, 718, 120},
        {0, 2, 682, 120},
        // The large pets: 700 +- (0.5 x 60 + 30).
        {1, 15, 760, 120},
        {0, 15, 640, 120},
    };
    for (const Case& c : cases) {
        monster->leftRight = c.facing;
        owner->petSetNumber = c.set;
        // Each case takes a new pet after facing and set are written. No attack is started, so the
        // position is asked for directly and no frame has to run.
        WBossAttackPet* pet = givePet<WBossAttackPet>();
        const eng::Vec2 at = pet->getAttackPosition();
        EXPECT_FLOAT_EQ(at.x, c.x) << c.facing << " " << c.set;
        EXPECT_FLOAT_EQ(at.y, c.y) << c.facing << " " << c.set;
    }
}

} // namespace
} // namespace bosstest
