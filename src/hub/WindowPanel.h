#pragma once
/// A modal panel in the window's middle that pops in over a dim shade and pops out before it
/// goes: the base of the settings page and the account screen. The panel's children are placed
/// relative to its centre; the popups it opens go beside it on its parent, so they outlive it.
#include "engine/Menu.h"
#include "ui/WuiLayer.h"
#include "ui/WuiWindowActionContrlor.h"

#include <memory>
#include <string_view>

class WindowPanel : public WuiLayer {
public:
    static constexpr uint8_t kShadeAlpha = 150;
    /// The size taken when the background picture is missing.
    static constexpr float kMissingSize = 100;
    /// The close button's inset from the top right corner.
    static constexpr float kCloseInset = 40;

    void onEnter() override;
    /// Pops out, then leaves its parent.
    void toEnd();

    eng::Size panelSize() const { return panelSize_; }
    eng::Menu* menu() const { return menu_.get(); }
    /// Adds a popup of this panel beside it, on its parent.
    void openBeside(eng::Node* popup, int zOrder, int tag) const;
    std::string describe() const override { return "WindowPanel"; }

protected:
    WindowPanel() = default;
    /// The shade, the background and the one menu; false when nothing could be built.
    void buildPanel(std::string_view background);
    /// An image button in the menu, centred at the point (relative to the centre).
    eng::MenuItem* addButton(std::string_view normal, std::string_view selected,
                             std::string_view disabled, eng::Vec2 at, void (*action)(WindowPanel*));
    /// The close button in the top right corner, larger in Japanese; it plays the button sound
    /// and pops the panel out.
    void addCloseButton();
    /// Plays the sound of a button.
    static void buttonSound();

private:
    std::unique_ptr<WuiWindowActionContrlor> actions_;
    eng::Ptr<eng::Node> background_;
    eng::Ptr<eng::Menu> menu_;
    eng::Size panelSize_;
    bool leaving_ = false;
};

namespace pq {
/// The panel of the settings page's text pages (help, about, the server list): the page
/// picture in the window's middle, giving the page its size, with its title and a close
/// button. Returns the page's size.
eng::Size buildPagePanel(eng::Node* page, std::string_view panel, std::string_view title,
                         eng::MenuItem::Callback onClose);
} // namespace pq
