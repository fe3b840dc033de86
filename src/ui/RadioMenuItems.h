#pragma once
/// Menu items that draw their own selected state by showing one of two pictures: the text
/// radio item, the check-marked picture item, the skill line with its lock text and the shop's
/// price line. `selected()` shows the selected picture and hides the normal one,
/// `unselected()` the reverse; each item starts unselected.
#include "engine/Label.h"
#include "engine/MenuItem.h"

#include <functional>
#include <string_view>

namespace pq {

/// The two-picture state every selectable item shares.
class TwoPictureItem : public eng::MenuItem {
public:
    void selected() override;
    void unselected() override;
    eng::Node* normalPicture() const { return normalPicture_.get(); }
    eng::Node* selectedPicture() const { return selectedPicture_.get(); }

protected:
    TwoPictureItem() = default;
    /// Adds both check marks, anchored on their left, at (x, half the item's height).
    void addCheckMarks(float x);
    void show(bool selected);
    float selectedWidth() const { return selectedPicture_->contentSize().width; }
    float selectedHeight() const { return selectedPicture_->contentSize().height; }

    eng::Ptr<eng::Node> normalPicture_, selectedPicture_;
};

/// The brown of the texts on light panels.
inline constexpr eng::Color3B kPanelTextColor{52, 21, 1};

} // namespace pq

/// A radio item of a picture and a text beside it.
class CRadioMenuItem : public pq::TwoPictureItem {
public:
    /// Null when the normal picture cannot be loaded; `third` is not used.
    static eng::Ptr<CRadioMenuItem>
    itemWithImageAndText(std::string_view normal, std::string_view selected, std::string_view third,
                         std::string_view text, Callback callback = nullptr);
    void setString(std::string_view text);
    void setTextColor(eng::Color3B colour);
    eng::Label* label() const { return label_.get(); }
    std::string describe() const override { return "CRadioMenuItem"; }

protected:
    CRadioMenuItem() = default;
    void fitContent();
    eng::Ptr<eng::Label> label_;
};

/// A check mark and a content picture beside it.
class RadioMenuItemWithImage : public pq::TwoPictureItem {
public:
    static constexpr const char* kCheckNormal = "gameResources/ui/create_room/radiocheck_nor.png";
    static constexpr const char* kCheckSelected = "gameResources/ui/create_room/radiocheck_sel.png";

    static eng::Ptr<RadioMenuItemWithImage> itemWithTarget(Callback callback = nullptr);
    /// Replaces the content picture.
    virtual void setRadioContent(eng::Node* picture);
    virtual void setRadioContent(std::string_view image);
    eng::Node* content() const { return content_.get(); }
    std::string describe() const override { return "RadioMenuItemWithImage"; }

protected:
    RadioMenuItemWithImage() = default;
    eng::Ptr<eng::Node> content_;
};

/// A skill line: check mark, text and a lock text.
class RadioMenuItemLock : public pq::TwoPictureItem {
public:
    static constexpr const char* kLine = "gameResources/ui/shop/buy_line.png";
    static eng::Ptr<RadioMenuItemLock> itemWithTarget(Callback callback = nullptr);
    void setString(std::string_view text);
    /// True shows the locked text; false changes nothing.
    void setLock(bool locked);
    eng::Label* label() const { return label_.get(); }
    eng::Label* lockLabel() const { return lock_.get(); }
    std::string describe() const override { return "RadioMenuItemLock"; }

protected:
    RadioMenuItemLock() = default;
    eng::Ptr<eng::Label> label_, lock_;
};

/// A shop line: check mark and the price text of one way to buy, with the former price struck
/// through beside it when the price is reduced.
class RadioMenuItemBuy : public pq::TwoPictureItem {
public:
    /// Days of this many or more mean no day limit.
    static constexpr int kUnlimitedDays = 10000;
    static eng::Ptr<RadioMenuItemBuy> itemWithTarget(Callback callback = nullptr);
    void setString(std::string_view text);
    /// The price text for a currency kind (0 ticket, 1 gold, 3 medal, -1 free) and a limit of
    /// days or a count (-1: none); a former price when the price differs from the full one.
    void setPrice(int kind, int days, int count, int price, int fullPrice);
    int kind() const { return kind_; }
    eng::Label* label() const { return price_.get(); }
    eng::Node* formerPrice() const { return formerPrice_.get(); }
    std::string describe() const override { return "RadioMenuItemBuy"; }

protected:
    RadioMenuItemBuy() = default;
    int kind_ = 0;
    eng::Ptr<eng::Label> price_;
    eng::Ptr<eng::Node> formerPrice_;
};
