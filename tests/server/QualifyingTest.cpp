// The ranked season on the local server: the season screen (the ranking with the player in
// it, at least two rewards, a player who may start), the rules, and a ranked start that is
// paired at once with a bot in a room the hall does not list, while a second start during
// the battle is refused with the pairing failure.
#include "ServerTestSupport.h"

#include "protocol/qualifying/QualifyingMessages.h"
#include "protocol/room/RoomMessages.h"

using namespace pqtest;

namespace {

class LocalServerRanked : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        start();
        player = client();
        auto* record = player->enterAs("dev-r", "Rita");
        ASSERT_NE(record, nullptr);
        self = record->playerId;
    }
    std::unique_ptr<Client> player;
    int32_t self = 0;
};

} // namespace

TEST_F(LocalServerRanked, TheSeasonScreenListsThePlayerAndTwoRewards) {
    auto* season = player->askFor<QualifyingEnterRoomOk>(std::make_unique<QualifyingEnterRoom>());
    ASSERT_NE(season, nullptr);
    const size_t rows = season->playerIds.size();
    EXPECT_GT(rows, 1u);
    for (size_t size : {season->ranks.size(), season->names.size(), season->points.size(),
                        season->tiers.size(), season->winRates.size()})
        EXPECT_EQ(size, rows);
    EXPECT_GE(season->rewardIcons.size(), 2u);
    EXPECT_EQ(season->rewardNames.size(), season->rewardIcons.size());
    EXPECT_EQ(season->rewardCounts.size(), season->rewardIcons.size());
    EXPECT_TRUE(season->tutorialDone) << "may start";
    EXPECT_GT(season->seasonDay, 0);
    // The ranking runs down by points, and the player stands in it at the own place.
    EXPECT_TRUE(std::is_sorted(season->points.rbegin(), season->points.rend()));
    const auto own = std::find(season->playerIds.begin(), season->playerIds.end(), self);
    ASSERT_NE(own, season->playerIds.end());
    EXPECT_EQ(season->ranks[size_t(own - season->playerIds.begin())], season->myRank);
    EXPECT_EQ(season->points[size_t(own - season->playerIds.begin())], season->myPoints);
    EXPECT_GT(season->myTier, 0);
    EXPECT_FALSE(season->value14.empty()) << "the own tier's name";
    EXPECT_GT(season->tierProgressMax, 0);

    auto* rules = player->askFor<QualifingRulesOk>(std::make_unique<QualifingRules>());
    ASSERT_NE(rules, nullptr);
    EXPECT_FALSE(rules->rules.empty());
}

TEST_F(LocalServerRanked, AStartIsPairedWithABotAndASecondStartFails) {
    player->listen({{60, 19}, {60, 20}});
    auto startMatch = std::make_unique<QualifyingStart>();
    startMatch->myPoints = 1000;
    auto* paired = dynamic_cast<RoomMakePairOk*>(player->ask(std::move(startMatch), 60, 19));
    ASSERT_NE(paired, nullptr);
    EXPECT_EQ(paired->battleType, 4);
    ASSERT_EQ(paired->playerIds.size(), 2u);
    EXPECT_EQ(paired->playerIds[0], self);
    EXPECT_LT(paired->playerIds[1], 0) << "a bot";
    auto* list = player->askFor<RoomGetRoomListOk>(std::make_unique<RoomGetRoomList>());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(std::count(list->roomIds.begin(), list->roomIds.end(), paired->roomId), 0);

    // The battle has not ended: another start cannot be paired.
    EXPECT_NE(player->ask(std::make_unique<QualifyingStart>(), 60, 20), nullptr);
}
