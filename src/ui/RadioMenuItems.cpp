/*
 * Builds menu items that carry a normal and a selected picture as children and switch between them
 * by visibility. Each factory creates the pictures, sets the item's size, places check marks and
 * labels from that size, and ends with unselected() so that only the normal picture shows. Later
 * text changes recompute the item's size. The shop line also picks its text from a table by
 * currency and limit, and can append a former price.
 */
#include "ui/RadioMenuItems.h"

#include "base/Format.h"
#include "core/Navigation.h"
#include "core/kvt_global.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "ui/Pictures.h"
#include "ui/UiState.h"

namespace {

constexpr const char* kFont = "Helvetica";
constexpr eng::Color3B kLockColor{52, 100, 120};
/// Width of the text part of the skill and shop lines, pixels.
constexpr float kLineWidth = 560;
constexpr float kPriceWidth = 520;
constexpr float kTextRaise = 6;

// Converts device pixels to layout units: 140 pixels are 140 units at content scale 1 and 70 at
// scale 2.
float pixels(float px) {
    return px / eng::Director::instance().contentScaleFactor();
}
/// A font size given for content scale 1, halved on a scale-2 device.
float fontSize(float size) {
    return eng::Director::instance().contentScaleFactor() == 2 ? size / 2 : size;
}

// An empty node stands in for a picture that cannot be made, so callers can measure, place and
// hide the result without checking for null.
eng::Ptr<eng::Node> pictureOrEmpty(std::string_view name) {
    eng::Ptr<eng::Node> node = pq::plistSprite(name);
    return node ? node : eng::Node::create();
}

eng::Ptr<eng::Label> textLabel(std::string_view text, float size, eng::Color3B colour) {
    auto l = eng::Label::create(text, kFont, fontSize(size));
    l->setColor(colour);
    l->setAnchorPoint(eng::Vec2(0, 0));
    return l;
}

} // namespace

namespace pq {

void TwoPictureItem::selected() {
    eng::MenuItem::selected();
    show(true);
}

void TwoPictureItem::unselected() {
    eng::MenuItem::unselected();
    show(false);
}

void TwoPictureItem::show(bool selected) {
    // Either picture may be null here, unlike in addCheckMarks and the size helpers, which need
    // both.
    if (normalPicture_) normalPicture_->setVisible(!selected);
    if (selectedPicture_) selectedPicture_->setVisible(selected);
}

void TwoPictureItem::addCheckMarks(float x) {
    // Reads the item's height, so the content size must be set before the check marks are added.
    const float half = contentSize_.height * 0.5f;
    for (auto* check : {normalPicture_.get(), selectedPicture_.get()}) {
        check->setAnchorPoint(eng::Vec2(0, 0.5f));
        check->setPosition(x, half);
        addChild(check);
    }
}

} // namespace pq

// Text radio item ---------------------------------------------------------------------------------

eng::Ptr<CRadioMenuItem>
CRadioMenuItem::itemWithImageAndText(std::string_view normal, std::string_view selected,
                                     std::string_view, std::string_view text, Callback callback) {
    eng::Ptr<eng::Node> normalSprite = eng::Sprite::create(normal);
    // Without a normal picture there is no item, but a missing selected picture is replaced by an
    // empty node, which leaves the item blank beside its text while selected.
    if (!normalSprite) return nullptr;
    eng::Ptr<eng::Node> selectedSprite = eng::Sprite::create(selected);
    if (!selectedSprite) selectedSprite = eng::Node::create();
    auto item = eng::Ptr<CRadioMenuItem>::adopt(new CRadioMenuItem());
    item->setCallback(std::move(callback));
    item->normalPicture_ = normalSprite;
    item->selectedPicture_ = selectedSprite;
    for (auto* sprite : {normalSprite.get(), selectedSprite.get()}) {
        sprite->setAnchorPoint(eng::Vec2(0, 0.5f));
        // Each picture is anchored at half its height and raised by the same amount, so its bottom
        // edge rests at 0: a picture 40 high is centred at 20.
        sprite->setPosition(0, sprite->contentSize().height * 0.5f);
        item->addChild(sprite);
    }
    item->label_ = textLabel(text, 24, pq::kPanelTextColor);
    item->label_->setAnchorPoint(eng::Vec2(0, 0.5f));
    const eng::Size n = normalSprite->contentSize();
    // The text starts at the right edge of the normal picture, centred on its height.
    item->label_->setPosition(n.width, n.height * 0.5f);
    item->addChild(item->label_);
    item->fitContent();
    item->unselected();
    return item;
}

void CRadioMenuItem::fitContent() {
    const eng::Size n = normalPicture_->contentSize();
    // The touchable width covers picture and text: a picture 30 wide with a text 80 wide gives
    // 110. It has to be computed again whenever the text changes.
    setContentSize(eng::Size(n.width + label_->contentSize().width, n.height));
}

void CRadioMenuItem::setString(std::string_view text) {
    label_->setString(text);
    fitContent();
}

void CRadioMenuItem::setTextColor(eng::Color3B colour) {
    label_->setColor(colour);
}

// Check-marked picture item ---------------------------------------------------------------------

eng::Ptr<RadioMenuItemWithImage> RadioMenuItemWithImage::itemWithTarget(Callback callback) {
    auto item = eng::Ptr<RadioMenuItemWithImage>::adopt(new RadioMenuItemWithImage());
    item->setCallback(std::move(callback));
    item->setContentSize(eng::Size(pixels(140), pixels(40)));
    item->normalPicture_ = pictureOrEmpty(kCheckNormal);
    item->selectedPicture_ = pictureOrEmpty(kCheckSelected);
    item->addCheckMarks(pixels(10));
    item->unselected();
    return item;
}

void RadioMenuItemWithImage::setRadioContent(eng::Node* picture) {
    // The old content leaves the item before the new one is stored. A null picture therefore just
    // clears the content, which is also what happens when an image path yields no node.
    if (content_) removeChild(content_);
    content_ = picture;
    if (!picture) return;
    picture->setAnchorPoint(eng::Vec2(0, 0.5f));
    // The check marks start at 10 pixels, so an offset of their width plus 20 leaves a gap of 10
    // pixels before the content.
    picture->setPosition(selectedWidth() + pixels(20), contentSize_.height * 0.5f);
    addChild(picture);
}

void RadioMenuItemWithImage::setRadioContent(std::string_view image) {
    setRadioContent(pq::plistSprite(image));
}

// Skill line
// -----------------------------------------------------------------------------------------

eng::Ptr<RadioMenuItemLock> RadioMenuItemLock::itemWithTarget(Callback callback) {
    auto item = eng::Ptr<RadioMenuItemLock>::adopt(new RadioMenuItemLock());
    item->setCallback(std::move(callback));
    item->normalPicture_ = pictureOrEmpty(RadioMenuItemWithImage::kCheckNormal);
    item->selectedPicture_ = pictureOrEmpty(RadioMenuItemWithImage::kCheckSelected);
    auto line = pictureOrEmpty(kLine);
    // Anchored at its top left corner at height 0, the line hangs just below the item's bottom
    // edge.
    line->setAnchorPoint(eng::Vec2(0, 1));
    line->setPosition(pixels(115), 0);
    item->addChild(line);
    // The height comes from the check mark, and addCheckMarks below centres the marks on it, so
    // this must come first.
    item->setContentSize(eng::Size(pixels(kLineWidth), item->normalPicture_->contentSize().height));
    item->addCheckMarks(pixels(60));
    const float checkWidth = item->normalPicture_->contentSize().width;
    item->label_ = textLabel("介绍", 28, pq::kPanelTextColor);
    // The check mark starts at 60 pixels, so the text begins 10 pixels after its right edge; the
    // lock text starts 230 pixels further on.
    item->label_->setPosition(checkWidth + pixels(70), pixels(kTextRaise));
    item->addChild(item->label_);
    // Stays empty until setLock(true) fills it, so a skill that is not locked shows nothing here.
    item->lock_ = textLabel("", 28, kLockColor);
    item->lock_->setPosition(checkWidth + pixels(300), pixels(kTextRaise));
    item->addChild(item->lock_);
    item->unselected();
    return item;
}

void RadioMenuItemLock::setString(std::string_view text) {
    label_->setString(text);
    // Replaces the factory's fixed width by the width of the check mark plus that of the new text.
    setContentSize(eng::Size(selectedWidth() + label_->contentSize().width, selectedHeight()));
}

void RadioMenuItemLock::setLock(bool locked) {
    if (locked) lock_->setString(WKVT_GLOBAL.getClientText("E_PLAYER_ITEM_SKILL_LOCKED"));
}

// Shop line
// ------------------------------------------------------------------------------------------

eng::Ptr<RadioMenuItemBuy> RadioMenuItemBuy::itemWithTarget(Callback callback) {
    auto item = eng::Ptr<RadioMenuItemBuy>::adopt(new RadioMenuItemBuy());
    item->setCallback(std::move(callback));
    item->normalPicture_ = pictureOrEmpty(RadioMenuItemWithImage::kCheckNormal);
    item->selectedPicture_ = pictureOrEmpty(RadioMenuItemWithImage::kCheckSelected);
    auto line = pictureOrEmpty(RadioMenuItemLock::kLine);
    line->setAnchorPoint(eng::Vec2(0, 1));
    line->setPosition(pixels(50), 0);
    item->addChild(line);
    item->setContentSize(eng::Size(pixels(kLineWidth), item->normalPicture_->contentSize().height));
    item->addCheckMarks(pixels(10));
    const std::string language = pq::ui::language();
    item->price_ = textLabel("价格", language == "ja" ? 26 : 28, pq::kPanelTextColor);
    // The check mark starts at 10 pixels, so the text begins exactly at its right edge.
    item->price_->setPosition(item->normalPicture_->contentSize().width + pixels(10),
                              pixels(kTextRaise));
    // Japanese and Portuguese texts are squeezed to 78 percent of their width: 500 units are drawn
    // as 390.
    if (language == "ja" || language == "pt") item->price_->setScaleX(0.78f);
    item->addChild(item->price_);
    item->unselected();
    return item;
}

void RadioMenuItemBuy::setString(std::string_view text) {
    price_->setString(text);
    setContentSize(eng::Size(selectedWidth() + price_->contentSize().width, selectedHeight()));
}

namespace {

/// The price keys of one currency: day-limited, count-limited, unlimited, unlimited (second
/// form).
struct PriceKeys {
    int kind;
    const char* keys[4];
};
constexpr int kFree = -1;
// One row per currency kind, searched by `kind` and not by position, since the kinds are not
// consecutive.
constexpr PriceKeys kPriceKeys[] = {
    {0,
     {"E_SHOP_TICK_DAY_PRICE", "E_SHOP_TICK_COUNT_PRICE", "E_SHOP_TICK_UNLIMITED_PRICE",
      "E_SHOP_TICK_UNLIMITED_PRICE_2"}},
    {1,
     {"E_SHOP_GOLD_DAY_PRICE", "E_SHOP_GOLD_COUNT_PRICE", "E_SHOP_GOLD_UNLIMITED_PRICE",
      "E_SHOP_GOLD_UNLIMITED_PRICE_2"}},
    {3,
     {"E_SHOP_MEDAL_DAY_PRICE", "E_SHOP_MEDAL_COUNT_PRICE", "E_SHOP_MEDAL_UNLIMITED_PRICE",
      "E_SHOP_MEDAL_UNLIMITED_PRICE_2"}},
    {kFree,
     {"E_SHOP_DAYFREE", "E_SHOP_COUNTFREE", "E_SHOP_UNLIMITEDFREE", "E_SHOP_UNLIMITEDFREE_2"}},
};
// The values index PriceKeys::keys, so their order must match the order of the keys in each row.
enum Column { kDayLimited, kCountLimited, kUnlimited, kUnlimitedLong };

} // namespace

// Chooses a text by currency and limit, fills in the numbers, then rebuilds the former price and
// the size. It may be called repeatedly on the same line.
void RadioMenuItemBuy::setPrice(int kind, int days, int count, int price, int fullPrice) {
    if (!price_) return;
    kind_ = kind;
    // Stays null for a kind that is not in the table; the text is then left as it was, while the
    // former price and the size are still updated.
    const PriceKeys* keys = nullptr;
    for (const auto& k : kPriceKeys)
        if (k.kind == kind) keys = &k;
    if (keys) {
        const bool ja = pq::ui::language() == "ja";
        Column column;
        // The day limit wins over the count: 7 days with count 3 is day-limited, 10000 days with
        // count 5 is count-limited. With count -1, days of -1 take the first unlimited form and
        // 10000 or more the second; Japanese swaps these two.
        if (days < kUnlimitedDays && days != -1)
            column = kDayLimited;
        else if (count != -1)
            column = kCountLimited;
        else if (days == -1)
            column = ja ? kUnlimitedLong : kUnlimited;
        else
            column = ja ? kUnlimited : kUnlimitedLong;
        // The texts are downloadable: the formatter fills only what it was given.
        const std::string format = WKVT_GLOBAL.getClientText(keys->keys[column]);
        std::string text;
        if (kind == kFree) {
            // Free texts receive only the limit, and priced texts the limit followed by the price.
            // Unlimited texts have no limit to show, so they get the price alone or nothing.
            text = column == kDayLimited     ? Format(format, days)
                   : column == kCountLimited ? Format(format, count)
                                             : Format(format);
        } else {
            text = column == kDayLimited     ? Format(format, days, price)
                   : column == kCountLimited ? Format(format, count, price)
                                             : Format(format, price);
        }
        price_->setString(text);
    }
    // One former price at most: the one of this call.
    if (formerPrice_) {
        // The old node is a child of the price label, which is reused between calls, so it must be
        // detached or the former prices would pile up.
        formerPrice_->removeFromParent();
        formerPrice_ = nullptr;
    }
    // The struck-through former price comes from the shop.
    const auto& formerPrice = pq::navigation().formerPrice;
    // The test is for a difference, not a reduction, and the provider must have been set; it may
    // still return null, in which case nothing is added.
    if (price != fullPrice && formerPrice.filled()) {
        formerPrice_ = formerPrice(fullPrice);
        if (formerPrice_) {
            formerPrice_->setAnchorPoint(eng::Vec2(0, 0));
            // Placed at the end of the price text, so the text has to be set before this width is
            // read.
            formerPrice_->setPosition(price_->contentSize().width, 0);
            price_->addChild(formerPrice_);
        }
    }
    // Uses a fixed text width of 520 pixels, unlike setString, so priced lines with the same check
    // mark are equally wide whatever their text.
    setContentSize(eng::Size(selectedWidth() + pixels(kPriceWidth), selectedHeight()));
}
