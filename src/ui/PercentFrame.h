#pragma once
/// A progress bar with its count: a background, a bar filling from the left and the text
/// "a / b" on top, all centred on the frame's origin.
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/ProgressTimer.h"

#include <string_view>

class PercentFrame : public eng::Layer {
public:
    static constexpr const char* kDefaultBackground = "gameResources/ui/player/experience_bg.png";
    static constexpr const char* kDefaultBar = "gameResources/ui/player/experience.png";

    /// Empty names take the experience bar's pictures.
    static eng::Ptr<PercentFrame> create(std::string_view background, std::string_view bar);
    /// Shows a of b: the bar at a / b (0 when b is 0, kept within 0 to 100 %), the text "a / b".
    void setPercent(int a, int b);
    eng::ProgressTimer* bar() const { return bar_.get(); }
    eng::Label* label() const { return label_.get(); }
    std::string describe() const override { return "PercentFrame"; }

protected:
    PercentFrame(std::string_view background, std::string_view bar);
    eng::Ptr<eng::Node> background_;
    eng::Ptr<eng::ProgressTimer> bar_;
    eng::Ptr<eng::Label> label_;
};
