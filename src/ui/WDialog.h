#pragma once
/// The speech bubble of the tutorials and hints: a bubble picture with a wrapped dark-red text,
/// standing at a point of the screen and popping in with a four-step bounce; the text shows
/// once the bounce ends. Two layouts fit the text to the picture: `autoAdaptDialog` takes the
/// text area from fixed tables (see BubbleLayout.h), `newAutoAdapt` scales the picture to the
/// measured text. A bubble is laid out once, before it is added.
#include "ui/WuiLayer.h"

#include <string>
#include <vector>

namespace eng {
class Label;
class Sprite;
} // namespace eng

class WDialog : public WuiLayer {
public:
    static constexpr const char* kBoxOne = "gameResources/ui/teach/dialog_box_1.png";
    static constexpr const char* kBoxTwo = "gameResources/ui/teach/dialog_box_2.png";
    static constexpr const char* kNoText = "no value";
    static constexpr eng::Color3B kTextColour{58, 0, 0};

    static eng::Ptr<WDialog> node();
    virtual bool init();

    void pushString(const std::string& text) { texts_.push_back(text); }
    void autoAdaptDialog(bool flip, bool second);
    /// kind 0 to 3 (others are ignored); every creator passes fit true.
    void newAutoAdapt(int kind, float extra, bool fit);
    /// The picture's scale, the label's its inverse so the text keeps its size. Ignored before
    /// a layout made the picture, and for 0.
    void setBgScaleX(float s);
    void setBgScaleY(float s);
    /// After `autoAdaptDialog`: when the text does not stand inside the picture's body (its
    /// rounded part, away from the tail) with `margin` points all round, the picture grows
    /// vertically until it does and the text is centred in the body; the text keeps its size.
    void holdTextInBody(float margin);
    /// The scale the bubble's bounce ends at (1 at first).
    void setRestScale(float s) { restScale_ = s; }

    /// Where the bubble stands (points), read when it enters the stage.
    void setDialogPosition(eng::Vec2 position) { position_ = position; }
    eng::Vec2 dialogPosition() const { return position_; }
    /// A picture of the creator's, used by `autoAdaptDialog` in place of the usual one.
    void setPicture(eng::Sprite* picture);
    void setFontSize(int size) { fontSize_ = size; }
    int fontSize() const { return fontSize_; }
    void setStoryMode(bool on) { storyMode_ = on; }
    void setCustom(bool mode, eng::Size size, eng::Vec2 point) {
        customMode_ = mode;
        customSize_ = size;
        customPoint_ = point;
    }
    bool customMode() const { return customMode_; }
    eng::Size customSize() const { return customSize_; }
    eng::Vec2 customPoint() const { return customPoint_; }

    eng::Sprite* picture() const { return picture_.get(); }
    eng::Label* label() const { return label_.get(); }
    /// The picture's scale after `newAutoAdapt`; the tutorial guide places the bubble by it.
    eng::Vec2 pictureScale() const { return pictureScale_; }

    void onEnter() override;
    virtual void onStart();
    std::string describe() const override { return "WDialog"; }

protected:
    WDialog() = default;

private:
    /// The text shown: the first pushed, or "no value".
    const std::string& shownText() const;
    float labelFontSize() const;

    eng::Vec2 position_;
    eng::Ptr<eng::Sprite> picture_;
    eng::Ptr<eng::Label> label_;
    int fontSize_ = 15;
    float restScale_ = 1;
    eng::Size customSize_;
    eng::Vec2 customPoint_;
    bool customMode_ = false;
    eng::Vec2 pictureScale_{1, 1};
    bool storyMode_ = false;
    /// The fitted kind whose body `autoAdaptDialog` drew (see `newAutoAdapt`); -1 for a
    /// creator's picture, whose body is the whole picture.
    int bodyKind_ = -1;
    std::vector<std::string> texts_;
    size_t textIndex_ = 0;
};
