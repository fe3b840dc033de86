/*
 * Logs players in on a local server and checks what their profile screens receive: the info panel,
 * the title list and the rankings. A new player shows the unearned side, where wearing a title is
 * refused, and a seeded player with a winning record shows the earned one. The title states tie
 * the two tests together: 1 is not earned, 2 is earned and 3 is worn. Each test starts the server
 * itself, because the second needs its account in place before the log-in.
 */
#include "ServerTestSupport.h"

#include "protocol/player/PlayerMessages.h"
#include "protocol/title/TitleMessages.h"

namespace {

using pqtest::ServerFixture;

class LocalServerProfile : public ServerFixture {};

TEST_F(LocalServerProfile, PanelTitlesAndRankingsAreAnswered) {
    start();
    auto c = client();
    auto* record = c->enterAs("device-p", "Pelle");
    ASSERT_NE(record, nullptr);

    auto look = std::make_unique<PlayerLookPlayerInfo>();
    look->playerId = record->playerId;
    auto* info = c->askFor<PlayerLookPlayerInfoOk>(std::move(look));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->playerName, "Pelle");
    EXPECT_EQ(info->weiboInfo, std::vector<std::string>{"0"});
    EXPECT_EQ(info->weiboIcon, std::vector<std::string>{"0"});
    for (const auto* tips : {&info->slotTips0, &info->slotTips3, &info->slotTips7})
        EXPECT_EQ(tips->size(), 9u);

    auto* titles = c->askFor<TitleGetTitleListOk>(std::make_unique<TitleGetTitleList>());
    ASSERT_NE(titles, nullptr);
    // The lists describe one title per position, so they must be equally long.
    ASSERT_EQ(titles->titleIds.size(), titles->daysLeft.size());
    // A new player has earned nothing yet: wearing a title is refused.
    EXPECT_EQ(std::count(titles->states.begin(), titles->states.end(), 1),
              static_cast<long>(titles->states.size()));
    // The title refused here is the one the seeded player below may wear, so the record decides
    // and not the title.
    auto wear = std::make_unique<TitleSetTitle>();
    wear->titleId = 2;
    AbstractData* refused = c->ask(std::move(wear), 22, 4);
    ASSERT_NE(refused, nullptr);
    EXPECT_TRUE(refused->isError());

    // Each of these rankings must hold a row even for a player without any results, and that row
    // comes first whatever the player's place is.
    for (int32_t code : {13, 5, 1, 10}) {
        auto ask = std::make_unique<PlayerGetTopRecord>();
        ask->rankType = code;
        auto* top = c->askFor<PlayerGetTopRecordOk>(std::move(ask));
        ASSERT_NE(top, nullptr) << code;
        ASSERT_FALSE(top->ranks.empty()) << code;
        EXPECT_EQ(top->playerIds[0], record->playerId) << "the own row first";
    }
}

} // namespace

// The role is written into the seed with 10 wins in 14 games, and the log-in uses the same account
// and name, so it finds that role instead of creating one.
TEST_F(LocalServerProfile, ATitleIsEarnedByTheRecordAndThenWorn) {
    startSeeded(R"({"accounts": [{"account": "device-w", "password": "device-w", "guest": true,
        "actors": [{"name": "Wilma", "tutorialDone": true, "wins": 10, "games": 14}]}]})");
    auto c = client();
    ASSERT_NE(c->enterAs("device-w", "Wilma"), nullptr);
    auto* titles = c->askFor<TitleGetTitleListOk>(std::make_unique<TitleGetTitleList>());
    ASSERT_NE(titles, nullptr);
    // The record has earned the first two titles; the last two stay at 1.
    EXPECT_EQ(titles->states, (std::vector<int32_t>{2, 2, 1, 1}));
    // Wearing an earned title makes it the one worn.
    auto wear = std::make_unique<TitleSetTitle>();
    wear->titleId = 2;
    auto* worn = c->askFor<TitleSetTitleOk>(std::move(wear));
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->title, "Sharpshooter");
    titles = c->askFor<TitleGetTitleListOk>(std::make_unique<TitleGetTitleList>());
    ASSERT_NE(titles, nullptr);
    // Wearing title 2 moves the second position from 2 to 3 and leaves the others alone, so an
    // earned title that is not worn keeps its state.
    EXPECT_EQ(titles->states, (std::vector<int32_t>{2, 3, 1, 1}));
}
