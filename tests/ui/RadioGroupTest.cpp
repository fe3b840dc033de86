// Radio menus through real touches, the table-built tab row, the task tabs, the selectable
// items' pictures and price texts, the pop-up menu and the check box.
#include "WidgetFixture.h"
#include "core/ClientTexts.h"
#include "core/Navigation.h"
#include "core/kvt_global.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"
#include "ui/RadioGroupMenu.h"
#include "ui/RadioMenuItems.h"
#include "ui/WuiPopMenu.h"
#include "ui/WuiRadioButton.h"

#include <string>
#include <vector>

using namespace eng;

namespace {

// Stands behind the widgets and counts the touches that get past them. Returning true claims each
// touch that arrives.
struct Below : TouchDelegate {
    int began = 0;
    bool touchBegan(Touch*) override {
        ++began;
        return true;
    }
};

// Menu callbacks write their ids to activated, and below counts what the menus let through;
// together they show both what a touch did and whether it was swallowed.
class RadioGroupTest : public widgettest::WidgetTest {
protected:
    std::vector<int> activated;
    Below below;
    pq::ClientTextMap texts;

    void SetUp() override {
        WidgetTest::SetUp();
        scrollBarPictures();
        // At this priority the delegate comes after the menus, so a touch that a menu claims does
        // not reach it.
        director.touchDispatcher().addTargetedDelegate(&below, 100, true);
        for (const char* tab : {"a", "b", "c"}) {
            picture(std::string("gameResources/ui/tab_") + tab + ".png", 100, 50);
            picture(std::string("gameResources/ui/tab_") + tab + "_sel.png", 100, 50);
        }
        picture("gameResources/ui/create_room/radiocheck_nor.png", 30, 30);
        // The ticked mark is the larger of the two; its 32 x 34 matches the 32 and 34 in the item
        // sizes expected below.
        picture("gameResources/ui/create_room/radiocheck_sel.png", 32, 34);
        picture("gameResources/ui/shop/buy_line.png", 500, 2);
        // The map is handed over by address while empty; texts that a test puts in later are found
        // through the same pointer.
        pq::setClientTexts(&texts);
    }
    // Texts, language and the former price hook are global, so they are undone here. The hook in
    // particular may hold references to a test's local variables and must not outlive it.
    void TearDown() override {
        pq::setClientTexts(nullptr);
        WKVT_GLOBAL.language.clear();
        pq::navigation().formerPrice.clear();
        WidgetTest::TearDown();
    }
    // The id is captured by value, so one helper serves every item, and activated keeps the ids in
    // the order the callbacks ran.
    MenuItem::Callback log(int id) {
        return [this, id](MenuItem*) { activated.push_back(id); };
    }
    /// A tab row of three 100 x 50 tabs at y = 500, x from 100, built from a table.
    Ptr<RadioGroupMenu> tabRow(int firstTag = 0) {
        // Four rows give three tabs, so child index and tag differ after the first: the child at
        // index 1 has tag 2 and logs 2. A firstTag of -1 gives a first tab without a tag.
        const tagMenuItemCorrespond rows[] = {
            {firstTag, log(0), "gameResources/ui/tab_a.png", "gameResources/ui/tab_a_sel.png", ""},
            {1, log(1), "gameResources/ui/missing.png", "", ""}, // cannot be built: skipped
            {2, log(2), "gameResources/ui/tab_b.png", "gameResources/ui/tab_b_sel.png", ""},
            {3, log(3), "gameResources/ui/tab_c.png", "gameResources/ui/tab_c_sel.png", ""},
        };
        auto menu = createRadioGroupMenuFromTable(rows);
        menu->setPosition(0, 0);
        menu->scrollEnabled = false;
        menu->setIsEnableClip(false);
        // The lower left corner of the row: the three tabs fill x 100..400 and y 450..500.
        menu->setClipPosition(Vec2(100, 450));
        menu->alignItemsHorizontallyWithPadding(0, true);
        scene->addChild(menu);
        return menu;
    }
    // Middle of tab i by child index: tab(1) is (150 + 100, 475), with 475 halfway between 450 and
    // 500.
    static Vec2 tab(int i) { return Vec2(150 + 100 * float(i), 475); }
};

TEST_F(RadioGroupTest, TabRowKeepsTheTouchedTabSelectedAndActivatesOnRelease) {
    auto menu = tabRow();
    ASSERT_EQ(menu->childCount(), 3u);
    EXPECT_EQ(menu->childAt(1)->tag(), 2);
    // An empty table still yields a menu, with no children, rather than null.
    EXPECT_EQ(createRadioGroupMenuFromTable({})->childCount(), 0u);
    press(tab(1));
    EXPECT_TRUE(activated.empty()); // selected on the press, activated on the release
    // getSelect gives the child index, 1, while the callback of the same tab logs its row's id, 2.
    EXPECT_EQ(menu->getSelect(), 1);
    moveTo(tab(2)); // scrolling off: the tab touched first stays
    lift(tab(2));
    EXPECT_EQ(activated, std::vector<int>{2});
    EXPECT_EQ(menu->getSelect(), 1);
    tap(tab(1)); // a selected tab with a tag of its own activates again
    tap(tab(0));
    EXPECT_EQ(activated, (std::vector<int>{2, 2, 0}));
    EXPECT_EQ(menu->getSelect(), 0);
    // Choosing another tab also takes the selected state off the former one.
    EXPECT_FALSE(static_cast<MenuItem*>(menu->childAt(1))->isSelected());
}

TEST_F(RadioGroupTest, ASelectedItemWithoutTagIgnoresTouchesUnlessReselectIsAllowed) {
    // The -1 makes the first tab the one without a tag; the other tabs keep theirs.
    auto menu = tabRow(-1);
    tap(tab(0));
    EXPECT_EQ(activated, std::vector<int>{0});
    tap(tab(0)); // inert: claimed, nothing selected or activated, no highlighted item
    EXPECT_EQ(activated, std::vector<int>{0});
    EXPECT_EQ(menu->getSelect(), 0);
    // Both taps were swallowed by the menu, even the second one, which did nothing.
    EXPECT_EQ(below.began, 0);
    // With this flag the same tap on the selected tab runs its callback again, hence the second 0.
    menu->allowReselect = true;
    tap(tab(0));
    EXPECT_EQ(activated, (std::vector<int>{0, 0}));
}

TEST_F(RadioGroupTest, ADragThatEndsOnNoItemOfAScrollingListSelectsNothing) {
    auto list = RadioGroupMenu::node();
    list->setPosition(0, 0);
    list->setClipPosition(Vec2(100, 100));
    // The clip spans x 100..500 and y 100..300. Items of 100 x 40 are centred at x = 300 and
    // stacked from the top, so item 1 takes y 220..260.
    list->setClipContentSize(Size(400, 200));
    for (int i = 0; i < 3; ++i) {
        auto item = MenuItemSprite::create(Sprite::createWithTexture(solid(100, 40, {})), nullptr,
                                           nullptr, log(10 + i));
        list->addChild(item);
    }
    list->alignItemsVerticallyWithPadding(0, true); // items at x 250..350, y 260..300 and down
    scene->addChild(list);
    step();
    // The drag ends at x = 450, beyond the item's right edge at 350 but short of the clip's at
    // 500.
    drag({300, 280}, {450, 280}, 3); // sideways off the item, inside the clip
    EXPECT_TRUE(activated.empty());
    // -1 means that nothing is selected: the press on item 0 must not leave it chosen.
    EXPECT_EQ(list->getSelect(), -1);
    // y = 240 is the middle of item 1, which logs 10 + 1 = 11. A plain tap still works after the
    // abandoned drag.
    tap({300, 240});
    EXPECT_EQ(activated, std::vector<int>{11});
}

TEST_F(RadioGroupTest, TaskTabsActivateOnTouchDownAndPassTheTouchOn) {
    auto tabs = TaskRadioGroupMenu::node();
    tabs->setPosition(0, 0);
    tabs->setIsEnableClip(false);
    for (int i = 0; i < 2; ++i)
        tabs->addChild(MenuItemSprite::create(Sprite::createWithTexture(solid(100, 50, {})),
                                              nullptr, nullptr, log(20 + i)));
    tabs->setClipPosition(Vec2(100, 450));
    tabs->alignItemsHorizontallyWithPadding(0, true);
    scene->addChild(tabs);
    press(tab(1));
    // Checked before the finger lifts: unlike the plain radio menu, this one runs the callback on
    // the press.
    EXPECT_EQ(activated, std::vector<int>{21});
    // The delegate behind the menu saw the same press, so the tabs act on a touch without
    // swallowing it.
    EXPECT_EQ(below.began, 1);
    lift(tab(1));
    EXPECT_EQ(tabs->getSelect(), 1);
}

TEST_F(RadioGroupTest, SelectableItemsSwapTheirTwoPictures) {
    picture("gameResources/ui/radio_nor.png", 40, 30);
    picture("gameResources/ui/radio_sel.png", 40, 30);
    auto item = CRadioMenuItem::itemWithImageAndText("gameResources/ui/radio_nor.png",
                                                     "gameResources/ui/radio_sel.png", "", "Easy");
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->selectedPicture()->isVisible());
    item->selected();
    EXPECT_TRUE(item->selectedPicture()->isVisible());
    EXPECT_FALSE(item->normalPicture()->isVisible());
    // The picture's 40 plus the label's width, with the picture's height of 30.
    EXPECT_EQ(item->contentSize(), Size(40 + item->label()->contentSize().width, 30));
    item->setString("A much longer label");
    // A new text must resize the item as well, or its touch area would keep the old label's width.
    EXPECT_EQ(item->contentSize().width, 40 + item->label()->contentSize().width);
    // Without its normal picture the item is not created at all, so callers must expect null.
    EXPECT_EQ(CRadioMenuItem::itemWithImageAndText("gameResources/ui/none.png", "", "", "x"),
              nullptr);

    auto check = RadioMenuItemWithImage::itemWithTarget();
    EXPECT_EQ(check->contentSize(), Size(140, 40));
    check->setRadioContent("gameResources/ui/radio_nor.png");
    check->setRadioContent("gameResources/ui/radio_sel.png"); // replaces the first
    // Still 3 after two calls: the second content takes the place of the first, where adding would
    // give 4.
    EXPECT_EQ(check->childCount(), 3u);
    // The content starts after the 32 wide mark: 32 plus half of its own 40, and half of the
    // item's height of 40.
    EXPECT_EQ(check->content()->position(), Vec2(32 + 20, 20));
}

TEST_F(RadioGroupTest, LockTextStaysOnceShown) {
    texts["E_PLAYER_ITEM_SKILL_LOCKED"] = "Locked";
    auto line = RadioMenuItemLock::itemWithTarget();
    // The line starts with a built-in text and a fixed size of 560 x 30; setString later replaces
    // both.
    EXPECT_EQ(line->label()->string(), "介绍");
    EXPECT_EQ(line->contentSize(), Size(560, 30));
    line->setLock(true);
    line->setLock(false);
    // Releasing the lock does not take the text away again.
    EXPECT_EQ(line->lockLabel()->string(), "Locked");
    line->setString("Fire ball");
    // Now sized by content: mark width plus label width, and the mark's height of 34.
    EXPECT_EQ(line->contentSize(), Size(32 + line->label()->contentSize().width, 34));
}

TEST_F(RadioGroupTest, PriceTextsFollowCurrencyAndLimit) {
    // The placeholders take the limit first and the price second; the unlimited forms take just
    // the price, and the free forms no price.
    texts = {{"E_SHOP_GOLD_DAY_PRICE", "%d days: %d gold"},
             {"E_SHOP_GOLD_COUNT_PRICE", "%d uses: %d gold"},
             {"E_SHOP_GOLD_UNLIMITED_PRICE", "Forever: %d gold"},
             {"E_SHOP_GOLD_UNLIMITED_PRICE_2", "For good: %d gold"},
             {"E_SHOP_TICK_DAY_PRICE", "%d days: %d tickets"},
             {"E_SHOP_MEDAL_COUNT_PRICE", "%d uses: %d medals"},
             {"E_SHOP_DAYFREE", "%d days free"},
             {"E_SHOP_COUNTFREE", "%d uses free"},
             {"E_SHOP_UNLIMITEDFREE", "Free"},
             // A downloaded text that asks for more than it is given.
             {"E_SHOP_UNLIMITEDFREE_2", "Free %s %d %n"}};
    // Kind 0 is tickets, 1 gold, 3 medals and -1 free. For days and count, -1 means no limit.
    struct Case {
        int kind, days, count, price;
        const char* text;
    };
    // The order matters, because one item goes through all rows: kind 2 in the last row changes
    // nothing and so shows the text left by the row before. With neither days nor count, days = -1
    // picks the plain unlimited text and a huge value such as 10000 picks the "_2" one.
    const Case cases[] = {
        {1, 7, 3, 100, "7 days: 100 gold"},     // days win over a count
        {1, -1, 3, 100, "3 uses: 100 gold"},    // no day limit: the count
        {1, 10000, 3, 100, "3 uses: 100 gold"}, // long days are no limit either
        {1, -1, -1, 100, "Forever: 100 gold"},
        {1, 10000, -1, 100, "For good: 100 gold"},
        {0, 30, -1, 5, "30 days: 5 tickets"},
        {3, -1, 2, 9, "2 uses: 9 medals"},
        {-1, 3, -1, 0, "3 days free"},
        {-1, -1, 4, 0, "4 uses free"},
        {-1, -1, -1, 0, "Free"},
        {-1, 20000, -1, 0, "Free %s %d %n"},
        {2, 7, 3, 100, "Free %s %d %n"}, // another kind leaves the text
    };
    auto item = RadioMenuItemBuy::itemWithTarget();
    EXPECT_EQ(item->label()->string(), "价格");
    for (const Case& c : cases) {
        // The price is passed as the full price too, so no former price comes into play here.
        item->setPrice(c.kind, c.days, c.count, c.price, c.price);
        EXPECT_EQ(item->label()->string(), c.text) << c.kind << " " << c.days << " " << c.count;
        // The width stays 32 + 520 = 552 for every text, unlike the items that follow their label.
        EXPECT_EQ(item->contentSize(), Size(32 + 520, 34));
    }
    // In Japanese the two unlimited forms change places.
    WKVT_GLOBAL.language = "ja";
    // The same arguments gave "Forever: 100 gold" above.
    item->setPrice(1, -1, -1, 100, 100);
    EXPECT_EQ(item->label()->string(), "For good: 100 gold");
}

TEST_F(RadioGroupTest, AReducedPriceShowsOneFormerPriceWhateverTheCalls) {
    std::vector<int> made;
    // The hook builds the node for the full price and records each request, so made shows how
    // often the item asked.
    pq::navigation().formerPrice.fill([&](int fullPrice) {
        made.push_back(fullPrice);
        return eng::Ptr<Node>(Label::create(std::to_string(fullPrice), "Helvetica", 20));
    });
    auto item = RadioMenuItemBuy::itemWithTarget();
    // Counted before any price is set, so the checks below do not depend on what else the label
    // contains.
    const size_t bare = item->label()->childCount();
    // Price 80 against a full price of 100: the difference is what brings up the former price.
    item->setPrice(1, -1, -1, 80, 100);
    item->setPrice(1, -1, -1, 70, 120);
    item->setPrice(2, -1, -1, 70, 130); // an unknown kind still shows the former price
    EXPECT_EQ(made, (std::vector<int>{100, 120, 130}));
    // Three requests were made but one node is left, so each call drops the former price of the
    // call before.
    ASSERT_EQ(item->label()->childCount(), bare + 1);
    // Placed at the label's right end, so it must follow the width of the price text.
    EXPECT_EQ(item->formerPrice()->position(), Vec2(item->label()->contentSize().width, 0));
    item->setPrice(1, -1, -1, 130, 130); // full price again: no former price
    EXPECT_EQ(item->label()->childCount(), bare);
    EXPECT_EQ(item->formerPrice(), nullptr);
}

TEST_F(RadioGroupTest, PopMenuNearTheBottomRisesAndItsSignStillPoints) {
    picture("gameResources/ui/friend/triangle_sign.png", 20, 30);
    picture("gameResources/ui/friend/pop_bg.png", 200, 160);
    auto pop = WuiPopMenu::node();
    pop->setBackgroundImage("gameResources/ui/friend/pop_bg.png");
    scene->addChild(pop);
    EXPECT_EQ(pop->contentSize(), Size(240, 160));
    pop->setPositionInPixels(Vec2(300, 400)); // room enough: 400 - 80 + 45
    EXPECT_EQ(pop->position(), Vec2(300, 365));
    // The sign is a child of the menu and moves with it, so its point is compared in window
    // coordinates.
    const Vec2 signWorld = pop->sign()->convertToWorldSpace(Vec2(0, 30));
    pop->setPositionInPixels(Vec2(300, 40)); // would stand below the bottom edge
    // 40 - 80 + 45 = 5 would put the bottom edge at 5 - 80 = -75. The menu is raised by 85 to 90,
    // which leaves a margin of 10.
    EXPECT_EQ(pop->position(), Vec2(300, 90));
    EXPECT_NEAR(pop->boundingBox().minY(), 10, 0.001f);
    // The sign moved down by what the menu rose, so it points where it would have.
    const Vec2 moved = pop->sign()->convertToWorldSpace(Vec2(0, 30));
    // The menu itself moved by 90 - 365 = -275; the sign makes up the other 85, giving the full
    // -360 of the requested positions.
    EXPECT_NEAR(moved.y - signWorld.y, (40 - 400), 0.001f);
}

TEST_F(RadioGroupTest, CheckBoxTicksWhenTouched) {
    director.touchDispatcher().removeDelegate(&below); // the box hears what nobody swallowed
    auto box = WuiRadioButton::node();
    box->setRadioCheck("gameResources/ui/create_room/radiocheck_nor.png",
                       "gameResources/ui/create_room/radiocheck_sel.png");
    box->setRadioText("Remember me", "Helvetica", 20);
    box->setPosition(0, 0);
    box->check()->setAnchorPoint(Vec2(0, 0));
    box->check()->setPosition(box->check()->contentSize().width,
                              box->check()->contentSize().height);
    scene->addChild(box);
    EXPECT_FALSE(box->isChecked());
    tap({10, 10});
    EXPECT_TRUE(box->isChecked());
    // Each touch on the mark flips the state, so the second one clears the tick.
    tap({10, 10});
    EXPECT_FALSE(box->isChecked());
    // A touch far from the mark leaves the state as it was.
    tap({800, 600});
    EXPECT_FALSE(box->isChecked());
}

} // namespace
