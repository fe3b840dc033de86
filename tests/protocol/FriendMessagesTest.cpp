/*
 * Pins the wire layout of the friend messages, which travel under main 27. One test compares the
 * field types of each pair in both directions. The others decode hand-written or Wire-built
 * messages and check single fields, or encode requests and compare the exact bytes. Every message
 * starts with an eight-byte head holding status, main, sub, a four-byte length and a value count,
 * followed by tagged big-endian values.
 */
#include "MessageTestSupport.h"

#include "protocol/friend/FriendMessages.h"

namespace {

using namespace pqtest;

// Field types of one page of players, where a capital letter is a vector: ids, names, levels,
// sexes, online flags, page, page count, rebirth ranks. The lists under subs 2, 14 and 16 share
// it.
const std::string kList = "ISIBBiiI";

TEST(FriendMessages, FieldsInEachDirection) {
    // The first string gives the fields received and the second those sent, so 27/19 receives
    // nothing and sends two ints. Subs 14 and 16 appear twice, once looked up by pair and once
    // through a named class, and both routes must give the same layout.
    expectShapes({
        byPair(27, 2, kList, ""),
        byPair(27, 4, "", ""),
        byPair(27, 8, "", ""),
        byPair(27, 10, "", ""),
        byPair(27, 11, "i", "i"),
        byPair(27, 12, "isissiiibiSsiiiiiiiiiiibbsSSiiiiiiiiiibisS", ""),
        byPair(27, 14, kList, ""),
        byPair(27, 16, kList, ""),
        byPair(27, 17, "is", "is"),
        byPair(27, 18, "i", "i"),
        byPair(27, 19, "", "ii"),
        byPair(27, 20, "i", "i"),
        byPair(27, 21, "", "ii"),
        byPair(27, 22, "", "ii"),
        byPair(27, 23, "", "i"),
        byPair(27, 24, "", "i"),
        ofClass<FriendLookEquipment>(27, 25, "i", "i"),
        byPair(27, 26, "SSSSSSSSiS", ""),
        ofClass<FriendSendCommunityFriendList>(27, 14, kList, ""),
        ofClass<FriendSendBlackList>(27, 16, kList, ""),
    });
}

TEST(FriendMessages, ListsFromTheWireKeepTheirSub) {
    // The length counts the head too: 8 bytes of head and 46 of values make 54. A vector is its
    // tag, a 16-bit count and the bare elements, so one int takes 7 bytes and one bool 4.
    const Bytes blacklist = {0,   27, 16, 0, 0, 0,   54,  8, // head, 8 values
                             132, 0,  1,  0, 0, 0,   5,      // ids
                             134, 0,  1,  0, 2, 'A', 'l',    // names
                             132, 0,  1,  0, 0, 0,   30,     // levels
                             130, 0,  1,  1,                 // sexes
                             130, 0,  1,  0,                 // online
                             4,   0,  0,  0, 1,              // page
                             4,   0,  0,  0, 3,              // pages
                             132, 0,  1,  0, 0, 0,   2};     // rebirth ranks
    // The same class is decoded from 27/14 below, so its sub is all that tells a blacklist from a
    // community list.
    auto list = decode<FriendSendFriendList>(blacklist);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->sub, 16);
    EXPECT_EQ(list->playerIds, (std::vector<int32_t>{5}));
    EXPECT_EQ(list->playerNames, (std::vector<std::string>{"Al"}));
    EXPECT_EQ(list->levels, (std::vector<int32_t>{30}));
    EXPECT_EQ(list->sexes, (std::vector<bool>{true}));
    EXPECT_EQ(list->online, (std::vector<bool>{false}));
    EXPECT_EQ(list->pageCount, 3);
    EXPECT_EQ(list->rebirthRanks, (std::vector<int32_t>{2}));

    // A copy keeps the head with the fields, so a screen still tells the lists apart.
    FriendSendFriendList copy;
    copy = *list;
    EXPECT_EQ(copy.sub, 16);
    EXPECT_EQ(copy.playerNames, list->playerNames);

    // An empty vector still takes three bytes, its tag and a zero count, and still counts as a
    // value. Six of them, two ints and the head give 6 * 3 + 2 * 5 + 8 = 36.
    const Bytes emptyCommunity = {0,   27, 14, 0, 0, 0, 36, 8, // head, 8 values
                                  132, 0,  0,                  // ids
                                  134, 0,  0,                  // names
                                  132, 0,  0,                  // levels
                                  130, 0,  0,                  // sexes
                                  130, 0,  0,                  // online
                                  4,   0,  0,  0, 2,           // page
                                  4,   0,  0,  0, 0,           // pages
                                  132, 0,  0};                 // rebirth ranks
    auto empty = decode<FriendSendFriendList>(emptyCommunity);
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->sub, 14);
    EXPECT_TRUE(empty->playerIds.empty());
    EXPECT_EQ(empty->page, 2);
    EXPECT_EQ(empty->pageCount, 0);
}

TEST(FriendMessages, ViewedPlayerAndHisTipsFromTheWire) {
    // Most values equal their 1-based position among the 42 fields, so a swapped or skipped field
    // shows up as a wrong number. Bools and some strings can't carry a position and get plain
    // values instead.
    Wire w;
    w.i32(1).str("Al").i32(3).str("Guild").str("Chief").i32(6).i32(7).i32(8).boolean(true);
    w.i32(10).strs({"v11"}).str("v12");
    for (int f = 13; f <= 23; ++f)
        w.i32(f);
    // Fields 24 to 28. The two bools differ so that exchanging them would be noticed.
    w.boolean(true).boolean(false).str("Hero").strs({"0"}).strs({"icon"});
    for (int f = 29; f <= 38; ++f)
        w.i32(f);
    // Fields 39 to 42. The negative int checks that the sign survives the trip.
    w.boolean(true).i32(-40).str("v41").strs({"v42"});
    auto info = decode<FriendCheckFriendInfoOk>(w.message(27, 12));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->playerId, 1);
    EXPECT_EQ(info->playerName, "Al");
    EXPECT_EQ(info->level, 3);
    EXPECT_EQ(info->communityName, "Guild");
    EXPECT_EQ(info->job, "Chief");
    EXPECT_EQ(info->exp, 6);
    EXPECT_EQ(info->nextLevelExp, 7);
    EXPECT_EQ(info->qualifyingTier, 8);
    EXPECT_TRUE(info->value9);
    EXPECT_EQ(info->vipLevel, 10);
    EXPECT_EQ(info->value11, (std::vector<std::string>{"v11"}));
    EXPECT_EQ(info->value12, "v12");
    // The members stand in wire order, so element i has to hold 13 + i; reordering this array
    // breaks the check even when the decoding is right.
    const int32_t from13[] = {info->weaponProficiency, info->crit,     info->attack,
                              info->attackArea,        info->hp,       info->defence,
                              info->physical,          info->value20,  info->winRate,
                              info->winCount,          info->gameCount};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(from13[i], 13 + i) << "field " << 13 + i;
    EXPECT_TRUE(info->isFriend);
    EXPECT_FALSE(info->value25);
    EXPECT_EQ(info->title, "Hero");
    EXPECT_EQ(info->weiboInfo, (std::vector<std::string>{"0"}));
    EXPECT_EQ(info->weiboIcon, (std::vector<std::string>{"icon"}));
    // Same scheme for the ten ints from field 29 on, where element i holds 29 + i.
    const int32_t from29[] = {info->rebirthRank, info->value30, info->disrupt, info->critResist,
                              info->value33,     info->value34, info->value35, info->value36,
                              info->value37,     info->luck};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(from29[i], 29 + i) << "field " << 29 + i;
    EXPECT_TRUE(info->doubleExpCard);
    EXPECT_EQ(info->combatPower, -40);
    EXPECT_EQ(info->value41, "v41");
    EXPECT_EQ(info->value42, (std::vector<std::string>{"v42"}));

    Wire tips;
    // Each slot's list carries its own number, so a list that lands in the wrong slot is caught.
    // Eight string lists, an int and the pet's list make up the ten values of 27/26.
    for (int slot = 0; slot < 8; ++slot)
        tips.strs({"tip" + std::to_string(slot), "more"});
    tips.i32(9).strs({"pet"});
    auto look = decode<FriendLookEquipmentOk>(tips.message(27, 26));
    ASSERT_TRUE(look);
    EXPECT_EQ(look->slotTips0, (std::vector<std::string>{"tip0", "more"}));
    EXPECT_EQ(look->slotTips5, (std::vector<std::string>{"tip5", "more"}));
    EXPECT_EQ(look->slotTips7, (std::vector<std::string>{"tip7", "more"}));
    EXPECT_EQ(look->value9, 9);
    EXPECT_EQ(look->petTips, (std::vector<std::string>{"pet"}));
}

TEST(FriendMessages, RequestsOnTheWire) {
    FriendGetFriendList page;
    // Nothing is assigned before sending, so these bytes pin the defaults 1 and -1, the latter as
    // four bytes of 255.
    EXPECT_EQ(sent(page), (Bytes{0, 27, 19, 0, 0, 0, 18, 2, 4, 0, 0, 0, 1, 4, 255, 255, 255, 255}));
    FriendSearchFriend search;
    search.playerId = 1025;
    // 1025 is 0x0401 and fills two different bytes, which proves big-endian order. The unset name
    // still goes out as a tag and a zero length.
    EXPECT_EQ(sent(search), (Bytes{0, 27, 17, 0, 0, 0, 16, 2, 4, 0, 0, 4, 1, 6, 0, 0}));
    FriendDeleteFriend drop;
    drop.playerId = 258;
    // 258 is 0x0102, bytes 1 and 2; the second int is left at its default of 1.
    EXPECT_EQ(sent(drop), (Bytes{0, 27, 22, 0, 0, 0, 18, 2, 4, 0, 0, 1, 2, 4, 0, 0, 0, 1}));
}

} // namespace
