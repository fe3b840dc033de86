#pragma once
/// A picture cut in nine parts that stretches to any size: the corners keep their size, the
/// edges stretch along one axis and the centre along both. The centre rectangle is given in the
/// picture's points (from its top-left); by default it is the middle third each way. Opacity and
/// colour apply to all nine parts.
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/Texture.h"

#include <string_view>

namespace eng {

class SpriteFrame;

class NineSlice : public Node {
public:
    /// Null (reported as missing) when the picture cannot be loaded.
    static Ptr<NineSlice> create(std::string_view file);
    static Ptr<NineSlice> create(std::string_view file, Rect centre);
    static Ptr<NineSlice> create(Texture* texture, Rect region, Rect centre);
    static Ptr<NineSlice> create(SpriteFrame* frame, Rect centre);

    /// The centre rectangle in picture points (relative to the region's top-left).
    Rect centre() const { return centre_; }
    void setCentre(Rect centre) { centre_ = centre; }
    /// The picture's own size.
    Size originalSize() const { return region_.size; }
    Texture* texture() const { return texture_.get(); }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

    void draw(Renderer& renderer) override;
    std::string describe() const override { return "NineSlice"; }

protected:
    NineSlice() { anchor_ = Vec2(0.5f, 0.5f); }
    Ptr<Texture> texture_;
    Rect region_;
    Rect centre_;
    BlendFunc blend_ = BlendFunc::premultiplied();
};

} // namespace eng
