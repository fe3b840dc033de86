/*
 * Builds a side panel with a background, a row of category tabs and an empty list. `InitData`
 * makes the parts, and `onEnter` then selects the weapons tab; a selected tab is remembered by
 * `onSelectTab`, which calls `BuildList`. Both are virtual, so a derived panel can fill the list
 * there, whereas here it is just emptied.
 */
#include "economy/shop/PlayerList.h"

#include "ui/Pictures.h"
#include "ui/RadioGroupMenu.h"

using namespace eng;

namespace {
constexpr Vec2 kTabsAt{140, 514};
constexpr float kTabGap = 10;

struct CategoryTab {
    int tag;
    /// The picture's stem: "1" is the normal form, "3" the selected one and "2" the disabled one.
    const char* stem;
};
constexpr CategoryTab kCategoryTabs[] = {
    {PlayerList::kWeaponsTab, "gameResources/ui/shop/Item_WuQi"},
    {PlayerList::kDressTab, "gameResources/ui/shop/Item_ZhuangBan"},
    {PlayerList::kFunctionTab, "gameResources/ui/shop/Item_GongNeng"}};
} // namespace

Ptr<PlayerList> PlayerList::node() {
    return Ptr<PlayerList>::adopt(new PlayerList());
}

void PlayerList::InitData() {
    if (Ptr<Node> back = pq::plistSprite(kBackground)) {
        back->setAnchorPoint(Vec2(0, 0));
        addChild(back, 0);
    }
    tabs_ = RadioGroupMenu::node();
    tabs_->setIsEnableClip(false);
    tabs_->scrollEnabled = false;
    float x = 0;
    // The press handler checks this lifeline before it touches `this`, as an item may outlive the
    // panel.
    const pq::WeakLifeline weak = lifeline();
    for (const CategoryTab& tab : kCategoryTabs) {
        const std::string stem = tab.stem;
        Ptr<MenuItemSprite> item = pq::plistItem(stem + "1.png", stem + "3.png", stem + "2.png",
                                                 [this, weak, tag = tab.tag](MenuItem*) {
                                                     if (pq::alive(weak)) onSelectTab(tag);
                                                 });
        // A tab whose picture is missing takes no room: x moves on just for items that were made.
        // Widths of 100 put the tabs at 0, 110 and 220.
        if (!item) continue;
        item->setAnchorPoint(Vec2(0, 0.5f));
        item->setPosition(Vec2(x, 0));
        x += item->contentSize().width + kTabGap;
        tabs_->addChild(item, 0, tab.tag);
    }
    tabs_->setPosition(kTabsAt);
    addChild(tabs_, 1);
    list_ = WuiScrollMenu::node();
    addChild(list_, 1);
}

void PlayerList::onEnter() {
    Layer_Frame::onEnter();
    if (!tabs_) return;
    // Without a weapons item to select, the handler is called directly, so that `currentTab()`
    // still leaves its initial 0.
    if (auto* first = dynamic_cast<MenuItem*>(tabs_->childByTag(kWeaponsTab)))
        tabs_->setSelect(first);
    else
        onSelectTab(kWeaponsTab);
}

void PlayerList::onSelectTab(int tag) {
    tab_ = tag;
    BuildList();
}

void PlayerList::BuildList() {
    if (list_) list_->removeAllChildren(true);
}
