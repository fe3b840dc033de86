#pragma once
/// The skill slot: a slot background that lights up when selected and the icon of the item in
/// it, the "choose" icon while the slot is empty.
#include "engine/Sprite.h"
#include "ui/RadioMenuItems.h"

#include <string_view>

class UI_BackgroundLayer;

class WuiSelectItem : public pq::TwoPictureItem {
public:
    static constexpr const char* kSlot = "gameResources/ui/skill/Plyaer_Icon.png";
    static constexpr const char* kSlotSelected = "gameResources/ui/skill/Plyaer_Icon_Sel.png";
    static constexpr const char* kChooseIcon = "gameResources/ui/skill/Choose_Icon.png";

    static eng::Ptr<WuiSelectItem> itemWithTarget(Callback callback = nullptr);
    /// Builds the slot: backgrounds, the choose icon and the size.
    virtual void Initialization();
    /// The icon from "gameResources/" + path; false (icon unchanged) when it cannot be loaded.
    virtual bool setIcon(std::string_view path);
    virtual bool setIconByFrameName(std::string_view name);
    /// Back to the choose icon.
    virtual void setDefIcon();
    virtual void setItemID(int id) { itemId_ = id; }
    int itemID() const { return itemId_; }
    bool isLoaded() const { return loaded_; }
    eng::Sprite* icon() const { return icon_.get(); }
    std::string describe() const override { return "WuiSelectItem"; }

protected:
    WuiSelectItem() = default;
    void centreIcon();
    bool loaded_ = false;
    int itemId_ = 0;
    eng::Ptr<eng::Sprite> icon_;
};
