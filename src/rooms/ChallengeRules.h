#pragma once
/// The rules of the three-player team challenge that need no screen: who may start, whether the
/// invite button is open, which seat is the player's, how many rows of each list the server's
/// columns really hold, the ranking's ranks, the applicant pages, the team-list highlight, the
/// typed id of an invitation and what an error reply does on each page. The challenge screen,
/// its team room and its applicants list share them.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

struct GetBattleTeamInfo;
struct GetBattleTeamList;
struct GetInfoChallengeOk;
struct ChallengeSendRankList;
struct ChallengeGetApplyListOk;
struct RoomEnterRoomOk;
struct SystemGetIslandStateOk;

namespace pq::challenge {

/// Players of a full team: the captain may start only with this many seated, all ready.
constexpr int kTeamPlayers = 3;
/// The top rows the information page draws, whatever the reply holds.
constexpr int kTopRows = 3;
/// Applicants a page of the applicants list shows.
constexpr int kApplicantsPerPage = 10;

/// The captain's start rule: exactly three seated players, as many ready flags set over the
/// whole ready column as there are players.
bool canStart(const GetBattleTeamInfo& team);

/// The invite button: for the captain, while the team holds fewer (or more) players than its
/// capacity.
bool inviteOpen(const GetBattleTeamInfo& team, int32_t playerId);

/// Whether the player leads the team (a role id above 0 equal to the captain's).
bool isCaptain(const GetBattleTeamInfo& team, int32_t playerId);

/// The player's seat: the last seat holding the id, -1 for none (or an id of 0 or less).
int ownSeat(const GetBattleTeamInfo& team, int32_t playerId);
/// The player's ready flag; false without a seat.
bool ownReady(const GetBattleTeamInfo& team, int32_t playerId);

/// The team as the room's seat drawing reads a room: one team of all seats (a mixed,
/// free-start room), the captain as its owner. Seat columns are copied as they came.
RoomEnterRoomOk asRoomRecord(const GetBattleTeamInfo& team);

/// Rows of the team list: the shortest of its six columns.
int teamRows(const GetBattleTeamList& list);
/// Rows of the ranking: the shortest of its three columns.
int rankRows(const ChallengeSendRankList& ranking);
/// Applicant records: the shortest of the four columns.
int applicantRows(const ChallengeGetApplyListOk& applicants);
/// Top-three rows the reply really holds (names and powers), at most three.
int topRows(const GetInfoChallengeOk& info);

/// Ranks of a points column in order: the first is 1, an entry with the previous entry's
/// points keeps its rank, any other takes its 1-based position (90, 80, 80, 70 give 1, 2, 2,
/// 4). Only the first `rows` entries count.
std::vector<int> ranks(const std::vector<int32_t>& points, int rows);

/// The highlighted team-list row after a refresh: the previous row when it still exists, else
/// the last row; -1 for an empty list.
int highlightedRow(int previous, int rows);

/// Pages of the applicants list: records / 10 rounded up, and 1 when there are none.
int pageCount(int records);
/// The records page `page` shows, [first, end): with more than ten records the page's ten
/// (stopping at the last), with ten or fewer all of them; nothing for a page below 1.
std::pair<int, int> pageRecords(int page, int records);
/// The page shown after the record `removed` went: the page holding the record before it (the
/// removed index / 10 rounded up), and 1 for record 0.
int pageAfterRemoval(int removed);

/// The invite-by-id text: digits only, within 32 signed bits; 0 for anything else (an empty
/// text, a sign, a letter, a number too large).
int32_t parseInviteId(std::string_view text);

/// The challenge server mode the start button sends: the kept island state's, 0 without one.
int32_t serverMode(const SystemGetIslandStateOk* island);
/// Whether the event runs now (the island's flag as the game state keeps it: 1; -1 before any
/// island state counts as closed).
bool eventOpen(int challengeState);

/// The pages the screen's last reply built; error replies branch on it.
enum class Page { Information, TeamList, OwnTeam, ApplicantsOpen, Ranking };

/// What an error reply does besides the server's text.
enum class ErrorAction {
    /// Ask for the team list again on the refresh timer, show the create and join buttons.
    RetryTeamList,
    /// The event is over: back to the information tab.
    BackToInformation,
    /// A failed invitation: only the loading notice ends.
    EndLoadingOnly,
    /// A refused team-room change: the countdown goes, the role's buttons come back (the tab
    /// row and the close button too while the event is closed).
    RestoreTeamRoom,
    /// The tab row and the close button come back.
    EnableTabs,
};
/// The error reply's effect for the page, the event's state and the reply's pair.
ErrorAction errorAction(Page page, bool open, int main, int sub);

} // namespace pq::challenge
