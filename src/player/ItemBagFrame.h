#pragma once
/// What the bag popup and the information panel's bag list share: the kept store page and worn
/// list, the tab and page requests, the page buttons, the entry actions that open dialogs
/// (renewal, rename cards, the clear-failures card, gift bags, the lock card) and the replies
/// both handle (strengthen text, gift contents, skill list, lock result). Destroying any bag
/// screen drops both kept lists.
#include "player/BagRules.h"
#include "ui/Layer_Frame.h"

#include <functional>
#include <memory>
#include <string>

struct PlayerGetStoreEquipmentOk;
struct PlayerGetStrengthenInfoOk;
struct SpreeGetGiftOk;
struct StrengthenSendSkillList;
class RadioGroupMenu;
class BuyDialogCell;
namespace eng {
class MenuItem;
} // namespace eng

/// The latest store page (21/2) a bag screen received, or null.
const PlayerGetStoreEquipmentOk* keptStoreList();
PlayerGetStoreEquipmentOk* mutableKeptStoreList();
void keepStoreList(std::unique_ptr<PlayerGetStoreEquipmentOk> list);
/// The latest worn list (the account's), or null.
const PlayerGetBodyEquipmentOk* keptBodyList();

class ItemBagFrame : public Layer_Frame {
public:
    /// Child tag of the gift-contents layer on the running scene.
    static constexpr int kGiftContentsTag = 181;
    static constexpr int kDialogZOrder = 10;
    static constexpr int kStrengthenTextZOrder = 100;
    static constexpr int kGiftContentsZOrder = 200;
    static constexpr int kChatLocation = 15;
    static constexpr int kClickSound = 3;
    static constexpr const char* kPageNormal = "gameResources/ui/shop/Item_informatio_1_bg.png";
    static constexpr const char* kPageSelected =
        "gameResources/ui/shop/Item_informatio_1_bg_sel.png";

    ~ItemBagFrame() override;

    virtual void InitShopList() = 0;
    /// Rebuilds the list from a store page; `tab` is the selected tab item's tag.
    virtual void BuildItemList(AbstractData* storeList, int tab) = 0;
    /// Loads page 1 of the current tab again.
    virtual void rebuildList();
    virtual void checkIsEquipMentTakeOn() = 0;

    int tabCode() const { return tabCode_; }
    int selectedTabTag() const { return tabTag_; }
    const pq::bag::LockValues& lockValues() const { return lockValues_; }
    RadioGroupMenu* listMenu() const { return list_.get(); }
    eng::Node* tabMenu() const { return tabs_.get(); }

    /// The tab item's press: asks for page 1 of the tab.
    virtual void onTabChosen(int tag);
    /// The page buttons' press: asks for the page before or after.
    void onPreviousPageClick(eng::MenuItem* button);
    void onNextPageClick(eng::MenuItem* button);

    // Entry actions both lists share.
    /// The buy dialog for renewing an entry; `cell` is told the new time while it lives.
    void openBuyDialog(int buyMode, const std::string& icon, int32_t itemId, BuyDialogCell* cell,
                       std::function<void()> bought);
    /// A rename or clear-failures card's dialog; `afterUse` runs after a use that worked.
    void openCardDialog(pq::bag::Use use, std::function<void()> afterUse);
    /// Opens a gift bag when the gate lets it; true when the request went out.
    bool openGiftBag(int32_t itemId, int32_t needLevel);
    /// The lock card: asks for the skill list.
    void askSkillList();
    /// The strengthen text of an item.
    void askStrengthenInfo(int32_t itemId);

protected:
    ItemBagFrame() = default;
    /// Tab item tags and pictures, laid out side by side at `at`.
    struct TabRow {
        int tag;
        const char* picture;
    };
    void buildTabs(const std::vector<TabRow>& rows, float scale, eng::Vec2 at);
    void selectTab(int tag);
    virtual int tabCodeOf(int tag) const = 0;
    void askPage(int32_t page);
    /// Adds the previous or next page button of the kept page to the list.
    void addPreviousPage(const PlayerGetStoreEquipmentOk& page);
    void addNextPage(const PlayerGetStoreEquipmentOk& page);
    /// The replies both lists handle alike, and the chat channel of the bag.
    void subscribeShared();
    void onStrengthenText(const PlayerGetStrengthenInfoOk& text);
    void onGift(const SpreeGetGiftOk& gift);
    void onSkillList(StrengthenSendSkillList& skills);
    void onLocked();
    /// Keeps a store page (the kept one is replaced).
    PlayerGetStoreEquipmentOk* keepPage(PlayerGetStoreEquipmentOk& page);
    void takeLockValues(const PlayerGetBodyEquipmentOk* list);

    int tabCode_ = pq::bag::kWeaponsTab;
    int tabTag_ = 0;
    pq::bag::LockValues lockValues_;
    eng::Ptr<RadioGroupMenu> list_;
    eng::Ptr<eng::Node> tabs_;
    /// The page buttons' scale, the entries' own, so that they line up with the entries.
    float pageScale_ = 1;
};
