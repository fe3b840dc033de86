/*
 * Drives a local server through a test client to check a player's items: paging the bag, wearing,
 * using up, selling, renewing and naming them. A test starts the server with a seeded new actor,
 * logs in, sends a request and compares the reply with the seed. Where one request brings several
 * messages, the test first listens for them and marks the message count, then waits from that
 * mark. Pages, worn list, information panel and shop are read back afterwards, so a change has to
 * show in the server's own data and not just in the reply.
 */
#include "ServerTestSupport.h"

#include "protocol/battle/BattleMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/recycle/RecycleMessages.h"
#include "protocol/spree/SpreeMessages.h"
#include "protocol/trate/TrateMessages.h"

namespace {

using pqtest::ServerFixture;

// The client is empty until enter() has run, and enter() needs a started server, so the order is
// startSeeded, enter, then the helpers below.
class LocalServerBag : public ServerFixture {
protected:
    std::unique_ptr<pqtest::Client> c;
    // Replaces the client, so a test can call it again after a restart and log in as the same
    // device. A failed assertion returns from this helper only.
    void enter() {
        c = client();
        ASSERT_NE(c->enterAs("device-b", "Bagger"), nullptr);
    }
    // Asks for one tab of the bag. The columns of the answer are parallel: the same index in each
    // describes the same row.
    PlayerGetStoreEquipmentOk* storePage(int32_t tab, int32_t page = 1) {
        auto ask = std::make_unique<PlayerGetStoreEquipment>();
        ask->storeType = tab;
        ask->page = page;
        return c->askFor<PlayerGetStoreEquipmentOk>(std::move(ask));
    }
    // Reads slot 3, the weapon, of the worn list. No answer, or a list that has not exactly eight
    // slots, gives 0, which no seeded weapon has as its id.
    int32_t wornWeapon() {
        auto ask = std::make_unique<PlayerGetBodyEquipment>();
        ask->playerId = -1;
        auto* worn = c->askFor<PlayerGetBodyEquipmentOk>(std::move(ask));
        return worn && worn->itemIds.size() == 8 ? worn->itemIds[3] : 0;
    }
};

// Tab 1 shows the weapons 1001 (worn), 1002 and 1003 (no days left); tab 3 shows the three rename
// cards 437 and the gift bag 490. The tests below rely on these counts and on this order.
constexpr const char* kSeed = R"({"newActor": {"tutorialDone": true, "novice": [], "level": 10,
  "gold": 1000, "items": [{"id": 1001, "count": 1, "worn": true}, {"id": 1002, "count": 1},
  {"id": 2201, "count": 1}, {"id": 437, "count": 3}, {"id": 490, "count": 1},
  {"id": 1003, "count": 1, "days": 0}]}})";

TEST_F(LocalServerBag, TheRecordsHitPointsCountTheWornItemsAsThePanelDoes) {
    // The red cap (20 hit points) is worn; the sailor cap (40) replaces it.
    startSeeded(R"({"newActor": {"tutorialDone": true, "novice": [], "level": 10,
      "items": [{"id": 3001, "count": 1, "worn": true}, {"id": 228, "count": 1}]}})");
    c = client();
    AccountRoleActorLoginOk* login = c->enterAs("device-b", "Bagger");
    ASSERT_NE(login, nullptr);
    // Kept as the base for the comparison after the change of cap.
    const int32_t loginHp = login->hp;
    auto look = std::make_unique<PlayerLookPlayerInfo>();
    look->playerId = -1;
    auto* panel = c->askFor<PlayerLookPlayerInfoOk>(std::move(look));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(loginHp, panel->hp) << "the log-in record and the information panel agree";
    auto* info = c->askFor<PlayerGetPlayerInfoOk>(std::make_unique<PlayerGetPlayerInfo>());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->hp, loginHp);

    // Both pushes are registered and the mark is taken before the request goes out. Waiting from
    // the mark passes over the 21/50 answer that the panel has already given.
    c->listen({{21, 6}, {21, 50}});
    const size_t from = c->count();
    auto change = std::make_unique<PlayerChangeEquipment>();
    change->itemKind = 4;
    change->itemId = 228;
    c->send(std::move(change));
    auto* body = dynamic_cast<PlayerGetBodyEquipmentOk*>(c->waitFor(21, 6, from));
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->getHeadHp(), 40);
    auto* after = dynamic_cast<PlayerLookPlayerInfoOk*>(c->waitFor(21, 50, from));
    ASSERT_NE(after, nullptr);
    // Only the difference is compared, 40 - 20 = 20, so the test does not depend on the actor's
    // base hit points at level 10.
    EXPECT_EQ(after->hp - loginHp, 40 - 20);
    // The shop's panel shows the record's hit points: it follows the cap as the panel does.
    info = c->askFor<PlayerGetPlayerInfoOk>(std::make_unique<PlayerGetPlayerInfo>());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->hp, after->hp);
}

TEST_F(LocalServerBag, PagesByTabAndPuttingOnTheirItems) {
    startSeeded(kSeed);
    enter();
    auto* weapons = storePage(1);
    ASSERT_NE(weapons, nullptr);
    ASSERT_EQ(weapons->count, 3);
    // Every column must have a row for each of the three weapons; a shorter one would shift or
    // lose values for a client that reads them by index.
    for (size_t column :
         {weapons->itemKinds.size(), weapons->remainingDays.size(), weapons->takenOn.size(),
          weapons->bagDescs.size(), weapons->mosaic3.size(), weapons->recommendedIds.size()})
        EXPECT_EQ(column, 3u);
    EXPECT_EQ(weapons->takenOn[0], 1);
    EXPECT_EQ(weapons->itemCounts[1], -1) << "equipment is one item";
    // Row 2 is weapon 1003: an expired item stays in the bag with 0 days and is not dropped.
    EXPECT_EQ(weapons->remainingDays[2], 0);
    auto* other = storePage(3);
    ASSERT_NE(other, nullptr);
    // Comparing the whole list also shows that equipment such as 2201 stays out of this tab.
    EXPECT_EQ(other->itemIds, (std::vector<int32_t>{437, 490}));
    EXPECT_EQ(other->itemCounts[0], 3);

    // The panel's change answers with the worn list and the player's information, whose
    // attributes carry the worn items' values: the hammer hits harder than the bazooka over a
    // smaller area.
    auto look = std::make_unique<PlayerLookPlayerInfo>();
    look->playerId = -1;
    auto* before = c->askFor<PlayerLookPlayerInfoOk>(std::move(look));
    ASSERT_NE(before, nullptr);
    // A copy by value, so the earlier figures stay at hand whatever becomes of the message behind
    // the pointer.
    const PlayerLookPlayerInfoOk bazooka = *before;
    c->listen({{21, 6}, {21, 50}});
    const size_t from = c->count();
    auto change = std::make_unique<PlayerChangeEquipment>();
    change->itemKind = 0;
    change->itemId = 1002;
    c->send(std::move(change));
    auto* body = dynamic_cast<PlayerGetBodyEquipmentOk*>(c->waitFor(21, 6, from));
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->itemIds.at(3), 1002);
    auto* after = dynamic_cast<PlayerLookPlayerInfoOk*>(c->waitFor(21, 50, from));
    ASSERT_NE(after, nullptr);
    // Weapon 1002 has attack 60 and area 20, weapon 1001 has 40 and 30: attack changes by +20 and
    // area by -10.
    EXPECT_EQ(after->attack - bazooka.attack, 60 - 40);
    EXPECT_EQ(after->attackArea - bazooka.attackArea, 20 - 30);
    // Fighting capacity gains two points for each point of attack, here 2 * 20 = 40; the smaller
    // area takes nothing off.
    EXPECT_EQ(after->fightingCapacity - bazooka.fightingCapacity, 2 * (60 - 40));
    EXPECT_EQ(after->hp, bazooka.hp);
    // The popup's take-on; an expired weapon is refused.
    auto takeOn = std::make_unique<PlayerTakeOnEquipment>();
    takeOn->itemKind = 0;
    takeOn->itemId = 1003;
    // The refusal arrives as an error under the pair 21/4, so the test waits for that pair and
    // then looks at the error flag.
    AbstractData* refused = c->ask(std::move(takeOn), 21, 4);
    ASSERT_NE(refused, nullptr);
    EXPECT_TRUE(refused->isError());

    // Still worn after a restart of the server.
    start();
    enter();
    EXPECT_EQ(wornWeapon(), 1002);
}

TEST_F(LocalServerBag, CardsAndGiftBagsAreUsedUp) {
    startSeeded(kSeed);
    enter();
    auto rename = std::make_unique<PlayerRename>();
    rename->newName = "Nova";
    auto* renamed = c->askFor<PlayerRenameOk>(std::move(rename));
    ASSERT_NE(renamed, nullptr);
    EXPECT_EQ(renamed->newName, "Nova");
    // Renaming uses up one card 437: 3 - 1 = 2.
    EXPECT_EQ(storePage(3)->itemCounts[0], 2);
    auto gift = std::make_unique<SpreeGetGift>();
    gift->itemId = 490;
    auto* contents = c->askFor<SpreeGetGiftOk>(std::move(gift));
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(contents->names.size(), contents->counts.size());
    EXPECT_FALSE(contents->names.empty());
    auto again = std::make_unique<SpreeGetGift>();
    again->itemId = 490;
    // The seed held a single bag 490 and the first request took it, so the same request now has to
    // fail.
    AbstractData* none = c->ask(std::move(again), 90, 2);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->isError()) << "the bag is used up";
    AbstractData* noCard = c->ask(std::make_unique<BATTLE_ResetFailNum>(), 70, 52);
    ASSERT_NE(noCard, nullptr);
    EXPECT_TRUE(noCard->isError()) << "no clean-slate card owned";
}

TEST_F(LocalServerBag, SellingPaysAndRefusesWhatIsNotOwned) {
    startSeeded(kSeed);
    enter();
    auto* list =
        c->askFor<RecycleSendRecycleItemList>(std::make_unique<RecycleGetRecycleItemList>());
    ASSERT_NE(list, nullptr);
    // An item being worn is not offered for sale, so 1001 is missing while it is on.
    EXPECT_EQ(std::count(list->itemIds.begin(), list->itemIds.end(), 1001), 0) << "worn";
    auto sale = std::make_unique<RecycleItem>();
    // The two lists are paired by index: one of weapon 1002 and two of card 437.
    sale->itemIds = {1002, 437};
    sale->counts = {1, 2};
    // The new gold comes as a push of its own beside the refreshed list, so it is registered
    // before the sale is sent.
    c->listen(21, 33);
    const size_t from = c->count();
    auto* after = c->askFor<RecycleSendRecycleItemList>(std::move(sale));
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(std::count(after->itemIds.begin(), after->itemIds.end(), 1002), 0);
    auto* info = dynamic_cast<PlayerGetPlayerInfoOk*>(c->waitFor(21, 33, from));
    ASSERT_NE(info, nullptr);
    // The weapon pays 300 and each card 50: 1000 + 300 + 100 = 1400.
    EXPECT_EQ(info->gold, 1000 + 300 + 2 * 50);
    auto oversell = std::make_unique<RecycleItem>();
    // Each entry alone is covered by the one card left; only their sum of 2 is too much. The
    // server therefore has to add up repeated ids before it compares them with the stock.
    oversell->itemIds = {437, 437};
    oversell->counts = {1, 1};
    AbstractData* refused = c->ask(std::move(oversell), 94, 2);
    ASSERT_NE(refused, nullptr);
    EXPECT_TRUE(refused->isError()) << "one card left, two asked";
    auto uneven = std::make_unique<RecycleItem>();
    uneven->itemIds = {437};
    // One id without a count: lists of unequal length are refused as a whole.
    uneven->counts = {};
    refused = c->ask(std::move(uneven), 94, 2);
    ASSERT_NE(refused, nullptr);
    EXPECT_TRUE(refused->isError());
}

TEST_F(LocalServerBag, BuyingAnExpiredItemRenewsItsDays) {
    startSeeded(R"({"newActor": {"tutorialDone": true, "novice": [], "gold": 9000,
      "ticket": 100, "items": [{"id": 1, "count": 1, "days": 0}]}})");
    enter();
    // The option picks the term and the price for item 1: 101 is the week for gold, 102 the
    // permanent one.
    auto buy = [&](int32_t optionId) {
        auto ask = std::make_unique<TrateBuyItems>();
        ask->optionIds = {optionId};
        ask->itemIds = {1};
        return c->askFor<TrateBuyItemsOk>(std::move(ask));
    };
    // Collects the days of each row that holds item 1. A result of {7} thus proves two things, the
    // days and that there is just one row; a purchase that added a row would give two values.
    auto rowsOfItem = [&] {
        std::vector<int32_t> days;
        if (PlayerGetStoreEquipmentOk* page = storePage(1))
            for (size_t i = 0; i < page->itemIds.size() && i < page->remainingDays.size(); ++i)
                if (page->itemIds[i] == 1) days.push_back(page->remainingDays[i]);
        return days;
    };
    // Seven days for gold: the one row runs again for seven days, and the reply says so.
    TrateBuyItemsOk* week = buy(101);
    ASSERT_NE(week, nullptr);
    ASSERT_TRUE(week->success);
    // The reply carries the new term twice, as a number and as the text of the button.
    EXPECT_EQ(week->value9, 7);
    EXPECT_EQ(week->buttonText, "7");
    EXPECT_EQ(rowsOfItem(), std::vector<int32_t>{7});
    // A second week adds to what is left; the diamond option makes it permanent.
    ASSERT_NE(buy(101), nullptr);
    // 7 days left + 7 bought = 14; renewing does not start again from 7.
    EXPECT_EQ(rowsOfItem(), std::vector<int32_t>{14});
    TrateBuyItemsOk* forever = buy(102);
    ASSERT_NE(forever, nullptr);
    ASSERT_TRUE(forever->success);
    // -1 stands for an item without a time limit, in the reply as in the bag.
    EXPECT_EQ(forever->value9, -1);
    EXPECT_EQ(forever->buttonText, "-1");
    EXPECT_EQ(rowsOfItem(), std::vector<int32_t>{-1});

    // A cap bought new for a week has its seven days, not an unlimited row.
    auto cap = std::make_unique<TrateBuyItems>();
    cap->optionIds = {2281};
    cap->itemIds = {228};
    auto* bought = c->askFor<TrateBuyItemsOk>(std::move(cap));
    ASSERT_NE(bought, nullptr);
    ASSERT_TRUE(bought->success);
    std::vector<int32_t> capDays;
    // The test does not assume which tab holds the cap: it searches tabs 1 to 5 and expects one
    // row among them all.
    for (int32_t tab = 1; tab <= 5; ++tab)
        if (PlayerGetStoreEquipmentOk* page = storePage(tab))
            for (size_t i = 0; i < page->itemIds.size() && i < page->remainingDays.size(); ++i)
                if (page->itemIds[i] == 228) capDays.push_back(page->remainingDays[i]);
    EXPECT_EQ(capDays, std::vector<int32_t>{7});
}

} // namespace

namespace {

TEST_F(LocalServerBag, ItemsAreNamedAndDescribedInThePlayersLanguage) {
    startSeeded(kSeed);
    struct Case {
        const char* language;
        const char* device;
        const char* name;
        const char* detail;
    };
    std::vector<std::vector<std::string>> shopNames;
    for (const Case& k : {Case{"en", "device-en", "Bazooka", "A trusty tube"},
                          Case{"zh-Hans", "device-zh", "火箭筒", "可靠的炮管"}}) {
        // The language hangs on the port the client connects to, so enter() cannot be used here.
        c = std::make_unique<pqtest::Client>(server->gamePort(k.language));
        ASSERT_NE(c->enterAs(k.device, k.device), nullptr);
        // The bag, the worn list and the shop all name the item alike.
        auto* weapons = storePage(1);
        ASSERT_NE(weapons, nullptr);
        ASSERT_FALSE(weapons->itemDescs.empty());
        // Row 0 is the worn weapon 1001, the same item that slot 3 of the worn list names below.
        EXPECT_EQ(weapons->itemDescs[0], k.name);
        EXPECT_NE(weapons->itemDetails[0].find(k.detail), std::string::npos) << k.language;
        auto ask = std::make_unique<PlayerGetBodyEquipment>();
        ask->playerId = -1;
        auto* worn = c->askFor<PlayerGetBodyEquipmentOk>(std::move(ask));
        ASSERT_NE(worn, nullptr);
        EXPECT_EQ(worn->itemDescs[3], k.name);
        auto shop = std::make_unique<TrateGetShopList>();
        shop->shopKind = 1;
        auto* list = c->askFor<TrateGetShopListOk>(std::move(shop));
        ASSERT_NE(list, nullptr);
        ASSERT_FALSE(list->column5.empty());
        // Copied, because the next language replaces the client and the names are compared after
        // the loop.
        shopNames.push_back(list->column5);
    }
    // Every offer of the shop has its own Chinese name.
    ASSERT_EQ(shopNames[0].size(), shopNames[1].size());
    for (size_t i = 0; i < shopNames[0].size(); ++i)
        EXPECT_NE(shopNames[0][i], shopNames[1][i]);
}

} // namespace
