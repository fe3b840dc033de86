#pragma once
/// The help page and the about page: one popup that shows a text the game server sends (the
/// about text ends with the client's version) in a scrolling box, and, on the about page, a
/// row of buttons that open the game's community pages in the browser.
#include "ui/Layer_Frame.h"

#include <string>
#include <vector>

class WuiScrollLayer;
namespace eng {
class Label;
}

class HelpAboutLayer : public Layer_Frame {
public:
    enum class LayerStyle { Help = 1, About = 2 };
    static constexpr int kHelpTag = 174;
    static constexpr int kAboutTag = 175;
    /// The page's panel; the link row and the text box stand on it.
    static constexpr const char* kPanel = "gameResources/ui/setting/page_bg.png";
    static constexpr const char* kTextBox = "gameResources/ui/setting/text_bg.png";
    static constexpr const char* kHelpTitle = "gameResources/ui/setting/texe_help.png";
    static constexpr const char* kAboutTitle = "gameResources/ui/setting/texe_inf.png";

    /// The community buttons of the link row.
    enum class Link { Facebook, Twitter, Sina, Qq, Forum, KoreanPublisher, Partner };

    static eng::Ptr<HelpAboutLayer> node();
    /// Before the page enters the scene.
    void setLayerStyle(LayerStyle style) { style_ = style; }
    LayerStyle layerStyle() const { return style_; }

    void onEnter() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void onExitClick();
    void onOkClick();
    /// Opens the page of a link (the second Korean publisher's button opens nothing).
    static void openLink(Link link);
    static void onFaceBookClick() { openLink(Link::Facebook); }
    static void onTwitterClick() { openLink(Link::Twitter); }
    static void onSinaClick() { openLink(Link::Sina); }
    static void onQQClick() { openLink(Link::Qq); }
    static void onForumClick() { openLink(Link::Forum); }
    static void onKoreanPublisherClick() { openLink(Link::KoreanPublisher); }
    static void onPartnerClick() {}

    /// The buttons of the link row for a language and the running edition.
    static std::vector<Link> linkRow(const std::string& language, const std::string& bundleId);
    /// The page's text from the server's: the about text gains the version line, both end in
    /// two blank lines.
    static std::string pageText(LayerStyle style, const std::string& serverText);

    eng::Label* textLabel() const { return label_.get(); }
    std::string describe() const override { return "HelpAboutLayer"; }

private:
    HelpAboutLayer() = default;
    void initial();
    void addLinkRow();
    void showText(const std::string& text);

    LayerStyle style_ = LayerStyle::Help;
    eng::Ptr<eng::Label> label_;
    eng::Ptr<WuiScrollLayer> scroll_;
    bool built_ = false;
};
