/*
 * Builds a shop list row: two backgrounds, an item cell, a level number, a worn mark, texts and
 * one action button. Most setters pass straight on to the item cell, while the row itself keeps
 * what the purchase dialog will need. Pressing the button copies that state into a new dialog and
 * puts it in the running scene. The row also holds a callback for after use, tied to its owner's
 * lifetime. A separate menu class accepts touches only inside a clip rectangle.
 */
#include "widgets/ShopItem.h"

#include "core/WUtil.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "ui/Pictures.h"
#include "ui/RadioMenuItems.h"
#include "ui/UiState.h"
#include "widgets/ShopIconItem.h"
#include "widgets/ShopRules.h"

using namespace eng;

namespace {
constexpr float kIconX = 20;
constexpr float kDescX = 170;
constexpr float kDescWidth = 330;
constexpr float kDescFont = 12;
// Pixels.
constexpr Vec2 kDigitsAt{90, 85};
constexpr Vec2 kButtonAt{570, 46};
constexpr Vec2 kPromotableButtonAt{574, 66};
constexpr Vec2 kPromotAt{574, 126};
constexpr Vec2 kPromotTextAt{600, 126};
constexpr float kPromotWidth = 160;

struct ButtonLook {
    const char* stem;
    Vec2 at;
};
// Picks the button's picture stem and its place in pixels. A mode without a case of its own gets
// the buy look.
ButtonLook buttonFor(int mode) {
    switch (mode) {
    case pq::shop::kExchange: return {"gameResources/ui/shop/exchang", {580, 84}};
    case pq::shop::kRenew: return {"gameResources/ui/shop/renewals", {560, 46}};
    case pq::shop::kUse: return {"gameResources/ui/shop/use", {576, 104}};
    default: return {"gameResources/ui/shop/buy", {580, 84}};
    }
}
} // namespace

Ptr<ShopItem> ShopItem::itemWithTarget(Callback callback) {
    Ptr<ShopItem> item = Ptr<ShopItem>::adopt(new ShopItem());
    item->setCallback(std::move(callback));
    // InitData creates icon_, which most setters use without a check, so it has to run before the
    // row is handed out.
    item->InitData();
    return item;
}

void ShopItem::InitData() {
    // The mode is set before InitButton, which builds the button from it.
    buyMode_ = pq::shop::kBuy;
    cellKind_ = 0;
    InitBG();
    InitButton();
}

void ShopItem::InitBG() {
    background_ = pq::plistSprite(kBackground);
    if (background_) {
        background_->setAnchorPoint(Vec2(0, 0));
        setContentSize(background_->contentSize());
        addChild(background_);
    }
    selectedBackground_ = pq::plistSprite(kSelectedBackground);
    if (selectedBackground_) {
        selectedBackground_->setAnchorPoint(Vec2(0, 0));
        selectedBackground_->setVisible(false);
        addChild(selectedBackground_);
    }
    // The row has the normal background's size by now, and the item cell is centred in that
    // height.
    const Size size = contentSize();
    icon_ = ShopIconItem::node();
    icon_->setPosition(Vec2(kIconX, (size.height - icon_->contentSize().height) / 2));
    addChild(icon_, 1);
    digits_ = LabelAtlas::create("0", kLevelDigits, 24, 31, '0');
    if (digits_) {
        digits_->setAnchorPoint(Vec2(0.5f, 0.5f));
        digits_->setPositionInPixels(kDigitsAt);
        digits_->setVisible(false);
        // The digits are a child of the item cell and move with it; layer 5 puts them above its
        // stones, which use layer 4.
        icon_->addChild(digits_, 5);
    }
    takeOn_ = pq::plistSprite(kTakeOnMark);
    if (takeOn_) {
        takeOn_->setAnchorPoint(Vec2(1, 0));
        takeOn_->setPosition(Vec2(180, 0));
        takeOn_->setVisible(false);
        addChild(takeOn_, 2);
    }
}

void ShopItem::InitButton() {
    // The buy pictures; the list's buy mode moves the button to its own place.
    setBuyMode(buyMode_);
    // setBuyMode has just put the button at the buy look's place, 580, 84; this moves it to 570,
    // 46. A later setBuyMode moves it again.
    if (buttonMenu_) buttonMenu_->setPositionInPixels(kButtonAt);
}

// Replaces the whole button menu, which brings back the default place and visibility. Calls to
// setPromotable and setIsEnableMenuButton therefore belong after this one.
void ShopItem::setBuyMode(int mode) {
    buyMode_ = mode;
    // A mode outside the range is still stored, and _OnBuy passes it to the dialog, but the
    // present button stays.
    if (mode < 0 || mode > pq::shop::kSmsOffer) return;
    const ButtonLook look = buttonFor(mode);
    if (buttonMenu_) buttonMenu_->removeFromParent(true);
    button_ = pq::stemItem(look.stem, true, [this](MenuItem*) { _OnBuy(); });
    if (!button_) return;
    button_->setAnchorPoint(Vec2(0.5f, 0.5f));
    buttonMenu_ = Menu::create({button_});
    buttonMenu_->setPositionInPixels(look.at);
    addChild(buttonMenu_, 3);
}

void ShopItem::selected() {
    MenuItem::selected();
    if (background_) background_->setVisible(false);
    if (selectedBackground_) selectedBackground_->setVisible(true);
}

void ShopItem::unselected() {
    MenuItem::unselected();
    if (background_) background_->setVisible(true);
    if (selectedBackground_) selectedBackground_->setVisible(false);
}

// The mark's visibility is itself the worn state that isTakeOn reads; no separate flag is kept.
void ShopItem::setTakeOn(bool on) {
    if (takeOn_) takeOn_->setVisible(on);
}
bool ShopItem::isTakeOn() const {
    return takeOn_ && takeOn_->isVisible();
}
void ShopItem::setIsEnableMenuButton(bool on) {
    if (buttonMenu_) buttonMenu_->setVisible(on);
}
bool ShopItem::getMenuButtonIsVisible() const {
    return buttonMenu_ && buttonMenu_->isVisible();
}
void ShopItem::setIsXinpin(bool on) {
    icon_->setIsXinPin(on);
}
void ShopItem::setIsTuijian(bool on) {
    icon_->setIsTuiJian(on);
}
void ShopItem::setPriceType(int kind) {
    icon_->setPriceType(kind);
}
void ShopItem::setPrice(int price) {
    icon_->setPrice(price);
}
void ShopItem::setPriceText(const std::string& text) {
    icon_->setPriceText(text);
}
void ShopItem::setDiscountable(int discount) {
    // A discount of 100 or more counts as none: 80 shows a corner label, while 100 changes
    // nothing.
    icon_->setIsDiscountable(discount < 100, discount);
}

void ShopItem::setPromotable(bool flag, int promotion, bool buy) {
    promotable_ = flag;
    // Only a true flag moves the button; a false one does not move it back.
    if (flag && buttonMenu_) buttonMenu_->setPositionInPixels(kPromotableButtonAt);
    icon_->setIsPromotable(flag, promotion, buy);
}

void ShopItem::setStarLv(int level) {
    starLevel_ = level;
    // The level has to reach the cell before setStarLvBg, which reads it from there.
    icon_->setStarLevel(level);
    icon_->setStarLvBg();
}

void ShopItem::setMosaic(int a, int b, int c) {
    icon_->setMosaic(a, b, c);
}

void ShopItem::setIcon(const std::string& path) {
    // The path is kept even if the cell does not accept it, because the dialog is given this
    // string and not the cell's picture.
    iconPath_ = path;
    icon_->setIcon(path);
}

void ShopItem::setItemLevel(int level) {
    level_ = level;
    if (!digits_) return;
    // Zero and negative levels hide the number and leave the old text in it; level 12 is written
    // as ":12".
    digits_->setVisible(level > 0);
    // The atlas draws ':' as its glyph after '9': the level mark.
    if (level > 0) digits_->setString(":" + std::to_string(level));
}

Node* ShopItem::levelDigits() const {
    return digits_.get();
}

void ShopItem::setItemDesc(const std::string& text) {
    // The label is made anew for each text, so the old one has to go first or both would be drawn
    // over each other.
    if (desc_) desc_->removeFromParent(true);
    // The wider column follows the language the client was built for, not the one chosen.
    const float width = WUtil::getLanguage() == "en" ? kDescWidth + 10 : kDescWidth;
    desc_ = Label::create(text, "Helvetica", pq::ui::doubledFontSize(kDescFont), Size(width, 0),
                          TextAlign::Left);
    desc_->setColor(pq::kPanelTextColor);
    desc_->setAnchorPoint(Vec2(0, 0.5f));
    desc_->setPosition(Vec2(kDescX, contentSize().height / 2));
    addChild(desc_, 1);
}

void ShopItem::setItemPromot(const std::string& text) {
    if (promotBg_) promotBg_->removeFromParent(true);
    if (promotText_) promotText_->removeFromParent(true);
    promotBg_ = pq::plistSprite("gameResources/ui/player/surplus_bg.png");
    if (promotBg_) {
        promotBg_->setPositionInPixels(kPromotAt);
        addChild(promotBg_, 2);
    }
    // Portuguese gets a smaller font and a wider box, 10 and 190 instead of 12 and 160.
    const bool pt = pq::ui::language() == "pt";
    // A box one line high: a longer text shrinks to stay on the badge.
    promotText_ = Label::create(text, "Helvetica", pq::ui::doubledFontSize(pt ? 10 : 12),
                                Size(pt ? 190 : kPromotWidth, pq::ui::doubledFontSize(12)),
                                TextAlign::Center, VerticalAlign::Center);
    promotText_->setColor(pq::kPanelTextColor);
    promotText_->setAnchorPoint(Vec2(0.5f, 0.5f));
    promotText_->setPositionInPixels(kPromotTextAt);
    addChild(promotText_, 3);
}

// Without a running scene the press is ignored. The dialog gets the mode, icon path, item and shop
// kind as well as this row before it joins the scene.
void ShopItem::_OnBuy() {
    Scene* scene = Director::instance().runningScene();
    if (!scene) return;
    Ptr<Shop_Buy> dialog = Shop_Buy::node();
    dialog->buyMode = buyMode_;
    dialog->setIconPath(iconPath_);
    dialog->itemId = itemId_;
    dialog->shopKind = shopKind_;
    dialog->setCallingCell(this);
    const Size win = Director::instance().winSize();
    const Size size = dialog->contentSize();
    dialog->setPosition(Vec2((win.width - size.width) / 2, (win.height - size.height) / 2));
    // The dialog is added to the scene and not to the row, so it is centred on the window and does
    // not move with the row.
    scene->addChild(dialog, kDialogZOrder);
}

void ShopItem::setAfterUse(std::function<void()> fn, pq::WeakLifeline owner) {
    afterUse_ = std::move(fn);
    afterUseOwner_ = std::move(owner);
}

void ShopItem::_onAfterUse() {
    // The function may refer to its owner, so it runs only while that owner's lifeline is alive.
    // Without a function set, this does nothing.
    if (afterUse_ && pq::alive(afterUseOwner_)) afterUse_();
}

Ptr<ShopMenuClip> ShopMenuClip::node() {
    return Ptr<ShopMenuClip>::adopt(new ShopMenuClip());
}

Ptr<ShopMenuClip> ShopMenuClip::menuWithItem(Ptr<MenuItem> item) {
    return menuWithItems({std::move(item)});
}

Ptr<ShopMenuClip> ShopMenuClip::menuWithItems(std::initializer_list<Ptr<MenuItem>> items) {
    Ptr<ShopMenuClip> menu = node();
    for (const Ptr<MenuItem>& item : items)
        if (item) menu->addChild(item);
    return menu;
}

bool ShopMenuClip::touchBegan(Touch* touch) {
    const Vec2 world = convertToWorldSpace(convertToNodeSpace(touch->location()));
    // The rectangle is compared in world coordinates. While its width or height is zero or less no
    // touch gets through, so clipRect has to be set before the items can respond; a touch outside
    // it never reaches Menu.
    if (clipRect.size.width <= 0 || clipRect.size.height <= 0 || !clipRect.contains(world))
        return false;
    return Menu::touchBegan(touch);
}
