#pragma once
/// Shows part of a sprite's picture by a percentage (0 to 100): as a bar growing in one
/// direction, or as a pie growing clockwise from twelve o'clock (counter-clockwise when
/// reversed). The timer's own colour and opacity tint the picture; its size is the sprite's.
#include "engine/Renderer.h"
#include "engine/Sprite.h"

#include <string_view>
#include <vector>

namespace eng {

class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };
    enum class BarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    static Ptr<ProgressTimer> create(Sprite* sprite);
    /// Null (reported as missing) when the picture cannot be loaded.
    static Ptr<ProgressTimer> create(std::string_view file);

    Type type() const { return type_; }
    void setType(Type type) { type_ = type; }
    BarDirection barDirection() const { return direction_; }
    void setBarDirection(BarDirection d) { direction_ = d; }
    bool isReverseDirection() const { return reverse_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    float percentage() const { return percentage_; }
    void setPercentage(float percent);
    Sprite* sprite() const { return sprite_.get(); }
    void setSprite(Sprite* sprite);

    void draw(Renderer& renderer) override;
    std::string describe() const override { return "ProgressTimer"; }

protected:
    ProgressTimer() { anchor_ = Vec2(0.5f, 0.5f); }
    void emitPolygon(Renderer& renderer, const std::vector<Vec2>& fan);

    Ptr<Sprite> sprite_;
    Type type_ = Type::Radial;
    BarDirection direction_ = BarDirection::LeftToRight;
    bool reverse_ = false;
    float percentage_ = 0;
    std::vector<Vec2> fan_;
    std::vector<Vertex> vertices_;
};

} // namespace eng
