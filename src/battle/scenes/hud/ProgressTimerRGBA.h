#pragma once
/// A progress timer whose colour and opacity can be set like a sprite's, so that the HUD can
/// fade its rage gauge and the icons' health bars together with the rest of the HUD.
#include "engine/ProgressTimer.h"

class ProgressTimerRGBA : public eng::ProgressTimer {
public:
    /// Null when the picture cannot be loaded.
    static eng::Ptr<ProgressTimerRGBA> progressRGBAWithFile(const char* file);

    void setOpacity(uint8_t opacity) override;
    void setColor(eng::Color3B color) override;
    uint8_t getOpacity() const;
    eng::Color3B getColor() const;
    /// Opacity never tints the colour here.
    void setIsOpacityModifyRGB(bool) {}
    bool getIsOpacityModifyRGB() const { return false; }
    /// Takes the sprite's colour and opacity into every vertex the timer draws.
    void updateRGBAColor();

    std::string describe() const override { return "ProgressTimerRGBA"; }

private:
    ProgressTimerRGBA() = default;
};
