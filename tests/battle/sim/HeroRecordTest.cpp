// The fighters the battle record builds from a pairing (whose columns the server may send
// short), the tutorial fighter, and the AI loadouts from the built-in tables.
#include "HeroFixture.h"

#include "battle/sim/BattleUtil.h"
#include "battle/sim/CraterMask.h"
#include "battle/sim/WAICombination.h"
#include "battle/sim/WBWeaponSkill.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/room/RoomMessages.h"
#include "spritekit/WImage.h"

using herotest::HeroTest;

namespace {

RoomMakePairOk threeSeats() {
    RoomMakePairOk pair;
    pair.roomId = 77;
    pair.playerCount = 3;
    pair.playerIds = {11, 12, 13};
    pair.selfPlayerId = 12;
    pair.names = {"ann", "bob", "cy"};
    // A part may come bare: it is worn as the part its column stands for.
    pair.partResources4 = {"weapon=weapon2a", "weapon3a", "weapon=weapon2a"};
    pair.camps = {0, 1, 1};
    pair.hp = {1000, 1100, 1200};
    pair.energy = {100, 110, 120};
    pair.angryMax = {50, 60, 70};
    pair.blastRadius = {40, 50, 60};
    // Seat 0 has two extra effects, seat 1 one, seat 2 two: seat 2's start at entry 3.
    pair.bonusCounts = {2, 1, 2};
    pair.bonusTypes = {8, 7, 8, 10, 8};
    pair.bonusValues = {1, 2, 4, 5000, 16};
    pair.weaponSkillOwners = {13, 11, 13};
    pair.weaponSkillNames = {"burn", "ice", "seal"};
    pair.weaponSkillTypes = {4, 13, 8};
    pair.weaponSkillValue1 = {5000, 6000, 7000};
    pair.weaponSkillValue2 = {30, 40, 50};
    pair.weaponSkillValue3 = {2, 3, 4};
    for (int i = 0; i < 24; ++i) {
        pair.slotIds.push_back(100 + i);
        pair.slotCounts.push_back(i % 3);
    }
    return pair;
}

} // namespace

TEST_F(HeroTest, APairingBuildsOneSeatACall) {
    RoomMakePairOk pair = threeSeats();
    for (int i = 0; i < 4; ++i)
        record().buildHero(pair, i);
    ASSERT_EQ(record().heroes.size(), 3u);
    WHero& second = *record().heroes[1];
    WHero& third = *record().heroes[2];

    EXPECT_EQ(record().ownHero, &second);
    EXPECT_EQ(second.getCtrlType(), WHero::OwnPlayer);
    EXPECT_EQ(third.getCtrlType(), WHero::Remote);
    EXPECT_EQ(third.roomId, 77);
    EXPECT_EQ(third.accountName, "cy");
    EXPECT_EQ(third.campFlag, 1);
    EXPECT_EQ(third.hp, 1200);
    EXPECT_EQ(third.maxHp, 1200);
    EXPECT_FLOAT_EQ(third.energy, 120);
    EXPECT_FLOAT_EQ(third.blastRadius, 60);

    EXPECT_EQ(second.bonusA, 4);
    EXPECT_EQ(second.bonusB, 0);
    EXPECT_FLOAT_EQ(second.stepCost, 1);
    EXPECT_EQ(third.bonusA, 16);
    EXPECT_FLOAT_EQ(third.stepCost, 1.5f);

    // Seat 2's loadout is entries 16 to 23: row 1 then row 2.
    EXPECT_EQ(third.itemSlots[0].itemId, 116);
    EXPECT_EQ(third.itemSlots[7].itemId, 123);
    EXPECT_EQ(third.itemSlots[7].state, 23 % 3);

    ASSERT_EQ(third.weaponSkills.size(), 2u);
    EXPECT_EQ(third.weaponSkills[1]->name, "seal");
    EXPECT_EQ(third.weaponSkills[1]->type, 8);
    EXPECT_EQ(third.weaponSkills[1]->chance, 7000);
    EXPECT_EQ(third.weaponSkills[1]->value1, 50);
    EXPECT_EQ(third.weaponSkills[1]->value2, 4);
    EXPECT_FALSE(third.isHavePet());

    // The bare weapon was understood: its own crater, not the fallback.
    std::unique_ptr<WImage> burn;
    std::unique_ptr<CraterMask> mask, fallback;
    BattleUtil::getCircleImg("gameResources/battle/explode/weapon3b.png", burn, mask);
    BattleUtil::getCircleImg("gameResources/battle/explode/weapon1b.png", burn, fallback);
    ASSERT_TRUE(mask && fallback && second.craterMask);
    EXPECT_NE(mask->bytes, fallback->bytes);
    EXPECT_EQ(second.craterMask->bytes, mask->bytes);
}

TEST_F(HeroTest, ShortColumnsOfAPairingGiveDefaultsNotACrash) {
    RoomMakePairOk pair = threeSeats();
    pair.playerCount = 5;      // more seats announced than ids sent
    pair.names = {"ann"};      // a name for seat 0 only
    pair.slotIds = {1, 2, 3};  // part of seat 0's loadout
    pair.bonusCounts = {2, 9}; // seat 1 claims more effects than there are
    pair.bonusTypes = {8, 7, 8};
    pair.bonusValues = {1, 2, 8};
    pair.weaponSkillNames = {};
    pair.weaponSkillTypes = {4};
    pair.partResources4 = {};
    for (int i = 0; i < 5; ++i)
        record().buildHero(pair, i);
    ASSERT_EQ(record().heroes.size(), 3u);
    const WHero& first = *record().heroes[0];
    const WHero& second = *record().heroes[1];
    EXPECT_EQ(second.accountName, "");
    EXPECT_EQ(first.itemSlots[2].itemId, 3);
    EXPECT_EQ(first.itemSlots[3].itemId, 0);
    EXPECT_EQ(second.bonusA, 8);
    EXPECT_EQ(second.bonusB, 0);
    ASSERT_EQ(record().heroes[2]->weaponSkills.size(), 2u);
    EXPECT_EQ(record().heroes[2]->weaponSkills[0]->type, 4);
    EXPECT_EQ(record().heroes[2]->weaponSkills[1]->type, 0);
    EXPECT_EQ(record().heroes[2]->weaponSkills[1]->name, "");
    // Without a weapon part the hero still has its craters.
    EXPECT_TRUE(first.craterMask);
}

TEST_F(HeroTest, TheTutorialFighterHasTheFixedLoadout) {
    PlayerGetPlayerInfoOk info;
    info.weaponResource = "weapon=weapon2a";
    info.value24 = 1;
    record().buildHeroInTeach(info);
    ASSERT_EQ(record().heroes.size(), 1u);
    const WHero& h = *record().heroes[0];
    EXPECT_EQ(record().ownHero, &h);
    EXPECT_EQ(h.attackStyle, 1);
    const int ids[8] = {4, 5, 2, 0, 17, 10, 0, 0};
    const int counts[8] = {1, 1, 1, -1, 1, 1, 0, -1};
    for (int j = 0; j < 8; ++j) {
        EXPECT_EQ(h.itemSlots[j].itemId, ids[j]) << j;
        EXPECT_EQ(h.itemSlots[j].state, counts[j]) << j;
    }
}

TEST(AiCombination, TablesByIndexWithTheirCombinations) {
    EXPECT_EQ(aicombo::table(0).size(), 40u);
    EXPECT_EQ(aicombo::table(1).size(), 40u);
    EXPECT_EQ(aicombo::table(2).size(), 44u);
    struct Case {
        int index, table;
    };
    for (Case c : {Case{0, 0}, Case{4, 1}, Case{5, 2}, Case{-1, 0}, Case{-5, 0}})
        EXPECT_EQ(aicombo::tableFor(c.index), c.table) << c.index;

    WAICombination record;
    record.rowItems2 = {9, 9, 9, 9};
    record.initAiCombination(2);
    EXPECT_EQ(record.rowItems1, (std::vector<uint8_t>{5, 6, 7, 255}));
    // Row 2 is added to what the list held.
    EXPECT_EQ(record.rowItems2, (std::vector<uint8_t>{9, 9, 9, 9, 10, 10, 10, 255}));
    ASSERT_EQ(record.combos1.size(), 4u);
    ASSERT_EQ(record.combos2.size(), 3u);
    EXPECT_EQ(*record.combos1[2], (CAICombination::Combo{5, 255, 0, 0}));
    EXPECT_EQ(*record.combos2[1], (CAICombination::Combo{4, 10, 255, 0}));
    EXPECT_EQ(*record.combos2[2], (CAICombination::Combo{10, 255, 0, 0}));

    // A stored table whose count runs past its end keeps the entries that fit.
    std::vector<uint8_t> cut(aicombo::table(0).begin(), aicombo::table(0).end());
    cut[9] = 200;
    WAICombination damaged;
    aicombo::fill(damaged, cut);
    EXPECT_EQ(damaged.combos1.size(), 7u);
    EXPECT_TRUE(damaged.combos2.empty());
}

TEST_F(HeroTest, AnAiHeroTakesItsLoadoutFromItsTable) {
    auto h = hero(100, 100);
    h->aiIndex = 3;
    h->buildAiCombination();
    EXPECT_EQ(h->aiIndex, 0);
    const int ids[8] = {2, 3, 4, 255, 10, 10, 17, 255};
    for (int j = 0; j < 8; ++j) {
        EXPECT_EQ(h->itemSlots[j].itemId, ids[j]) << j;
        EXPECT_EQ(h->itemSlots[j].state, j % 4 == 3 ? -1 : 1) << j;
    }
    ASSERT_EQ(h->aiCombination.combos2.size(), 2u);
    EXPECT_EQ(*h->aiCombination.combos2[1], (CAICombination::Combo{10, 7, 255, 0}));
    // Built twice, the rows do not grow.
    h->aiIndex = 4;
    h->buildAiCombination();
    EXPECT_EQ(h->aiIndex, 1);
    EXPECT_EQ(h->aiCombination.rowItems2.size(), 4u);
    EXPECT_EQ(h->itemSlots[0].itemId, 6);
}

TEST_F(HeroTest, ThePetFloatsBesideTheHeroAndTheBadgeShowsAtFullRage) {
    auto h = hero(400, 200);
    struct Case {
        int kind, facing;
        float x;
    };
    for (Case c : {Case{3, 1, 340}, Case{3, 0, 460}, Case{15, 1, 300}, Case{16, 0, 500}}) {
        h->petKind = c.kind;
        h->SetLeftRight(c.facing);
        EXPECT_FLOAT_EQ(h->getPetPosition().x, c.x) << c.kind << "/" << c.facing;
        EXPECT_FLOAT_EQ(h->getPetPosition().y, 260);
    }
    h->petKind = 0;
    EXPECT_FALSE(h->isHavePet());

    h->maxAngryValue = 100;
    h->angryValue = 100;
    frames(1);
    EXPECT_TRUE(h->angrySprite->isVisible());
    // Shooting hides it; so does spending the rage.
    h->runStatus = WHero::Shoot;
    frames(1);
    EXPECT_FALSE(h->angrySprite->isVisible());
    h->runStatus = WHero::Normal;
    frames(1);
    EXPECT_TRUE(h->angrySprite->isVisible());
    h->angryValue = 10;
    frames(1);
    EXPECT_FALSE(h->angrySprite->isVisible());
    // An invisible hero never gives itself away by its badge, full rage or not.
    h->isHide = true;
    h->angryValue = 100;
    frames(1);
    EXPECT_FALSE(h->angrySprite->isVisible());
    h->isHide = false;
    frames(1);
    EXPECT_TRUE(h->angrySprite->isVisible());

    h->createHeroCould();
    ASSERT_TRUE(h->tipBubbles[0] && h->tipBubbles[1]);
    EXPECT_FALSE(h->tipBubbles[0]->isVisible());
    EXPECT_GT(h->tipBubbles[0]->contentSize().width, 0);
}
