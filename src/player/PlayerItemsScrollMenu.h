#pragma once
/// The item bag as a list of its own beside the avatar on the information panel's items page:
/// the same store pages, tabs, page buttons and entry actions as the bag popup, with entries
/// whose buttons all sit at the right edge, no filtering by kind, and putting on by the change
/// request whose answer the panel receives as a fresh worn list.
#include "engine/MenuItem.h"
#include "player/ItemBagFrame.h"
#include "player/SelfInfoLayer.h"
#include "widgets/Shop_Buy.h"

class ShopIconItem;
class PlayerItemsScrollMenu;
struct TrateBuyItemsOk;
struct PlayerGetStoreEquipmentOk;
namespace eng {
class Label;
class Menu;
class MenuItemSprite;
} // namespace eng

/// One row of the panel list.
class PlayerItemMenu : public eng::MenuItem, public BuyDialogCell {
public:
    static constexpr const char* kBackground = "gameResources/ui/property/Item_informatio_2_bg.png";
    static constexpr const char* kSelectedBackground =
        "gameResources/ui/property/Item_informatio_2_bg_sel.png";
    static constexpr const char* kTakeOnMark = "gameResources/ui/player/Hook.png";
    static constexpr const char* kSurplus = "gameResources/ui/player/surplus_bg.png";
    static constexpr const char* kInfoStem = "gameResources/ui/strengthen/strengthen_info";
    static constexpr const char* kCountPlate =
        "gameResources/ui/strengthen/Item_icon_information.png";

    /// A shell of the entry's size whose tap calls `callback`; `build` makes its pieces.
    static eng::Ptr<PlayerItemMenu> itemWithTarget(PlayerItemsScrollMenu* list, Callback callback);
    static eng::Size entrySize();
    /// Makes the backgrounds, icon, labels and buttons (once); the setters below need them.
    void build();
    bool isBuilt() const { return built_; }

    void selected() override;
    void unselected() override;
    void setItemDesc(const std::string& text);
    void setItemDetail(const std::string& text);
    const std::string& getItemDetail() const { return detail_; }
    void setIcon(const std::string& path);
    void setItemLevel(int level);
    void setStarLv(int level);
    void setMosaic(int a, int b, int c);
    void setIsCombatsTuiJian(bool on);
    void setSurplusData(const std::string& text);
    /// "-1" or above 9999: the unlimited badge and no action button; else the button's label.
    void setBuyButtonData(const std::string& text);
    /// The " x N" label on the icon (tab 3 stacks).
    void setOtherListNum(int32_t count);
    void setStrengthenButtonData(int32_t tag);
    void setIsEnableMenuButton(bool on);
    void setBuyMode(int mode);
    int buyMode() const { return buyMode_; }
    void setTakeOn(bool on);
    bool isTakeOn() const;
    void resetAllButtonPostion();
    void openBuyLayer();
    void _OnBuy();
    void _onAfterUse();
    /// After a purchase: the new time, or permanent.
    void buyItemSuccessCallBack(const TrateBuyItemsOk& reply);

    // BuyDialogCell.
    int cellKind() const override { return 1; }
    int cellShopKind() const override { return 0; }
    void setButtonData(const std::string& text, bool clearRenewal) override;

    int32_t itemId = 0;
    int subKind = -1;
    int kind = 0;
    int level = 0;
    int starLevel = 0;
    bool isExpired = false;
    int32_t needLevel = 1;
    std::string iconPath;

    ShopIconItem* getIconItem() const { return icon_.get(); }
    eng::Node* surplusBadge() const { return surplus_.get(); }
    std::string surplusText() const;
    eng::MenuItemSprite* actionButton() const { return action_.get(); }
    std::string actionText() const;
    bool actionShown() const;
    eng::MenuItemSprite* infoButton() const { return info_.get(); }
    eng::Label* countLabel() const { return countLabel_.get(); }
    eng::Label* description() const { return desc_.get(); }
    std::string describe() const override { return "PlayerItemMenu"; }

protected:
    PlayerItemMenu() = default;
    void InitData();
    void InitBG();
    void InitButton();

private:
    PlayerItemsScrollMenu* list() const;

    PlayerItemsScrollMenu* list_ = nullptr;
    pq::WeakLifeline listLife_;
    bool built_ = false, takenOn_ = false;
    int buyMode_ = 0;
    std::string detail_;
    eng::Ptr<eng::Node> background_, selectedBackground_, takeOn_, surplus_, countPlate_;
    eng::Ptr<ShopIconItem> icon_;
    eng::Ptr<eng::Label> desc_, surplusLabel_, actionLabel_, countLabel_;
    eng::Ptr<eng::Node> digits_;
    eng::Ptr<eng::Menu> actionMenu_, infoMenu_;
    eng::Ptr<eng::MenuItemSprite> action_, info_;
};

class PlayerItemsScrollMenu : public ItemBagFrame, public PanelBagList {
public:
    static constexpr const char* kBackground = "gameResources/ui/property/property_role_po3.png";
    static constexpr const char* kBackgroundTop = "gameResources/ui/property/property_role_po4.png";

    static eng::Ptr<PlayerItemsScrollMenu> node();

    // PanelBagList.
    void checkIsEquipMentTakeOn() override;
    void setNewTeachCallBackFunc(std::function<void()> callback) override;

    void InitData() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void InitShopList() override;
    void BuildItemList(AbstractData* storeList, int tab) override;

    void update(float dt) override;
    void refreshPlayerBodyInfo();
    void initNewTeach();
    void initNewTeachToClose();
    void _onSelectItem(PlayerItemMenu* entry);
    void onStrengthenInfoClick(PlayerItemMenu* entry);

    std::vector<PlayerItemMenu*> entries() const;
    eng::Node* guideLock() const { return guideLock_.get(); }
    std::string describe() const override { return "PlayerItemsScrollMenu"; }

protected:
    PlayerItemsScrollMenu() = default;
    int tabCodeOf(int tag) const override { return tag; }

private:
    friend class PlayerItemMenu;
    void runEntryAction(PlayerItemMenu* entry);
    /// Builds the entries that come into view and hides those far outside it.
    void showEntriesInView();
    void fillEntry(PlayerItemMenu& entry, const PlayerGetStoreEquipmentOk& page, int tab);

    int builtTab_ = pq::bag::kWeaponsTab;
    std::function<void()> teachClose_;
    eng::Ptr<eng::Node> guideLock_, guideBubble_;
};
