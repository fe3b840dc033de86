/*
 * Answers seat questions from the columns of a received room and overwrites one map's cool-down,
 * leaving range and column work to shared helpers.
 */
#include "protocol/bossmaproom/BossmapRoomMessages.h"

#include "base/Log.h"
#include "protocol/Columns.h"
#include "protocol/room/Seats.h"

int BossmapRoomEnterRoomOk::onGetPlayerIndexByID(int32_t playerId) const {
    return pq::seats::firstIndexOf(playerIds, playerId);
}

// With six seats, team 1 is indexes 3 to 5; a team with nobody seated gives 0, so -1 only means an
// unknown team.
int BossmapRoomEnterRoomOk::onGetPlayerNumByTeam(int32_t team) const {
    auto seats = pq::seats::team(seatCount, team);
    return seats ? pq::seats::occupied(playerIds, *seats) : -1;
}

// Counts flags alone, without consulting `playerIds`.
int BossmapRoomEnterRoomOk::onGetPlayerReadyNumByTeam(int32_t team) const {
    auto seats = pq::seats::team(seatCount, team);
    return seats ? pq::seats::readyCount(ready, *seats) : -1;
}

void BossmapRoomSendBossmapItems::setColdTimeOfIndex(int64_t index, int32_t value) {
    // A rejected index is only logged; the caller gets no result to check.
    if (!pq::setColumnAt(coldTimes, index, value))
        pq::logWarn("protocol", "boss map ", index, " is not in the list of ", coldTimes.size());
}
