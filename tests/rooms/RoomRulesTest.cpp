// The room rules that decide what the hall and the room allow: the start rule, the invite
// button, the cross-server flag, seat statuses, typed room numbers, titles, avatar parts and
// the map entry.
#include "rooms/RoomRules.h"
#include "protocol/map/MapMessages.h"
#include "protocol/room/RoomMessages.h"

#include <gtest/gtest.h>

using namespace pq::rooms;

namespace {

/// A six-seat room; `ids` and `ready` per seat, owner 1.
RoomEnterRoomOk room(int battleMode, int startMode, int teamSize, std::vector<int32_t> ids,
                     std::vector<bool> ready) {
    RoomEnterRoomOk r;
    r.battleMode = battleMode;
    r.startMode = startMode;
    r.playerNumMode = teamSize;
    r.seatCount = 6;
    r.ownerId = 1;
    r.seatOpen.assign(6, true);
    r.playerIds = std::move(ids);
    r.ready = std::move(ready);
    return r;
}

} // namespace

TEST(RoomRules, StartRuleByRoomKind) {
    struct Case {
        const char* what;
        RoomEnterRoomOk room;
        bool canStart;
    };
    const Case cases[] = {
        {"random start, owner alone and ready",
         room(1, 1, 1, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}), true},
        {"random start, team A member not ready",
         room(1, 1, 2, {1, 2, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}), false},
        {"random start ignores team B", room(1, 1, 1, {1, 0, 0, 9, 0, 0}, {1, 0, 0, 0, 0, 0}),
         true},
        {"free start, teams of different size",
         room(1, 2, 2, {1, 2, 0, 3, 0, 0}, {1, 1, 0, 1, 0, 0}), false},
        {"free start, equal teams all ready", room(2, 2, 1, {1, 0, 0, 3, 0, 0}, {1, 0, 0, 1, 0, 0}),
         true},
        {"free start, equal teams, one not ready",
         room(2, 2, 1, {1, 0, 0, 3, 0, 0}, {1, 0, 0, 0, 0, 0}), false},
        {"mixed, one player", room(3, 2, 3, {1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}), false},
        {"mixed, two ready players on one side",
         room(3, 2, 3, {1, 2, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}), true},
        {"short columns count as empty seats", room(2, 2, 1, {1}, {1}), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(canStart(c.room), c.canStart) << c.what;
}

TEST(RoomRules, InviteOpenWhileRoomNotFull) {
    // Team size 2, two teams: four players fill it.
    EXPECT_FALSE(inviteOpen(room(1, 2, 2, {1, 2, 0, 3, 4, 0}, {})));
    EXPECT_TRUE(inviteOpen(room(1, 2, 2, {1, 2, 0, 3, 0, 0}, {})));
    EXPECT_FALSE(inviteOpen(room(1, 1, 1, {1, 0, 0, 0, 0, 0}, {})));
}

TEST(RoomRules, CrossServerFlag) {
    struct Case {
        int startMode, battleMode, crossLevel, level, flag;
    };
    const Case cases[] = {
        {1, 1, 10, 10, 1}, {1, 2, 10, 30, 1}, {2, 1, 10, 30, 0}, {1, 3, 10, 30, 0},
        {1, 5, 10, 30, 0}, {1, 1, 0, 30, 0},  {1, 1, 10, 9, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(crossServerFlag(c.startMode, c.battleMode, c.crossLevel, c.level), c.flag)
            << c.startMode << " " << c.battleMode << " " << c.crossLevel << " " << c.level;
}

TEST(RoomRules, SeatStatusesAndVisibility) {
    RoomEnterRoomOk r = room(1, 2, 2, {1, 2, 0, 3, 0}, {1, 0, 0, 1, 0, 0});
    r.seatOpen = {true, true, false, true, true, false};
    EXPECT_EQ(seatStatus(r, 0), SeatOwner);
    EXPECT_EQ(seatStatus(r, 1), SeatWaiting);
    EXPECT_EQ(seatStatus(r, 2), SeatLocked);
    EXPECT_EQ(seatStatus(r, 3), SeatReady);
    EXPECT_EQ(seatStatus(r, 4), SeatEmpty);
    EXPECT_EQ(seatStatus(r, 9), SeatLocked);
    // A one-team room hides team B, but a mixed room shows all six seats.
    RoomEnterRoomOk random = room(1, 1, 1, {1, 0, 0, 0, 0, 0}, {});
    EXPECT_TRUE(seatShown(random, 2));
    EXPECT_FALSE(seatShown(random, 3));
    RoomEnterRoomOk mixed = room(3, 1, 3, {1, 0, 0, 0, 0, 0}, {});
    EXPECT_TRUE(seatShown(mixed, 5));
    EXPECT_EQ(ownSeat(r, 3), 3);
    EXPECT_EQ(ownSeat(r, 77), -1);
    EXPECT_FALSE(ownReady(r, 77));
}

TEST(RoomRules, TypedRoomNumbers) {
    EXPECT_EQ(parseRoomNumber("100002"), 100002);
    EXPECT_EQ(parseRoomNumber("42abc"), 42);
    EXPECT_EQ(parseRoomNumber("abc"), 0);
    EXPECT_EQ(parseRoomNumber(""), 0);
    // Sixteen digits do not fit: they count as 0, not as an overflowed number.
    EXPECT_EQ(parseRoomNumber("9999999999999999"), 0);
}

TEST(RoomRules, TitlesAndSkills) {
    EXPECT_EQ(parseTitle("[3]Sharpshooter").elementType, 3);
    EXPECT_EQ(parseTitle("[3]Sharpshooter").text, "Sharpshooter");
    EXPECT_TRUE(parseTitle("[9]Hero").bracketed);
    EXPECT_FALSE(parseTitle("Hero").bracketed);
    // A bracket that never closes is plain text.
    EXPECT_FALSE(parseTitle("[3 Hero").bracketed);
    EXPECT_EQ(parseTitle("[3 Hero").text, "[3 Hero");

    RoomEnterRoomOk r = room(1, 2, 1, {1, 2}, {});
    r.skillIcons = {11, 12, 21, 22};
    r.skillValues = {5, 5, 1, 7};
    EXPECT_EQ(seatSkillType(r, 0), 11); // equal weights: the first
    EXPECT_EQ(seatSkillType(r, 1), 22);
    EXPECT_EQ(seatSkillType(r, 4), 0);

    // Avatar parts: four a seat, then the wings unless "null"; missing entries are left out.
    r.equipmentResources = {"hat1", "body1", "arm1", "leg1", "hat2", "", "arm2"};
    r.wingResources = {"null", "wing2"};
    EXPECT_EQ(seatAvatarParts(r, 0), (std::vector<std::string>{"hat1", "body1", "arm1", "leg1"}));
    EXPECT_EQ(seatAvatarParts(r, 1), (std::vector<std::string>{"hat2", "arm2", "wing2"}));
    EXPECT_TRUE(seatAvatarParts(r, 5).empty());
}

TEST(RoomRules, MapEntryAndLocks) {
    MapGetMapListOk maps;
    EXPECT_EQ(mapEntryFor(maps, 1), -1); // no maps: no map button
    maps.count = 3;
    maps.mapIds = {4, 5, 6};
    maps.mapNames = {"a", "b", "c"};
    maps.mapImages = {"map4.png", "map5.png"}; // one picture short
    maps.minPlayerNumModes = {1, 2, 3};
    EXPECT_EQ(mapRows(maps), 2);
    EXPECT_EQ(mapEntryFor(maps, 5), 1);
    EXPECT_EQ(mapEntryFor(maps, 6), 0); // beyond the rows that can be shown: the first
    EXPECT_EQ(mapEntryFor(maps, 99), 0);
    EXPECT_FALSE(mapLocked(maps, 0, 1));
    EXPECT_TRUE(mapLocked(maps, 1, 1));
    EXPECT_FALSE(mapLocked(maps, 1, 2));
    EXPECT_EQ(baseName("map4.big.png"), "map4");
}

TEST(HallInviteTrigger, ComesOnceAtItsStepAndAgainOnlyAfterTheCountersStartOver) {
    // The calls at which the popup comes, over two rounds of the tenth counter.
    auto firing = [](int level, int maxLevel, int chance, int draw) {
        HallInviteTrigger trigger;
        std::vector<int> calls;
        for (int call = 1; call <= 4000; ++call)
            if (trigger.step(level, maxLevel, chance, [&] { return draw; })) calls.push_back(call);
        return calls;
    };
    // The half-step counter starts over on each of the ten calls in which the tenth counter's
    // whole part is 0 (and later 300), then needs 400 calls to reach 200.
    EXPECT_EQ(firing(5, 10, 30, 30), (std::vector<int>{409, 3409}));
    EXPECT_EQ(firing(0, 0, 100, 0), (std::vector<int>{409, 3409})) << "a limit of 0 lets level 0";
    EXPECT_TRUE(firing(11, 10, 30, 0).empty()) << "above the level limit";
    EXPECT_TRUE(firing(5, 10, 30, 31).empty()) << "a draw above the chance";
}
