/*
 * Answers questions about a room record or a map list by plain calculation, keeping no state
 * between calls. Columns may be shorter than the seat count, so seat data is read through columnAt
 * with a fallback. The functions build on one another: ownReady finds its seat through ownSeat,
 * and mapEntryFor takes its row limit from mapRows.
 */
#include "rooms/RoomRules.h"

#include "protocol/Columns.h"
#include "protocol/map/MapMessages.h"
#include "protocol/room/RoomMessages.h"

#include <algorithm>
#include <limits>

namespace pq::rooms {

bool canStart(const RoomEnterRoomOk& room) {
    if (room.startMode == RandomStart) return room.onGetAllReadyByTeam(0);
    if (room.battleMode == Mixed) return room.onGetAllReadyInMixMode();
    return room.onGetPlayerNumByTeam(0) == room.onGetPlayerNumByTeam(1) &&
           room.onGetAllReadyByTeam(0) && room.onGetAllReadyByTeam(1);
}

bool inviteOpen(const RoomEnterRoomOk& room) {
    // Negative team counts are taken as 0 so that they cannot lower the sum.
    const int players =
        std::max(0, room.onGetPlayerNumByTeam(0)) + std::max(0, room.onGetPlayerNumByTeam(1));
    // The start mode doubles as the number of teams: with a team size of 3, a random-start room
    // (1) is full at 3 players, a free-start room (2) at 6.
    return players != room.playerNumMode * room.startMode;
}

int crossServerFlag(int startMode, int battleMode, int crossLevel, int playerLevel) {
    const bool pairedMode = battleMode == Athletics || battleMode == Resurrection;
    const bool crossReached = crossLevel > 0 && playerLevel >= crossLevel;
    return startMode == RandomStart && pairedMode && crossReached ? 1 : 0;
}

bool seatShown(const RoomEnterRoomOk& room, int seat) {
    // With 6 seats the team size is 3, so seats 3 to 5 are the ones that can be hidden.
    const int teamSize = std::max(0, room.seatCount) / 2;
    return !(seat >= teamSize && room.battleMode != Mixed && room.startMode == RandomStart);
}

SeatStatus seatStatus(const RoomEnterRoomOk& room, int seat) {
    // The order of the tests matters: a locked seat hides its player id, and the owner's seat
    // reads as owner even when ready.
    if (!columnAt(room.seatOpen, seat, false)) return SeatLocked;
    const int32_t id = columnAt(room.playerIds, seat, 0);
    if (id < 1) return SeatEmpty;
    if (id == room.ownerId) return SeatOwner;
    return columnAt(room.ready, seat, false) ? SeatReady : SeatWaiting;
}

int ownSeat(const RoomEnterRoomOk& room, int32_t playerId) {
    // Ids below 1 mark empty seats, so they are never looked up.
    return playerId > 0 ? room.onGetPlayerIndexByID(playerId) : -1;
}

bool ownReady(const RoomEnterRoomOk& room, int32_t playerId) {
    const int seat = ownSeat(room, playerId);
    return seat >= 0 && columnAt(room.ready, seat, false);
}

std::vector<std::string> seatAvatarParts(const RoomEnterRoomOk& room, int seat) {
    constexpr int kPartsPerSeat = 4;
    std::vector<std::string> parts;
    for (int k = 0; k < kPartsPerSeat; ++k) {
        // The column is flat, four entries a seat: seat 2 reads 8 to 11. Widening before the
        // multiplication avoids int overflow.
        std::string part =
            columnAt(room.equipmentResources, int64_t{seat} * kPartsPerSeat + k, std::string());
        if (!part.empty()) parts.push_back(std::move(part));
    }
    std::string wing = columnAt(room.wingResources, seat, std::string("null"));
    if (!wing.empty() && wing != "null") parts.push_back(std::move(wing));
    return parts;
}

int32_t seatSkillType(const RoomEnterRoomOk& room, int seat) {
    const int64_t first = int64_t{seat} * 2;
    const int32_t a = columnAt(room.skillValues, first, 0);
    const int32_t b = columnAt(room.skillValues, first + 1, 0);
    // Seat 1 reads entries 2 and 3; weights 5 and 9 give the icon at 3.
    return a < b ? columnAt(room.skillIcons, first + 1, 0) : columnAt(room.skillIcons, first, 0);
}

Title parseTitle(std::string_view title) {
    Title out;
    const size_t open = title.find('[');
    if (open == std::string_view::npos) {
        out.text = std::string(title);
        return out;
    }
    const size_t close = title.find(']', open + 1);
    if (close == std::string_view::npos) {
        // A bracket that is never closed is plain text.
        out.text = std::string(title);
        return out;
    }
    out.bracketed = true;
    out.elementType = parseRoomNumber(title.substr(open + 1, close - open - 1));
    // "[3]Hero" leaves "Hero" as the text.
    out.text = std::string(title.substr(close + 1));
    return out;
}

int mapRows(const MapGetMapListOk& maps) {
    size_t rows = rowsPresent(maps.count, maps.mapIds.size());
    // Callers index these three columns directly, so the shortest one sets the limit.
    rows = std::min({rows, maps.mapImages.size(), maps.mapNames.size()});
    return static_cast<int>(rows);
}

int mapEntryFor(const MapGetMapListOk& maps, int32_t mapId) {
    const int rows = mapRows(maps);
    if (rows <= 0) return -1;
    for (int i = 0; i < rows; ++i)
        if (maps.mapIds[static_cast<size_t>(i)] == mapId) return i;
    return 0;
}

std::string baseName(std::string_view picture) {
    return std::string(picture.substr(0, picture.find('.')));
}

bool mapLocked(const MapGetMapListOk& maps, int index, int channel) {
    // A map of band 2 is locked for channel 1 and open for channel 2.
    return channel < columnAt(maps.minPlayerNumModes, index, 0);
}

} // namespace pq::rooms
