#pragma once
/// The rules of the boss-map and world-boss screens that need no screen: who may open a map and
/// which difficulty, which rows of a server list may be drawn, how countdowns and ranking shares
/// read, and how the boss-map room record reads as a room record, so that the boss-map room
/// shares the seat view and start rule of the player-versus-player room.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct BossmapRoomEnterRoomOk;
struct BossmapRoomSendBossmapItems;
struct BossmapRoomGetRoomListOk;
struct BossmapRoomSendBossMapList;
struct BossmapRoomSendBossList;
struct RoomEnterRoomOk;
struct WorldBossHallGetRoomStateOk;

namespace pq::rooms {

enum Difficulty : int { Normal = 1, Hard = 2, Hell = 3 };
/// The guided tutorial's steps on the way to the first boss-map room: the challenge button, the
/// difficulty, the popup's OK; after it the tutorial is over.
enum GuidedStep : int { ChallengeStep = 36, DifficultyStep = 37, CreateStep = 38, GuideDone = 40 };
/// Whether a guided step is one of the boss-map steps above (before the tutorial is over).
inline bool onBossmapGuide(int step) {
    return step >= ChallengeStep && step <= CreateStep;
}
/// The novice task the first boss-map room finishes.
inline constexpr int kFirstBossmapTask = 202;
/// The feature hint of the boss maps: its state, its bubble slot, and the novice task (by
/// interface id) that entering a room finishes.
inline constexpr int kBossmapHintState = 28;
inline constexpr int kBossmapHintSlot = 3;
inline constexpr int kBossmapHintTask = 23;
inline constexpr int kRewardIconsPerMap = 4;
/// Boss-map room numbers start here, clear of the player-versus-player rooms.
inline constexpr int32_t kFirstBossmapRoomId = 5001;

/// The level gate of the selection screen and the map choice: open and (level reached or
/// reborn) may challenge; a missing level wins over a closed map.
enum class Gate { Allowed, LevelTooLow, Closed };
Gate challengeGate(bool open, int level, int requiredLevel, int rebirthRank);
/// The fading text of a refused gate ("E_BOSSMAPROOM_UNLEVEL" or "E_ROOM_UNOPEN", each with
/// the required level put into its number); empty when allowed.
std::string gateNotice(Gate gate, int requiredLevel);

/// The effective stars S (the lowest non-negative of the room, never above R) and the reference
/// stars R (the owner's) of the difficulty popup; outside a room both are the popup's stars.
struct RoomStars {
    int effective = 0;
    int reference = 0;
};
RoomStars roomStars(const BossmapRoomEnterRoomOk& room, int fallback);

/// The client-text key that refuses a difficulty, or empty when it may be chosen. `inRoom` is the
/// change context.
std::string difficultyRefusal(int difficulty, RoomStars stars, bool inRoom);

/// The hall's check of a room without password: whether some map of its lists with the room's
/// map id has the stars for the difficulty, and the refusal key of the last failing one.
struct HallCheck {
    bool passed = false;
    std::string refusal;
};
HallCheck hallDifficultyCheck(int32_t mapId, int difficulty, const std::vector<int32_t>& mapIds,
                              const std::vector<int32_t>& stars);

/// The difficulty's client text ("E_DIFFICULTY_NORMAL", ...); for another value the number in
/// decimal when `numberOtherwise`, else empty.
std::string difficultyText(int difficulty, bool numberOtherwise);
/// ASCII a to z upper-cased, everything else as it is.
std::string upperAscii(std::string_view text);

/// Rows of the lists that every column read by its screen holds.
int bossmapRows(const BossmapRoomSendBossmapItems& list);
int roomListRows(const BossmapRoomGetRoomListOk& list);
int mapChoiceRows(const BossmapRoomSendBossMapList& list);
/// At most `kIslandSpots`.
inline constexpr int kIslandSpots = 10;
int islandRows(const BossmapRoomSendBossList& list);
/// The four reward icons of map `row` (fewer when the column is short).
std::vector<std::string> rewardIconsOf(const BossmapRoomSendBossmapItems& list, int row);
/// The first four item icons of the world boss.
std::vector<std::string> worldBossIcons(const WorldBossHallGetRoomStateOk& state);

/// A picture a server names under a folder of ours: the joined path, or empty when the name is
/// empty, absolute, holds a NUL or a ".." segment.
std::string serverPicture(std::string_view folder, std::string_view name);

/// "%d:%d:%d" with hours wrapped at 24 (the map choice), or with hours unbounded (the island);
/// empty for 0 or less.
std::string wrappedCountdown(int seconds);
std::string islandCountdown(int seconds);

/// The boss-map room record as a room record: one team of three seats shown (team B kept but
/// hidden), random start, so that the room's seat view and start rule serve it.
RoomEnterRoomOk asRoomRecord(const BossmapRoomEnterRoomOk& room);

/// The world-boss hall's arrows: the index to ask for.
int32_t previousBossIndex(int32_t shown);
int32_t nextBossIndex(int32_t shown, int count);
/// A share of the total in percent, single precision; a total of 0 divides by 1.
float damageShare(int32_t damage, int32_t total);
/// "%d(%.2f%%)" of a damage and its share.
std::string damageWithShare(int32_t damage, int32_t total);
/// The explanation text with every backslash-n a line break.
std::string explanationLines(std::string_view text);

} // namespace pq::rooms
