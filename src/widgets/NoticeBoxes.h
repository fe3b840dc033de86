#pragma once
/// The two boxes that show a block of explanatory text on the bulletin-board panel, with an OK
/// and a close button; both close themselves and call nobody back.
/// - `AdvisingCenterLayer`, the notice box: brown left-aligned text in a scrolling area, an
///   optional board title and, on request, the server's bulletin in place of the given text.
/// - `DailyRewardsAdvisingLayer`, the explanation box: black text, either in a tall scrolling
///   area or, for the centring code 'b', in a short centred one that does not scroll.
#include "engine/Label.h"
#include "ui/Layer_Frame.h"

#include <string>

namespace eng {
class Label;
class MenuItemSprite;
} // namespace eng
class WuiScrollLayer;

namespace pq {

/// A block of text in a scrolling area, as the notice boxes show it: the layout in pixels of
/// the box it stands in.
struct ScrollingTextLayout {
    eng::Size area;
    eng::Vec2 at;
    eng::Vec2 clipOrigin;
    eng::Size clipSize;
    bool scrolls = true;
    /// The label's width is the area's less this margin.
    float margin = 56;
    float fontPixels = 24;
    eng::TextAlign align = eng::TextAlign::Left;
    eng::Color3B colour{0, 0, 0};
    /// Anchored at its top left `inset` pixels in from the area's left edge; otherwise centred
    /// on the area.
    bool topLeft = false;
    float inset = 26;
};
struct ScrollingText {
    eng::Ptr<WuiScrollLayer> scroll;
    eng::Ptr<eng::Label> label;
};
/// Adds the scrolling area with its label to `box` and fits the area to the text.
ScrollingText addScrollingText(eng::Node* box, const std::string& text,
                               const ScrollingTextLayout& layout);

} // namespace pq

class AdvisingCenterLayer : public Layer_Frame {
public:
    static constexpr const char* kBackground =
        "gameResources/ui/bulletin/bulletin_dismantle_bg.png";
    static constexpr const char* kTitle = "gameResources/ui/bulletin/bulletin_board_title.png";
    /// The hint slot whose bubble an opener may hide while the box is up.
    static constexpr int kHintSlot = 2;

    /// Null when the box cannot be built.
    static eng::Ptr<AdvisingCenterLayer> layerWithString(const std::string& text, bool title,
                                                         bool bulletin);
    virtual bool initWithString(const std::string& text, bool title, bool bulletin);
    virtual void onOkClick(eng::MenuItem* sender);
    virtual void onCloseClick(eng::MenuItem* sender);
    void setContent(const std::string& text);

    void onEnter() override;
    bool OnReceiveCallback(AbstractData* message) override;

    eng::Label* label() const { return label_.get(); }
    WuiScrollLayer* scrollLayer() const { return scroll_.get(); }
    eng::MenuItemSprite* okItem() const { return ok_.get(); }
    eng::MenuItemSprite* closeItem() const { return close_.get(); }
    std::string describe() const override { return "AdvisingCenterLayer"; }

protected:
    AdvisingCenterLayer() = default;
    /// Whether the text keeps its blanks: the notice box removes them unless the device's
    /// language is English.
    virtual bool keepsBlanks() const;

private:
    void close();

    eng::Ptr<eng::Label> label_;
    eng::Ptr<WuiScrollLayer> scroll_;
    eng::Ptr<eng::MenuItemSprite> ok_, close_;
};

class DailyRewardsAdvisingLayer : public Layer_Frame {
public:
    /// Kept for the openers; no layout depends on it.
    enum class AdvisingStyle { Daily, Attendance, Other };
    /// The centring code of the short centred layout.
    static constexpr char kCentred = 'b';

    static eng::Ptr<DailyRewardsAdvisingLayer> layerWithString(const std::string& text, bool flag1,
                                                               bool flag2, AdvisingStyle style,
                                                               char centringCode);
    /// The two flags are accepted and not used.
    virtual bool initWithString(const std::string& text, bool flag1, bool flag2);
    virtual void onOkClick(eng::MenuItem* sender);
    virtual void onCloseClick(eng::MenuItem* sender);
    void setContent(const std::string& text);
    void setAdvisingStyle(AdvisingStyle style) { style_ = style; }
    AdvisingStyle advisingStyle() const { return style_; }
    void setIsCenter(char code) { centringCode_ = code; }
    bool centred() const { return centringCode_ == kCentred; }

    void onExit() override;

    eng::Label* label() const { return label_.get(); }
    WuiScrollLayer* scrollLayer() const { return scroll_.get(); }
    eng::MenuItemSprite* okItem() const { return ok_.get(); }
    eng::MenuItemSprite* closeItem() const { return close_.get(); }
    std::string describe() const override { return "DailyRewardsAdvisingLayer"; }

protected:
    DailyRewardsAdvisingLayer() = default;

private:
    AdvisingStyle style_ = AdvisingStyle::Daily;
    char centringCode_ = 'a';
    eng::Ptr<eng::Label> label_;
    eng::Ptr<WuiScrollLayer> scroll_;
    eng::Ptr<eng::MenuItemSprite> ok_, close_;
};
