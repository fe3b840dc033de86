// The team challenge on the local server with two players: a new team, the bots' and a player's
// applications and the captain's decisions, the start rule, and the pairing every member hears
// (started, then a battle of the challenge's mode against a bot team); a bot team that takes a
// player in after a while and starts once everyone is ready; and a captain leaving, which the
// members hear.
#include "ServerTestSupport.h"

#include "protocol/challenge/ChallengeMessages.h"
#include "protocol/room/RoomMessages.h"

using namespace pqtest;

namespace {

// Battle type expected in the pairing message, both for a player's team and for a bot's.
constexpr int32_t kChallengeMode = 6;

// Anna is index 0 and founds the teams; Bert is index 1 and applies, is invited or is left behind.
// The server starts without a seed here, and enterAs brings each player in by name.
class LocalServerChallenge : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        start();
        for (auto [device, name] : {std::pair{"dev-a", "Anna"}, {"dev-b", "Bert"}}) {
            auto c = client();
            auto* record = c->enterAs(device, name);
            ASSERT_NE(record, nullptr);
            ids.push_back(record->playerId);
            // What the tests wait for under these pairs: 98/5 the team record, 98/9 an invitation,
            // 98/13 the captain's leaving, 98/25 the number of applicants, 98/26 the start and
            // 60/19 the pairing.
            c->listen({{98, 5}, {98, 9}, {98, 13}, {98, 25}, {98, 26}, {60, 19}});
            clients.push_back(std::move(c));
        }
    }

    // Looks only at messages from index from onwards, so callers must take the count before the
    // action that causes the record. A message of another type becomes null through the cast.
    GetBattleTeamInfo* teamOf(size_t who, size_t from) {
        return dynamic_cast<GetBattleTeamInfo*>(clients[who]->waitFor(98, 5, from));
    }
    /// The first player founds a team; its room, or null when the server refused.
    GetBattleTeamInfo* foundTeam(const char* name) {
        auto create = std::make_unique<CreateBattleTeam>();
        create->teamName = name;
        return dynamic_cast<GetBattleTeamInfo*>(clients[0]->ask(std::move(create), 98, 5));
    }
    // Always sent by client 0, so it works as the captain's decision only for teams Anna founded.
    // The answer under 98/20 says whether the decision was taken; the changed team travels
    // separately as 98/5.
    AbstractData* audit(int32_t applicant, int32_t teamId, int accept) {
        auto decide = std::make_unique<ChallengeAuditPlayer>();
        decide->playerId = applicant;
        decide->teamId = teamId;
        decide->accept = accept;
        return clients[0]->ask(std::move(decide), 98, 20);
    }
    // The seat must be the one the player holds in the team. The answer is the team record under
    // 98/5.
    AbstractData* ready(size_t who, int32_t teamId, int seat) {
        auto message = std::make_unique<ChallengeGameReady>();
        message->teamId = teamId;
        message->seatIndex = seat;
        message->ready = true;
        return clients[who]->ask(std::move(message), 98, 5);
    }

    /// The newest team record client `who` holds.
    GetBattleTeamInfo* latestTeam(size_t who) {
        // The index is tested before it is lowered, which keeps the unsigned counter from
        // wrapping: a count of 3 visits 2, 1 and 0, and a count of 0 visits nothing.
        for (size_t i = clients[who]->count(); i-- > 0;)
            if (auto* t = dynamic_cast<GetBattleTeamInfo*>(clients[who]->at(i))) return t;
        return nullptr;
    }

    std::vector<std::unique_ptr<Client>> clients;
    std::vector<int32_t> ids;
};

} // namespace

// The three seats fill in order with Anna, Bert and a bot, and only then can the challenge start.
// Each refusal is checked before the step that lifts it.
TEST_F(LocalServerChallenge, ACaptainTakesApplicantsAndStartsWithThreeReadyPlayers) {
    auto list = clients[0]->askFor<GetBattleTeamList>(std::make_unique<ChallengeJoinBattle>());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->teamIds.size(), 2u) << "the bots' open teams";

    GetBattleTeamInfo* team = foundTeam("Gulls");
    ASSERT_NE(team, nullptr);
    const int32_t teamId = team->teamId;
    EXPECT_EQ(team->ownerId, ids[0]);
    // A team has three seats, and 0 marks an empty one.
    EXPECT_EQ(team->playerIds, (std::vector<int32_t>{ids[0], 0, 0}));
    EXPECT_EQ(team->equipmentResources.size(), 12u);
    EXPECT_TRUE(team->ready[0]) << "the captain counts as ready";
    // Two bots have applied by the time the record arrives, so Bert's application below raises the
    // count to 3.
    EXPECT_EQ(team->applyNums, 2);

    // A player applies too: the captain hears the new count.
    const size_t heard = clients[0]->count();
    auto apply = std::make_unique<ChallengeApplyJoinTeam>();
    apply->playerId = ids[1];
    apply->teamId = teamId;
    ASSERT_NE(clients[1]->askFor<ChallengeApplyJoinTeamOk>(std::move(apply)), nullptr);
    auto* count = dynamic_cast<ReceiveApplyNums*>(clients[0]->waitFor(98, 25, heard));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->applyNums, 3);

    auto ask = std::make_unique<ChallengeGetApplyList>();
    ask->playerId = ids[0];
    ask->teamId = teamId;
    auto* applicants = clients[0]->askFor<ChallengeGetApplyListOk>(std::move(ask));
    ASSERT_NE(applicants, nullptr);
    // Fatal, because entries 0 and 2 are used below.
    ASSERT_EQ(applicants->playerIds.size(), 3u);
    const int32_t bot = applicants->playerIds[0];
    EXPECT_GT(bot, 0) << "bots have ids the client counts as players";

    const size_t bertFrom = clients[1]->count();
    // Bert is accepted before the bot, which is why he is expected in seat 1.
    ASSERT_FALSE(audit(ids[1], teamId, 1)->isError());
    GetBattleTeamInfo* withBert = teamOf(1, bertFrom);
    ASSERT_NE(withBert, nullptr);
    EXPECT_EQ(withBert->playerIds[1], ids[1]);
    ASSERT_FALSE(audit(bot, teamId, 1)->isError());
    AbstractData* full = audit(applicants->playerIds[2], teamId, 1);
    ASSERT_NE(full, nullptr);
    EXPECT_TRUE(full->isError()) << "a full team takes nobody";

    // Bert is not ready yet: no start.
    auto start = [&] {
        // Used twice with the same request: refused while Bert is not ready, accepted afterwards.
        auto pair = std::make_unique<ChallengeMakePair>();
        pair->teamId = teamId;
        return clients[0]->ask(std::move(pair), 98, 26);
    };
    AbstractData* early = start();
    ASSERT_NE(early, nullptr);
    EXPECT_TRUE(early->isError());

    ASSERT_NE(ready(1, teamId, 1), nullptr);
    // Waits until the newest record shows all three flags. Only Bert sends a ready message; the
    // captain and the bot count as ready without one.
    EXPECT_TRUE(clients[1]->pumpUntil([&] {
        GetBattleTeamInfo* now = latestTeam(1);
        return now && now->ready == std::vector<bool>{true, true, true};
    }));
    const size_t pairFrom = clients[1]->count();
    AbstractData* started = start();
    ASSERT_NE(started, nullptr);
    EXPECT_FALSE(started->isError());
    ASSERT_NE(clients[1]->waitFor(98, 26, pairFrom), nullptr) << "every member hears it";
    for (size_t who : {0u, 1u}) {
        // No start index is needed, since the refused start pairs nobody and this is the first
        // pairing either client gets.
        auto* paired = dynamic_cast<RoomMakePairOk*>(clients[who]->waitFor(60, 19));
        ASSERT_NE(paired, nullptr);
        EXPECT_EQ(paired->battleType, kChallengeMode);
        EXPECT_EQ(paired->playerIds.size(), 6u) << "three against a bot team of three";
        // Each member gets a pairing of their own, in which this field names the receiver.
        EXPECT_EQ(paired->selfPlayerId, ids[who]);
    }
}

TEST_F(LocalServerChallenge, ABotTeamTakesAnApplicantLaterAndStartsWhenAllAreReady) {
    auto* list = clients[1]->askFor<GetBattleTeamList>(std::make_unique<ChallengeJoinBattle>());
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->teamIds.empty());
    // Taken before the application, so a quick answer from the bot captain is not missed.
    const size_t from = clients[1]->count();
    auto apply = std::make_unique<ChallengeApplyJoinTeam>();
    apply->playerId = ids[1];
    apply->teamId = list->teamIds[0];
    ASSERT_NE(clients[1]->askFor<ChallengeApplyJoinTeamOk>(std::move(apply)), nullptr);
    GetBattleTeamInfo* joined = teamOf(1, from);
    ASSERT_NE(joined, nullptr) << "the bot captain takes the applicant in";
    // The server picks the seat in a bot team, so it is looked up by player id; a negative index
    // would mean Bert is not in it.
    const int seat = joined->onGetPlayerIndexByID(ids[1]);
    ASSERT_GE(seat, 0);
    ASSERT_NE(ready(1, joined->teamId, seat), nullptr);
    // Bert sends no start request: his ready flag is the last one missing, and the bot team starts
    // by itself.
    auto* paired = dynamic_cast<RoomMakePairOk*>(clients[1]->waitFor(60, 19));
    ASSERT_NE(paired, nullptr);
    EXPECT_EQ(paired->battleType, kChallengeMode);
}

TEST_F(LocalServerChallenge, TheMembersHearTheirCaptainLeave) {
    GetBattleTeamInfo* team = foundTeam("Gulls");
    ASSERT_NE(team, nullptr);
    const int32_t teamId = team->teamId;
    auto apply = std::make_unique<ChallengeApplyJoinTeam>();
    apply->playerId = ids[1];
    apply->teamId = teamId;
    clients[1]->askFor<ChallengeApplyJoinTeamOk>(std::move(apply));
    // Bert must be a member before the captain quits, or he would have nothing to hear.
    ASSERT_FALSE(audit(ids[1], teamId, 1)->isError());
    const size_t from = clients[1]->count();
    auto quit = std::make_unique<ChallengeQuitRoom>();
    quit->teamId = teamId;
    // Seat 0 is the founder's own seat, so this is the captain leaving and not a kick.
    quit->seatIndex = 0;
    ASSERT_NE(clients[0]->askFor<ChallengeQuitRoomOk>(std::move(quit)), nullptr);
    EXPECT_NE(clients[1]->waitFor(98, 13, from), nullptr);
    auto back = std::make_unique<ChallengeBackToRoom>();
    back->teamId = teamId;
    // Asking for the old team again shows that it was dissolved and not handed on to Bert.
    AbstractData* gone = clients[1]->ask(std::move(back), 98, 5);
    ASSERT_NE(gone, nullptr);
    EXPECT_TRUE(gone->isError()) << "the team is gone";
}

TEST_F(LocalServerChallenge, OnlyAnInvitedPlayerComesInOnTheirOwnWord) {
    GetBattleTeamInfo* team = foundTeam("Gulls");
    ASSERT_NE(team, nullptr);
    const int32_t teamId = team->teamId;
    // The same message the captain uses to decide, but sent by Bert about himself. It counts only
    // when an invitation stands behind it, so the first call fails and the second, with equal
    // contents, succeeds.
    auto accept = [&] {
        auto join = std::make_unique<ChallengeAuditPlayer>();
        join->playerId = ids[1];
        join->teamId = teamId;
        join->accept = 1;
        return clients[1]->ask(std::move(join), 98, 20);
    };
    AbstractData* uninvited = accept();
    ASSERT_NE(uninvited, nullptr);
    EXPECT_TRUE(uninvited->isError()) << "nobody asked Bert in";

    const size_t from = clients[1]->count();
    auto invite = std::make_unique<ChallengeInvite>();
    invite->teamId = teamId;
    invite->playerId = ids[1];
    clients[0]->send(std::move(invite));
    clients[0]->pumpFor(100);
    auto* invitation = dynamic_cast<ChallengeBeInvite*>(clients[1]->waitFor(98, 9, from));
    ASSERT_NE(invitation, nullptr);
    EXPECT_EQ(invitation->teamId, teamId);
    // Taken again after the invitation, so that the record found next belongs to the joining.
    const size_t joinedFrom = clients[1]->count();
    AbstractData* invited = accept();
    ASSERT_NE(invited, nullptr);
    EXPECT_FALSE(invited->isError());
    GetBattleTeamInfo* joined = teamOf(1, joinedFrom);
    ASSERT_NE(joined, nullptr);
    EXPECT_EQ(joined->playerIds[1], ids[1]);
}
