/*
 * Answers seat and readiness questions from the latest room copy by handing its columns to the
 * seat helpers; nothing is cached or changed.
 */
#include "protocol/room/RoomMessages.h"

#include "protocol/room/Seats.h"

namespace {

/// Rooms of mixed mode start only with at least this many players.
constexpr int kMixModeMinPlayers = 2;

} // namespace

int RoomEnterRoomOk::onGetPlayerIndexByID(int32_t playerId) const {
    return pq::seats::firstIndexOf(playerIds, playerId);
}

int RoomEnterRoomOk::onGetPlayerNumByTeam(int32_t team) const {
    auto seats = pq::seats::team(seatCount, team);
    return seats ? pq::seats::occupied(playerIds, *seats) : -1;
}

int RoomEnterRoomOk::onGetPlayerReadyNumByTeam(int32_t team) const {
    auto seats = pq::seats::team(seatCount, team);
    return seats ? pq::seats::readyCount(ready, *seats) : -1;
}

bool RoomEnterRoomOk::onGetAllReadyByTeam(int32_t team) const {
    // Compares totals, not seat by seat: three players need three set flags.
    return onGetPlayerNumByTeam(team) == onGetPlayerReadyNumByTeam(team);
}

bool RoomEnterRoomOk::onGetAllReadyInMixMode() const {
    const auto seats = pq::seats::all(seatCount);
    const int players = pq::seats::occupied(playerIds, seats);
    // The minimum keeps an empty room, where 0 equals 0, or a lone ready player from counting as
    // ready.
    return players == pq::seats::readyCount(ready, seats) && players >= kMixModeMinPlayers;
}
