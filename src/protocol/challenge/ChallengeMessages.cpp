/*
 * Answers seat lookups by passing `playerIds` to the shared seat helpers.
 */
#include "protocol/challenge/ChallengeMessages.h"

#include "protocol/room/Seats.h"

int GetBattleTeamInfo::onGetPlayerIndexByID(int32_t playerId) const {
    return pq::seats::lastIndexOf(playerIds, playerId);
}

int GetBattleTeamInfo::onGetPlayerNum() const {
    // The range follows the column's size, not `seatCount`.
    return pq::seats::occupied(playerIds, {0, static_cast<int64_t>(playerIds.size())});
}
