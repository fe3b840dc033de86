#pragma once
/// One row of the shop list: a selectable line with the item's icon cell, its level, its
/// description, an equipped mark, a promotion text and one action button (buy, exchange, renew or
/// use) that opens the buy dialog. The bag's cell derives from it; the buy dialog tells the two
/// apart by the cell kind.
#include "base/Lifeline.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "widgets/Shop_Buy.h"

#include <functional>
#include <string>

class ShopIconItem;
namespace eng {
class Label;
class LabelAtlas;
} // namespace eng

class ShopItem : public eng::MenuItem, public BuyDialogCell {
public:
    static constexpr const char* kBackground = "gameResources/ui/shop/Item_informatio_bg.png";
    static constexpr const char* kSelectedBackground =
        "gameResources/ui/shop/Item_informatio_bg_sel.png";
    static constexpr const char* kTakeOnMark = "gameResources/ui/player/Hook.png";
    static constexpr const char* kLevelDigits =
        "gameResources/ui/strengthen/weapon_level_number.png";
    static constexpr int kDialogZOrder = 10;

    static eng::Ptr<ShopItem> itemWithTarget(Callback callback);

    void selected() override;
    void unselected() override;

    virtual void setBuyMode(int mode);
    int getBuyMode() const { return buyMode_; }
    void setItemId(int id) { itemId_ = id; }
    int itemId() const { return itemId_; }
    void setShopKind(int kind) { shopKind_ = kind; }
    void setCellKind(int kind) { cellKind_ = kind; }
    void setRemainingPurchases(int left) { remaining_ = left; }
    int remainingPurchases() const { return remaining_; }

    void setTakeOn(bool on);
    bool isTakeOn() const;
    void setIsEnableMenuButton(bool on);
    bool getMenuButtonIsVisible() const;
    void setIsXinpin(bool on);
    void setIsTuijian(bool on);
    void setPriceType(int kind);
    void setPrice(int price);
    void setPriceText(const std::string& text);
    /// Below 100 per cent shows the promotion picture.
    void setDiscountable(int discount);
    void setPromotable(bool flag, int promotion, bool buy);
    void setStarLv(int level);
    void setMosaic(int a, int b, int c);
    void setIcon(const std::string& path);
    void setItemLevel(int level);
    void setItemDesc(const std::string& text);
    /// Opens the buy dialog for this cell's item.
    virtual void _OnBuy();
    /// What the screen holding the list does after an item of this cell was used (it rebuilds
    /// the list); skipped once `owner` is gone.
    void setAfterUse(std::function<void()> fn, pq::WeakLifeline owner);
    /// After an item was used: calls what `setAfterUse` gave, if its owner is still there.
    void _onAfterUse();
    // Hooks a shop cell leaves empty.
    virtual void setSingleSale(bool) {}
    virtual void SetPromoBuffurLeftNum(int) {}
    virtual void _OnSelect() {}
    virtual void setClipContentSize(eng::Size) {}
    virtual void setClipPosition(eng::Vec2) {}

    // BuyDialogCell.
    int cellKind() const override { return cellKind_; }
    int cellShopKind() const override { return shopKind_; }
    void setItemPromot(const std::string& text) override;

    ShopIconItem* getIconItem() const { return icon_.get(); }
    eng::MenuItemSprite* actionButton() const { return button_.get(); }
    eng::Label* description() const { return desc_.get(); }
    eng::Label* promotionText() const { return promotText_.get(); }
    eng::Node* levelDigits() const;
    std::string describe() const override { return "ShopItem"; }

protected:
    ShopItem() = default;
    void InitData();
    void InitBG();
    void InitButton();

private:
    int itemId_ = 0, shopKind_ = 0, buyMode_ = 0, cellKind_ = 0;
    int level_ = 0, starLevel_ = 0, remaining_ = 0;
    bool promotable_ = false;
    std::string iconPath_;
    eng::Ptr<eng::Node> background_, selectedBackground_, takeOn_, promotBg_;
    eng::Ptr<ShopIconItem> icon_;
    eng::Ptr<eng::LabelAtlas> digits_;
    eng::Ptr<eng::Label> desc_, promotText_;
    eng::Ptr<eng::Menu> buttonMenu_;
    eng::Ptr<eng::MenuItemSprite> button_;
    std::function<void()> afterUse_;
    pq::WeakLifeline afterUseOwner_;
};

/// A menu that takes a touch only inside its clip rectangle (world coordinates), so that a
/// scroll layer below it still gets the touches outside what it shows. The rectangle starts
/// empty: until its creator sets it, no touch is taken.
class ShopMenuClip : public eng::Menu {
public:
    static eng::Ptr<ShopMenuClip> node();
    static eng::Ptr<ShopMenuClip> menuWithItem(eng::Ptr<eng::MenuItem> item);
    static eng::Ptr<ShopMenuClip>
    menuWithItems(std::initializer_list<eng::Ptr<eng::MenuItem>> items);

    bool touchBegan(eng::Touch* touch) override;
    std::string describe() const override { return "ShopMenuClip"; }

    eng::Rect clipRect;

protected:
    ShopMenuClip() = default;
};
