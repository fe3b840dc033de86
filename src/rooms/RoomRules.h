#pragma once
/// The rules of the room screens that need no screen: who may start, whether the invite button
/// is open, the cross-server flag of a new room, what a seat shows, how a typed room number
/// reads, which map the map button shows and which maps a room may pick. The hall, the room and
/// the boss-map rooms share them.
#include "widgets/RoomNumber.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct RoomEnterRoomOk;
struct MapGetMapListOk;

namespace pq::rooms {

/// Battle modes and start modes as the room record carries them.
enum BattleMode : int { Athletics = 1, Resurrection = 2, Mixed = 3, Guild = 5 };
enum StartMode : int { RandomStart = 1, FreeStart = 2 };

/// Seat statuses of the seat widget.
enum SeatStatus : int {
    SeatLocked = 0,
    SeatEmpty = 1,
    SeatWaiting = 2,
    SeatReady = 3,
    SeatOwner = 4,
    SeatCaptain = 5
};

/// The owner's start rule: a random-start room needs every occupied seat of team A ready; a
/// mixed room at least two players, all ready; a free-start room two equally large teams, all
/// ready. The owner's own ready flag counts like any other.
bool canStart(const RoomEnterRoomOk& room);

/// The invite button is open while the room holds fewer players than team size times teams.
bool inviteOpen(const RoomEnterRoomOk& room);

/// The cross-server flag of a creation: a random-start athletics or resurrection room, with a
/// cross level above 0 that the player has reached.
int crossServerFlag(int startMode, int battleMode, int crossLevel, int playerLevel);

/// What seat `seat` shows: locked, empty, owner, ready or waiting. Columns shorter than the
/// seat count read as empty seats.
SeatStatus seatStatus(const RoomEnterRoomOk& room, int seat);

/// Whether a seat is drawn at all: random-start rooms hide team B (but mixed rooms show six).
bool seatShown(const RoomEnterRoomOk& room, int seat);

/// Copies the seat columns every seat record carries (the room's, the boss-map room's and the
/// challenge team's) into a room record, as they came.
template <class From, class To>
void copySeatColumns(const From& from, To& to) {
    to.seatCount = from.seatCount;
    to.seatOpen = from.seatOpen;
    to.playerIds = from.playerIds;
    to.names = from.names;
    to.levels = from.levels;
    to.ready = from.ready;
    to.sexes = from.sexes;
    to.equipmentResources = from.equipmentResources;
    to.weaponProficiency = from.weaponProficiency;
    to.strengthenLevel = from.strengthenLevel;
    to.vipLevel = from.vipLevel;
    to.wingResources = from.wingResources;
    to.titles = from.titles;
    to.qualifyingTier = from.qualifyingTier;
    to.skillIcons = from.skillIcons;
    to.skillValues = from.skillValues;
    to.rebirthRanks = from.rebirthRanks;
    to.doubleExp = from.doubleExp;
}

/// The seat of the player, or -1; the own ready flag (false without a seat).
int ownSeat(const RoomEnterRoomOk& room, int32_t playerId);
bool ownReady(const RoomEnterRoomOk& room, int32_t playerId);

/// The seat's avatar parts: its four equipment resources, then its wings unless they are "null".
/// Parts the record lacks are left out.
std::vector<std::string> seatAvatarParts(const RoomEnterRoomOk& room, int seat);

/// Of the seat's two weapon skills, the one with the larger weight (the first on a tie), or 0.
int32_t seatSkillType(const RoomEnterRoomOk& room, int seat);

/// A title split into its element type (0 when the title has no "[n]" prefix) and its text.
struct Title {
    int elementType = 0;
    std::string text;
    bool bracketed = false;
};
Title parseTitle(std::string_view title);

/// The map list entry the map button shows for a map id: the matching one, else the first;
/// -1 for an empty list.
int mapEntryFor(const MapGetMapListOk& maps, int32_t mapId);

/// The part of a picture name before its first '.'.
std::string baseName(std::string_view picture);

/// Whether map `index` is locked for a room of that channel (its required band is higher).
bool mapLocked(const MapGetMapListOk& maps, int index, int channel);

/// How many map rows the list can show: the count, bounded by every column it reads.
int mapRows(const MapGetMapListOk& maps);

/// The hall's simulated-invitation step, counters as they stand: a half-step counter and a
/// tenth counter grow each call; the popup may come when the first reaches 200 exactly, and
/// whenever the second's whole part is a multiple of 300 the first starts again and re-arms.
struct HallInviteTrigger {
    float halfSteps = 0;
    float tenths = 0;
    bool armed = true;
    /// One call: whether the popup comes now. `draw` gives `lrand48() % 100`, asked only when
    /// everything else lets the popup come.
    template <typename Draw>
    bool step(int level, int maxLevel, int chance, Draw draw) {
        halfSteps += 0.5f;
        const bool show = halfSteps == 200 && armed && level <= maxLevel && draw() <= chance;
        if (show) armed = false;
        tenths += 0.1f;
        if (static_cast<int>(tenths) % 300 == 0) {
            halfSteps = 0;
            armed = true;
        }
        return show;
    }
};

} // namespace pq::rooms
