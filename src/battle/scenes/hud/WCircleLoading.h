#pragma once
/// The spinning wait indicator the battle HUD shows while it waits for the server. It appears
/// only when the wait lasts longer than a tenth of a second, and it never blocks the battle's
/// touches.
#include "ui/WuiLayer.h"

#include <string>

class WCircleLoading : public WuiLayer {
public:
    static constexpr float kShowDelay = 0.1f;
    static constexpr float kTurnDegrees = 20;
    static constexpr float kTurnTime = 0.1f;
    /// The centre of the design, where the spinner turns.
    static constexpr float kCentreX = 480, kCentreY = 320;

    /// An empty indicator (not yet filled).
    static eng::Ptr<WCircleLoading> node();
    /// The indicator; the text names the wait and is not shown.
    static eng::Ptr<WCircleLoading> loadingWithString(const std::string& text);
    bool init(const std::string& text);
    void show();
    /// Takes the indicator off its parent; nothing when it has none.
    void end();

    void onEnter() override;
    eng::Node* spinner() const { return spinner_.get(); }
    std::string describe() const override { return "WCircleLoading"; }

protected:
    WCircleLoading() = default;

private:
    eng::Ptr<eng::Node> spinner_;
};
