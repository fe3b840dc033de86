/*
 * Builds an item cell once, with its optional parts hidden, and lets setters show, swap or rebuild
 * single parts. Pictures that fail to load stay null, so nearly every use of one is guarded. Price
 * text, currency sign and cell width depend on each other, which is why the price and sign setters
 * end in placePrice. The discount, promotion and buy labels share one corner slot, so the latest
 * replaces the one before. Star frame and stones are taken down and built again when they change.
 */
#include "widgets/ShopIconItem.h"

#include "base/Format.h"
#include "core/ResourceName.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "spritekit/WAnimationManager.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"
#include "widgets/ShopRules.h"

#include <algorithm>

using namespace eng;

namespace {
constexpr const char* kFont = "Helvetica";
constexpr float kPriceFont = 12;
constexpr float kYenFont = 13;
constexpr float kPriceY = 14;
constexpr float kSignX = 20;
// Between the currency sign and a price pushed beside it.
constexpr float kPriceGap = 2;
constexpr const char* kRecommend = "gameResources/ui/shop/Label_Recommend.png";
constexpr const char* kCombatRecommend = "gameResources/ui/shop/Label_Recommend2.png";
constexpr const char* kNew = "gameResources/ui/shop/Label_New_products.png";
constexpr const char* kBuyCorner = "gameResources/ui/shop/Label_buy.png";
constexpr const char* kStarFrame = "gameResources/ui/player/cyan.png";
constexpr float kStarFrameScale = 1.5f;
constexpr float kStoneScale = 0.3f;
constexpr float kGlowScale = 0.35f;
// Pixels: the stones run down the cell's left edge from above its middle.
constexpr float kStoneTopRise = 47;
constexpr float kStoneInset = 3;

/// A server-named picture may only name a file inside the resources.
bool safeName(std::string_view path) {
    return pq::isContainedName(path) && path.find('\0') == std::string_view::npos;
}

// Anchors the picture by its top left corner to that corner of the cell. It is null when the
// picture is missing, and the caller adds it to the cell.
Ptr<Node> cornerPicture(std::string_view path, Size cell) {
    Ptr<Node> picture = pq::plistSprite(path);
    if (picture) {
        picture->setAnchorPoint(Vec2(0, 1));
        picture->setPosition(Vec2(0, cell.height));
    }
    return picture;
}

std::string promotionPicture(int number) {
    return Format("gameResources/ui/shop/Label_Promotion%d.png", number);
}
} // namespace

Ptr<ShopIconItem> ShopIconItem::node() {
    return Ptr<ShopIconItem>::adopt(new ShopIconItem());
}

ShopIconItem::ShopIconItem() {
    background_ = pq::plistSprite(kBackground);
    if (background_) {
        background_->setAnchorPoint(Vec2(0, 0));
        background_->setPosition(Vec2(0, 0));
        setContentSize(background_->contentSize());
        addChild(background_);
    }
    // Everything below is placed from this size, so the background, which sets it, has to come
    // first. The layers from here up are the price band at 1, the sign and price at 2, the corner
    // labels at 3 and, from setMosaic, the stones at 4.
    const Size size = contentSize();
    const Vec2 centre(size.width / 2, size.height / 2);

    starFrame_ = pq::plistPicture(kStarFrame);
    if (starFrame_) {
        starFrame_->setPosition(Vec2(centre.x + 3, centre.y - 3));
        starFrame_->setVisible(false);
        addChild(starFrame_);
    }
    icon_ = pq::plistPicture(kDefaultIcon);
    if (icon_) {
        icon_->setPosition(centre);
        addChild(icon_);
    }
    sign_ = pq::plistPicture("gameResources/ui/shop/gold_s.png");
    if (sign_) {
        sign_->setAnchorPoint(Vec2(0, 0.5f));
        sign_->setPosition(Vec2(kSignX, kPriceY));
        addChild(sign_, 2);
    }
    band_ = pq::plistSprite(kPriceBand);
    if (band_) {
        band_->setPosition(Vec2(centre.x, kPriceY));
        band_->setVisible(false);
        addChild(band_, 1);
    }
    price_ = Label::create("9999", kFont, pq::ui::doubledFontSize(kPriceFont));
    price_->setPosition(Vec2(centre.x, kPriceY));
    addChild(price_, 2);

    recommend_ = cornerPicture(kRecommend, size);
    combatRecommend_ = cornerPicture(kCombatRecommend, size);
    new_ = cornerPicture(kNew, size);
    for (Node* corner : {recommend_.get(), combatRecommend_.get(), new_.get()})
        if (corner) {
            corner->setVisible(false);
            addChild(corner, 3);
        }
}

void ShopIconItem::setPrice(int price) {
    if (band_) band_->setVisible(false);
    // A negative price empties the text and also decides the combat label: -10086 shows it, while
    // another negative such as -1 hides it. A price of 0 is a normal price and is written as "0".
    if (price < 0) {
        price_->setString("");
        if (combatRecommend_) combatRecommend_->setVisible(price == kCombatRecommendPrice);
        return;
    }
    price_->setString(std::to_string(price));
    placePrice();
}

void ShopIconItem::placePrice() {
    // Centred on the cell while that leaves the currency sign clear; else just right of the
    // sign, and narrowed to the cell's inner edge when even that is too tight.
    const float width = contentSize().width;
    const float textWidth = price_->contentSize().width;
    float left = (width - textWidth) / 2;
    float right = width - kSignX / 2;
    // A hidden sign takes no room, so the price may then be centred freely. In a cell 100 wide, a
    // text 40 wide would start at 30; with a visible sign ending at 36 it starts at 38 instead,
    // and its centre lies at 58.
    if (sign_ && sign_->isVisible()) {
        const float signEnd = sign_->boundingBox().maxX() + kPriceGap;
        left = std::max(left, signEnd);
    }
    // The floor of 1 keeps the scale above zero however little room is left. With left at 38 and
    // right at 90 the room is 52, so a text 80 wide is scaled to 0.65 and centred at 64.
    const float room = std::max(1.f, right - left);
    const float scale = textWidth > room ? room / textWidth : 1.f;
    price_->setScale(scale);
    price_->setPosition(Vec2(left + textWidth * scale / 2, kPriceY));
}

void ShopIconItem::setPriceText(std::string_view text) {
    if (band_) band_->setVisible(true);
    price_->setString(text);
    placePrice();
}

void ShopIconItem::setPriceType(int kind) {
    const char* picture = nullptr;
    switch (kind) {
    case pq::shop::kDiamonds: picture = "gameResources/ui/shop/tickets_s.png"; break;
    case pq::shop::kGold: picture = "gameResources/ui/shop/gold_s.png"; break;
    case pq::shop::kMedals: picture = "gameResources/ui/shop/badge_s.png"; break;
    case pq::shop::kYen: break;
    // An unknown kind hides the sign but keeps it, so a later known kind can replace it. The price
    // is placed again because the sign's room is now free.
    default:
        if (sign_) sign_->setVisible(false);
        placePrice();
        return;
    }
    // The old sign has to leave the cell before the pointer is overwritten, or it would stay on
    // screen as a child that nothing here refers to.
    if (sign_) sign_->removeFromParent(true);
    if (picture) {
        sign_ = pq::plistPicture(picture);
    } else {
        // The yen sign is a glyph drawn where the currency picture goes.
        Ptr<Label> yen = Label::create("\xEF\xBF\xA5", kFont, pq::ui::doubledFontSize(kYenFont));
        sign_ = Sprite::create();
        if (sign_) sign_->addChild(yen);
    }
    if (!sign_) return;
    sign_->setAnchorPoint(Vec2(0, 0.5f));
    sign_->setPosition(Vec2(kSignX, kPriceY));
    sign_->setVisible(true);
    addChild(sign_, 2);
    placePrice();
}

void ShopIconItem::setIcon(std::string_view path) {
    if (path.empty() || !safeName(path)) return;
    Ptr<Sprite> icon = pq::plistPicture("gameResources/" + std::string(path));
    // The new picture is loaded before the old one is removed, so a path that cannot be loaded
    // leaves the present icon in place.
    if (!icon) return;
    const Vec2 at(contentSize().width / 2, contentSize().height / 2);
    if (icon_) icon_->removeFromParent(true);
    icon_ = icon;
    icon_->setPosition(at);
    addChild(icon_);
}

// Works from starLevel_, so setStarLevel has to be called first. A level outside 0 to 3 changes
// nothing.
void ShopIconItem::setStarLvBg() {
    static constexpr const char* kFrames[] = {
        "gameResources/ui/player/white.png", "gameResources/ui/player/green.png",
        "gameResources/ui/player/cyan.png", "gameResources/ui/player/purple.png"};
    if (starLevel_ < 0 || starLevel_ > 3) return;
    // The new frame takes over the old one's place, which the constructor set slightly off the
    // cell's centre.
    const Vec2 at = starFrame_ ? starFrame_->position() : Vec2();
    if (starFrame_) starFrame_->removeFromParent(true);
    starFrame_ = pq::plistPicture(kFrames[starLevel_]);
    if (!starFrame_) return;
    starFrame_->setPosition(at);
    // The frame starts hidden and is shown only at the end, so level 0 leaves it hidden.
    starFrame_->setVisible(false);
    addChild(starFrame_);
    if (starLevel_ == 0) return;

    if (starExtra_) starExtra_->removeFromParent(true);
    // Level 3 gets an endlessly looping animation; levels 1 and 2 get a still picture chosen by
    // number, such as rising_star_bg2.png for level 2.
    if (starLevel_ == 3)
        starExtra_ = createAnime("shopEfficients", "line3", -1, 0.1f);
    else
        starExtra_ =
            pq::plistSprite(Format("gameResources/ui/strengthen/rising_star_bg%d.png", starLevel_));
    if (starExtra_) {
        starExtra_->setPosition(Vec2(contentSize().width / 2, contentSize().height / 2));
        addChild(starExtra_);
    }
    starFrame_->setScale(kStarFrameScale);
    starFrame_->setVisible(true);
}

Ptr<Node> ShopIconItem::createAnime(std::string_view set, std::string_view name, int loop,
                                    float frameTime) {
    Ptr<zrQoxSprite> anime = WAnimationManagerQox::createAnime(set, name, loop, frameTime);
    if (!anime) return nullptr;
    anime->setPosition(Vec2(0, 0));
    return anime;
}

void ShopIconItem::setIsXinPin(bool flag) {
    if (new_) new_->setVisible(flag);
}

void ShopIconItem::setIsTuiJian(bool flag) {
    if (recommend_) recommend_->setVisible(flag);
}

void ShopIconItem::setIsCombatsTuiJian(bool flag) {
    if (combatRecommend_) combatRecommend_->setVisible(flag);
}

// The previous corner is removed even when the new picture cannot be loaded, which leaves the slot
// empty.
void ShopIconItem::setCorner(const std::string& picture) {
    if (promotion_) promotion_->removeFromParent(true);
    promotion_ = cornerPicture(picture, contentSize());
    if (promotion_) addChild(promotion_, 3);
}

void ShopIconItem::setIsDiscountable(bool flag, int discount) {
    // A false flag does nothing at all; it does not take down a corner label set earlier.
    if (!flag) return;
    setIsTuiJian(false);
    setIsXinPin(false);
    setCorner(promotionPicture(pq::shop::promotionPictureNumber(discount)));
}

void ShopIconItem::setIsPromotable(bool flag, int promotion, bool buy) {
    if (flag) showPromotionLabel(promotion, buy);
}

void ShopIconItem::showPromotionLabel(int promotion, bool buy) {
    // Buying wins over a promotion: with buy set, a promotion of 5 is ignored and the recommend
    // and new labels are left as they are.
    if (buy) {
        setCorner(kBuyCorner);
        return;
    }
    if (promotion == 0) return;
    // These labels sit in the same top left corner as the promotion picture, so they are hidden
    // before it is added.
    setIsTuiJian(false);
    setIsXinPin(false);
    setIsCombatsTuiJian(false);
    setCorner(promotionPicture(promotion));
}

void ShopIconItem::setMosaic(int stone1, int stone2, int stone3) {
    for (auto& stone : stones_)
        stone->removeFromParent(true);
    stones_.clear();
    // Positions here are in pixels, unlike the rest of the cell. In a cell of 200 by 200 pixels x
    // is 23 and top is 147, so a mark with a drop of 30 lies at y 117.
    const Size pixels = contentSizeInPixels();
    const float x = pixels.width * 0.1f + kStoneInset;
    const float top = pixels.height / 2 + kStoneTopRise;
    for (const pq::shop::StoneMark& mark : pq::shop::stoneMarks(stone1, stone2, stone3)) {
        const Vec2 at(x, top - static_cast<float>(mark.drop));
        if (mark.glows) {
            Ptr<Node> glow = pq::sheetLoop("gameResources/ui/property/property_stone.png", 3,
                                           Size(99, 98), 0.2f, false);
            if (glow) {
                glow->setPositionInPixels(at);
                glow->setScale(kGlowScale);
                addChild(glow, 4);
                // Glows are kept in the same list as the stones so that the next call removes them
                // too; the list can therefore be longer than the number of stones.
                stones_.push_back(glow);
            }
        }
        Ptr<Node> stone = pq::plistSprite(mark.picture);
        if (!stone) continue;
        stone->setPositionInPixels(at);
        stone->setScale(kStoneScale);
        addChild(stone, 4);
        stones_.push_back(stone);
    }
}
