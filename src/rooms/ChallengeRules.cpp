/*
 * Works out the team challenge's decisions from the server's records and a few plain numbers, with
 * no state kept between calls. Seat questions go through the player's id, and ids of 0 or less are
 * turned away first. List sizes come from the shortest column, and the ranking and paging
 * functions work on such counts. Records and list rows are 0-based here, while pages and ranks
 * start at 1.
 */
#include "rooms/ChallengeRules.h"

#include "protocol/Columns.h"
#include "protocol/challenge/ChallengeMessages.h"
#include "protocol/room/RoomMessages.h"
#include "protocol/room/Seats.h"
#include "protocol/system/SystemMessages.h"
#include "rooms/RoomRules.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>

namespace pq::challenge {

namespace {

// Needs at least one size, since std::min on an empty list is undefined. The cap comes before the
// cast so that a huge size cannot turn negative.
int shortest(std::initializer_list<size_t> sizes) {
    const size_t n = std::min(sizes);
    return static_cast<int>(std::min<size_t>(n, INT32_MAX));
}

} // namespace

// Players and flags are counted over their own columns' lengths, and only the totals are compared:
// three players with two flags may not start.
bool canStart(const GetBattleTeamInfo& team) {
    const seats::Range all{0, static_cast<int64_t>(team.playerIds.size())};
    const int players = seats::occupied(team.playerIds, all);
    const int ready = seats::readyCount(team.ready, {0, static_cast<int64_t>(team.ready.size())});
    return players == kTeamPlayers && ready == players;
}

// Without the test above 0, a player id of 0 would match a team whose owner id is 0.
bool isCaptain(const GetBattleTeamInfo& team, int32_t playerId) {
    return playerId > 0 && team.ownerId == playerId;
}

bool inviteOpen(const GetBattleTeamInfo& team, int32_t playerId) {
    return isCaptain(team, playerId) && team.onGetPlayerNum() != team.maxMembers;
}

int ownSeat(const GetBattleTeamInfo& team, int32_t playerId) {
    return playerId > 0 ? team.onGetPlayerIndexByID(playerId) : -1;
}

bool ownReady(const GetBattleTeamInfo& team, int32_t playerId) {
    const int seat = ownSeat(team, playerId);
    return seat >= 0 && columnAt(team.ready, seat, false);
}

// The whole capacity goes into one team, so it is not halved as in the boss-map room's conversion.
RoomEnterRoomOk asRoomRecord(const GetBattleTeamInfo& team) {
    RoomEnterRoomOk room;
    room.roomId = team.teamId;
    room.battleMode = rooms::Mixed;
    room.startMode = rooms::FreeStart;
    room.playerNumMode = team.maxMembers;
    room.ownerId = team.ownerId;
    rooms::copySeatColumns(team, room);
    return room;
}

int teamRows(const GetBattleTeamList& list) {
    return shortest({list.teamIds.size(), list.memberCounts.size(), list.capacities.size(),
                     list.teamNames.size(), list.captainNames.size(), list.averageForces.size()});
}

int rankRows(const ChallengeSendRankList& ranking) {
    return shortest(
        {ranking.teamNames.size(), ranking.values.size(), ranking.averageForces.size()});
}

int applicantRows(const ChallengeGetApplyListOk& applicants) {
    return shortest({applicants.playerIds.size(), applicants.names.size(), applicants.levels.size(),
                     applicants.forces.size()});
}

int topRows(const GetInfoChallengeOk& info) {
    return std::min(kTopRows, shortest({info.topNames.size(), info.topPowers.size()}));
}

// Only neighbours are compared, so equal points must stand together: 50, 50, 50, 10 give 1, 1, 1,
// 4. The clamp keeps a negative or too large row count inside the column.
std::vector<int> ranks(const std::vector<int32_t>& points, int rows) {
    const int n = std::clamp(rows, 0, static_cast<int>(points.size()));
    std::vector<int> out;
    out.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        // Testing i first protects both the look back and out.back(), which needs an earlier rank.
        const bool tie =
            i > 0 && points[static_cast<size_t>(i)] == points[static_cast<size_t>(i - 1)];
        out.push_back(tie ? out.back() : i + 1);
    }
    return out;
}

// Row 4 of a list shrunk to 3 rows becomes row 2; a previous value of -1 also lands on the last
// row.
int highlightedRow(int previous, int rows) {
    if (rows <= 0) return -1;
    return previous >= 0 && previous < rows ? previous : rows - 1;
}

int pageCount(int records) {
    return records <= 0 ? 1 : (records + kApplicantsPerPage - 1) / kApplicantsPerPage;
}

// With 25 records, page 3 gives 20 to 25 and page 4 the empty range 25 to 25. The 64-bit product
// keeps a large page number from overflowing.
std::pair<int, int> pageRecords(int page, int records) {
    if (page < 1 || records <= 0) return {0, 0};
    if (records <= kApplicantsPerPage) return {0, records};
    const int64_t first = static_cast<int64_t>(page - 1) * kApplicantsPerPage;
    if (first >= records) return {records, records};
    return {static_cast<int>(first),
            static_cast<int>(std::min<int64_t>(first + kApplicantsPerPage, records))};
}

// Index 10 opens page 2, so removing it shows page 1, which holds index 9; removing index 11 stays
// on page 2.
int pageAfterRemoval(int removed) {
    if (removed <= 0) return 1;
    return (removed + kApplicantsPerPage - 1) / kApplicantsPerPage;
}

int32_t parseInviteId(std::string_view text) {
    // Digits are checked first because from_chars would accept a leading minus.
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // 2147483648 passes the digit check but is out of range, so it ends here as 0.
    if (error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

int32_t serverMode(const SystemGetIslandStateOk* island) {
    return island ? island->challengeValue : 0;
}

bool eventOpen(int challengeState) {
    return challengeState == 1;
}

// The event's state matters only on the team list, and the reply's pair only on the own-team page,
// where it singles out a failed invitation.
ErrorAction errorAction(Page page, bool open, int main, int sub) {
    switch (page) {
    case Page::TeamList: return open ? ErrorAction::RetryTeamList : ErrorAction::BackToInformation;
    case Page::OwnTeam:
        if (main == ChallengeInvite::kMain && sub == ChallengeInvite::kSub)
            return ErrorAction::EndLoadingOnly;
        return ErrorAction::RestoreTeamRoom;
    case Page::Information:
    case Page::ApplicantsOpen:
    case Page::Ranking: break;
    }
    return ErrorAction::EnableTabs;
}

} // namespace pq::challenge
