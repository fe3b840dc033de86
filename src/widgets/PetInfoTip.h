#pragma once
/// The small panel that shows a pet's picture and a text about it, opened by the own
/// information panel and the view-player screen when the player's pet is tapped. The opener
/// hands it the pet's two texts (picture, then description), adds it over its screen and keeps
/// it inside the window by its height; it takes no touches (the opener removes it on the next
/// touch).
#include "ui/WuiLayer.h"

#include <string>
#include <vector>

class PetInfoTip : public WuiLayer {
public:
    static constexpr const char* kBackground = "gameResources/ui/property/property_bg.png";
    static constexpr float kHeight = 210;
    static constexpr float kMargin = 20;

    static eng::Ptr<PetInfoTip> node();

    /// Entry 0 is the picture (relative to "gameResources/"), entry 1 the description; a missing
    /// entry is an empty text.
    void initPetInfoTip(const std::vector<std::string>& texts);

    void onEnter() override;

    /// The panel's height once built (0 before).
    float panelHeight() const { return height_; }
    float panelWidth() const { return width_; }
    /// The panel's width for a language.
    static float widthFor(const std::string& language);
    const std::string& picture() const { return picture_; }
    const std::string& description() const { return description_; }
    std::string describe() const override { return "PetInfoTip"; }

protected:
    PetInfoTip() = default;

private:
    std::string picture_, description_;
    float width_ = 0, height_ = 0;
    bool built_ = false;
};
