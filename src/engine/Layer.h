#pragma once
/// Layers: nodes the size of the window that can take touches, and the coloured and gradient
/// layers. A layer's position is its lower-left corner. With touch enabled it registers with the
/// touch dispatcher while on stage (entering registers, exiting unregisters); the default
/// registration is a standard delegate at priority 0, and subclasses override
/// `registerWithTouchDispatcher` for a targeted one (menus and popups use -128 swallowing).
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Touch.h"

namespace eng {

class Layer : public Node, public TouchDelegate {
public:
    static Ptr<Layer> create();
    ~Layer() override;

    bool isTouchEnabled() const { return touchEnabled_; }
    /// Switches touch handling; on stage the registration changes at once.
    virtual void setTouchEnabled(bool enabled);
    /// The registration made when the layer enters with touch enabled.
    virtual void registerWithTouchDispatcher();

    /// Accelerometer and keypad switches are accepted and do nothing on the desktop.
    void setAccelerometerEnabled(bool on) { accelerometer_ = on; }
    bool isAccelerometerEnabled() const { return accelerometer_; }
    void setKeypadEnabled(bool on) { keypad_ = on; }
    bool isKeypadEnabled() const { return keypad_; }

    void onEnter() override;
    void onExit() override;
    std::string describe() const override { return "Layer"; }

protected:
    Layer();
    bool touchEnabled_ = false;
    bool registered_ = false;
    bool accelerometer_ = false, keypad_ = false;
};

/// A layer filled with one colour and opacity.
class LayerColor : public Layer {
public:
    static Ptr<LayerColor> create(Color4B color);
    static Ptr<LayerColor> create(Color4B color, float width, float height);
    void setOpacity(uint8_t opacity) override;
    void setColor(Color3B color) override;
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    BlendFunc blendFunc() const { return blend_; }
    void changeWidth(float w) { setContentSize(Size(w, contentSize_.height)); }
    void changeHeight(float h) { setContentSize(Size(contentSize_.width, h)); }
    void draw(Renderer& renderer) override;
    std::string describe() const override { return "LayerColor"; }

protected:
    LayerColor() = default;
    /// Corner colours: bottom-left, bottom-right, top-left, top-right.
    virtual void cornerColors(Color4B out[4]) const;
    BlendFunc blend_ = BlendFunc::straight();
};

/// A layer whose colour and opacity run from a start to an end along a direction (the start is
/// where the direction points away from; (0, -1), from top to bottom, by default).
class LayerGradient : public LayerColor {
public:
    static Ptr<LayerGradient> create(Color4B start, Color4B end, Vec2 direction = {0, -1});
    void setStartColor(Color3B c) { start_ = {c.r, c.g, c.b, start_.a}; }
    void setEndColor(Color3B c) { end_ = {c.r, c.g, c.b, end_.a}; }
    void setStartOpacity(uint8_t o) { start_.a = o; }
    void setEndOpacity(uint8_t o) { end_.a = o; }
    void setVector(Vec2 direction) { direction_ = direction; }
    Vec2 vector() const { return direction_; }
    Color4B startColor() const { return start_; }
    Color4B endColor() const { return end_; }
    std::string describe() const override { return "LayerGradient"; }

protected:
    LayerGradient() = default;
    void cornerColors(Color4B out[4]) const override;
    Color4B start_, end_;
    Vec2 direction_{0, -1};
};

} // namespace eng
