/*
 * Answers the boss-map screens' questions from decoded server messages and plain numbers, keeping
 * no state between calls. Server columns may differ in length, so the row counts take the shortest
 * one before a screen indexes them. For the difficulty choice, roomStars condenses the seats into
 * two numbers and difficultyRefusal turns those into a text key. asRoomRecord rebuilds the room in
 * the shape that the shared room rules read.
 */
#include "rooms/BossmapRules.h"

#include "base/Format.h"
#include "core/ClientTexts.h"
#include "core/ResourceName.h"
#include "protocol/Columns.h"
#include "protocol/bossmaproom/BossmapRoomMessages.h"
#include "protocol/room/RoomMessages.h"
#include "protocol/worldbosshall/WorldBossHallMessages.h"
#include "rooms/RoomRules.h"

#include <algorithm>
#include <initializer_list>

namespace pq::rooms {

namespace {

// The empty case is answered here because std::min on an empty list is undefined.
size_t shortest(std::initializer_list<size_t> sizes) {
    return sizes.size() == 0 ? 0 : std::min(sizes);
}

int rowsOf(int32_t count, std::initializer_list<size_t> sizes) {
    return static_cast<int>(rowsPresent(count, shortest(sizes)));
}

} // namespace

// Rebirth stands in for the level, so a reborn level 10 player passes a required level of 20. With
// the level held, a refusal can only mean a closed map.
Gate challengeGate(bool open, int level, int requiredLevel, int rebirthRank) {
    const bool levelHolds = level >= requiredLevel || rebirthRank > 0;
    if (open && levelHolds) return Gate::Allowed;
    return levelHolds ? Gate::Closed : Gate::LevelTooLow;
}

std::string gateNotice(Gate gate, int requiredLevel) {
    switch (gate) {
    case Gate::Allowed: return {};
    case Gate::LevelTooLow: return Format(lookupClientText("E_BOSSMAPROOM_UNLEVEL"), requiredLevel);
    case Gate::Closed: return Format(lookupClientText("E_ROOM_UNOPEN"), requiredLevel);
    }
    return {};
}

// With the owner in the first seat and cleared values 2, 0, -1, the reference is 2 and the
// effective value 0. An owner without a seat gives the fallback as reference, which the seated
// players can still lower.
RoomStars roomStars(const BossmapRoomEnterRoomOk& room, int fallback) {
    RoomStars stars;
    const int owner = room.onGetPlayerIndexByID(room.ownerId);
    stars.reference = owner >= 0 ? columnAt(room.clearedDifficulties, owner, fallback) : fallback;
    stars.effective = stars.reference;
    // Every seat's value counts as the record gives it; empty seats carry -1 and so do not
    // lower the room's stars.
    for (const int32_t s : room.clearedDifficulties)
        if (s >= 0 && s < stars.effective) stars.effective = s;
    return stars;
}

// The effective stars decide, the reference only picks the wording. With effective 0 and reference
// 2, Hard in a room blames some of the players, while outside a room it asks for the normal clear.
// A difficulty other than Hard or Hell is never refused here.
std::string difficultyRefusal(int difficulty, RoomStars stars, bool inRoom) {
    if (difficulty == Hard && stars.effective < 1)
        return inRoom && stars.reference > 0 ? "E_NOCLEAR_SOMEPOEPLE" : "E_NOCLEAR_NORMAL";
    if (difficulty == Hell && stars.effective < 2)
        return inRoom && stars.reference >= 2 ? "E_NOCLEAR_SOMEPOEPLE" : "E_NOCLEAR_DIFFICULTY";
    return {};
}

// A map id may occur more than once, so the loop runs on after a match and one passing row is
// enough. An id that is not listed leaves passed false with an empty refusal, so callers must read
// passed, not the text.
HallCheck hallDifficultyCheck(int32_t mapId, int difficulty, const std::vector<int32_t>& mapIds,
                              const std::vector<int32_t>& stars) {
    HallCheck check;
    const size_t n = std::min(mapIds.size(), stars.size());
    for (size_t k = 0; k < n; ++k) {
        if (mapIds[k] != mapId) continue;
        const int s = stars[k];
        if (difficulty == Normal || (difficulty == Hard && s >= 1) ||
            (difficulty == Hell && s >= 2))
            check.passed = true;
        else if (difficulty == Hard)
            check.refusal = "E_NOCLEAR_NORMAL";
        else if (difficulty == Hell)
            check.refusal = "E_NOCLEAR_DIFFICULTY";
    }
    // A failing row with the same map id may have left its key behind.
    if (check.passed) check.refusal.clear();
    return check;
}

std::string difficultyText(int difficulty, bool numberOtherwise) {
    switch (difficulty) {
    case Normal: return lookupClientText("E_DIFFICULTY_NORMAL");
    case Hard: return lookupClientText("E_DIFFICULTY_DIFFICULTY");
    case Hell: return lookupClientText("E_DIFFICULTY_HELL");
    default: return numberOtherwise ? Format("%d", difficulty) : std::string();
    }
}

// The range is tested by hand, so the result does not depend on the locale and the bytes of
// multi-byte UTF-8 characters stay whole.
std::string upperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// The reward icons are left out of the minimum because they hold several entries per map;
// rewardIconsOf checks that column itself.
int bossmapRows(const BossmapRoomSendBossmapItems& l) {
    return rowsOf(l.count, {l.bossmapIds.size(), l.images.size(), l.coldTimes.size(), l.open.size(),
                            l.clearedDifficulties.size(), l.refreshPrices.size(),
                            l.doubleModes.size(), l.requiredLevels.size()});
}

int roomListRows(const BossmapRoomGetRoomListOk& l) {
    return rowsOf(l.count, {l.roomIds.size(), l.bossmapNames.size(), l.states.size(),
                            l.capacities.size(), l.passwords.size(), l.playerCounts.size(),
                            l.full.size(), l.bossmapIds.size(), l.difficulties.size()});
}

int mapChoiceRows(const BossmapRoomSendBossMapList& l) {
    return rowsOf(l.count,
                  {l.mapIds.size(), l.mapNames.size(), l.mapImages.size(), l.mapFiles.size(),
                   l.mapDescriptions.size(), l.coldTimes.size(), l.unlocked.size()});
}

// The fixed number of spots takes the place of a server count here.
int islandRows(const BossmapRoomSendBossList& l) {
    return rowsOf(kIslandSpots, {l.value1.size(), l.value2.size(), l.value3.size(), l.value4.size(),
                                 l.value5.size()});
}

// The icons of all maps lie in one flat column, four per map: row 2 reads indexes 8 to 11, and
// with only 10 icons it returns two. The index is 64-bit so that a large row cannot overflow.
std::vector<std::string> rewardIconsOf(const BossmapRoomSendBossmapItems& list, int row) {
    std::vector<std::string> icons;
    if (row < 0) return icons;
    for (int k = 0; k < kRewardIconsPerMap; ++k) {
        const int64_t at = static_cast<int64_t>(row) * kRewardIconsPerMap + k;
        if (at >= static_cast<int64_t>(list.rewardIcons.size())) break;
        icons.push_back(list.rewardIcons[static_cast<size_t>(at)]);
    }
    return icons;
}

std::vector<std::string> worldBossIcons(const WorldBossHallGetRoomStateOk& state) {
    const size_t n = std::min<size_t>(kRewardIconsPerMap, state.bossResources.size());
    return {state.bossResources.begin(), state.bossResources.begin() + static_cast<long>(n)};
}

// The parts are joined without a separator, so the folder must end in its own slash. A NUL is
// refused because code reading the path as a C string would stop there.
std::string serverPicture(std::string_view folder, std::string_view name) {
    if (name.find('\0') != std::string_view::npos || !isContainedName(name)) return {};
    return std::string(folder) + std::string(name);
}

// 90061 seconds, a day and 1:1:1, reads "1:1:1" here and "25:1:1" in islandCountdown. Numbers are
// not padded with zeros.
std::string wrappedCountdown(int seconds) {
    if (seconds <= 0) return {};
    return Format("%d:%d:%d", (seconds / 3600) % 24, (seconds / 60) % 60, seconds % 60);
}

std::string islandCountdown(int seconds) {
    if (seconds <= 0) return {};
    return Format("%d:%d:%d", seconds / 3600, (seconds % 3600) / 60, seconds % 60);
}

RoomEnterRoomOk asRoomRecord(const BossmapRoomEnterRoomOk& b) {
    RoomEnterRoomOk r;
    r.roomId = b.roomId;
    // No player-versus-player mode: the room's look and countdown stay the plain ones.
    r.battleMode = 0;
    r.channel = 0;
    // The seats count both teams, so 6 seats give 3 per team; a negative count gives 0.
    r.playerNumMode = std::max(0, b.seatCount) / 2;
    r.mapId = b.bossmapId;
    r.ownerId = b.ownerId;
    r.startMode = RandomStart;
    copySeatColumns(b, r);
    r.vipProtected = b.vipProtected;
    return r;
}

// Index 0 steps to -1, and anything below 0 stays at -1.
int32_t previousBossIndex(int32_t shown) {
    return shown < 0 ? -1 : shown - 1;
}

int32_t nextBossIndex(int32_t shown, int count) {
    const int32_t last = std::max(0, count - 1);
    // The unsigned comparison catches a negative index as well: with 5 bosses, 2 gives 3, while 4
    // and -1 both give 4. An empty list gives 0.
    return static_cast<uint32_t>(shown) < static_cast<uint32_t>(last) ? shown + 1 : last;
}

// Both numbers become floats before the division, so 50 of 200 gives 25 rather than an integer 0.
float damageShare(int32_t damage, int32_t total) {
    const float divisor = total == 0 ? 1.0f : static_cast<float>(total);
    return static_cast<float>(damage) / divisor * 100.0f;
}

std::string damageWithShare(int32_t damage, int32_t total) {
    return Format("%d(%.2f%%)", damage, static_cast<double>(damageShare(damage, total)));
}

std::string explanationLines(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // The length test comes before the look ahead, so a backslash at the very end is copied as
        // it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            // Skips the n, which belongs to the pair just replaced.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace pq::rooms
