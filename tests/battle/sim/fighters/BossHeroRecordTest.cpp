// The boss-map players the battle record builds from the boss pairing: one a call, the own
// hero by the logged-in role, the attack, big-skill and blast-radius columns where the boss-map
// hero keeps them, the start position, the pet of the boss-map family, and short columns.
#include "battle/sim/HeroFixture.h"

#include "battle/sim/fighters/WBossHero.h"
#include "battle/sim/fighters/WPet.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"

using herotest::HeroTest;

namespace {

BossmapRoomMakePairOk twoPlayers() {
    BossmapRoomMakePairOk pair;
    pair.roomId = 55;
    pair.playerCount = 2;
    pair.playerIds = {21, 22};
    pair.xs = {300, 500};
    pair.ys = {410, 420};
    pair.names = {"ann", "bob"};
    pair.levels = {7, 33};
    pair.partResources4 = {"weapon=weapon2a", "weapon3a"};
    pair.camps = {0, 0};
    pair.hp = {1000, 1100};
    pair.energy = {100, 110};
    pair.attack = {640, 720};
    pair.bigSkillKinds = {1, 2};
    pair.blastRadius = {45, 55};
    pair.value78 = {"a", "b"};
    pair.petIds = {-1, 4};
    pair.petStyles = {0, 1};
    pair.petTypes = {0, 3};
    pair.petAttackRates = {0, 2500};
    for (int i = 0; i < 16; ++i) {
        pair.slotIds.push_back(100 + i);
        pair.slotCounts.push_back(1);
    }
    return pair;
}

class BossHeroRecord : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        auto actor = std::make_unique<AccountRoleActorLoginOk>();
        actor->playerId = 22;
        WKVT_GLOBAL.account.actorInfo = std::move(actor);
    }
    void TearDown() override {
        WKVT_GLOBAL.account.actorInfo.reset();
        HeroTest::TearDown();
    }
};

TEST_F(BossHeroRecord, ABossPairingBuildsOnePlayerACall) {
    const BossmapRoomMakePairOk pair = twoPlayers();
    for (int i = 0; i < 3; ++i)
        record().buildHeroInBossMap(pair, i);
    ASSERT_EQ(record().bossHeroes.size(), 2u);
    WBossHero& first = *record().bossHeroes[0];
    WBossHero& second = *record().bossHeroes[1];

    EXPECT_EQ(record().ownBossHero, &second);
    EXPECT_EQ(record().ownBossHero2, &second);
    EXPECT_EQ(second.ctrlType, WChara::CtrlLocal);
    EXPECT_EQ(first.ctrlType, WChara::CtrlRemote);
    EXPECT_EQ(first.charaType, WChara::Player);
    EXPECT_EQ(second.battleId, 22);
    EXPECT_EQ(second.roomId, 55);
    EXPECT_FLOAT_EQ(second.pos.x, 500);
    EXPECT_FLOAT_EQ(second.prevPos.y, 420);
    EXPECT_EQ(second.gradeValue, 33);
    EXPECT_EQ(second.maxHp, 1100);
    EXPECT_FLOAT_EQ(second.energy, 110);
    // The attack column is the damage, the big-skill column the kind, the radius a float.
    EXPECT_EQ(second.weaponKind, 720);
    EXPECT_EQ(second.bigSkillKind, 2);
    EXPECT_FLOAT_EQ(second.attack, 55);
    EXPECT_EQ(first.textA, "a");
    EXPECT_EQ(second.itemSlots[7].itemId, 115);

    // A pet of the boss-map family, its damage from the attack column.
    EXPECT_FALSE(first.pet);
    ASSERT_TRUE(second.pet);
    EXPECT_TRUE(dynamic_cast<WBossPlanePet*>(second.pet.get()));
    EXPECT_EQ(second.pet->damage, 180); // 720 x 2500 x 0.0001
}

TEST_F(BossHeroRecord, ShortColumnsGiveDefaultsNotACrash) {
    BossmapRoomMakePairOk pair = twoPlayers();
    pair.playerCount = 4; // more players announced than ids sent
    pair.xs = {300};
    pair.attack = {};
    pair.slotIds = {1};
    pair.petStyles = {};
    pair.partResources4 = {};
    for (int i = -1; i < 5; ++i)
        record().buildHeroInBossMap(pair, i);
    ASSERT_EQ(record().bossHeroes.size(), 2u);
    const WBossHero& second = *record().bossHeroes[1];
    EXPECT_FLOAT_EQ(second.pos.x, 0);
    EXPECT_EQ(second.weaponKind, 0);
    EXPECT_EQ(second.itemSlots[0].itemId, 0);
    EXPECT_TRUE(second.craterMask); // the fallback crater
}

} // namespace
