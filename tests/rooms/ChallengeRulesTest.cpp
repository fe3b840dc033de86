// The team challenge's rules: who may start and invite, the own seat, the rows the server's
// columns really hold, the ranking's ranks, the applicant pages, the highlighted team, the typed
// invitation id, the server mode without an island state and what each error reply does.
#include "rooms/ChallengeRules.h"
#include "protocol/challenge/ChallengeMessages.h"
#include "protocol/system/SystemMessages.h"

#include <gtest/gtest.h>

using namespace pq::challenge;

namespace {

/// A team of three seats led by player 1.
GetBattleTeamInfo team(std::vector<int32_t> ids, std::vector<bool> ready) {
    GetBattleTeamInfo t;
    t.ownerId = 1;
    t.maxMembers = 3;
    // The size is read here because the move below leaves ids unspecified. Every seat is open,
    // whatever its id.
    t.seatOpen.assign(ids.size(), true);
    t.playerIds = std::move(ids);
    // Taken as given, so a test can pass fewer ready cells than seats.
    t.ready = std::move(ready);
    return t;
}

} // namespace

TEST(ChallengeRules, StartNeedsExactlyThreePlayersAllReady) {
    struct Case {
        const char* what;
        GetBattleTeamInfo team;
        bool canStart;
    };
    // Each row after the first breaks one condition. With -4 in the middle seat only players 1 and
    // 3 count, so three ready flags still don't make a startable team.
    const Case cases[] = {
        {"three seated, all ready", team({1, 2, 3}, {1, 1, 1}), true},
        {"three seated, two ready", team({1, 2, 3}, {1, 1, 0}), false},
        {"two seated, both ready", team({1, 2, 0}, {1, 1, 0}), false},
        {"a ready column shorter than the seats", team({1, 2, 3}, {1, 1}), false},
        {"ids of 0 or less are empty seats", team({1, -4, 3}, {1, 1, 1}), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(canStart(c.team), c.canStart) << c.what;
}

TEST(ChallengeRules, InviteIsTheCaptainsWhileTheTeamIsNotFull) {
    // The last argument is the asking player's id. Player 1 owns the team and the 0 in the third
    // seat leaves room, so only this call passes; readiness plays no part.
    EXPECT_TRUE(inviteOpen(team({1, 2, 0}, {1, 0, 0}), 1));
    EXPECT_FALSE(inviteOpen(team({1, 2, 3}, {1, 0, 0}), 1)) << "full";
    EXPECT_FALSE(inviteOpen(team({1, 2, 0}, {1, 0, 0}), 2)) << "a member";
    EXPECT_FALSE(inviteOpen(team({1, 2, 0}, {1, 0, 0}), 0)) << "no role yet";
}

TEST(ChallengeRules, OwnSeatIsTheLastHoldingTheIdAndMinusOneForNone) {
    // Player 7 holds seats 0 and 2, ready only in seat 2. Stopping at the first match would give
    // seat 0 and not ready, so both checks below pin the last match.
    const GetBattleTeamInfo t = team({7, 1, 7}, {0, 1, 1});
    EXPECT_EQ(ownSeat(t, 7), 2);
    EXPECT_TRUE(ownReady(t, 7));
    EXPECT_EQ(ownSeat(t, 9), -1);
    EXPECT_FALSE(ownReady(t, 9)) << "no seat reads no ready column";
    EXPECT_EQ(ownSeat(t, 0), -1);
    // Player 3 sits in seat 2 but the ready column ends after cell 0, so the lookup must check the
    // column's length before reading.
    GetBattleTeamInfo shortReady = team({1, 2, 3}, {1});
    EXPECT_FALSE(ownReady(shortReady, 3)) << "a missing cell is not ready";
}

TEST(ChallengeRules, RowsAreTheShortestColumn) {
    GetBattleTeamList list;
    list.teamIds = {1, 2, 3};
    list.memberCounts = {1, 2, 3};
    // The one column with two cells; the others have three, so a third row would read past its
    // end.
    list.capacities = {3, 3};
    list.teamNames = {"a", "b", "c"};
    list.captainNames = {"x", "y", "z"};
    list.averageForces = {10, 20, 30};
    EXPECT_EQ(teamRows(list), 2);
    EXPECT_EQ(teamRows(GetBattleTeamList()), 0);

    // Here the names are the short column, with two cells against three.
    ChallengeSendRankList ranking;
    ranking.teamNames = {"a", "b"};
    ranking.values = {9, 8, 7};
    ranking.averageForces = {"s", "s", "s"};
    EXPECT_EQ(rankRows(ranking), 2);

    ChallengeGetApplyListOk applicants;
    applicants.playerIds = {5, 6};
    applicants.names = {"p"};
    applicants.levels = {1, 2};
    applicants.forces = {3, 4};
    EXPECT_EQ(applicantRows(applicants), 1);

    GetInfoChallengeOk info;
    info.topNames = {"a", "b", "c", "d"};
    info.topPowers = {"1", "2", "3", "4"};
    EXPECT_EQ(topRows(info), 3) << "never more than three";
    // Two names against four powers: the shorter column decides once it is below the cap of three.
    info.topNames.resize(2);
    EXPECT_EQ(topRows(info), 2);

    // Empty replies hold no rows at all.
    EXPECT_EQ(rankRows(ChallengeSendRankList()), 0);
    EXPECT_EQ(applicantRows(ChallengeGetApplyListOk()), 0);
    EXPECT_EQ(topRows(GetInfoChallengeOk()), 0);
    // A page is a half-open range of record indexes, first and one past the last. The outer
    // parentheses keep the macro from splitting its arguments at the comma inside the braces.
    EXPECT_EQ(pageRecords(1, 0), (std::pair{0, 0}));
}

TEST(ChallengeRules, EqualPointsShareARankAndTheNextTakesItsPosition) {
    // The two 80s stand at positions 2 and 3 and share rank 2; 70 is at position 4 and takes rank
    // 4, so rank 3 is skipped.
    EXPECT_EQ(ranks({90, 80, 80, 70}, 4), (std::vector<int>{1, 2, 2, 4}));
    EXPECT_EQ(ranks({100, 100, 90, 90, 80}, 5), (std::vector<int>{1, 1, 3, 3, 5}));
    // The second argument limits the rows, and the result has as many ranks as the smaller of it
    // and the column.
    EXPECT_EQ(ranks({5, 4, 3}, 2), (std::vector<int>{1, 2})) << "only the rows that exist";
    EXPECT_EQ(ranks({5}, 3), (std::vector<int>{1})) << "rows beyond the column";
    EXPECT_TRUE(ranks({}, 0).empty());
}

TEST(ChallengeRules, ApplicantPages) {
    // An empty list still counts as one page. Pages hold ten records, so 25 records need three.
    EXPECT_EQ(pageCount(0), 1);
    EXPECT_EQ(pageCount(10), 1);
    EXPECT_EQ(pageCount(25), 3);
    // Page 3 starts at (3 - 1) * 10 = 20 and would end at 30, but is cut to the 25 records.
    EXPECT_EQ(pageRecords(3, 25), (std::pair{20, 25}));
    EXPECT_EQ(pageRecords(1, 25), (std::pair{0, 10}));
    EXPECT_EQ(pageRecords(2, 7), (std::pair{0, 7})) << "ten or fewer: all, whatever the page";
    // Page 0 is empty even for a short list, so this check comes before the ten-or-fewer rule.
    EXPECT_EQ(pageRecords(0, 7), (std::pair{0, 0}));
    EXPECT_EQ(pageRecords(9, 25), (std::pair{25, 25})) << "a page past the end is empty";
    // After a removal: the page of the record before the removed one.
    EXPECT_EQ(pageAfterRemoval(0), 1);
    // Counting records from 0, the one before record 10 is record 9, the last on page 1.
    EXPECT_EQ(pageAfterRemoval(10), 1);
    EXPECT_EQ(pageAfterRemoval(15), 2);
}

TEST(ChallengeRules, TheHighlightStaysOrFallsToTheLastRow) {
    // Row 4 doesn't exist among three rows, so the last, row 2, is taken. A highlight of -1 falls
    // back the same way, and with no rows the result is -1.
    EXPECT_EQ(highlightedRow(4, 3), 2);
    EXPECT_EQ(highlightedRow(1, 3), 1);
    EXPECT_EQ(highlightedRow(-1, 3), 2);
    EXPECT_EQ(highlightedRow(0, 0), -1);
}

TEST(ChallengeRules, TypedInvitationIds) {
    // 0 stands for an unusable id. The largest int32_t value is accepted and one more gives 0
    // instead of wrapping; a sign, a leading space or trailing letters reject the whole text.
    const std::pair<const char*, int32_t> cases[] = {
        {"123", 123},      {"2147483647", 2147483647},
        {"2147483648", 0}, {"99999999999", 0},
        {"12a", 0},        {"", 0},
        {"-5", 0},         {" 7", 0},
    };
    for (const auto& [text, id] : cases)
        EXPECT_EQ(parseInviteId(text), id) << '"' << text << '"';
}

TEST(ChallengeRules, TheIslandStateMayBeAbsent) {
    // A null state reads as mode 0, which eventOpen treats as closed, just like -1.
    EXPECT_EQ(serverMode(nullptr), 0);
    SystemGetIslandStateOk island;
    island.challengeValue = 1;
    EXPECT_EQ(serverMode(&island), 1);
    EXPECT_TRUE(eventOpen(1));
    EXPECT_FALSE(eventOpen(-1)) << "no island state yet";
    EXPECT_FALSE(eventOpen(0));
}

TEST(ChallengeRules, ErrorRepliesByPage) {
    struct Case {
        Page page;
        bool open;
        int main, sub;
        ErrorAction action;
    };
    // The page is matched along with the code: 98/3 on the team list retries or goes back
    // depending on the open flag, while on the own team sub code 8 only ends loading and 10 and 26
    // restore the room.
    const Case cases[] = {
        {Page::TeamList, true, 98, 3, ErrorAction::RetryTeamList},
        {Page::TeamList, false, 98, 3, ErrorAction::BackToInformation},
        {Page::OwnTeam, true, 98, 8, ErrorAction::EndLoadingOnly},
        {Page::OwnTeam, true, 98, 26, ErrorAction::RestoreTeamRoom},
        {Page::OwnTeam, false, 98, 10, ErrorAction::RestoreTeamRoom},
        {Page::Information, true, 98, 1, ErrorAction::EnableTabs},
        {Page::ApplicantsOpen, true, 98, 19, ErrorAction::EnableTabs},
        {Page::Ranking, false, 98, 23, ErrorAction::EnableTabs},
    };
    // The message prints page, open flag and sub code to identify the failing row; the main code
    // is 98 in all of them.
    for (const Case& c : cases)
        EXPECT_EQ(errorAction(c.page, c.open, c.main, c.sub), c.action)
            << int(c.page) << " " << c.open << " " << c.sub;
}
