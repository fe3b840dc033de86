// The shop screen against a loopback server: the pages its page items ask for, whose
// worn-equipment replies it takes, and the attribute preview of a tapped weapon; and the
// clipped menu of the shop cells.
#include "widgets/GuideFixture.h"

#include "core/ClientTexts.h"
#include "economy/shop/PlayerList.h"
#include "economy/shop/Scene_Shop.h"
#include "engine/Label.h"
#include "engine/LabelLengthen.h"
#include "engine/MenuItem.h"
#include "engine/Touch.h"
#include "protocol/account/AccountMessages.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/trate/TrateMessages.h"
#include "ui/RadioGroupMenu.h"
#include "ui/TextLayoutCheck.h"
#include "ui/WuiScrollMenu.h"
#include "widgets/PlayerAnime.h"
#include "widgets/PlayerInfo.h"
#include "widgets/PlayerStatus.h"
#include "widgets/ShopItem.h"

using namespace eng;

namespace {

using uitest::sent;

/// One weapon on page `page` of `pageCount`.
TrateGetShopListOk weaponPage(int32_t page, int32_t pageCount) {
    // One row only: `count` is 1 and the per-item columns hold a single entry each, while column34
    // and column35 hold two. Callers vary just the page and the page count, so whatever differs
    // between two lists comes from paging.
    TrateGetShopListOk list;
    list.count = 1;
    list.itemIds = {230};
    list.column3 = {"weapon=gun_230"};
    list.icons = {"shopitems/230.png"};
    list.descriptions = {"A gun"};
    list.flags7 = {0};
    list.flags8 = {0};
    list.itemLevels = {0};
    list.hpValues = {0};
    list.physicalValues = {10};
    list.attackValues = {300};
    list.attackAreaValues = {20};
    // This 4 and the 10000 below fit the rate the preview test expects: 10000 / 10000 / 4 is 0.25,
    // its root 0.5, times 100 gives 50.00%. Change the expected text together with these columns.
    list.column20 = {4};
    list.column30 = {10000};
    list.prices = {100};
    list.priceTypes = {1};
    list.isNew = {false};
    list.page = page;
    list.pageCount = pageCount;
    list.column34 = {-1, -1};
    list.column35 = {0, 0};
    list.discounts = {100};
    return list;
}

// A reply with one worn item. The id is the one value a caller chooses, so a test that wants to
// know which reply was kept compares `itemIds` alone.
PlayerGetBodyEquipmentOk worn(int32_t itemId) {
    PlayerGetBodyEquipmentOk reply;
    reply.count = 1;
    reply.itemIds = {itemId};
    reply.animeNames = {"weapon=gun_1"};
    reply.itemKinds = {0};
    reply.itemSubkinds = {0};
    reply.attackValues = {200};
    return reply;
}

// Puts a Scene_Shop on the stage over a live connection, with a role signed in. What the shop
// sends while it opens is drained into `opening`, so a test starts with nothing waiting for the
// peer.
class ShopScreenTest : public uitest::UiTest {
protected:
    Ptr<Scene> scene;
    Ptr<Scene_Shop> shop;
    // `setClientTexts` is given this member's address, so the map must live as long as the shop
    // reads texts; TearDown sets the pointer back to null before the fixture goes.
    pq::ClientTextMap texts = {{"E_FRIENDINFO_NEW_CRI", "Crit"}};

    void SetUp() override {
        UiTest::SetUp();
        pq::setClientTexts(&texts);
        // The role is in place before the shop is made, because the shop takes its avatar's sex
        // from it: the avatar test expects the kGirl set here.
        WKVT_GLOBAL.account.actorInfo = std::make_unique<AccountRoleActorLoginOk>();
        WKVT_GLOBAL.account.actorInfo->playerId = 7;
        WKVT_GLOBAL.account.actorInfo->sex = PlayerAnime::kGirl;
        // Connected before the shop enters the scene, since the shop already sends requests as it
        // opens.
        connect();
        scene = stage();
        shop = Scene_Shop::node();
        scene->addChild(shop, 1);
        frames(2);
        // Kept rather than thrown away: the request for the worn equipment is among these bytes,
        // and a later flush would no longer hold it.
        opening = flushToPeer();
    }
    void TearDown() override {
        // Only the players column test sets a lengthening. It is undone here because a failed
        // ASSERT leaves the test body early, while TearDown still runs.
        eng::setLabelLengthen(nullptr);
        shop = nullptr;
        scene.reset();
        WKVT_GLOBAL.account.actorInfo.reset();
        pq::setClientTexts(nullptr);
        UiTest::TearDown();
    }
    /// The list's page items: the first and last children that are not cells.
    std::vector<MenuItem*> pageItems() const {
        // The result follows the order of the list's children, so front() is the item for the page
        // before and back() the one for the page after. The pointers are borrowed from the list;
        // fetch them again after anything that may rebuild it.
        std::vector<MenuItem*> out;
        for (const auto& child : shop->list()->children())
            if (auto* item = dynamic_cast<MenuItem*>(child.get()))
                if (!dynamic_cast<ShopItem*>(item)) out.push_back(item);
        return out;
    }
    std::vector<uint8_t> opening;
};

TEST_F(ShopScreenTest, PageItemsAskForThePageBeforeAndAfterTheOneShown) {
    for (const char* page : {"Item_informatio_1_bg.png", "Item_informatio_1_bg_sel.png"})
        guidetest::extraPicture(std::string("gameResources/ui/shop/") + page, 690, 50);
    reply(weaponPage(2, 3));
    const std::vector<MenuItem*> items = pageItems();
    ASSERT_EQ(items.size(), 2u);
    // Empties the queue, so that the single request counted below can only come from the press.
    flushToPeer();
    items.front()->activate();
    frames(1);
    auto asked = sent<TrateGetShopList>(flushToPeer());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].page, 1);
    // No reply to the first request was served, so the shop still shows page 2 and this item asks
    // for 3. Had the first press already moved the shown page to 1, the request would be for 2.
    pageItems().back()->activate();
    frames(1);
    asked = sent<TrateGetShopList>(flushToPeer());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].page, 3);
}

TEST_F(ShopScreenTest, OnlyTheAnswerToItsOwnWornRequestIsKept) {
    ASSERT_EQ(sent<PlayerGetBodyEquipment>(opening).size(), 1u);
    // This flag separates the two replies below: the first arrives while the shop waits for its
    // own request, the second after that request has been answered.
    ASSERT_TRUE(shop->waitingForWorn());
    reply(worn(1));
    // The account holds the reply through a more general type. The cast gives null both when
    // nothing was kept and when something else was, and the ASSERT stops before the pointer is
    // used.
    auto* kept = dynamic_cast<PlayerGetBodyEquipmentOk*>(WKVT_GLOBAL.account.equipmentList.get());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->itemIds, std::vector<int32_t>{1});
    // Another player's equipment, asked for by some other screen, is not taken as one's own.
    reply(worn(99));
    // Looked up again because a shop that took the second reply would have replaced the object,
    // leaving the earlier pointer dangling.
    kept = dynamic_cast<PlayerGetBodyEquipmentOk*>(WKVT_GLOBAL.account.equipmentList.get());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->itemIds, std::vector<int32_t>{1});
}

TEST_F(ShopScreenTest, AWeaponPreviewDerivesTheCriticalRateFromItsDivisorAndProficiency) {
    reply(worn(1));
    reply(weaponPage(1, 1));
    std::vector<ShopItem*> cells = shop->cells();
    ASSERT_EQ(cells.size(), 1u);
    cells[0]->activate();
    frames(1);
    // 100 * sqrt(10000 / 10000 / 4).
    EXPECT_EQ(shop->status()->row(5)->string(), "Crit:50.00%");
}

TEST_F(ShopScreenTest, AnItemUsedFromACellAsksForTheListAgainWhileTheShopLives) {
    // Page 2 on purpose: a shop that merely asked again for the page it shows would send 2, so the
    // 1 expected below proves the restart.
    reply(weaponPage(2, 3));
    std::vector<ShopItem*> cells = shop->cells();
    ASSERT_EQ(cells.size(), 1u);
    // `cells` holds plain pointers. This reference keeps the cell alive after the shop is gone,
    // which the second half of the test depends on.
    Ptr<ShopItem> cell(cells[0]);
    flushToPeer();
    cell->_onAfterUse();
    frames(1);
    auto asked = sent<TrateGetShopList>(flushToPeer());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].page, 1) << "the list starts again from its first page";
    // A cell that outlives its shop calls nothing.
    shop->removeFromParent(true);
    // The fixture's own reference has to go as well; otherwise the shop would live on after
    // leaving the scene and the call below would prove nothing.
    shop = nullptr;
    frames(1);
    flushToPeer();
    cell->_onAfterUse();
    frames(1);
    EXPECT_TRUE(sent<TrateGetShopList>(flushToPeer()).empty());
}

TEST_F(ShopScreenTest, TheAvatarTakesTheRolesSexAndWearsTheWornParts) {
    reply(worn(1));
    ASSERT_NE(shop->avatar(), nullptr);
    EXPECT_EQ(shop->avatar()->sex, PlayerAnime::kGirl);
    EXPECT_NE(shop->avatar()->body(), nullptr) << "a body to try items on";
}

TEST_F(ShopScreenTest, TheCategoryPanelStartsOnItsFirstTabAndATabEmptiesItsList) {
    for (const char* stem : {"Item_WuQi", "Item_ZhuangBan", "Item_GongNeng"})
        for (const char* form : {"1", "2", "3"})
            guidetest::extraPicture(std::string("gameResources/ui/shop/") + stem + form + ".png",
                                    88, 56);
    Ptr<PlayerList> panel = PlayerList::node();
    scene->addChild(panel, 2);
    frames(1);
    EXPECT_EQ(panel->tabs()->children().size(), 3u);
    EXPECT_EQ(panel->currentTab(), PlayerList::kWeaponsTab);
    panel->list()->addChild(MenuItem::create());
    auto* dress = dynamic_cast<MenuItem*>(panel->tabs()->childByTag(PlayerList::kDressTab));
    ASSERT_NE(dress, nullptr);
    panel->tabs()->setSelect(dress);
    EXPECT_EQ(panel->currentTab(), PlayerList::kDressTab);
    EXPECT_TRUE(panel->list()->children().empty());
}

TEST(ShopMenuClipTest, ATouchIsTakenOnlyInsideTheClipRectangle) {
    Ptr<MenuItem> item = MenuItem::create([](MenuItem*) {});
    item->setContentSize(Size(100, 100));
    item->setPosition(Vec2(50, 50));
    Ptr<ShopMenuClip> menu = ShopMenuClip::menuWithItem(item);
    menu->setPosition(Vec2(0, 0));
    // A touch at (50, 50), y up; the touch holds view coordinates (y down).
    Touch touch(0, Vec2(50, 640 - 50));
    // The rectangle starts empty: nothing is taken.
    EXPECT_FALSE(menu->touchBegan(&touch));
    // The clip now spans y 60 to 260 and misses the touch at y 50; the one at y 0 to 200 further
    // down holds it. Item and touch stay the same throughout, so the clip alone decides.
    menu->clipRect = Rect(Vec2(0, 60), Size(200, 200));
    EXPECT_FALSE(menu->touchBegan(&touch));
    menu->clipRect = Rect(Vec2(0, 0), Size(200, 200));
    EXPECT_TRUE(menu->touchBegan(&touch));
}

TEST_F(ShopScreenTest, ThePlayersColumnKeepsItsBarAndLongerTextsInsideTheWindow) {
    // The column stands at the window's right edge: its experience bar, narrower than the
    // bar's picture, and its texts, laid out as a longer translation would be, end inside it.
    guidetest::extraPicture("gameResources/ui/player/experience_bg.png", 200, 28);
    guidetest::extraPicture("gameResources/ui/player/experience.png", 192, 20);
    // Set before the shop is made anew. The shop from SetUp was built without the lengthening and
    // without the player's name, which is why it is replaced below.
    eng::setLabelLengthen(pq::longText);
    WKVT_GLOBAL.account.actorInfo->playerName = "Quina of the Isle";
    shop->removeFromParent();
    shop = Scene_Shop::node();
    scene->addChild(shop, 1);
    frames(2);
    PlayerInfo* info = uitest::find<PlayerInfo>(shop.get());
    ASSERT_NE(info, nullptr);
    info->ResetData();
    frames(1);
    const float right = info->position().x + PlayerInfo::kSize;
    // The later checks compare with the column's own right edge, so they mean "inside the window"
    // only if that edge is itself within 960.
    ASSERT_LE(right, 960);
    const Size bar = info->exp()->contentSize();
    // `contentSize` is in the bar's own coordinates; the transform brings in the scale and
    // position of the bar and its parents, giving the box as it is drawn.
    const Rect drawn = info->exp()->nodeToWorldTransform().apply(Rect(0, 0, bar.width, bar.height));
    // A bar of no width would pass the check on its right edge too, so it must be shown to have
    // some.
    EXPECT_GT(drawn.size.width, 0);
    EXPECT_LE(drawn.maxX(), right);
    std::vector<std::string> faults;
    // The check runs over the whole scene, and only faults whose path names the column count here.
    for (const pq::TextFault& fault : pq::checkTexts(scene.get()))
        if (fault.path.find("PlayerInfo") != std::string::npos) faults.push_back(fault.describe());
    // Compared with an empty list rather than tested for emptiness, so that a failure prints the
    // faults themselves.
    EXPECT_EQ(faults, std::vector<std::string>{});
    // Where a bar has its picture's width to itself, as on the rebirth and online cards, it
    // keeps it.
    EXPECT_EQ(PlayerExp::node()->contentSize().width, 200);
}

} // namespace
