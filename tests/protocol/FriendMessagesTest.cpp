#include "MessageTestSupport.h"

#include "protocol/friend/FriendMessages.h"

namespace {

using namespace pqtest;

const std::string kList = "ISIBBiiI";

TEST(FriendMessages, FieldsInEachDirection) {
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
    const Bytes blacklist = {0,   27, 16, 0, 0, 0,   54,  8, // head, 8 values
                             132, 0,  1,  0, 0, 0,   5,      // ids
                             134, 0,  1,  0, 2, 'A', 'l',    // names
                             132, 0,  1,  0, 0, 0,   30,     // levels
                             130, 0,  1,  1,                 // sexes
                             130, 0,  1,  0,                 // online
                             4,   0,  0,  0, 1,              // page
                             4,   0,  0,  0, 3,              // pages
                             132, 0,  1,  0, 0, 0,   2};     // rebirth ranks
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

TEST(FriendMessages, RequestsOnTheWire) {
    FriendGetFriendList page;
    EXPECT_EQ(sent(page), (Bytes{0, 27, 19, 0, 0, 0, 18, 2, 4, 0, 0, 0, 1, 4, 255, 255, 255, 255}));
    FriendDeleteFriend drop;
    drop.playerId = 258;
    EXPECT_EQ(sent(drop), (Bytes{0, 27, 22, 0, 0, 0, 18, 2, 4, 0, 0, 1, 2, 4, 0, 0, 0, 1}));
}

} // namespace
