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
    ASSERT_EQ(titles->titleIds.size(), titles->daysLeft.size());
    // Wearing an earned title takes the worn one off; a title not earned is refused.
    auto wear = std::make_unique<TitleSetTitle>();
    wear->titleId = 2;
    auto* worn = c->askFor<TitleSetTitleOk>(std::move(wear));
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->title, "Sharpshooter");
    titles = c->askFor<TitleGetTitleListOk>(std::make_unique<TitleGetTitleList>());
    ASSERT_NE(titles, nullptr);
    EXPECT_EQ(std::count(titles->states.begin(), titles->states.end(), 3), 1);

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
