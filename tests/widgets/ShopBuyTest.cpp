// The buy dialog against a loopback server: the price request it sends, the options it builds,
// the purchase request of each shop kind, and what each reply does to the dialog, its calling
// cell and its callbacks.
#include "widgets/GuideFixture.h"

#include "core/Account.h"
#include "core/BuildSettings.h"
#include "core/ClientTexts.h"
#include "core/kvt_global.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "net/PacketAssembler.h"
#include "net/ProtocolReader.h"
#include "net/Scrambler.h"
#include "protocol/ErrorProtocol.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/strengthen/StrengthenMessages.h"
#include "protocol/trate/TrateMessages.h"
#include "ui/OwnedNotice.h"
#include "ui/RadioMenuItems.h"
#include "widgets/RechargeTipLayer.h"
#include "widgets/ShopIconItem.h"
#include "widgets/ShopItem.h"
#include "widgets/Shop_Buy.h"
#include "widgets/Shop_Lock.h"

using namespace eng;

namespace {

using guidetest::extraPicture;

using uitest::sent;

// Builds one option per entry of `kinds`, with option ids counting up from 2301. Every option
// carries ticket, gold and medal prices alike, so only the price type tells them apart. An empty
// list gives a valid reply with no options.
TrateGetItemPriceOk prices(std::vector<uint8_t> kinds) {
    TrateGetItemPriceOk reply;
    reply.optionCount = static_cast<int32_t>(kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) {
        reply.itemIds.push_back(230);
        reply.optionIds.push_back(2301 + static_cast<int32_t>(i));
        reply.days.push_back(-1);
        reply.counts.push_back(-1);
        reply.priceTypes.push_back(kinds[i]);
        reply.ticketPrices.push_back(60);
        reply.ticketFullPrices.push_back(80);
        reply.goldPrices.push_back(1000);
        reply.goldFullPrices.push_back(1000);
        reply.medalPrices.push_back(5);
        reply.medalFullPrices.push_back(5);
    }
    return reply;
}

// `remaining` also tells refusals apart: in these tests -1 is a lack of money and -2 a used-up
// offer. The reply's sub number is left for the caller to set where a test needs one.
TrateBuyItemsOk bought(bool success, int32_t remaining) {
    TrateBuyItemsOk reply;
    reply.success = success;
    reply.message = success ? "You bought it." : "Not enough.";
    reply.gold = 4000;
    reply.promotionLeft = remaining;
    reply.buttonText = "7";
    reply.value9 = 7;
    return reply;
}

// Stands in for the shop list's cell and records the texts the dialog pushes into it, so a test
// can read them back without a real list.
struct FakeCell : BuyDialogCell {
    int kind = 0, shop = pq::shop::kPromotionShop;
    std::string promot, button;
    int cellKind() const override { return kind; }
    int cellShopKind() const override { return shop; }
    void setItemPromot(const std::string& text) override { promot = text; }
    void setButtonData(const std::string& text, bool) override { button = text; }
};

// Each test gets a connected client, a stage and its own texts and role record. The usual path is
// priced(), which opens a dialog and answers its price request, then pressBuy(), a flush that
// takes the purchase request off the connection, and a reply whose effects are checked.
class ShopBuyTest : public uitest::UiTest {
protected:
    Ptr<Scene> scene;
    // The client texts are set as a pointer to this map, so it has to outlive their use; TearDown
    // clears the pointer before the fixture goes.
    pq::ClientTextMap texts = {{"E_SHOP_NOGOLD", "Not enough gold. Buy some?"},
                               {"E_SHOP_VIP_DISCOUNT", "VIP price"},
                               {"E_EXCHANGE_MSG_PROMOT_BUY_TWICE", "%d left"},
                               {"E_STRENGTHEN_CONFIRM_MSG_1", "Lock %s?"},
                               {"E_STRENGTHEN_CONFIRM_MSG_2", "Lock %s instead of %s?"}};

    void SetUp() override {
        UiTest::SetUp();
        for (const char* stem : {"gameResources/ui/shop/buy", "gameResources/ui/shop/exchang"})
            for (const char* form : {".png", "_sel.png", "_not.png"})
                extraPicture(std::string(stem) + form, 120, 50);
        extraPicture("gameResources/ui/shop/shop_transparent.png", 400, 220);
        for (const char* lock : {"locking_nor", "locking_sel", "locking_nor_not"})
            extraPicture(std::string("gameResources/ui/strengthen/") + lock + ".png", 120, 50);
        pq::setClientTexts(&texts);
        // A fresh role record for each test, so a VIP level set in one does not carry over into
        // the next.
        WKVT_GLOBAL.account.actorInfo = std::make_unique<AccountRoleActorLoginOk>();
        connect();
        scene = stage();
    }
    // Undoes SetUp in reverse: the globals are cleared and the scene is released while the base
    // fixture is still up.
    void TearDown() override {
        WKVT_GLOBAL.account.actorInfo.reset();
        pq::setClientTexts(nullptr);
        scene.reset();
        UiTest::TearDown();
    }
    Ptr<Shop_Buy> open(int shopKind, int buyMode = pq::shop::kBuy) {
        auto dialog = Shop_Buy::node();
        // The fields are set before the dialog joins the scene, because the price request that
        // priced() reads after a single frame already carries them.
        dialog->itemId = 230;
        dialog->shopKind = shopKind;
        dialog->buyMode = buyMode;
        dialog->setIconPath("shopitems/gold.png");
        scene->addChild(dialog, 10);
        frames(1);
        return dialog;
    }
    /// Opens a dialog and answers its price request.
    Ptr<Shop_Buy> priced(int shopKind, std::vector<uint8_t> kinds) {
        auto dialog = open(shopKind);
        auto asked = sent<TrateGetItemPrice>(flushToPeer());
        EXPECT_EQ(asked.size(), 1u);
        // ASSERT_ macros work only in functions that return void, so this helper guards the index
        // by hand.
        if (!asked.empty()) {
            EXPECT_EQ(asked[0].itemId, 230);
            // The request's buyMode field carries the shop kind, not the dialog's own buyMode.
            EXPECT_EQ(asked[0].buyMode, shopKind);
        }
        serve({prices(std::move(kinds)).peerDataToBytes()});
        // OK becoming enabled is the sign that the price list was handled, and that holds for an
        // empty list too.
        framesUntil([&] { return dialog->buyButton()->isEnabled(); });
        return dialog;
    }
    void pressBuy(Shop_Buy* dialog) {
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(dialog->buyButton()->isEnabled());
        tap(centreOf(dialog->buyButton()));
        frames(1);
    }
};

TEST_F(ShopBuyTest, OptionsArriveAndOkBuysTheChosenOneWithTheRequestOfItsShopKind) {
    // `sub` is the sub number expected on the purchase request: 9 for the promotion shop, 3 for
    // the ordinary one and for kind 2.
    struct Case {
        int shopKind;
        uint8_t sub;
    };
    for (const Case& c :
         {Case{pq::shop::kOrdinaryShop, 3}, Case{pq::shop::kPromotionShop, 9}, Case{2, 3}}) {
        // Cleared on each pass, so that the list found below must come from this pass's reply.
        WKVT_GLOBAL.account.itemPrice.reset();
        auto dialog = priced(c.shopKind, {1, 0});
        ASSERT_EQ(dialog->options().size(), 2u);
        ASSERT_NE(WKVT_GLOBAL.account.itemPrice, nullptr) << "the account keeps the price list";
        EXPECT_EQ(WKVT_GLOBAL.account.itemPrice->optionCount, 2);
        EXPECT_EQ(dialog->selectedIndex(), 0);
        pressBuy(dialog.get());
        // A disabled OK keeps a second tap from sending the purchase again before the answer
        // comes.
        EXPECT_FALSE(dialog->buyButton()->isEnabled()) << "waiting for the reply";
        auto buys = sent<TrateBuyItems>(flushToPeer(), c.sub);
        ASSERT_EQ(buys.size(), 1u) << c.shopKind;
        EXPECT_EQ(buys[0].quantity, 1);
        // The price id travels first, then the option id.
        EXPECT_EQ(buys[0].optionIds, std::vector<int32_t>{2301});
        EXPECT_EQ(buys[0].itemIds, std::vector<int32_t>{230});
        // Taken away before the next pass, so that its tap meets only its own dialog.
        dialog->removeFromParent(true);
    }
    // The exchange shop sends a message type of its own, with the option id in the same field.
    auto exchange = priced(pq::shop::kExchangeShop, {1});
    pressBuy(exchange.get());
    auto swaps = sent<TrateBuyExchange>(flushToPeer());
    ASSERT_EQ(swaps.size(), 1u);
    EXPECT_EQ(swaps[0].optionIds, std::vector<int32_t>{2301});
}

TEST_F(ShopBuyTest, AnEmptyListShowsNoOptionsAndOkSendsNothing) {
    auto dialog = priced(pq::shop::kOrdinaryShop, {});
    EXPECT_TRUE(dialog->options().empty());
    EXPECT_EQ(dialog->discountNote(), nullptr) << "no last option, no note";
    // OK is enabled even without options. Pressing it sends nothing and leaves it enabled, since
    // there is no reply to wait for.
    pressBuy(dialog.get());
    EXPECT_TRUE(sent<TrateBuyItems>(flushToPeer()).empty());
    EXPECT_TRUE(dialog->buyButton()->isEnabled());
}

TEST_F(ShopBuyTest, TheDiscountNoteNeedsAVipLevel) {
    auto plain = priced(pq::shop::kOrdinaryShop, {0});
    EXPECT_EQ(plain->discountNote(), nullptr);
    plain->removeFromParent(true);
    // Only the role's VIP level differs from the first dialog; the price list is the same.
    WKVT_GLOBAL.account.actorInfo->vipLevel = 2;
    auto vip = priced(pq::shop::kOrdinaryShop, {0});
    ASSERT_NE(vip->discountNote(), nullptr);
    EXPECT_EQ(static_cast<Label*>(vip->discountNote())->string(), "VIP price");
}

TEST_F(ShopBuyTest, ASuccessTellsTheLivingCallersAndCloses) {
    auto dialog = priced(pq::shop::kPromotionShop, {0});
    FakeCell cell;
    dialog->setCallingCell(&cell);
    int successes = 0, deadCalls = 0;
    // The callbacks are registered with a weak handle to a Lifeline, and a callback runs only
    // while that Lifeline exists. This one lives until the test ends.
    pq::Lifeline caller;
    dialog->registerBuySuccessCallback([&] { ++successes; }, caller.weak());
    {
        // Destroyed at the end of this block, before the reply arrives, so its callback must be
        // skipped.
        pq::Lifeline gone;
        dialog->registerBuySuccessCallbackForResult([&](const TrateBuyItemsOk&) { ++deadCalls; },
                                                    gone.weak());
    }
    pressBuy(dialog.get());
    flushToPeer();
    TrateBuyItemsOk ok = bought(true, 1);
    // The promotion shop's purchase went out with sub 9, and its answer is given sub 10 here.
    ok.sub = 10;
    reply(std::move(ok));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(deadCalls, 0) << "a caller that is gone is not called";
    // The "%d left" text filled with the reply's promotionLeft, which is 1.
    EXPECT_EQ(cell.promot, "1 left");
    EXPECT_EQ(dialog->parent(), nullptr);
}

TEST_F(ShopBuyTest, ACellRemovedWhileWaitingIsNotTouched) {
    auto dialog = priced(pq::shop::kPromotionShop, {0});
    // Held on the heap so that it can be destroyed between the request and the reply. The dialog
    // was given a bare pointer, yet it must notice that the cell is gone and still finish by
    // closing.
    auto cell = std::make_unique<FakeCell>();
    dialog->setCallingCell(cell.get());
    pressBuy(dialog.get());
    flushToPeer();
    cell.reset(); // the list was rebuilt under the dialog
    TrateBuyItemsOk ok = bought(true, 1);
    ok.sub = 10;
    reply(std::move(ok));
    EXPECT_EQ(dialog->parent(), nullptr);
}

TEST_F(ShopBuyTest, RefusalsKeepTheDialogUsable) {
    // Short of diamonds: the currency box over the dialog.
    auto diamonds = priced(pq::shop::kOrdinaryShop, {0});
    pressBuy(diamonds.get());
    flushToPeer();
    reply(bought(false, -1));
    EXPECT_EQ(diamonds->parent(), scene.get());
    EXPECT_TRUE(diamonds->buyButton()->isEnabled());
    EXPECT_NE(uitest::find<RechargeTipLayer>(scene.get()), nullptr);
    diamonds->removeFromParent(true);

    // An error reply: the server's text, and OK comes back.
    auto refused = priced(pq::shop::kOrdinaryShop, {1});
    pressBuy(refused.get());
    flushToPeer();
    ErrorProtocol error;
    error.status = kErrorStatus;
    // The error names main 61 and sub 4. The dialog must leave its waiting state on this as well,
    // or OK would stay disabled for good.
    error.main = 61;
    error.sub = 4;
    error.errorText = "The shop is closed.";
    reply(std::move(error));
    EXPECT_EQ(refused->parent(), scene.get());
    EXPECT_TRUE(refused->buyButton()->isEnabled());
    refused->removeFromParent(true);

    // A used-up offer: the cell shows none left and the dialog closes.
    auto soldOut = priced(pq::shop::kPromotionShop, {0});
    FakeCell cell;
    soldOut->setCallingCell(&cell);
    pressBuy(soldOut.get());
    flushToPeer();
    // The -2 is a code and not a count, so the cell must read "0 left" and not "-2 left".
    reply(bought(false, -2));
    EXPECT_EQ(cell.promot, "0 left");
    EXPECT_EQ(soldOut->parent(), nullptr);
}

TEST_F(ShopBuyTest, ShortOfGoldOffersTheGoldPackInItsPlace) {
    auto dialog = priced(pq::shop::kOrdinaryShop, {1});
    pressBuy(dialog.get());
    flushToPeer();
    reply(bought(false, -1));
    EXPECT_EQ(dialog->parent(), scene.get());
    // The question waits in the notice queue while the dialog stays open beneath it.
    ASSERT_EQ(queued(), 1u);
    EXPECT_EQ(WNotifyManager::shareNotifyManager()->frontMsg()->text, "Not enough gold. Buy some?");
    // The answers are passed straight to the callback in place of taps on the notice: 3 is Cancel
    // and 2 accepts.
    SSSS::noGoldCallback(dialog.get(), 3, 0, 0); // Cancel changes nothing
    EXPECT_EQ(dialog->parent(), scene.get());
    SSSS::noGoldCallback(dialog.get(), 2, 0, 0);
    EXPECT_EQ(dialog->parent(), nullptr);
    Shop_Buy* gold = nullptr;
    // The test holds no pointer to the new dialog, so it is looked up among the scene's children.
    // The old one has already left the scene and cannot be found by mistake.
    for (const auto& child : scene->children())
        if (auto* buy = dynamic_cast<Shop_Buy*>(child.get())) gold = buy;
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->itemId, pq::shop::kGoldPackItem);
    EXPECT_EQ(gold->shopKind, pq::shop::kOrdinaryShop);
    // The same order that open() gave the first dialog, so the gold pack stands where that one
    // stood.
    EXPECT_EQ(gold->zOrder(), 10);
}

// The skill-lock dialog ----------------------------------------------------------------------

std::unique_ptr<StrengthenSendSkillList> skills(std::vector<bool> marks) {
    // A true mark means that the skill at that position is locked now; with no mark set, nothing
    // is locked yet.
    auto list = std::make_unique<StrengthenSendSkillList>();
    list->icon = "shopitems/gold.png";
    list->skillIds = {11, 12, 13};
    list->skillNames = {"Blast", "Freeze", "Heal"};
    list->marks = std::move(marks);
    return list;
}

TEST_F(ShopBuyTest, TheLockDialogAsksBeforeLockingAndClosesEitherWay) {
    struct Case {
        std::vector<bool> marks;
        int chooseRow; // -1 keeps the preselected skill
        int answer;
        const char* asked;
        bool locks;
    };
    // The second case has Freeze marked and taps row 2, so the question names both skills: Heal
    // comes in and Freeze goes out. The first case taps no row and gets Blast, the first skill, as
    // its preselection.
    const Case cases[] = {
        {{false, false, false}, -1, Shop_Lock::kConfirmed, "Lock Blast?", true},
        {{false, true, false}, 2, Shop_Lock::kConfirmed, "Lock Heal instead of Freeze?", true},
        {{false, false, false}, 1, 3, "Lock Freeze?", false}, // cancelled
    };
    for (const Case& c : cases) {
        auto dialog = Shop_Lock::node();
        dialog->bulidList(skills(c.marks));
        scene->addChild(dialog, 10);
        frames(1);
        ASSERT_EQ(dialog->options().size(), 3u);
        // Rows are chosen by a real tap on the option, and a chooseRow of -1 leaves the
        // preselection alone.
        if (c.chooseRow >= 0) tap(centreOf(dialog->options()[size_t(c.chooseRow)].get()));
        frames(1);
        ASSERT_NE(dialog->lockButton(), nullptr);
        ASSERT_TRUE(dialog->lockButton()->isEnabled());
        tap(centreOf(dialog->lockButton()));
        frames(1);
        ASSERT_EQ(queued(), 1u);
        EXPECT_EQ(WNotifyManager::shareNotifyManager()->frontMsg()->text, c.asked);
        // The answer is handed over directly. The dialog closes whatever it is, but only
        // kConfirmed sends the lock request.
        dialog->lock_skill_confirm(c.answer);
        EXPECT_EQ(dialog->parent(), nullptr);
        auto locks = sent<StrengthenLockSkill>(flushToPeer());
        EXPECT_EQ(locks.size(), c.locks ? 1u : 0u);
        // The question would otherwise stay queued, and the next pass, which expects exactly one,
        // would count two.
        uitest::clearNotices();
    }
}

TEST_F(ShopBuyTest, TheLockedSkillItselfClosesWithoutARequest) {
    auto dialog = Shop_Lock::node();
    dialog->bulidList(skills({false, true, false}));
    scene->addChild(dialog, 10);
    frames(1);
    // The marked skill is the preselected one: the second mark belongs to id 12.
    EXPECT_EQ(dialog->selectedSkill(), 12);
    EXPECT_FALSE(dialog->lockButton()->isEnabled()) << "the locked skill is already locked";
    // A disabled button takes no taps, so the handler is called directly to show that it also
    // checks the skill itself: it closes the dialog without a question or a request.
    dialog->onClickGlobalMenu(dialog->lockButton());
    EXPECT_EQ(dialog->parent(), nullptr);
    EXPECT_EQ(queued(), 0u);
    EXPECT_TRUE(sent<StrengthenLockSkill>(flushToPeer()).empty());
}

TEST_F(ShopBuyTest, AShopCellsDescriptionWidensOnlyForAClientBuiltInEnglish) {
    // The player's chosen language leaves the column as it is; the build's language widens it.
    const pq::BuildSettings saved = pq::buildSettings();
    const std::string chosen = WKVT_GLOBAL.language;
    // The cases set the two languages against each other: built in Chinese with English chosen
    // stays at 330, while built in English with Japanese chosen widens to 340.
    struct Case {
        const char *built, *chosen;
        float width;
    } cases[] = {{"zh-Hans", "en", 330}, {"zh-Hans", "zh-Hans", 330}, {"en", "ja", 340}};
    for (const Case& c : cases) {
        pq::BuildSettings settings = saved;
        settings.language = c.built;
        pq::setBuildSettings(settings);
        WKVT_GLOBAL.language = c.chosen;
        // A new cell for each case, made after both languages are set, so no width is left over
        // from the case before.
        Ptr<ShopItem> cell = ShopItem::itemWithTarget([](MenuItem*) {});
        cell->setItemDesc("A gun");
        ASSERT_NE(cell->description(), nullptr);
        EXPECT_EQ(cell->description()->dimensions().width, c.width) << c.built << " " << c.chosen;
    }
    pq::setBuildSettings(saved);
    WKVT_GLOBAL.language = chosen;
}

} // namespace
