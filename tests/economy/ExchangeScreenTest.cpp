// The exchange shop against a loopback peer: the cards of an offer (a count limit, a kind it
// does not list), an exchange through the confirmation, a refused refresh that leaves the
// balances, and a countdown that runs out asking for a new offer.
#include "widgets/GuideFixture.h"

#include "core/ClientTexts.h"
#include "economy/exchange/Scene_Exchange.h"
#include "engine/Label.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/exchange/ExchangeMessages.h"
#include "ui/OwnedNotice.h"

using namespace eng;

namespace {

using uitest::sent;

// The lists are parallel columns: index i across them describes one offer. Index 1, for example,
// is item 3003 of kind 4, limited to 3 exchanges, at price 20 in price type 0. A new row needs an
// entry in each column.
ExchangeResponseItemList offers(int seconds) {
    ExchangeResponseItemList l;
    l.itemIds = {1002, 3003, 9};
    l.names = {"Hammer", "Gold crown", "Odd"};
    l.icons = {"shopitems/gift.png", "shopitems/gift.png", "shopitems/gift.png"};
    l.texts4 = {"weapon=weapon2a", "bhead=bhead3", ""};
    l.texts5 = {"", "", ""};
    l.kinds = {0, 4, 7};
    // These columns carry nothing the tests look at, but still get three entries to match the ids.
    for (auto* column : {&l.column7, &l.column8, &l.hp, &l.physical, &l.attack, &l.aoe, &l.column13,
                         &l.defense, &l.column17, &l.column20})
        *column = {0, 0, 0};
    l.days = {-1, 0, 0};
    l.counts = {0, 3, 0};
    l.prices = {30, 20, 5};
    l.priceTypes = {2, 0, 1};
    l.medalRefreshPrice = 5;
    l.diamondRefreshPrice = 10;
    l.refreshSeconds = seconds;
    return l;
}

class ExchangeScreenTest : public uitest::UiTest {
protected:
    Ptr<Scene> scene;
    Ptr<Scene_Exchange> screen;
    pq::ClientTextMap texts{{"E_EXCHANGE_ITEM_LIMIT_COUNT", "%d times"},
                            {"E_EXCHANGE_DLG_LIMIT_COUNT", "Can be exchanged %d times"}};

    // The texts, the role and the connection are in place before the screen is made, and no list
    // from an earlier test remains. The screen asks for its list on entering, and flushing that
    // request here keeps it out of later counts.
    void SetUp() override {
        UiTest::SetUp();
        guidetest::extraPicture("gameResources/ui/exchange/exchange_item_bg.png", 200, 316);
        guidetest::extraPicture("gameResources/shopitems/gift.png", 100, 100);
        pq::setClientTexts(&texts);
        auto role = std::make_unique<AccountRoleActorLoginOk>();
        role->playerId = 7;
        role->ticket = 100;
        role->badge = 40;
        WKVT_GLOBAL.account.actorInfo = std::move(role);
        WKVT_GLOBAL.account.exchangeList.reset();
        connect();
        scene = stage();
        screen = Scene_Exchange::node();
        scene->addChild(screen);
        frames(2);
        EXPECT_EQ(sent<ExchangeRequestItemList>(flushToPeer()).size(), 1u);
    }
    void TearDown() override {
        // The screen goes before the account data and the texts it was built with. The text map is
        // a member of the fixture, so its registration must not outlive the test.
        screen.reset();
        scene.reset();
        WKVT_GLOBAL.account.actorInfo.reset();
        WKVT_GLOBAL.account.exchangeList.reset();
        pq::setClientTexts(nullptr);
        UiTest::TearDown();
    }
};

TEST_F(ExchangeScreenTest, CardsShowTheirLimitsAndAnExchangePaysItsOwnCurrency) {
    // 3600 seconds give the countdown 01:00:00, and the medal label shows the role's 40 badges.
    reply(offers(3600));
    std::vector<CExchangeItem*> cards = screen->cards();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_TRUE(cards[0]->hasContent());
    EXPECT_EQ(cards[1]->limitText(), "3 times");
    EXPECT_FALSE(cards[2]->hasContent()) << "kind 7 is not listed";
    EXPECT_EQ(screen->countdownLabel()->string(), "01:00:00");
    EXPECT_EQ(screen->medalLabel()->string(), "40");

    // Card 1 costs 20 in price type 0, so tickets fall from 100 to 80 once the answer arrives with
    // result 0, and the 40 badges stay.
    screen->OnClickExchange(cards[1]->data());
    auto* dialog = uitest::find<CExchangeConfirmDlg>(screen.get());
    ASSERT_NE(dialog, nullptr);
    frames(1);
    EXPECT_EQ(dialog->limitLine(), "Can be exchanged 3 times");
    dialog->onOk();
    auto asked = sent<ExchangeRequestExchange>(flushToPeer());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].itemId, 3003);
    EXPECT_EQ(asked[0].priceType, 0);
    ExchangeResponseExchange done;
    done.result = 0;
    done.message = "Exchanged";
    reply(std::move(done));
    EXPECT_EQ(WKVT_GLOBAL.account.actorInfo->ticket, 80);
    EXPECT_EQ(WKVT_GLOBAL.account.actorInfo->badge, 40);
}

TEST_F(ExchangeScreenTest, ARefusedRefreshLeavesTheBalancesAndAnEndedCountdownAsksAgain) {
    reply(offers(2));
    // Price type 0 and price 10, the diamond price in offers(). Had the refusal been charged, the
    // ticket balance would read 90.
    screen->RequestRefresh(0, 10);
    flushToPeer();
    ExchangeResponseRefresh refused;
    refused.result = 1;
    refused.message = "Not enough diamonds.";
    reply(std::move(refused));
    EXPECT_EQ(WKVT_GLOBAL.account.actorInfo->ticket, 100);
    // A refusal asks for no list by itself, so the request awaited below can only come from the
    // countdown.
    EXPECT_TRUE(sent<ExchangeRequestItemList>(flushToPeer()).empty());

    // Two seconds later the offer has run out: a new one is asked for.
    ASSERT_TRUE(
        framesUntil([&] { return !sent<ExchangeRequestItemList>(flushToPeer()).empty(); }, 400));
    // The label rests at zero while the new offer is awaited, and does not run below it.
    EXPECT_EQ(screen->countdownLabel()->string(), "00:00:00");
}

} // namespace
