#pragma once
/// The loading indicator: a spinner in the middle of the screen that blocks every touch while
/// a request is on its way. It appears one step after it enters the stage, and after 10 s it
/// stops blocking touches (but keeps spinning), so a lost reply never locks the player out.
#include "ui/WuiLayer.h"

class WuiCircleLoading : public WuiLayer {
public:
    static constexpr float kTurnDegrees = 20;
    static constexpr float kTurnTime = 0.1f;
    static constexpr float kLockSeconds = 10;

    /// The text names the request; it is not shown.
    static eng::Ptr<WuiCircleLoading> loadingWithString(const std::string& text);
    bool init(const std::string& text);
    void show();
    void closeLock(float dt);
    /// Takes the indicator off its parent.
    void end();

    void onEnter() override;
    void onExit() override;
    std::string describe() const override { return "WuiCircleLoading"; }

protected:
    WuiCircleLoading() = default;

private:
    eng::Ptr<eng::Node> spinner_;
};
