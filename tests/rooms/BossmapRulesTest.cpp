// The boss-map and world-boss rules: the level gate, the difficulty stars of a player and of a
// room, the hall's check of a listed room, rows that a short column cuts off, pictures the
// server names, countdown texts and the world boss's arrows and shares.
#include "rooms/BossmapRules.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"
#include "protocol/room/RoomMessages.h"
#include "protocol/worldbosshall/WorldBossHallMessages.h"
#include "rooms/RoomRules.h"

#include <gtest/gtest.h>

using namespace pq::rooms;

namespace {

/// A boss-map room of six seats whose players carry these stars (0 ids are empty seats).
BossmapRoomEnterRoomOk bossRoom(std::vector<int32_t> ids, std::vector<int32_t> stars,
                                int32_t owner = 1) {
    // Only seatOpen and ready are filled out to six. The ids and stars stay as long as the caller
    // gives them, so a test can pass a short column on purpose.
    BossmapRoomEnterRoomOk r;
    r.roomId = 5001;
    r.ownerId = owner;
    r.seatCount = 6;
    r.seatOpen.assign(6, true);
    r.playerIds = std::move(ids);
    r.clearedDifficulties = std::move(stars);
    r.ready.assign(6, false);
    return r;
}

} // namespace

TEST(BossmapRules, LevelGateWinsOverTheLock) {
    // The arguments are the open flag, the player's level, the level needed and the rebirth rank.
    // The level is judged before the lock, so a closed map still answers LevelTooLow to a player
    // of level 9.
    EXPECT_EQ(challengeGate(true, 10, 10, 0), Gate::Allowed);
    EXPECT_EQ(challengeGate(true, 9, 10, 1), Gate::Allowed) << "a reborn player skips the level";
    EXPECT_EQ(challengeGate(true, 9, 10, 0), Gate::LevelTooLow);
    EXPECT_EQ(challengeGate(false, 9, 10, 0), Gate::LevelTooLow);
    EXPECT_EQ(challengeGate(false, 12, 10, 0), Gate::Closed);
}

TEST(BossmapRules, DifficultyNeedsClearedStars) {
    struct Case {
        const char* what;
        int difficulty;
        RoomStars stars;
        bool inRoom;
        const char* refusal;
    };
    // RoomStars holds the effective stars first and the reference second. Hard needs one star and
    // hell two. In a room where the reference would be enough but the effective stars are not, the
    // refusal blames another player: {1, 2} on hell. With {0, 0} the owner falls short too and
    // gets the ordinary refusal.
    const Case cases[] = {
        {"normal always", Normal, {0, 0}, false, ""},
        {"hard with 0 stars", Hard, {0, 0}, false, "E_NOCLEAR_NORMAL"},
        {"hell with 0 stars", Hell, {0, 0}, false, "E_NOCLEAR_DIFFICULTY"},
        {"hard with 1 star", Hard, {1, 1}, false, ""},
        {"hell with 1 star", Hell, {1, 1}, false, "E_NOCLEAR_DIFFICULTY"},
        {"hell with 2 stars", Hell, {2, 2}, false, ""},
        {"room: owner 2, another 0, hard", Hard, {0, 2}, true, "E_NOCLEAR_SOMEPOEPLE"},
        {"room: owner 2, another 0, hell", Hell, {0, 2}, true, "E_NOCLEAR_SOMEPOEPLE"},
        {"room: owner 2, another 1, hell", Hell, {1, 2}, true, "E_NOCLEAR_SOMEPOEPLE"},
        {"room: owner 0, hard", Hard, {0, 0}, true, "E_NOCLEAR_NORMAL"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(difficultyRefusal(c.difficulty, c.stars, c.inRoom), c.refusal) << c.what;
}

TEST(BossmapRules, RoomStarsAreTheLowestOfThePlayersNeverAboveTheOwner) {
    // The reference is the owner's 2, and the other player's 1 pulls the effective stars down to
    // 1. The last argument is used only when the owner has no seat.
    RoomStars s = roomStars(bossRoom({1, 2, 0, 0, 0, 0}, {2, 1, -1, -1, -1, -1}), 1);
    EXPECT_EQ(s.reference, 2);
    EXPECT_EQ(s.effective, 1);
    s = roomStars(bossRoom({1, 2, 0, 0, 0, 0}, {0, 3, -1, -1, -1, -1}), 1);
    EXPECT_EQ(s.effective, 0) << "another player's 3 does not raise the owner's 0";
    s = roomStars(bossRoom({1, 0, 0, 0, 0, 0}, {2, -1, -1, -1, -1, -1}), 1);
    EXPECT_EQ(s.effective, 2) << "empty seats' -1 do not lower the stars";
    // Only -1 marks a star entry to skip. Seat two has player id 0, but its star entry of 0 still
    // lowers the result, so the stars and not the ids decide what counts.
    s = roomStars(bossRoom({1, 0, 0, 0, 0, 0}, {2, 0, -1, -1, -1, -1}), 1);
    EXPECT_EQ(s.effective, 0) << "a seat's 0 counts as the record gives it";
    // Three players but one star entry: the two missing entries are neither read nor taken as 0.
    s = roomStars(bossRoom({1, 2, 3, 0, 0, 0}, {2}), 1);
    EXPECT_EQ(s.effective, 2) << "a short stars column reads only its seats";
    s = roomStars(bossRoom({7, 0, 0, 0, 0, 0}, {3, -1}, 9), 1);
    EXPECT_EQ(s.reference, 1) << "no seat of the owner: the popup's own stars";
}

TEST(BossmapRules, HallCheckOfARoomWithoutPassword) {
    // The two lists run in parallel: map 11 has two stars and map 12 none. Hell therefore passes
    // on 11, while 12 is refused hard and hell with different texts.
    const std::vector<int32_t> ids{11, 12};
    const std::vector<int32_t> stars{2, 0};
    EXPECT_TRUE(hallDifficultyCheck(11, Hell, ids, stars).passed);
    HallCheck hard = hallDifficultyCheck(12, Hard, ids, stars);
    EXPECT_FALSE(hard.passed);
    EXPECT_EQ(hard.refusal, "E_NOCLEAR_NORMAL");
    EXPECT_EQ(hallDifficultyCheck(12, Hell, ids, stars).refusal, "E_NOCLEAR_DIFFICULTY");
    // A caller must test passed and not the text, because an unknown difficulty fails with an
    // empty refusal.
    HallCheck odd = hallDifficultyCheck(11, 7, ids, stars);
    EXPECT_FALSE(odd.passed);
    EXPECT_EQ(odd.refusal, "") << "another difficulty neither passes nor explains";
    // Even normal, which needs no stars, fails when the map is not found in the lists.
    EXPECT_FALSE(hallDifficultyCheck(99, Normal, ids, stars).passed) << "a map not in the lists";
    EXPECT_FALSE(hallDifficultyCheck(11, Normal, {}, {}).passed)
        << "the island's hall has no lists";
}

TEST(BossmapRules, RowsStopAtTheShortestColumn) {
    // The result is the smallest of the count and the columns that limit it, here 2 from open.
    // value3 and rewardIcons are still empty at this point, so those two do not limit the rows.
    BossmapRoomSendBossmapItems maps;
    maps.count = 3;
    maps.bossmapIds = {1, 2, 3};
    maps.images = {"a.png", "b.png", "c.png"};
    maps.coldTimes = {0, 5, 0};
    maps.open = {true, true};
    maps.clearedDifficulties = {0, 1, 2};
    maps.refreshPrices = {1, 1, 1};
    maps.doubleModes = {0, 0, 0};
    maps.requiredLevels = {1, 1, 1};
    EXPECT_EQ(bossmapRows(maps), 2) << "the open column has two rows";
    maps.count = -4;
    // A negative count gives no rows and never reaches an index or a size.
    EXPECT_EQ(bossmapRows(maps), 0);
    // Each map owns four icons in one flat list, so row 1 starts at index 4 and gets the two that
    // are left. Row 2 would start at 8, past the end, and gets none.
    maps.rewardIcons = {"r0", "r1", "r2", "r3", "s0", "s1"};
    EXPECT_EQ(rewardIconsOf(maps, 0).size(), 4u);
    EXPECT_EQ(rewardIconsOf(maps, 1), (std::vector<std::string>{"s0", "s1"}));
    EXPECT_TRUE(rewardIconsOf(maps, 2).empty());
    EXPECT_TRUE(rewardIconsOf(maps, -1).empty());

    BossmapRoomGetRoomListOk rooms;
    rooms.count = 5;
    rooms.roomIds = {5001};
    EXPECT_EQ(roomListRows(rooms), 0) << "a list whose other columns are empty shows nothing";

    BossmapRoomSendBossList island;
    island.value1.assign(12, 1);
    island.value2.assign(12, "x");
    island.value3.assign(12, 1);
    island.value4.assign(12, 1);
    // Eleven entries in the shortest column still fill the island's spots. After the cut to three,
    // the column sets the number.
    island.value5.assign(11, 1);
    EXPECT_EQ(islandRows(island), kIslandSpots);
    island.value5.resize(3);
    EXPECT_EQ(islandRows(island), 3);
}

TEST(BossmapRules, ServerPicturesStayInTheirFolder) {
    EXPECT_EQ(serverPicture("gameResources/", "shopitems/gold.png"),
              "gameResources/shopitems/gold.png");
    // A name is refused if it climbs out with "..", starts at the root, is empty, or holds a zero
    // byte or a backslash. The explicit length 7 keeps the zero byte in the view; without it the
    // view would end after "a".
    for (std::string_view bad : {std::string_view("../../etc/passwd"), std::string_view("/abs.png"),
                                 std::string_view("a/../../b.png"), std::string_view(""),
                                 std::string_view("a\0b.png", 7), std::string_view("..\\x.png")})
        EXPECT_EQ(serverPicture("gameResources/", bad), "") << bad;
}

TEST(BossmapRules, TextsOfTheScreens) {
    // Only the letters a to z change. The bytes of "ä" pass through untouched, which keeps the
    // UTF-8 text whole.
    EXPECT_EQ(upperAscii("boss2-1 ä room"), "BOSS2-1 ä ROOM");
    EXPECT_EQ(difficultyText(7, true), "7");
    EXPECT_EQ(difficultyText(7, false), "");
    EXPECT_EQ(wrappedCountdown(3), "0:0:3");
    // 90061 seconds are 25 hours, 1 minute and 1 second, and 25 wraps to 1. Parts are not padded
    // with zeros.
    EXPECT_EQ(wrappedCountdown(25 * 3600 + 61), "1:1:1") << "hours wrap at 24";
    EXPECT_EQ(wrappedCountdown(0), "");
    EXPECT_EQ(islandCountdown(3661), "1:1:1");
    EXPECT_EQ(islandCountdown(25 * 3600), "25:0:0") << "the island's hours do not wrap";
    // Backslash and n become one line break, and a lone backslash at the end stays.
    EXPECT_EQ(explanationLines("one\\ntwo\\"), "one\ntwo\\");
}

TEST(BossmapRules, WorldBossArrowsAndShares) {
    EXPECT_EQ(previousBossIndex(-1), -1);
    // -1 means there is no boss to step back to, and stepping back from -1 stays there.
    EXPECT_EQ(previousBossIndex(0), -1);
    EXPECT_EQ(previousBossIndex(3), 2);
    EXPECT_EQ(nextBossIndex(0, 2), 1);
    EXPECT_EQ(nextBossIndex(1, 2), 1);
    // As an unsigned number -1 is 4294967295, which lies beyond the last index 2 and is cut to it.
    EXPECT_EQ(nextBossIndex(-1, 3), 2) << "below zero, compared unsigned, goes to the last";
    EXPECT_FLOAT_EQ(damageShare(50, 200), 25.0f);
    // Unlike myHurtPercent(), which answers 0 for a boss without hit points, this one treats the
    // total as 1: 3 / 1 * 100 = 300.
    EXPECT_FLOAT_EQ(damageShare(3, 0), 300.0f) << "a total of 0 divides by 1";
    EXPECT_EQ(damageWithShare(1, 3), "1(33.33%)");
    EXPECT_EQ(damageWithShare(5, 0), "5(500.00%)");

    WorldBossHallGetRoomStateOk state;
    state.bossResources = {"a", "b"};
    EXPECT_EQ(worldBossIcons(state).size(), 2u) << "fewer icons than four are drawn as they are";
}

TEST(BossmapRules, TheBossmapRoomReadsAsOneTeamOfThree) {
    BossmapRoomEnterRoomOk b = bossRoom({1, 2, 0, 9, 0, 0}, {});
    // The owner in seat 0 is not ready, and neither is player 9 in seat 3. Only the first of the
    // two blocks the start.
    b.ready = {false, true, false, false, false, false};
    // The converted record is a copy. Setting b.ready afterwards does not reach r, which is why
    // the next start check converts again.
    const RoomEnterRoomOk r = asRoomRecord(b);
    EXPECT_TRUE(seatShown(r, 2));
    EXPECT_FALSE(seatShown(r, 3)) << "team B's seats are kept but hidden";
    EXPECT_FALSE(canStart(r)) << "the owner's own flag is not set";
    b.ready[0] = true;
    EXPECT_TRUE(canStart(asRoomRecord(b))) << "team B's player is not counted";
    // Seats count from 0, so player 2 sits in seat 1.
    EXPECT_EQ(ownSeat(r, 2), 1);
    EXPECT_EQ(ownSeat(r, 42), -1) << "a player in no seat changes nothing";
}
