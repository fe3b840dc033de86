// The server list: the reply read one server an object, the current server from "server.dat",
// and choosing another, which is kept only after OK.
#include "HubFixture.h"
#include "core/FileHelper.h"
#include "core/GameStateHooks.h"
#include "core/LocalFile.h"
#include "engine/Label.h"
#include "hub/SelectServerLayer.h"
#include "ui/WuiScrollMenu.h"

using namespace eng;
using hubtest::HubTest;

TEST(ServerList, OneServerAnObjectWhereverItIsNested) {
    // Three of the six objects are whole. The nested one counts, and its id may be a text of
    // digits; a missing id, a missing area or an id such as "9x" drops the object without ending
    // the reading.
    const auto servers = pq::parseServerList(R"({"list": [
        {"areaCode": "cn1", "name": "Pello", "serviceId": 7},
        {"group": [{"areaCode": "cn2", "name": "Quin", "serviceId": "8"}]},
        {"areaCode": "cn3", "name": "No id"},
        {"name": "No area", "serviceId": 9},
        {"areaCode": "cn4", "name": "Bad id", "serviceId": "9x"},
        {"areaCode": "cn5", "name": "Last", "serviceId": 10}]})");
    ASSERT_EQ(servers.size(), 3u);
    EXPECT_EQ(servers[1].areaCode, "cn2");
    EXPECT_EQ(servers[1].name, "Quin");
    EXPECT_EQ(servers[1].serviceId, 8);
    // The server after the broken ones keeps its own values.
    EXPECT_EQ(servers[2].name, "Last");
    EXPECT_EQ(servers[2].serviceId, 10);
    // A reply that is no JSON gives an empty list.
    EXPECT_TRUE(pq::parseServerList("<html>").empty());

    // The result is the position in the list, not the service id, and -1 when no entry fits.
    EXPECT_EQ(pq::currentServerIndex(servers, "cn2", 8), 1);
    EXPECT_EQ(pq::currentServerIndex(servers, "cn2", 7), -1) << "area and id together";
}

namespace {

class ServerListTest : public HubTest {};

/// A chat panel that counts how often it was emptied.
struct CountingChat : eng::Node, pq::ChatPanel {
    void onTimer(float) override {}
    void enableTouch() override {}
    void clearAllMsg() override { ++cleared; }
    int cleared = 0;
};

TEST_F(ServerListTest, OnlyAnotherServerConfirmedWithOkIsKept) {
    connect();
    auto scene = stage();
    // Saved before the list is made, because the list marks the current server from this file.
    ASSERT_TRUE(FileHelper::writeServerData(7, "a1"));
    // The file's layout: lead number, lead text, id, area.
    auto bytes = pq::readLocalFile(FileHelper::serverFilePath(), 100);
    ASSERT_TRUE(bytes);
    // Numbers stand high byte first. The lead text follows its two-byte length, 15, then come the
    // four-byte id 7 and the area "a1" behind its length 2.
    std::vector<uint8_t> expected{0, 0, 3, 0xEB, 0, 15};
    for (char c : std::string("server zh_china"))
        expected.push_back(static_cast<uint8_t>(c));
    for (int b : {0, 0, 0, 7, 0, 2, int('a'), int('1')})
        expected.push_back(static_cast<uint8_t>(b));
    EXPECT_EQ(*bytes, expected);

    auto list = SelectServerLayer::node();
    scene->addChild(list, 1, SelectServerLayer::kTag);
    frames(1); // the request fails: no directory listens
    // Clears the notice of the failed request, so that the counts of queued notices below start
    // from 0.
    takeNotices();
    list->takeReply(R"([{"areaCode": "a1", "name": "Pello", "serviceId": 7},
                       {"areaCode": "b2", "name": "Quin", "serviceId": 8}])");
    ASSERT_EQ(list->list()->childCount(), 2u);
    auto colourOf = [&](size_t i) {
        return uitest::find<Label>(list->list()->childAt(i))->color();
    };
    // Red marks the current server, black the others. The current one is found by area and id, so
    // the first row fits "a1" with 7.
    EXPECT_EQ(colourOf(0), (Color3B{255, 0, 0}));
    EXPECT_EQ(colourOf(1), (Color3B{0, 0, 0}));
    EXPECT_EQ(list->getCurrentServerName(), "Pello");

    // The current server asks nothing.
    list->onItemClick(static_cast<MenuItem*>(list->list()->childAt(0)));
    EXPECT_EQ(queued(), 0u);
    // The click on another server only puts the question; nothing is saved until the callback gets
    // the OK code.
    list->onItemClick(static_cast<MenuItem*>(list->list()->childAt(1)));
    ASSERT_EQ(queued(), 1u);
    EXPECT_EQ(WNotifyManager::shareNotifyManager()->frontMsg()->kind, WNotifyManager::kOkCancelBox);
    takeNotices();
    // The hook is needed just while getChat() makes the panel. The panel must exist before OK is
    // given, or there would be nothing to count.
    pq::gameStateHooks().makeChatPanel = [] { return eng::make<CountingChat>(); };
    auto* chat = dynamic_cast<CountingChat*>(WKVT_GLOBAL.account.getChat());
    pq::gameStateHooks().makeChatPanel = nullptr;
    ASSERT_NE(chat, nullptr);
    list->selectServerCallback(3); // Cancel
    EXPECT_EQ(list->getCurrentServerName(), "Pello");
    EXPECT_EQ(chat->cleared, 0);
    // Cancel does not forget the clicked server: OK is given here without a second click and still
    // takes "b2".
    list->selectServerCallback(SelectServerLayer::kOkCode);
    EXPECT_EQ(chat->cleared, 1) << "the new server's player does not see the old one's chat";
    int32_t id = 0;
    std::string area;
    // Read back from the file, which shows that the choice was saved and not just held by the
    // page.
    ASSERT_TRUE(FileHelper::readServerData(id, area));
    EXPECT_EQ(id, 8);
    EXPECT_EQ(area, "b2");
    EXPECT_EQ(WKVT_GLOBAL.getConnection(), nullptr) << "the start flow begins anew";
}

} // namespace
