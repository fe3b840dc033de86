#pragma once
/// The check box of the settings page: a captioned box that shows a tick while on. Tapping it
/// switches the background music (tag 0) or the sound effects (any other tag) and stores the
/// switch at once; setting it from code only shows the state.
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"

class SelectNode : public eng::MenuItemSprite {
public:
    static constexpr const char* kBox = "gameResources/ui/setting/checkbox_unsel.png";
    static constexpr const char* kTick = "gameResources/ui/setting/checkbox_sel.png";
    /// The tag that makes it the music switch.
    static constexpr int kMusicTag = 0;

    /// Null when the box picture cannot be made.
    static eng::Ptr<SelectNode> node();

    void setName(const std::string& name);
    /// Shows the state; the sound settings stay as they are.
    void setIsSelected(bool selected);
    bool getIsSelected() const { return selected_; }

    eng::Label* caption() const { return caption_.get(); }
    eng::Node* tick() const { return tick_.get(); }
    std::string describe() const override { return "SelectNode"; }

protected:
    SelectNode() = default;
    bool init();

private:
    void _onSelected(eng::MenuItem* sender);

    eng::Ptr<eng::Label> caption_;
    eng::Ptr<eng::Node> tick_;
    bool selected_ = false;
};
