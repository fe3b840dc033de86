#pragma once
/// The pulsing glow the tutorials put behind a button: a stretched glow picture whose opacity
/// rises and falls between 60 and 240, eight steps a frame.
#include "engine/NineSlice.h"
#include "spritekit/zrQoxSprite.h"

class WuiButtonBackgroundAni : public zrQoxSprite {
public:
    static constexpr const char* kGlow = "gameResources/ui/teach/linght_nor_blue2.png";
    static constexpr int kStep = 8, kBright = 240, kDim = 60;
    /// The glow picture's edges that keep their size when stretched.
    static constexpr float kGlowInset = 10;

    static eng::Ptr<WuiButtonBackgroundAni> node();
    static eng::Ptr<WuiButtonBackgroundAni> initButtonAni() { return node(); }
    /// Adds the glow, stretched to the size, and starts pulsing.
    void backGroundFlash(eng::Size size);
    eng::NineSlice* glow() const { return glow_.get(); }
    void update(float dt) override;
    void draw(eng::Renderer&) override {}
    std::string describe() const override { return "WuiButtonBackgroundAni"; }

protected:
    WuiButtonBackgroundAni() = default;
    eng::Ptr<eng::NineSlice> glow_;
    bool rising_ = true;
    int alpha_ = 0;
};
