#pragma once
/// A marquee: a text that runs through a clipped box, from the right edge until its last
/// character has left at the left (or from below to above), then starts again, while the box
/// is on stage.
#include "engine/Actions.h"
#include "engine/Label.h"

#include <string_view>

class WuiRollLabel : public eng::Node {
public:
    static eng::Ptr<WuiRollLabel> labelWithString(std::string_view text, std::string_view font,
                                                  float fontSize, eng::Size size, int vertical = 0,
                                                  float duration = 1);
    void setString(std::string_view text) { label_->setString(text); }
    const std::string& getString() const { return label_->string(); }
    eng::Label* label() const { return label_.get(); }
    eng::Rect clipRect() const { return clipRect_; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void visit(eng::Renderer& renderer, const eng::Transform& parentWorld) override;
    std::string describe() const override { return "WuiRollLabel"; }

protected:
    WuiRollLabel() = default;
    /// Starts one run of the text through the box.
    void run();

    eng::Ptr<eng::Label> label_;
    eng::Rect clipRect_;
    int vertical_ = 0;
    float duration_ = 1;
    eng::Ptr<eng::Action> move_;
};
