// The battle loadout on the local server: what a player carries, changes to it (a skill once,
// a prop more than once and for its price, the VIP slot refused), the choice kept across a
// restart, and the pairing that carries it into the battle (props first, then skills).
#include "ServerTestSupport.h"

#include "protocol/room/RoomMessages.h"
#include "protocol/system/SystemMessages.h"

#include <nlohmann/json.hpp>

using namespace pqtest;

namespace {

class LocalServerLoadout : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        startSeeded(R"({"newActor": {"gold": 250, "tutorialDone": true, "novice": []}})");
        enter();
    }
    void enter() {
        player = client();
        ASSERT_NE(player->enterAs("dev-a", "Anna"), nullptr);
    }

    PlayerGetSkillListOk* carried(bool skills) {
        if (skills)
            return player->askFor<PlayerGetPlayerSkillOk>(std::make_unique<PlayerGetPlayerSkill>());
        return player->askFor<PlayerGetPlayerPropOk>(std::make_unique<PlayerGetPlayerProp>());
    }
    AbstractData* change(bool skill, int32_t id, int32_t slot) {
        std::unique_ptr<PlayerChangeSkill> request =
            skill ? std::make_unique<PlayerChangeSkill>() : std::make_unique<PlayerChangeProp>();
        request->itemId = id;
        request->slot = slot;
        return skill ? player->ask(std::move(request), 21, 16)
                     : player->ask(std::move(request), 21, 18);
    }
    int32_t gold() {
        auto* info = player->askFor<PlayerGetPlayerInfoOk>(std::make_unique<PlayerGetPlayerInfo>());
        return info ? info->gold : -1;
    }

    std::unique_ptr<Client> player;
};

std::vector<int32_t> ids(const PlayerGetSkillListOk* list) {
    return list ? list->ids : std::vector<int32_t>{};
}

} // namespace

TEST_F(LocalServerLoadout, ANewPlayerCarriesTheGameDataLoadoutWithTheLastSlotsForVips) {
    PlayerGetSkillListOk* skills = carried(true);
    ASSERT_NE(skills, nullptr);
    EXPECT_EQ(skills->count, 4);
    EXPECT_EQ(skills->ids, (std::vector<int32_t>{12, 13, 14, -1}));
    ASSERT_EQ(skills->icons.size(), 4u);
    EXPECT_EQ(skills->icons[3], "-1");
    EXPECT_EQ(ids(carried(false)), (std::vector<int32_t>{1, 2, 3, -1}));
    // The offered props carry their gold price.
    auto* props = player->askFor<PlayerGetPropListOk>(std::make_unique<PlayerGetPropList>());
    ASSERT_NE(props, nullptr);
    ASSERT_EQ(props->value5.size(), props->ids.size());
    EXPECT_GT(*std::max_element(props->value5.begin(), props->value5.end()), 0);
    auto* prices =
        player->askFor<SystemGetItemPriceAndVipOk>(std::make_unique<SystemGetItemPriceAndVip>());
    ASSERT_NE(prices, nullptr);
    EXPECT_GT(nlohmann::json::parse(prices->priceJson).at("26").get<int>(), 0);
}

TEST_F(LocalServerLoadout, ChangesFollowTheSlotRulesAndPropsCostGold) {
    // Take a skill out, put it back; the same skill twice, a taken slot and the VIP slot are
    // refused.
    auto* out = dynamic_cast<PlayerChangeSkillOk*>(change(true, 0, 1));
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->ids, (std::vector<int32_t>{12, 0, 14, -1}));
    EXPECT_TRUE(change(true, 12, 1)->isError()) << "a skill is carried once";
    EXPECT_TRUE(change(true, 13, 0)->isError()) << "a taken slot";
    EXPECT_TRUE(change(true, 13, 3)->isError()) << "the VIP slot";
    EXPECT_TRUE(change(true, 13, -1)->isError()) << "no slot";
    EXPECT_TRUE(change(true, 99, 1)->isError()) << "an unknown skill";
    EXPECT_FALSE(change(true, 13, 1)->isError());

    // A prop fills a second slot and costs its price; too little gold is refused and keeps it.
    const int32_t before = gold();
    ASSERT_FALSE(change(false, 0, 2)->isError()) << "taking out costs nothing";
    EXPECT_EQ(gold(), before);
    auto* paid = dynamic_cast<PlayerChangePropOk*>(change(false, 1, 2));
    ASSERT_NE(paid, nullptr);
    EXPECT_EQ(paid->ids, (std::vector<int32_t>{1, 2, 1, -1}));
    const int32_t after = gold();
    EXPECT_LT(after, before);
    ASSERT_FALSE(change(false, 0, 2)->isError());
    int tries = 0;
    AbstractData* reply = nullptr;
    while (tries++ < 20 && !(reply = change(false, 3, 2))->isError())
        ASSERT_FALSE(change(false, 0, 2)->isError());
    ASSERT_TRUE(reply->isError()) << "the gold runs out";
    EXPECT_EQ(ids(carried(false))[2], 0);
}

TEST_F(LocalServerLoadout, TheChoiceLastsAndGoesIntoTheBattle) {
    ASSERT_FALSE(change(true, 0, 0)->isError());
    ASSERT_FALSE(change(false, 0, 1)->isError());
    player.reset();
    start(options()); // the same store after a restart
    enter();
    EXPECT_EQ(ids(carried(true)), (std::vector<int32_t>{0, 13, 14, -1}));
    EXPECT_EQ(ids(carried(false)), (std::vector<int32_t>{1, 0, 3, -1}));

    player->listen({{60, 6}, {60, 19}});
    auto create = std::make_unique<RoomCreateRoom>();
    create->battleMode = 1;
    create->playerNumMode = 1;
    create->startMode = 1;
    auto* room = dynamic_cast<RoomEnterRoomOk*>(player->ask(std::move(create), 60, 6));
    ASSERT_NE(room, nullptr);
    // A change made while seated counts.
    ASSERT_FALSE(change(true, 12, 0)->isError());
    auto start = std::make_unique<RoomMakePair>();
    start->roomId = room->roomId;
    const size_t from = player->count();
    player->send(std::move(start));
    auto* paired = dynamic_cast<RoomMakePairOk*>(player->waitFor(60, 19, from));
    ASSERT_NE(paired, nullptr);
    ASSERT_EQ(paired->slotIds.size(), 16u);
    const std::vector<int32_t> own(paired->slotIds.begin(), paired->slotIds.begin() + 8);
    const std::vector<int32_t> states(paired->slotCounts.begin(), paired->slotCounts.begin() + 8);
    EXPECT_EQ(own, (std::vector<int32_t>{1, 0, 3, 0, 12, 13, 14, 0}));
    EXPECT_EQ(states, (std::vector<int32_t>{1, 0, 1, -1, 1, 1, 1, -1}));
}
