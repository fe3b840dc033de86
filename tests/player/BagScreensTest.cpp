// The bag popup, the panel's bag list, the selling screen and the item-use dialogs against a
// loopback server: what a store page builds, what taps and actions send, and what error
// replies, short columns and lists rebuilt under an open dialog do to them.
#include "ui/PackageFixture.h"

#include "core/WNotifyManager.h"
#include "core/kvt_global.h"
#include "engine/Scene.h"
#include "player/PlayerItemsInfo.h"
#include "player/PlayerItemsScrollMenu.h"
#include "player/RecoveryLayer.h"
#include "protocol/ErrorProtocol.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/recycle/RecycleMessages.h"
#include "protocol/spree/SpreeMessages.h"
#include "protocol/trate/TrateMessages.h"
#include "ui/Input.h"
#include "ui/RadioGroupMenu.h"
#include "ui/TouchableSprite.h"
#include "widgets/ShopIconItem.h"
#include "widgets/ShopItemDialogs.h"
#include "widgets/Shop_Buy.h"

#include <gtest/gtest.h>

using eng::Ptr;

namespace {

// The cells that tests vary; page() fills the other columns with constants. A count of -1 means no
// stack, days of -1 a permanent item and days of 0 an expired one.
struct RowSpec {
    int32_t id;
    uint8_t kind, subkind;
    int32_t count, days;
};

/// A store page with the rows given, every column as long as the rows.
PlayerGetStoreEquipmentOk page(std::vector<RowSpec> rows, int32_t at = 1, int32_t of = 1) {
    PlayerGetStoreEquipmentOk p;
    // The announced count is separate from the column lengths, so a test can change one afterwards
    // to make them disagree.
    p.count = static_cast<int32_t>(rows.size());
    p.page = at;
    p.pageCount = of;
    for (const RowSpec& r : rows) {
        p.itemIds.push_back(r.id);
        p.itemDescs.push_back("item " + std::to_string(r.id));
        p.itemIcons.push_back("shopitems/gold.png");
        p.itemDetails.push_back("about " + std::to_string(r.id));
        p.itemKinds.push_back(r.kind);
        p.itemSubkinds.push_back(r.subkind);
        p.levels.push_back(1);
        p.timeTexts.push_back("3 days");
        p.itemCounts.push_back(r.count);
        p.hasStrengthenInfo.push_back(false);
        p.starLevels.push_back(0);
        p.requiredLevels.push_back(1);
        p.remainingDays.push_back(r.days);
        p.takenOn.push_back(0);
        // This text differs from the one in itemDescs so that a test can tell which of the two
        // columns a row was drawn from.
        p.bagDescs.push_back("shown " + std::to_string(r.id));
    }
    return p;
}

/// A worn list of `n` rows with the given item ids first.
PlayerGetBodyEquipmentOk worn(int n, std::vector<int32_t> ids = {}) {
    PlayerGetBodyEquipmentOk w;
    w.count = n;
    for (int i = 0; i < n; ++i) {
        w.itemIds.push_back(i < static_cast<int>(ids.size()) ? ids[i] : -1);
        // Each cell's value tells its row and column: the row at index 3 holds 4, 13, 23 and 33,
        // the numbers the lock value test expects.
        w.starLevels.push_back(i + 1);
        w.hole1.push_back(10 + i);
        w.hole2.push_back(20 + i);
        w.hole3.push_back(30 + i);
    }
    return w;
}

/// The buy dialog's answer to a renewal that made the item permanent.
TrateBuyItemsOk renewedForGood() {
    TrateBuyItemsOk bought;
    bought.success = true;
    bought.message = "Renewed.";
    // The text "-1" is one of the forms isPermanentText accepts, so the renewed item loses its
    // expiry for good.
    bought.buttonText = "-1";
    bought.value9 = -1;
    return bought;
}

// Main and sub repeat the pair of the request being refused, as 90 and 1 for a gift bag. The
// result is already bytes, so callers pass it to serve() and run the frames themselves.
std::vector<uint8_t> errorReply(int main, int sub) {
    ErrorProtocol error;
    error.status = kErrorStatus;
    error.main = static_cast<uint8_t>(main);
    error.sub = static_cast<uint8_t>(sub);
    error.errorText = "Refused.";
    return error.peerDataToBytes();
}

// Gives each test a role, a connection to the loopback server and a running scene. Screens are
// added to that scene, and dialogs they open are looked up from it. RecoveryScreenTest builds on
// the same setup.
class BagScreensTest : public hubtest::PackageTest {
protected:
    Ptr<eng::Scene> scene;
    void SetUp() override {
        PackageTest::SetUp();
        role();
        connect();
        scene = stage();
    }
    void TearDown() override {
        // The guide's state is global. Resetting it here, which also happens after a failed
        // assertion, keeps a guide test from changing the tests that follow.
        WKVT_GLOBAL.teachRunning = false;
        WKVT_GLOBAL.teachStep = 0;
        scene.reset();
        PackageTest::TearDown();
    }
    size_t count(std::pair<int, int> pair) {
        // Reading the sent pairs takes them away, so a second count() sees only newer requests.
        // Tests call sentPairs() alone to forget what loading a screen sent before they count what
        // a tap sends.
        const auto pairs = sentPairs();
        return static_cast<size_t>(std::count(pairs.begin(), pairs.end(), pair));
    }
    Ptr<playerItemsInfo> popup() {
        Ptr<playerItemsInfo> p = playerItemsInfo::node();
        // The entrance is set before the popup goes on stage. The popup guide test needs a popup
        // without this entrance and therefore builds its own.
        p->setEntrance(playerItemsInfo::kFromTaskJumper);
        scene->addChild(p, 4, playerItemsInfo::kTag);
        frames(2);
        return p;
    }
    Ptr<PlayerItemsScrollMenu> panelList() {
        Ptr<PlayerItemsScrollMenu> list = PlayerItemsScrollMenu::node();
        scene->addChild(list, 1);
        frames(2);
        return list;
    }
    void deliver(AbstractData&& message) {
        // The message goes through its byte form, so the client decodes it as it would a real
        // reply. The frames afterwards let it arrive and the screens redraw before the test looks
        // at them.
        serve({message.peerDataToBytes()});
        frames(3);
    }
    /// Whether a queued notice says the text; the queue is emptied.
    bool noticeSays(const std::string& text) {
        // The loop goes on after a match, so a second call finds none of the same notices. Ask for
        // one text per action.
        bool found = false;
        while (std::unique_ptr<NOTIFY_MSG> notice = WNotifyManager::shareNotifyManager()->popMsg())
            found = found || notice->text == text;
        return found;
    }
};

TEST_F(BagScreensTest, PopupShowsTheTabsRowsWithTheirBadgesAndPageButtons) {
    Ptr<playerItemsInfo> p = popup();
    EXPECT_EQ(count({21, 41}), 1u);
    // Kinds 0, 1 and 0 fit the first tab while kinds 2 and 8 do not, which leaves 1001, 1002 and
    // 1003 as rows[0] to rows[2].
    PlayerGetStoreEquipmentOk first = page({{1001, 0, 0, -1, -1},
                                            {1002, 1, 0, -1, 10000},
                                            {2001, 2, 1, -1, 3},
                                            {1003, 0, 0, -1, 0},
                                            {437, 8, 1, 5, -1}},
                                           2, 3);
    // The leading 0 must mark nothing; 1002 marks rows[1].
    first.recommendedIds = {0, 1002};
    deliver(std::move(first));
    std::vector<PlayerItem*> rows = p->entries();
    ASSERT_EQ(rows.size(), 3u) << "the weapons tab shows kinds 0 and 1 only";
    // The recommended mark stays on beside the empty price.
    auto marked = [](PlayerItem* row) {
        // A row may have no label at all, so null counts as not marked.
        eng::Node* mark = row->getIconItem()->combatRecommendLabel();
        return mark && mark->isVisible();
    };
    EXPECT_FALSE(marked(rows[0]));
    EXPECT_TRUE(marked(rows[1]));
    EXPECT_EQ(rows[0]->surplusText(), "Unlimited");
    EXPECT_EQ(rows[1]->surplusText(), "Unlimited") << "10000 days is permanent";
    EXPECT_TRUE(rows[2]->isExpired);
    EXPECT_EQ(rows[2]->timeText(), "Renew");
    // Page 2 of 3: both page buttons around the rows.
    EXPECT_EQ(p->listMenu()->children().size(), 5u);
    shot("bag-popup");

    // The other tab: the rename card shows its stack and the use button.
    p->onTabChosen(2);
    // The reply mixes kinds again: 1001 is filtered out of this tab and the card stays. Its count
    // of 5 is shown because it is not -1.
    deliver(page({{1001, 0, 0, -1, -1}, {437, 8, 1, 5, -1}}));
    rows = p->entries();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->surplusText(), "5");
    EXPECT_TRUE(rows[0]->getMenuButtonIsVisible());
    EXPECT_EQ(p->listMenu()->children().size(), 1u) << "one page: no page buttons";
}

TEST_F(BagScreensTest, PopupTapsPutOnRenewOrDoNothing) {
    Ptr<playerItemsInfo> p = popup();
    // page() leaves takenOn at 0, so the worn mark on 1001 can come only from this list. It is
    // delivered first so that it is known when the rows are built.
    deliver(worn(8, {-1, -1, -1, 1001}));
    deliver(page({{1001, 0, 0, -1, -1}, {1003, 0, 0, -1, 0}}));
    sentPairs();
    std::vector<PlayerItem*> rows = p->entries();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0]->isTakeOn());
    p->_onSelectItem(rows[0]);
    EXPECT_EQ(count({21, 3}), 0u) << "a worn weapon";
    p->_onSelectItem(rows[1]);
    EXPECT_EQ(count({21, 3}), 0u) << "an expired weapon is renewed, not put on";
    EXPECT_NE(uitest::find<Shop_Buy>(scene.get()), nullptr);

    // Rings are worn twice: a worn ring is put on again.
    p->onTabChosen(1);
    // 2201 is in the worn list too, but its kind is 2, which popupTap lets the player put on
    // again; the weapon above has kind 0.
    deliver(worn(8, {-1, -1, -1, -1, -1, 2201}));
    deliver(page({{2201, 2, 3, -1, -1}}));
    sentPairs();
    p->_onSelectItem(p->entries().at(0));
    EXPECT_EQ(count({21, 3}), 1u);
}

TEST_F(BagScreensTest, ABuyDialogOutlivesTheEntryItRenews) {
    Ptr<playerItemsInfo> p = popup();
    deliver(page({{1003, 0, 0, -1, 0}}));
    p->_onSelectItem(p->entries().at(0));
    Shop_Buy* dialog = uitest::find<Shop_Buy>(scene.get());
    ASSERT_NE(dialog, nullptr);
    // A new page replaces the entry under the open dialog; its purchase reply must not reach
    // the entry that is gone.
    deliver(page({{1001, 0, 0, -1, -1}}));
    deliver(renewedForGood());
    // The entries are read afresh because the row tapped above has been replaced. 1001 came as
    // permanent, so its text must be the same as before the purchase reply.
    EXPECT_EQ(p->entries().at(0)->surplusText(), "Unlimited");
    shot("bag-popup-renewed");
}

TEST_F(BagScreensTest, APopupRenewalToPermanentMovesItsBadgeWhereTheListPutsIt) {
    Ptr<playerItemsInfo> p = popup();
    deliver(page({{1003, 0, 0, -1, 0}}));
    // This pointer may be kept across the reply because no new page arrives in between to replace
    // the entry.
    PlayerItem* entry = p->entries().at(0);
    p->_onSelectItem(entry);
    ASSERT_NE(uitest::find<Shop_Buy>(scene.get()), nullptr);
    deliver(renewedForGood());
    EXPECT_FALSE(entry->isExpired);
    EXPECT_EQ(entry->surplusText(), "Unlimited");
    EXPECT_EQ(entry->timeText(), "");
    // Without an action button the badge sits at the entry's middle, 96 left of its right edge,
    // as a permanent row of a fresh list does.
    ASSERT_NE(entry->surplusBadge(), nullptr);
    const eng::Size size = entry->contentSize();
    EXPECT_EQ(entry->surplusBadge()->position(), eng::Vec2(size.width - 96, size.height / 2));
}

TEST_F(BagScreensTest, AGiftBagKeepsItsCountWhenTheServerRefuses) {
    Ptr<playerItemsInfo> p = popup();
    p->onTabChosen(2);
    deliver(page({{490, 10, 12, 2, -1}}));
    PlayerItem* bag = p->entries().at(0);
    bag->_OnBuy();
    EXPECT_EQ(count({90, 1}), 1u);
    // The count falls from 2 to 1 as soon as the request goes out, before any answer.
    EXPECT_EQ(bag->surplusText(), "1");
    serve({errorReply(90, 1)});
    frames(3);
    // The refusal gives the bag back. The row's text and the kept store list hold the count
    // separately, so both must return to 2.
    EXPECT_EQ(bag->surplusText(), "2");
    EXPECT_EQ(keptStoreList()->itemCounts.at(0), 2);
    EXPECT_TRUE(bag->getMenuButtonIsVisible());
}

TEST_F(BagScreensTest, AGiftBagBelowItsLevelSendsNothing) {
    Ptr<playerItemsInfo> p = popup();
    p->onTabChosen(2);
    PlayerGetStoreEquipmentOk list = page({{490, 10, 12, 1, -1}});
    // The single row's required level becomes 99, above the role's level, so the gift gate refuses
    // before a request is made.
    list.requiredLevels = {99};
    deliver(std::move(list));
    sentPairs();
    p->entries().at(0)->_OnBuy();
    EXPECT_EQ(count({90, 1}), 0u);
    EXPECT_TRUE(noticeSays("Your level is too low to open this gift bag."));
}

TEST_F(BagScreensTest, LockValuesOfAShortWornListAreZero) {
    Ptr<playerItemsInfo> p = popup();
    // The values are read from the row at index 3. Three rows end just before it and give zeros;
    // eight rows reach it.
    deliver(worn(3));
    EXPECT_EQ(p->lockValues(), pq::bag::LockValues{});
    deliver(worn(8));
    EXPECT_EQ(p->lockValues(), (pq::bag::LockValues{4, 13, 23, 33}));
    // The panel list reads them from the store page of the weapons and dress tabs.
    Ptr<PlayerItemsScrollMenu> list = panelList();
    // A page of one row has no fourth row, so the panel's values are zero even though a worn list
    // of eight rows has just been delivered.
    deliver(page({{1001, 0, 0, -1, -1}}));
    EXPECT_EQ(list->lockValues(), pq::bag::LockValues{});
}

TEST_F(BagScreensTest, BadPagesGiveAnEmptyOrShortList) {
    Ptr<PlayerItemsScrollMenu> list = panelList();
    PlayerGetStoreEquipmentOk shortColumns = page({{1001, 0, 0, -1, -1}, {1002, 0, 0, -1, -1}});
    // The page now announces nine rows, has two ids, one kind and no days. The ids decide how many
    // rows are built.
    shortColumns.count = 9;
    shortColumns.itemKinds.pop_back();
    shortColumns.remainingDays.clear();
    deliver(std::move(shortColumns));
    ASSERT_EQ(list->entries().size(), 2u) << "as many rows as ids, missing cells empty";
    deliver(page({}));
    EXPECT_TRUE(list->entries().empty());
    deliver(page({{1001, 0, 0, -1, -1}}));
    // The refusal carries the pair of the list request. It shows its text as a notice and must
    // leave the row from the last good page in place.
    serve({errorReply(21, 41)});
    frames(3);
    EXPECT_EQ(list->entries().size(), 1u) << "an error keeps the list";
    EXPECT_TRUE(noticeSays("Refused."));
}

TEST_F(BagScreensTest, PanelRenewalToPermanentEndsTheExpiry) {
    Ptr<PlayerItemsScrollMenu> list = panelList();
    deliver(page({{1003, 0, 0, -1, 0}}));
    PlayerItemMenu* entry = list->entries().at(0);
    ASSERT_TRUE(entry->isExpired);
    EXPECT_EQ(entry->actionText(), "Renew");
    // The renewal's result is handed to the entry directly, without a dialog. "-1" has to clear
    // the expired state as well as the text, because the next tap decides by that state.
    entry->setButtonData("-1", false);
    EXPECT_FALSE(entry->isExpired);
    EXPECT_EQ(entry->surplusText(), "Unlimited");
    EXPECT_FALSE(entry->actionShown());
    sentPairs();
    list->_onSelectItem(entry);
    // The panel puts an item on with the pair 21, 51, where the popup sends 21, 3.
    EXPECT_EQ(count({21, 51}), 1u) << "put on, not offered for sale again";
    EXPECT_EQ(uitest::find<Shop_Buy>(scene.get()), nullptr);
}

TEST_F(BagScreensTest, PanelListShowsTheOtherTabAndItsWornMarks) {
    Ptr<PlayerItemsScrollMenu> list = panelList();
    PlayerGetStoreEquipmentOk weapons = page({{1001, 0, 0, -1, -1}, {490, 10, 12, 1, -1}});
    // The panel takes the worn mark from this column of the page. No worn list is delivered here,
    // unlike in the popup's test.
    weapons.takenOn = {1, 0};
    deliver(std::move(weapons));
    std::vector<PlayerItemMenu*> rows = list->entries();
    ASSERT_EQ(rows.size(), 2u) << "no filtering by kind";
    EXPECT_TRUE(rows[0]->isTakeOn());
    EXPECT_EQ(rows[0]->description()->string(), "shown 1001");
    list->onTabChosen(pq::bag::kOtherTab);
    deliver(page({{437, 8, 1, 5, -1}}));
    PlayerItemMenu* card = list->entries().at(0);
    EXPECT_EQ(card->countLabel()->string(), " x5");
    // On this tab the row's text comes from itemDescs, while the weapons row above took its text
    // from bagDescs.
    EXPECT_EQ(card->description()->string(), "item 437");
    EXPECT_EQ(card->getItemDetail(), "about 437");
    EXPECT_TRUE(card->actionShown());
}

TEST_F(BagScreensTest, PanelButtonsStackInChineseAndSitInARowInEnglish) {
    auto pieces = [&](const std::string& lang) {
        // The language is set before the list is created, so that the whole list is built and laid
        // out in it.
        language(lang);
        Ptr<PlayerItemsScrollMenu> list = panelList();
        PlayerGetStoreEquipmentOk weapons = page({{1001, 0, 0, -1, 3}});
        // The info button needs this flag and the time button needs the 3 days left; without both
        // there would be no pair of positions to compare.
        weapons.hasStrengthenInfo = {true};
        deliver(std::move(weapons));
        PlayerItemMenu* entry = list->entries().at(0);
        std::pair<eng::Vec2, eng::Vec2> at{entry->infoButton()->parent()->position(),
                                           entry->actionButton()->parent()->position()};
        if (lang == "zh-Hans") shot("bag-panel-zh");
        // The positions have been copied by now, so the entry may go with its list. Removing it
        // leaves the English run with a list of its own on the stage.
        list->removeFromParent(true);
        return at;
    };
    const auto [infoZh, actionZh] = pieces("zh-Hans");
    EXPECT_EQ(infoZh.x, actionZh.x);
    EXPECT_GT(infoZh.y, actionZh.y) << "info above, time button below";
    const auto [infoEn, actionEn] = pieces("en");
    EXPECT_EQ(infoEn.y, actionEn.y);
    EXPECT_LT(infoEn.x, actionEn.x) << "info left, time button right";
}

TEST_F(BagScreensTest, ThePopupGuideMovesOnWhenAnItemIsPutOnAndTheBagCloses) {
    WKVT_GLOBAL.teachRunning = true;
    // The stage is set before the popup exists. Putting an item on moves 17 to 18 and closing the
    // bag moves 18 to 19, so the order of the two calls matters.
    WKVT_GLOBAL.teachStep = 17;
    Ptr<playerItemsInfo> p = playerItemsInfo::node();
    scene->addChild(p, 4, playerItemsInfo::kTag);
    frames(2);
    deliver(page({{1001, 0, 0, -1, -1}}));
    p->_onSelectItem(p->entries().at(0));
    // The stage moves on with the tap itself; no reply to the put-on request is served.
    EXPECT_EQ(WKVT_GLOBAL.teachStep, 18);
    p->_onClose();
    EXPECT_EQ(WKVT_GLOBAL.teachStep, 19);
}

TEST_F(BagScreensTest, TheGiftPackOpensGrowingThenShrinking) {
    Ptr<ShopGiftBag> gift = ShopGiftBag::node();
    scene->addChild(gift, 10);
    frames(2);
    gift->onOpenBag();
    ASSERT_EQ(gift->state(), ShopGiftBag::kGrowing);
    std::vector<int> seen;
    // The limit of 600 frames ends the test with a failed comparison if the animation never
    // finishes.
    for (int i = 0; i < 600 && gift->state() != ShopGiftBag::kDone; ++i) {
        frames(1);
        // A state is noted only when it differs from the last one, so its length in frames does
        // not matter. The growing state is checked before the loop and is already over after the
        // first frame.
        if (seen.empty() || seen.back() != gift->state()) seen.push_back(gift->state());
    }
    EXPECT_EQ(seen, (std::vector<int>{ShopGiftBag::kGrowingMoving, ShopGiftBag::kShrinking,
                                      ShopGiftBag::kDone}));
}

TEST_F(BagScreensTest, ThePanelGuideKeepsOneTouchLock) {
    WKVT_GLOBAL.teachRunning = true;
    WKVT_GLOBAL.teachStep = 17;
    Ptr<PlayerItemsScrollMenu> list = panelList();
    deliver(page({{1001, 0, 0, -1, -1}}));
    // The second page rebuilds the list while the guide is still running; the lock from the first
    // page must not be joined by another.
    deliver(page({{1001, 0, 0, -1, -1}}));
    int locks = 0;
    for (const auto& child : list->children())
        locks += child->describe() == "WuiLayerLockTouch";
    EXPECT_EQ(locks, 1);
    bool closed = false;
    list->setNewTeachCallBackFunc([&] { closed = true; });
    // The guided tap has two effects, both checked: it runs the callback and it drops the lock.
    list->_onSelectItem(list->entries().at(0));
    EXPECT_TRUE(closed);
    EXPECT_EQ(list->guideLock(), nullptr);
}

TEST_F(BagScreensTest, ACardDialogWhoseListIsGoneRunsNothing) {
    Ptr<PlayerItemsScrollMenu> list = panelList();
    list->onTabChosen(pq::bag::kOtherTab);
    deliver(page({{437, 8, 1, 1, -1}}));
    list->entries().at(0)->_OnBuy();
    ShopRename* rename = uitest::find<ShopRename>(scene.get());
    ASSERT_NE(rename, nullptr);
    EXPECT_EQ(rename->mode, ShopRename::kPlayerName);
    frames(2);
    // The scene and the test each hold a reference. Both must be dropped for the list to be gone
    // while its dialog stays open.
    list->removeFromParent(true);
    list.reset();
    frames(2);
    sentPairs();
    rename->input()->setString("Nova");
    rename->onClickGlobalMenu(rename->getGlobalMenuItemByTag(ShopItemDialog::kOkTag));
    EXPECT_EQ(count({21, 35}), 1u);
    PlayerRenameOk done;
    // The reply echoes the typed name, which is what lets the dialog accept it and close.
    done.newName = "Nova";
    deliver(std::move(done));
    EXPECT_EQ(uitest::find<ShopRename>(scene.get()), nullptr);
    EXPECT_EQ(count({21, 41}), 0u) << "no list to reload";
}

TEST_F(BagScreensTest, RenameDialogChecksItsInputAndTheEchoedName) {
    Ptr<ShopRename> rename = ShopRename::node();
    scene->addChild(rename, 10);
    frames(2);
    sentPairs();
    auto ok = [&] { rename->onClickGlobalMenu(rename->getGlobalMenuItemByTag(1)); };
    rename->input()->setString("Nova");
    ok();
    EXPECT_TRUE(sentPairs().empty()) << "mode 0 sends nothing";
    // The mode decides which request OK sends; the player's name goes out as 21, 35.
    rename->mode = ShopRename::kPlayerName;
    rename->input()->setString("");
    ok();
    EXPECT_TRUE(noticeSays("Please type a new name first."));
    rename->input()->setString("Nova");
    ok();
    // This count covers both attempts since the last reading, so exactly one request also proves
    // that the empty name sent nothing.
    EXPECT_EQ(count({21, 35}), 1u);
    PlayerRenameOk other;
    // A success reply with a name other than the typed one is not taken as the answer to this
    // dialog.
    other.newName = "Someone";
    deliver(std::move(other));
    EXPECT_NE(uitest::find<ShopRename>(scene.get()), nullptr) << "another name keeps it open";
    shot("bag-rename");
}

// The selling screen -------------------------------------------------------------------------

RecycleSendRecycleItemList sellable() {
    RecycleSendRecycleItemList list;
    auto row = [&](int32_t id, int32_t count, int32_t gold, int32_t equipment, int32_t kind) {
        list.itemIds.push_back(id);
        list.names.push_back("thing " + std::to_string(id));
        list.icons.push_back("shopitems/gold.png");
        list.counts.push_back(count);
        list.column5.push_back(0);
        list.column6.push_back(gold);
        list.equipmentTab.push_back(equipment);
        list.kinds.push_back(kind);
    };
    // Grid cells carry the index of their row here: 0 is a stack of ten at 50 gold each, 1 the
    // item refused as not for sale, and 2 the one row that belongs to the weapons tab.
    row(437, 10, 50, 0, 8);
    row(490, -1, 0, 0, 10);
    row(1002, 1, 300, 1, 0);
    return list;
}

// Brings the selling screen up with the sellable() list already delivered, so tests start with a
// filled grid on the first tab.
class RecoveryScreenTest : public BagScreensTest {
protected:
    Ptr<RecoveryLayer> screen;
    void SetUp() override {
        BagScreensTest::SetUp();
        screen = RecoveryLayer::node();
        scene->addChild(screen);
        frames(2);
        // The screen must ask for its list on entering. Counting here also takes that request out
        // of what the tests count later.
        EXPECT_EQ(count({94, 1}), 1u);
        deliver(sellable());
    }
    void TearDown() override {
        screen.reset();
        BagScreensTest::TearDown();
    }
    // Looks a cell up by its row in the list, not by its place in the grid. The result is null
    // when that row is not on the tab being shown.
    TouchableSprite* gridCell(int row) {
        for (TouchableSprite* cell : screen->gridCells())
            if (cell->tag() == row) return cell;
        return nullptr;
    }
    // A sale takes two steps: the button opens a box and the answer 2 confirms it. The cancelling
    // test answers 3 instead.
    void sellAndConfirm() {
        screen->onSaleClicked();
        screen->onSaleAnswer(2);
    }
};

TEST_F(RecoveryScreenTest, TheGridShowsTheTabAndPadsItsRows) {
    std::vector<TouchableSprite*> cells = screen->gridCells();
    ASSERT_EQ(cells.size(), 9u);
    EXPECT_EQ(cells[0]->tag(), 0);
    EXPECT_EQ(cells[1]->tag(), 1);
    EXPECT_EQ(cells[2]->tag(), -1);
    screen->processItemClick(gridCell(1));
    EXPECT_TRUE(noticeSays("This item cannot be sold."));
    screen->onChangeItemSheet(pq::recycle::kWeaponsTab);
    // Row 2 is the first cell of this tab yet keeps the tag 2: filtering by tab does not renumber
    // the rows.
    EXPECT_EQ(screen->gridCells().at(0)->tag(), 2);
}

TEST_F(RecoveryScreenTest, ServerIconsThatLeaveTheResourcesShowNoPicture) {
    RecycleSendRecycleItemList list = sellable();
    // The explicit length of 20 keeps the zero byte and the x after the 18 characters of the path.
    // Without it the string would end at the zero byte and equal the valid third icon.
    list.icons = {"../../secret.png", std::string("shopitems/gold.png\0x", 20),
                  "shopitems/gold.png"};
    // All three rows go to the first tab, so that gridCell() finds each of them without a change
    // of tab.
    list.equipmentTab = {0, 0, 0};
    list.counts = {2, 2, 2};
    deliver(std::move(list));
    auto pictures = [&](int row) {
        int n = 0;
        for (const auto& child : gridCell(row)->children())
            n += child->describe().find("shopitems/gold.png") != std::string::npos;
        return n;
    };
    EXPECT_EQ(pictures(0), 0);
    EXPECT_EQ(pictures(1), 0);
    EXPECT_EQ(pictures(2), 1);
}

TEST_F(RecoveryScreenTest, AStackAsksHowManyAndTheDialogChecksTheAmount) {
    screen->processItemClick(gridCell(0));
    SelectAsseblyLayer* dialog = screen->quantityDialog();
    ASSERT_NE(dialog, nullptr);
    // The dialog starts with the whole stack as its amount.
    EXPECT_EQ(dialog->input()->getString(), "10");
    shot("bag-quantity");
    // 12 is more than the 10 held, so it is refused and the dialog stays open for the next amount.
    dialog->input()->setString("12");
    dialog->onOk();
    EXPECT_TRUE(noticeSays("That is more than you have."));
    dialog->input()->setString("3");
    dialog->onOk();
    ASSERT_EQ(screen->model().entries().size(), 1u);
    EXPECT_EQ(screen->model().entries()[0].count, 3);
    // Three of the ten are in the sell list, which leaves 7 to offer; at 50 gold each the total
    // becomes 150.
    EXPECT_EQ(screen->model().sellCount(0), 7);
    frames(2);
    EXPECT_EQ(screen->totalLabel()->string(), "Gold for the sale: 150");
}

TEST_F(RecoveryScreenTest, ARefusedSaleSendsNothingTwiceAndAnnouncesNothing) {
    screen->onChangeItemSheet(pq::recycle::kWeaponsTab);
    screen->processItemClick(gridCell(2));
    sentPairs();
    sellAndConfirm();
    EXPECT_EQ(count({94, 3}), 1u);
    serve({errorReply(94, 3)});
    frames(3);
    // The refusal ends the pending sale and clears its ids but keeps the chosen entry, so the
    // player can try again. Were the sale still pending, the next list would be announced as its
    // success.
    EXPECT_FALSE(screen->model().salePending());
    EXPECT_TRUE(screen->model().saleIds().empty());
    EXPECT_EQ(screen->model().entries().size(), 1u);
    // A later list is not the answer to a sale.
    deliver(sellable());
    EXPECT_FALSE(noticeSays("Sold! The gold is yours."));
    EXPECT_TRUE(screen->model().entries().empty()) << "the grid is full again";
    // A sale that works is announced once.
    screen->processItemClick(gridCell(2));
    sellAndConfirm();
    const std::vector<hubtest::PackageTest::Sent> sent = sentMessages();
    // The first sale's request was already taken out by the count above, so this one message
    // belongs to the second sale alone.
    ASSERT_EQ(sent.size(), 1u);
    RecycleSendRecycleItemList after = sellable();
    // The sold item 1002 was the last row, so its id is missing from the new list. Arriving while
    // the sale is pending, this list counts as the answer and brings the notice.
    after.itemIds.pop_back();
    deliver(std::move(after));
    EXPECT_TRUE(noticeSays("Sold! The gold is yours."));
}

TEST_F(RecoveryScreenTest, CancellingTheBoxKeepsTheSellListAndSendsNothing) {
    screen->onChangeItemSheet(pq::recycle::kWeaponsTab);
    screen->processItemClick(gridCell(2));
    sentPairs();
    screen->onSaleClicked();
    // The answer 3 closes the box without a sale: the chosen entry stays, and no ids are left
    // gathered for a request.
    screen->onSaleAnswer(3);
    EXPECT_EQ(count({94, 3}), 0u);
    EXPECT_EQ(screen->model().entries().size(), 1u);
    EXPECT_TRUE(screen->model().saleIds().empty());
}

} // namespace
