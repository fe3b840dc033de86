/*
 * Covers the player messages of main type 21: the field types of each class, the values decoded
 * from built messages, and the methods that work on decoded data, such as equipment lookups,
 * number updates, the full-loadout check and the copy into the login record. Decoding tests build
 * a Wire in field order and go through the factory, while lookup tests fill the columns directly.
 * Equipment is held as parallel columns with a separate count, and neither can be relied on to
 * match the other, which many of the cases press on.
 */
#include "MessageTestSupport.h"

#include "protocol/player/PlayerMessages.h"

namespace {

using namespace pqtest;

// Subs 2, 4 and 6 begin with these columns and differ only in what follows, so the tests append
// the tail for each class.
const std::string kEquipment36 = "iISSSSYYIIIIIIIIIIISIIBBiiIIIIIIIIII";
// Five received messages share this layout, subs 8, 10, 12, 14, 16 and 18 included in the table
// below.
const std::string kLoadout = "iISSISYYIIIIII";
const std::string kRecord40 = "isiiiiiiiiiiiisiiiissssiiissiSiiiiiiiiii";
const std::string kLookInfo = "isiiiibiSsiiiiiSSibSSSSSSSSSsssiiiiiiiiiS";

TEST(PlayerMessages, FieldsInEachDirection) {
    // byPair asks the factory for the class, whereas ofClass constructs it directly and so says
    // nothing about what the factory gives for that pair. Both kinds still check the main and sub
    // that the constructor stores.
    expectShapes({
        byPair(21, 2, kEquipment36 + "IIIS", ""),
        byPair(21, 3, "", "ii"),
        byPair(21, 4, kEquipment36 + "i", ""),
        byPair(21, 5, "", "i"),
        byPair(21, 6, kEquipment36 + "i", ""),
        byPair(21, 7, "", ""),
        byPair(21, 8, kLoadout, ""),
        byPair(21, 9, "", ""),
        byPair(21, 10, kLoadout, ""),
        byPair(21, 11, "", ""),
        byPair(21, 12, kLoadout, ""),
        byPair(21, 13, "", ""),
        byPair(21, 14, kLoadout, ""),
        byPair(21, 15, "", "ii"),
        byPair(21, 16, kLoadout, ""),
        byPair(21, 17, "", "ii"),
        byPair(21, 18, kLoadout, ""),
        byPair(21, 21, "ISIBBiiI", ""),
        byPair(21, 30, "", "i"),
        byPair(21, 31, "ISII", ""),
        byPair(21, 32, "", "i"),
        byPair(21, 33, kRecord40 + "iiiI", ""),
        byPair(21, 35, "", "s"),
        byPair(21, 36, "s", ""),
        ofClass<PlayerGetBuffList>(21, 37, "", "i"),
        ofClass<PlayerGetBuffListOk>(21, 38, "SSIIIII", ""),
        byPair(21, 39, "", "i"),
        byPair(21, 40, "s", "s"),
        byPair(21, 41, "", "ii"),
        byPair(21, 42, "", "i"),
        byPair(21, 43, "", ""),
        byPair(21, 44, "s", ""),
        byPair(21, 45, "", "iss"),
        byPair(21, 46, "", "i"),
        ofClass<PlayerUpdateAttribute>(21, 47, "s", ""),
        byPair(21, 48, "i", ""),
        byPair(21, 49, "i", "i"),
        byPair(21, 50, kLookInfo, ""),
        byPair(21, 51, "", "ii"),
        byPair(21, 56, "SIS", "SIS"),
        ofClass<PlayerGetRewardPlayer>(21, 57, "", ""),
    });
}

// The 36 shared equipment columns for two rows, every column told apart by its values.
Wire equipmentWire() {
    // The caller must append its own tail before calling message, since the head's length and
    // value count are taken from the body at that moment.
    Wire w;
    w.i32(2).ints({11, 12}).strs({"d1", "d2"}).strs({"i1", "i2"}).strs({"a1", "a2"});
    w.strs({"t1", "t2"}).bytes({0, 2}).bytes({0, 3}).ints({1, 1});
    // Column c holds c x 10 and c x 10 + 1, so an expected value names its column: levels of 100
    // and 101 are column 10.
    for (int c = 10; c <= 19; ++c)
        w.ints({c * 10, c * 10 + 1});
    // Columns 20 to 24. The two bool columns are opposites, so mixing up expired and
    // hasStrengthenInfo would fail.
    w.strs({"-1", "3d"}).ints({1, -1}).ints({500, 0}).bools({false, true}).bools({true, false});
    // Page and page count stand between the columns as 25 and 26, and differ so that they can't be
    // swapped unnoticed.
    w.i32(1).i32(4);
    for (int c = 27; c <= 35; ++c)
        w.ints({c * 10, c * 10 + 1});
    // One element against two rows: this list has a length of its own and must not be read by row
    // index.
    w.ints({12});
    return w;
}

TEST(PlayerMessages, WornEquipmentAndBagDecodeTheirOwnTails) {
    Wire worn = equipmentWire();
    // The tail of sub 6 is a single integer, the pet id.
    worn.i32(77);
    auto body = decode<PlayerGetBodyEquipmentOk>(worn.message(21, 6));
    ASSERT_TRUE(body);
    EXPECT_EQ(body->itemKinds, (Bytes{0, 2}));
    EXPECT_EQ(body->itemSubkinds, (Bytes{0, 3}));
    EXPECT_EQ(body->itemIds, (std::vector<int32_t>{11, 12}));
    EXPECT_EQ(body->itemDescs, (std::vector<std::string>{"d1", "d2"}));
    EXPECT_EQ(body->itemIcons, (std::vector<std::string>{"i1", "i2"}));
    EXPECT_EQ(body->animeNames, (std::vector<std::string>{"a1", "a2"}));
    EXPECT_EQ(body->itemDetails, (std::vector<std::string>{"t1", "t2"}));
    EXPECT_EQ(body->levels, (std::vector<int32_t>{100, 101}));
    EXPECT_EQ(body->hpValues, (std::vector<int32_t>{110, 111}));
    EXPECT_EQ(body->physicalValues, (std::vector<int32_t>{120, 121}));
    EXPECT_EQ(body->attackValues, (std::vector<int32_t>{130, 131}));
    EXPECT_EQ(body->attackAreaValues, (std::vector<int32_t>{140, 141}));
    EXPECT_EQ(body->value16, (std::vector<int32_t>{160, 161}));
    EXPECT_EQ(body->critValues, (std::vector<int32_t>{170, 171}));
    EXPECT_EQ(body->value19, (std::vector<int32_t>{190, 191}));
    EXPECT_EQ(body->timeTexts, (std::vector<std::string>{"-1", "3d"}));
    EXPECT_EQ(body->itemCounts, (std::vector<int32_t>{1, -1}));
    EXPECT_EQ(body->proficiencies, (std::vector<int32_t>{500, 0}));
    EXPECT_EQ(body->hasStrengthenInfo, (std::vector<bool>{true, false}));
    EXPECT_EQ(body->page, 1);
    EXPECT_EQ(body->skillEffectTypes, (std::vector<int32_t>{270, 271}));
    EXPECT_EQ(body->skillEffectRanks, (std::vector<int32_t>{280, 281}));
    EXPECT_EQ(body->hole3, (std::vector<int32_t>{320, 321}));
    EXPECT_EQ(body->mosaic1, (std::vector<int32_t>{330, 331}));
    EXPECT_EQ(body->expired, (std::vector<bool>{false, true}));
    EXPECT_EQ(body->pageCount, 4);
    EXPECT_EQ(body->starLevels, (std::vector<int32_t>{290, 291}));
    EXPECT_EQ(body->hole1, (std::vector<int32_t>{300, 301}));
    EXPECT_EQ(body->mosaic3, (std::vector<int32_t>{350, 351}));
    EXPECT_EQ(body->recommendedIds, (std::vector<int32_t>{12}));
    // No value on the wire fills this column, so decoding has to leave it empty.
    EXPECT_TRUE(body->spareColumn.empty());
    EXPECT_EQ(body->petId, 77);

    Wire bag = equipmentWire();
    // The bag's tail is four columns, one cell for each of the two rows.
    bag.ints({10, 0}).ints({-1, 3}).ints({1, 0}).strs({"bag1", "bag2"});
    auto store = decode<PlayerGetStoreEquipmentOk>(bag.message(21, 2));
    ASSERT_TRUE(store);
    EXPECT_EQ(store->recommendedIds, (std::vector<int32_t>{12}));
    EXPECT_EQ(store->requiredLevels, (std::vector<int32_t>{10, 0}));
    EXPECT_EQ(store->remainingDays, (std::vector<int32_t>{-1, 3}));
    EXPECT_EQ(store->takenOn, (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(store->bagDescs, (std::vector<std::string>{"bag1", "bag2"}));
    // The bag carries no pet id, so the field keeps its default.
    EXPECT_EQ(store->petId, 0);
}

TEST(PlayerMessages, LoadoutAndRankingFromTheWire) {
    Wire w;
    // The second id is 0, an empty slot, although its other columns are filled. The onIsPropFull
    // check at the end of this block depends on it.
    w.i32(2).ints({3, 0}).strs({"Fire", "Ice"}).strs({"f1", "-1"}).ints({5, 6});
    // Byte arrays carry a four-byte count, unlike the two-byte count of the other arrays; the
    // builder takes care of that.
    w.strs({"hot", "cold"}).bytes({1, 0}).bytes({2, 1}).ints({9, 10}).ints({1100, 1200});
    w.ints({11, 12}).ints({130, 140}).ints({13, 14}).ints({15, 16});
    auto skills = decode<PlayerGetPlayerSkillOk>(w.message(21, 12));
    ASSERT_TRUE(skills);
    EXPECT_EQ(skills->count, 2);
    EXPECT_EQ(skills->ids, (std::vector<int32_t>{3, 0}));
    EXPECT_EQ(skills->names, (std::vector<std::string>{"Fire", "Ice"}));
    EXPECT_EQ(skills->icons, (std::vector<std::string>{"f1", "-1"}));
    EXPECT_EQ(skills->value5, (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(skills->descriptions, (std::vector<std::string>{"hot", "cold"}));
    EXPECT_EQ(skills->specialFlags, (Bytes{1, 0}));
    EXPECT_EQ(skills->effectKinds, (Bytes{2, 1}));
    EXPECT_EQ(skills->effectValues, (std::vector<int32_t>{9, 10}));
    EXPECT_EQ(skills->damageFactors, (std::vector<int32_t>{1100, 1200}));
    EXPECT_EQ(skills->value11, (std::vector<int32_t>{11, 12}));
    EXPECT_EQ(skills->energyCosts, (std::vector<int32_t>{130, 140}));
    EXPECT_EQ(skills->value13, (std::vector<int32_t>{13, 14}));
    EXPECT_EQ(skills->value14, (std::vector<int32_t>{15, 16}));
    EXPECT_FALSE(skills->onIsPropFull());

    Wire top;
    top.ints({1, 2}).strs({"Al", "Bo"}).ints({900, 800}).ints({41, 42});
    auto ranking = decode<PlayerGetTopRecordOk>(top.message(21, 31));
    ASSERT_TRUE(ranking);
    EXPECT_EQ(ranking->ranks, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(ranking->playerNames, (std::vector<std::string>{"Al", "Bo"}));
    EXPECT_EQ(ranking->values, (std::vector<int32_t>{900, 800}));
    EXPECT_EQ(ranking->playerIds, (std::vector<int32_t>{41, 42}));
}

TEST(PlayerMessages, ViewedPlayerFromTheWire) {
    Wire w;
    w.i32(7).str("Cy").i32(3).i32(4).i32(5).i32(6).boolean(true).i32(8).strs({"v9"}).str("v10");
    w.i32(11).i32(12).i32(1300).i32(14).i32(15).strs({"0"}).strs({"pic"}).i32(18);
    w.boolean(true).strs({"v20"});
    // The eight slot columns are fields 21 to 28. Slots 0, 3 and 7 are compared, so a shift
    // anywhere along the run is caught by the last one.
    for (int slot = 0; slot < 8; ++slot)
        w.strs({"slot" + std::to_string(slot)});
    w.str("Guild").str("Chief").str("[a]Hero");
    // Each stat carries its own field number, which the loop over stats relies on.
    for (int f = 32; f <= 40; ++f)
        w.i32(f);
    w.strs({"pet"});
    auto view = decode<PlayerLookPlayerInfoOk>(w.message(21, 50));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->playerId, 7);
    EXPECT_EQ(view->playerName, "Cy");
    EXPECT_EQ(view->level, 3);
    EXPECT_EQ(view->exp, 4);
    EXPECT_EQ(view->nextLevelExp, 5);
    EXPECT_EQ(view->qualifyingTier, 6);
    EXPECT_TRUE(view->value7);
    EXPECT_EQ(view->vipLevel, 8);
    EXPECT_EQ(view->value9, (std::vector<std::string>{"v9"}));
    EXPECT_EQ(view->value10, "v10");
    EXPECT_EQ(view->weaponProficiency, 11);
    EXPECT_EQ(view->fightingCapacity, 12);
    EXPECT_EQ(view->winRate, 1300);
    EXPECT_EQ(view->gameCount, 14);
    EXPECT_EQ(view->winCount, 15);
    EXPECT_EQ(view->weiboInfo, (std::vector<std::string>{"0"}));
    EXPECT_EQ(view->weiboIcon, (std::vector<std::string>{"pic"}));
    EXPECT_EQ(view->rebirthRank, 18);
    EXPECT_TRUE(view->doubleExpCard);
    EXPECT_EQ(view->value20, (std::vector<std::string>{"v20"}));
    EXPECT_EQ(view->slotTips0, (std::vector<std::string>{"slot0"}));
    EXPECT_EQ(view->slotTips3, (std::vector<std::string>{"slot3"}));
    EXPECT_EQ(view->slotTips7, (std::vector<std::string>{"slot7"}));
    EXPECT_EQ(view->communityName, "Guild");
    EXPECT_EQ(view->job, "Chief");
    EXPECT_EQ(view->title, "[a]Hero");
    // Listed in wire order, not by meaning: element i must be field 32 + i. Reordering this array
    // breaks the comparison even when decoding is right.
    const int32_t stats[] = {view->hp,         view->attack,   view->defence,
                             view->critResist, view->physical, view->disrupt,
                             view->luck,       view->crit,     view->attackArea};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(stats[i], 32 + i) << "field " << 32 + i;
    EXPECT_EQ(view->petTips, (std::vector<std::string>{"pet"}));
}

// The cells of one worn item that vary between tests; the remaining columns are derived from the
// id.
struct Row {
    int id;
    uint8_t kind;
    uint8_t subkind;
    int hp;
};

// Fills just the columns the lookups need, with all of them and count in step. Tests that want
// unequal columns damage the result afterwards.
PlayerGetBodyEquipmentOk worn(const std::vector<Row>& rows) {
    PlayerGetBodyEquipmentOk e;
    e.count = static_cast<int32_t>(rows.size());
    for (const Row& r : rows) {
        e.itemIds.push_back(r.id);
        e.itemKinds.push_back(r.kind);
        e.itemSubkinds.push_back(r.subkind);
        e.hpValues.push_back(r.hp);
        // Level is half the id and attack ten times it, so item 12 has level 6 and attack 120, and
        // a result tells which row it came from.
        e.levels.push_back(r.id / 2);
        e.attackValues.push_back(r.id * 10);
        e.itemCounts.push_back(1);
        e.animeNames.push_back("part" + std::to_string(r.id));
    }
    return e;
}

// Row order matters. Kind 2 occurs three times, and the two rows of subkind 3 are told apart only
// by which comes first.
const std::vector<Row> kFullSet = {
    {10, 4, 0, 40}, {12, 1, 0, 0}, {13, 2, 3, 20}, {14, 2, 1, 60}, {15, 2, 3, 25}, {16, 3, 0, 10},
};

TEST(PlayerMessages, EquipmentLookupsByKind) {
    using E = PlayerGetBodyEquipmentOk;
    E e = worn(kFullSet);
    EXPECT_EQ(e.getHeadHp(), 40);
    EXPECT_EQ(e.getFaceHp(), 10);
    EXPECT_EQ(e.getBodyHp(), 60);
    // No row matches a wing or a necklace, and a missing item counts as 0 hit points.
    EXPECT_EQ(e.getWingHp(), 0);
    EXPECT_EQ(e.getNecklaceHp(), 0);
    // Both rings have kind 2 and subkind 3. The first such row, id 13, is the ring, and the
    // second, id 15, is the right-hand one.
    EXPECT_EQ(e.getRingHp(), 20);
    EXPECT_EQ(e.getRingRHp(), 25);
    EXPECT_EQ(e.getRingId(), 13);
    EXPECT_TRUE(e.onIsWeapon(0));
    EXPECT_EQ(e.onGetIndexByType(0), 1); // a kind-1 row is the weapon too
    // Three rows have this kind, and the first of them is returned.
    EXPECT_EQ(e.onGetIndexByType(E::kKindAccessory), 2);
    EXPECT_EQ(e.getWeaponLevel(), 6);
    EXPECT_EQ(e.getWeaponAttack(), 120);
    EXPECT_EQ(e.getWeaponId(), 12);
    // Both spellings exist and must give the same id.
    EXPECT_EQ(e.getWeponId(), 12);
    EXPECT_EQ(e.onGetValueByType(E::kKindHead, E::kSelectHp), 40);
    EXPECT_EQ(e.onGetValueByType(0, E::kSelectAttack), 120);
    // A selector that names no column gives 0 rather than an error, and so does the sum over all
    // rows below.
    EXPECT_EQ(e.onGetValueByType(0, 6), 0);
    // 40 + 0 + 20 + 60 + 25 + 10 = 155.
    EXPECT_EQ(e.onGetAddAllEquValue(E::kSelectHp), 155);
    EXPECT_EQ(e.onGetAddAllEquValue(0), 0);

    E oneRing = worn({{13, 2, 3, 20}, {11, 0, 0, 5}});
    EXPECT_EQ(oneRing.getRingHp(), 20);
    // A single ring is not reported twice.
    EXPECT_EQ(oneRing.getRingRHp(), 0);
    EXPECT_EQ(oneRing.onGetIndexByType(1), 1); // a kind-0 row answers for kind 1

    E noWeapon = worn({{10, 4, 0, 40}});
    EXPECT_FALSE(noWeapon.onIsWeapon(0));
    // The level alone answers -1 when there is no weapon, as attack and id answer 0. Callers can't
    // test all three in the same way.
    EXPECT_EQ(noWeapon.getWeaponLevel(), -1);
    EXPECT_EQ(noWeapon.getWeaponAttack(), 0);
    EXPECT_EQ(noWeapon.getWeaponId(), 0);
    EXPECT_EQ(noWeapon.onGetValueByType(0, E::kSelectAttack), 0);
}

TEST(PlayerMessages, EquipmentLookupsSurviveUnequalColumnsAndBadCounts) {
    PlayerGetBodyEquipmentOk e = worn(kFullSet);
    // The count claims far more rows than exist, so lookups must stop at the real column lengths
    // instead of reading past the end.
    e.count = 1000;
    e.hpValues.resize(3);
    e.levels.clear();
    EXPECT_EQ(e.getRingRHp(), 0); // row 4 has no hit points
    EXPECT_EQ(e.getRingHp(), 20);
    // The weapon row is still found, but its level cell is gone, which gives the same -1 as having
    // no weapon.
    EXPECT_EQ(e.getWeaponLevel(), -1);
    // Only the three cells left are summed: 40 + 0 + 20.
    EXPECT_EQ(e.onGetAddAllEquValue(PlayerGetBodyEquipmentOk::kSelectHp), 60);
    EXPECT_EQ(e.getEquAnime().size(), 6u);

    // A negative count means no rows at all, even though the columns are still filled.
    e.count = -3;
    EXPECT_EQ(e.onGetIndexByType(4), -1);
    EXPECT_EQ(e.onGetAddAllEquValue(PlayerGetBodyEquipmentOk::kSelectAttack), 0);
    EXPECT_TRUE(e.getEquAnime().empty());

    // Nothing decoded and nothing filled in: lookups and updates both answer 0.
    PlayerGetBodyEquipmentOk empty;
    EXPECT_EQ(empty.getHeadHp(), 0);
    EXPECT_EQ(empty.updateNumberByItemId(1, 10), 0);
}

TEST(PlayerMessages, UpdateNumberByItemId) {
    PlayerGetBodyEquipmentOk e = worn(kFullSet);
    // Only rows 0 and 1, ids 10 and 12, now belong to the list.
    e.count = 2;
    // The first argument is added to the stored count, not written over it: 1 + 4 = 5, and the new
    // count is returned.
    EXPECT_EQ(e.updateNumberByItemId(4, 12), 5);
    EXPECT_EQ(e.updateNumberByItemId(-1, 10), 0);
    // A miss also returns 0, so the stored cell is needed to tell that 1 - 1 was really written.
    EXPECT_EQ(e.itemCounts[0], 0);
    EXPECT_EQ(e.updateNumberByItemId(3, 13), 0); // beyond `count`
    // The row outside the count is left untouched.
    EXPECT_EQ(e.itemCounts[2], 1);
    EXPECT_EQ(e.updateNumberByItemId(3, 99), 0);
    e.itemCounts.resize(1);
    EXPECT_EQ(e.updateNumberByItemId(1, 12), 0); // the row has no count
    EXPECT_EQ(e.getEquAnime(), (std::vector<std::string>{"part10", "part12"}));
}

// Full means that no id among the counted rows is 0. Reading the cases: {1, 0, 3} has a gap; in
// {1, 2, 0} with count 2 the zero lies past the count; with count 5 and two ids the missing ones
// do not count as gaps; a negative count looks at nothing.
TEST(PlayerMessages, SkillLoadoutIsFullWithoutAnEmptySlot) {
    struct Case {
        int32_t count;
        std::vector<int32_t> ids;
        bool full;
    };
    const Case cases[] = {
        {0, {}, true},        {3, {1, 2, 3}, true}, {3, {1, 0, 3}, false},
        {2, {1, 2, 0}, true}, {5, {1, 2}, true},    {-1, {0}, true},
    };
    for (const Case& c : cases) {
        PlayerChangeSkillOk loadout;
        loadout.count = c.count;
        loadout.ids = c.ids;
        EXPECT_EQ(loadout.onIsPropFull(), c.full) << c.count << " rows, " << c.ids.size() << " ids";
    }
}

// The message carries the 40 record fields followed by a tail of three integers and a list.
// Copying it must overwrite the fields it has and leave the rest of an existing record alone.
TEST(PlayerMessages, PlayerInfoRefreshesTheRecordItCarries) {
    Wire w;
    w.i32(9).str("Bo");
    // Most integers equal their field number, so level being 12 below means that it is field 12.
    for (int f = 3; f <= 14; ++f)
        w.i32(f);
    w.str("Guild");
    for (int f = 16; f <= 19; ++f)
        w.i32(f);
    w.str("h").str("f").str("b").str("w").i32(24).i32(25).i32(26).str("wing").str("v28");
    w.i32(29).strs({"v30"}).i32(31);
    for (int f = 32; f <= 40; ++f)
        w.i32(f);
    // The tail after field 40. Its first value lands in value43, the next two in vipMark and
    // vipDaysLeft.
    w.i32(41).i32(2).i32(3).ints({44});
    auto info = decode<PlayerGetPlayerInfoOk>(w.message(21, 33));
    ASSERT_TRUE(info);
    // A fresh message has rank 0, so the 31 copied later comes from the wire.
    EXPECT_EQ(PlayerGetPlayerInfoOk().rebirthRank, 0);

    // These four values are set beforehand because the copy must not touch them. They are compared
    // again at the end.
    AccountRoleActorLoginOk record;
    record.qualifyingTier = 5;
    record.heart = 8;
    record.suona = 2;
    record.communityId = 6;
    info->tranferToAccountRoleActorLoginOk(record);
    EXPECT_EQ(record.playerId, 9);
    EXPECT_EQ(record.playerName, "Bo");
    EXPECT_EQ(record.level, 12);
    EXPECT_EQ(record.wingResource, "wing");
    EXPECT_EQ(record.value30, (std::vector<std::string>{"v30"}));
    EXPECT_EQ(record.rebirthRank, 31);
    EXPECT_EQ(record.value40, 40);
    EXPECT_EQ(record.value43, 41);
    EXPECT_EQ(record.vipMark, 2);
    EXPECT_EQ(record.vipDaysLeft, 3);
    EXPECT_EQ(record.qualifyingTier, 5);
    EXPECT_EQ(record.heart, 8);
    EXPECT_EQ(record.suona, 2);
    EXPECT_EQ(record.communityId, 6);
}

TEST(PlayerMessages, RequestsSendTheirDefaults) {
    PlayerTakeOnEquipment takeOn;
    // Four bytes of 255 are -1 as a big-endian signed integer, so both fields of an unfilled
    // request go out as -1 and not as 0.
    EXPECT_EQ(sent(takeOn),
              (Bytes{0, 21, 3, 0, 0, 0, 18, 2, 4, 255, 255, 255, 255, 4, 255, 255, 255, 255}));
    PlayerGetStoreEquipment bag;
    EXPECT_EQ(sent(bag), (Bytes{0, 21, 41, 0, 0, 0, 18, 2, 4, 0, 0, 0, 1, 4, 0, 0, 0, 1}));
}

} // namespace
