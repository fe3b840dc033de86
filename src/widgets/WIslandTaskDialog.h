#pragma once
/// The speech bubble of the new-player guide on the island: a bubble picture whose tail points
/// down (1), up (3), right (4) or left (14), with a dark-red text. Codes 1 and 3 share the
/// upright picture, 4 and 14 the wide one; within a family only the flip changes, across
/// families picture and label are rebuilt, so the text must be set again.
#include "ui/WDialog.h"

#include <string>

namespace eng {
class Label;
class Sprite;
} // namespace eng

class WIslandTaskDialog : public WDialog {
public:
    enum Direction : int { TailDown = 1, TailUp = 3, TailRight = 4, TailLeft = 14 };
    static constexpr const char* kUprightPicture = "gameResources/ui/island/island_bg_3.png";
    static constexpr const char* kWidePicture = "gameResources/ui/island/island_bg_4.png";
    static constexpr eng::Color3B kTextColour{58, 0, 0};

    /// Null when the bubble cannot be built.
    static eng::Ptr<WIslandTaskDialog> node();
    bool init() override;

    void setString(const std::string& text);
    /// Points the tail; codes other than 1, 3, 4 and 14 change nothing.
    void setDirection(int code);
    /// The direction from two flags: both 14, `b` alone 4, `a` alone 3, neither 1.
    void autoAdaptDialog(bool a, bool b);
    /// Rebuilds the label for a font size (design units; the label uses twice as many pixels).
    void setLabelSize(int size);
    void initBackground(const char* file, eng::Vec2 anchor);
    void initLabel();

    int direction() const { return direction_; }
    int labelSize() const { return labelSize_; }
    eng::Sprite* background() const { return background_.get(); }
    eng::Label* textLabel() const { return label_.get(); }

    void onEnter() override;
    void onStart() override;
    std::string describe() const override { return "WIslandTaskDialog"; }

protected:
    WIslandTaskDialog() = default;

private:
    int direction_ = TailDown;
    int labelSize_ = 16;
    bool started_ = false;
    eng::Ptr<eng::Sprite> background_;
    eng::Ptr<eng::Label> label_;
};
