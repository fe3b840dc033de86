#pragma once
/// A pop-up menu beside a point: a background with a triangular sign on its left that points
/// at the spot the menu belongs to, and a plain menu of items on the background. Placed near
/// the bottom edge it rises to stay 10 px above it while its sign still points at the spot.
#include "engine/Layer.h"
#include "engine/Menu.h"

#include <string>
#include <string_view>

class WuiPopMenu : public eng::Layer {
public:
    static constexpr int kSignTag = 100, kBackgroundTag = 101, kMenuTag = 102;
    static constexpr const char* kSignImage = "gameResources/ui/friend/triangle_sign.png";
    /// Space kept below the menu.
    static constexpr float kBottomMargin = 10;

    static eng::Ptr<WuiPopMenu> node();
    void setBackgroundImage(std::string_view image) { background_ = std::string(image); }
    void addMenuItem(eng::MenuItem* item);
    void alignItemsVerticallyWithPadding(float gap);
    /// Puts the menu beside the point, its sign pointing at it.
    void setPositionInPixels(eng::Vec2 point);
    eng::Menu* menu() const { return menu_.get(); }
    eng::Node* sign() const { return childByTag(kSignTag); }
    void onEnter() override;
    std::string describe() const override { return "WuiPopMenu"; }

protected:
    WuiPopMenu();
    /// Makes the background and the sign once.
    void build();
    eng::Ptr<eng::Menu> menu_;
    std::string background_;
    std::string signImage_ = kSignImage;
};
