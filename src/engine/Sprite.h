#pragma once
/// A textured rectangle: a whole picture, a rectangle of one, or a sprite frame. Sprites start
/// with anchor (0.5, 0.5) and position at the anchor. Flipping mirrors the picture only: the
/// transform and the children stay as they are. The blend function follows the texture
/// (premultiplied pictures: one, one minus source alpha; raw pixels: source alpha, one minus
/// source alpha) until set. A sprite without texture draws nothing and serves as a container.
///
/// Creation from a file asks the installed file hook first, so that any picture name can be
/// redirected to a composed node; a picture that cannot be loaded gives null.
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"

#include <functional>
#include <string_view>

namespace eng {

class Sprite : public Node {
public:
    /// An empty sprite.
    static Ptr<Sprite> create();
    static Ptr<Sprite> create(std::string_view file);
    static Ptr<Sprite> create(std::string_view file, Rect rect);
    static Ptr<Sprite> createWithTexture(Texture* texture);
    static Ptr<Sprite> createWithTexture(Texture* texture, Rect rect);
    static Ptr<Sprite> createWithSpriteFrame(SpriteFrame* frame);
    /// From the frame cache; null (reported as missing) when the name is unknown.
    static Ptr<Sprite> createWithSpriteFrameName(std::string_view name);

    /// Re-initialises the sprite from a file (texture and whole rectangle); false when it cannot
    /// be loaded (the sprite is left unchanged).
    bool initWithFile(std::string_view file);
    bool initWithTexture(Texture* texture);
    bool initWithTexture(Texture* texture, Rect rect);
    bool initWithSpriteFrame(SpriteFrame* frame);

    Texture* texture() const { return texture_.get(); }
    /// Changes the texture; the rectangle stays (set it with `setTextureRect`).
    virtual void setTexture(Texture* texture);
    /// The rectangle of the texture shown, in texture points from the top-left; the content
    /// size becomes its size.
    void setTextureRect(Rect rect);
    void setTextureRect(Rect rect, bool rotated, Size untrimmedSize);
    Rect textureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rotated_; }

    void setDisplayFrame(SpriteFrame* frame);
    bool isFrameDisplayed(const SpriteFrame* frame) const;
    /// The frame shown now (a new frame object describing texture and rectangle).
    Ptr<SpriteFrame> displayFrame() const;

    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }
    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }

    BlendFunc blendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) {
        blend_ = blend;
        blendSet_ = true;
    }

    void draw(Renderer& renderer) override;
    std::string describe() const override;

    /// Builds the four vertices of the sprite under a world transform (used by `draw`).
    void buildQuad(const Transform& world, Vertex out[4]) const;

    /// Redirects picture names: return a node to use instead, or null to load the picture.
    using FileHook = std::function<Ptr<Node>(std::string_view file)>;
    static void setFileHook(FileHook hook);

protected:
    Sprite();
    void updateBlend();
    /// Becomes a container of a redirected picture's node.
    void adoptRedirect(Node* node);

    Ptr<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 frameOffset_;
    Size untrimmed_;
    bool flipX_ = false, flipY_ = false;
    BlendFunc blend_ = BlendFunc::premultiplied();
    bool blendSet_ = false;
};

} // namespace eng
