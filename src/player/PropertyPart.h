#pragma once
/// One attribute row of the attribute panels: a yellow caption and a white value that counts
/// towards a new target in quick steps, as a number or a percentage.
#include "engine/Label.h"
#include "engine/Node.h"

#include <string>

class PropertyPart : public eng::Node {
public:
    static constexpr const char* kLargeFrame = "gameResources/ui/property/numerical_frame.png";
    static constexpr const char* kSmallFrame =
        "gameResources/ui/property/numerical_frame_Small.png";
    /// Seconds between two counting steps.
    static constexpr float kStepInterval = 0.005f;

    /// The new node hands itself to the release pool, so the parent it is added to owns it.
    PropertyPart(const std::string& caption, int value, bool largeFrame, bool percent);

    /// Caption at the point, value 5 to the right of it; the frame is hidden.
    void setPropertyPartPosition(eng::Vec2 point, float unused);
    /// Twice the frame picture's width by its height.
    eng::Size getPropertyPartSize() const;
    /// Counts the value towards the target from what it shows now.
    void updateDataLabel(int target);
    /// One counting step.
    void updateData(float dt);

    int shownValue() const { return shown_; }
    int target() const { return target_; }
    eng::Label* valueLabel() const { return value_.get(); }
    eng::Label* captionLabel() const { return caption_.get(); }
    std::string describe() const override { return "PropertyPart"; }

private:
    void showValue();

    bool percent_;
    int shown_, target_;
    eng::Ptr<eng::Label> caption_, value_;
    eng::Ptr<eng::Node> frame_;
};
