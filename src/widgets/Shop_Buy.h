#pragma once
/// The one modal buy dialog of the game. Shop and bag cells and the buy buttons of other screens
/// open it for one item: it asks the server for the item's price options, lets the player pick
/// one, sends the purchase request of the caller's shop kind and reports the outcome: a toast and
/// the caller's callbacks on success, the not-enough-currency box or a gold purchase on failure.
/// A caller never talks to the shop messages itself.
///
/// The calling cell and the callbacks' targets are weak: a list rebuilt under an open dialog, or
/// a caller that is gone, is simply not told.
#include "base/Lifeline.h"
#include "ui/UI_BackgroundLayer.h"
#include "ui/UI_PushSceneFrame.h"
#include "widgets/ShopRules.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class ShopIconItem;
class RadioMenuItemBuy;
namespace eng {
class Menu;
class MenuItemSprite;
} // namespace eng

/// What the dialog tells a calling cell after a reply (the shop and bag cells implement it).
class BuyDialogCell {
public:
    virtual ~BuyDialogCell() = default;
    /// 0 a shop cell, 1 a bag cell.
    virtual int cellKind() const = 0;
    virtual int cellShopKind() const = 0;
    /// The promotion text of a shop cell.
    virtual void setItemPromot(const std::string& text) { (void)text; }
    /// A bag cell's remaining time after a renewal ("-1" permanent).
    virtual void setButtonData(const std::string& text, bool clearRenewal) {
        (void)text;
        (void)clearRenewal;
    }
    pq::WeakLifeline cellLife() const { return life_.weak(); }

private:
    pq::Lifeline life_;
};

/// A screen that shows the player's VIP level and takes a new one (the own information panel,
/// which stands on the running scene under the player panel's tag).
class VipLevelDisplay {
public:
    virtual ~VipLevelDisplay() = default;
    virtual void refreshVipIcon(int level) = 0;
};

struct PlayerGetPlayerInfoOk;
class Shop_Buy;

/// The notice callbacks of the buy dialog.
struct SSSS {
    /// The answer to "not enough gold" for the dialog that asked; the two last values are unused.
    static void noGoldCallback(Shop_Buy* target, int code, int, int);
};

class Shop_Buy : public UI_PushSceneFrame {
public:
    static constexpr const char* kTitle = "gameResources/ui/shop/Title_Buy.png";
    static constexpr const char* kPanel = "gameResources/ui/shop/shop_transparent.png";
    static constexpr const char* kGoldIcon = "shopitems/gold.png";
    static constexpr int kPlayerPanelTag = 109;
    static constexpr int kBuySound = 7;

    using SuccessCallback = std::function<void()>;
    using ResultCallback = std::function<void(const TrateBuyItemsOk& reply)>;

    static eng::Ptr<Shop_Buy> node();

    // Set by the caller before the dialog is added to a scene.
    int buyMode = pq::shop::kBuy;
    int itemId = 0;
    int shopKind = 0;
    void setIconPath(std::string path) { iconPath_ = std::move(path); }
    /// A name written on the item's icon, under a strip (the equipment hall's materials).
    void setNameText(std::string text) { nameText_ = std::move(text); }
    /// When set, the screen that opened the dialog reports the purchase's outcome itself: the
    /// dialog only takes its buy button back after a reply, and stays open.
    bool openerReports = false;
    /// When set, a price list without options leaves the buy button off (the equipment hall's
    /// material dialog); otherwise the button comes on and sends nothing.
    bool buyNeedsOption = false;
    /// When set, the discount note reads the last option's prices in the first option's
    /// currency (the equipment hall's material dialog); otherwise in its own.
    bool discountInFirstCurrency = false;
    /// A cell to update after the reply; it is not called once it is gone.
    void setCallingCell(BuyDialogCell* cell);
    /// Runs after every successful purchase while `target` lives (no target: never).
    void registerBuySuccessCallback(SuccessCallback fn, std::optional<pq::WeakLifeline> target);
    /// Runs after the success callback with the purchase reply (valid during the call).
    void registerBuySuccessCallbackForResult(ResultCallback fn,
                                             std::optional<pq::WeakLifeline> target);

    void InitData() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void onClickGlobalMenu(eng::MenuItem* item) override;
    void onEnter() override;

    /// The notice answer of "not enough gold": on OK (2) a gold pack dialog replaces this one.
    /// The notice reaches it through `SSSS::noGoldCallback`.
    void noGoldAnswer(int code);

    const std::vector<pq::shop::PriceOption>& options() const { return options_; }
    int selectedIndex() const { return selected_; }
    eng::MenuItemSprite* buyButton() const { return buyButton_.get(); }
    ShopIconItem* iconCell() const { return iconCell_.get(); }
    eng::Menu* optionMenu() const { return optionMenu_.get(); }
    eng::Node* discountNote() const { return discountNote_.get(); }
    std::string describe() const override { return "Shop_Buy"; }

    /// The radio list of an item dialog's options, on its panel at `at`.
    static eng::Ptr<eng::Menu> addOptionList(eng::Node* dialog, eng::Node* panel, eng::Vec2 at);

protected:
    Shop_Buy();
    /// The price list (kept in the account's slot, the options, the discount note, OK enabled):
    /// every dialog built like this one takes it the same way.
    void subscribePriceList();
    void setBuyEnabled(bool enabled);

private:
    void InitBuyMode();
    void InitBuy();
    /// Draws the option list no wider than the panel.
    void fitOptionsToPanel();
    void bulidList();
    void showDiscountText();
    void sendPurchase();
    void onPurchaseReply(const TrateBuyItemsOk& reply);
    void onPlayerInfo(PlayerGetPlayerInfoOk& info);
    BuyDialogCell* liveCell() const;

    std::string iconPath_;
    std::string nameText_;
    BuyDialogCell* cell_ = nullptr;
    pq::WeakLifeline cellLife_;
    SuccessCallback success_;
    std::optional<pq::WeakLifeline> successTarget_;
    ResultCallback result_;
    std::optional<pq::WeakLifeline> resultTarget_;

    std::vector<pq::shop::PriceOption> options_;
    int selected_ = 0;
    bool entered_ = false;
    eng::Ptr<ShopIconItem> iconCell_;
    eng::Ptr<eng::Node> panel_;
    eng::Ptr<eng::Menu> optionMenu_;
    std::vector<eng::Ptr<RadioMenuItemBuy>> optionItems_;
    eng::Ptr<eng::MenuItemSprite> buyButton_;
    eng::Ptr<eng::Node> discountNote_;
};
