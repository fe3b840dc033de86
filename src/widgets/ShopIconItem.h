#pragma once
/// The square item picture wherever an item is offered or shown with its price: the icon on its
/// frame, an optional coloured star frame, up to three inlaid stones, the price with its currency
/// sign, and the corner labels for recommended, new, promotion or buy. The shop and bag cells, the
/// buy and lock dialogs and the equipment screens embed it.
#include "engine/Layer.h"
#include "engine/Sprite.h"

#include <string>
#include <string_view>

namespace eng {
class Label;
} // namespace eng

class ShopIconItem : public eng::Layer {
public:
    static constexpr const char* kBackground = "gameResources/ui/shop/Item_icon_bg.png";
    static constexpr const char* kDefaultIcon = "gameResources/shopitems/gold.png";
    static constexpr const char* kPriceBand = "gameResources/ui/shop/Item_icon_information.png";
    /// The price that asks for the combat-recommend label instead of a number.
    static constexpr int kCombatRecommendPrice = -10086;

    static eng::Ptr<ShopIconItem> node();

    /// A negative price shows no number.
    virtual void setPrice(int price);
    /// A text on the price band instead of a number.
    virtual void setPriceText(std::string_view text);
    /// The currency sign: 0 diamonds, 1 gold, 3 medals, 4 the yen sign; any other hides it.
    virtual void setPriceType(int kind);
    /// A path under "gameResources/"; an empty or refused path changes nothing.
    virtual void setIcon(std::string_view path);
    virtual void setStarLvBg();
    virtual void setIsXinPin(bool flag);
    virtual void setIsTuiJian(bool flag);
    virtual void setIsDiscountable(bool flag, int discount);
    virtual void setIsCombatsTuiJian(bool flag);
    virtual void setSaleType(int kind) { (void)kind; }
    virtual void setIsPromotable(bool flag, int promotion, bool buy);
    void showPromotionLabel(int promotion, bool buy);
    /// Inlaid stones by grade, one per kind.
    void setMosaic(int stone1, int stone2, int stone3);
    /// A tile animation of the pool (set and animation name, seconds a frame), playing for ever
    /// for loop -1 and once for 1, at (0, 0); null when the pool lacks it.
    static eng::Ptr<eng::Node> createAnime(std::string_view set, std::string_view name, int loop,
                                           float frameTime);

    void setStarLevel(int level) { starLevel_ = level; }
    int starLevel() const { return starLevel_; }

    eng::Sprite* icon() const { return icon_.get(); }
    eng::Sprite* currencySign() const { return sign_.get(); }
    eng::Node* priceBand() const { return band_.get(); }
    eng::Label* priceLabel() const { return price_.get(); }
    eng::Node* recommendLabel() const { return recommend_.get(); }
    eng::Node* combatRecommendLabel() const { return combatRecommend_.get(); }
    eng::Node* newLabel() const { return new_.get(); }
    eng::Node* starFrame() const { return starFrame_.get(); }
    /// The promotion or buy corner picture, when one was added.
    eng::Node* promotionLabel() const { return promotion_.get(); }
    /// The shown stones, top down.
    const std::vector<eng::Ptr<eng::Node>>& stones() const { return stones_; }
    std::string describe() const override { return "ShopIconItem"; }

protected:
    ShopIconItem();

private:
    void setCorner(const std::string& picture);
    /// Puts the price where it clears the currency sign and stays inside the cell.
    void placePrice();

    int starLevel_ = 0;
    eng::Ptr<eng::Node> background_;
    eng::Ptr<eng::Sprite> starFrame_, icon_, sign_;
    eng::Ptr<eng::Node> band_, recommend_, combatRecommend_, new_, promotion_, starExtra_;
    eng::Ptr<eng::Label> price_;
    std::vector<eng::Ptr<eng::Node>> stones_;
};
