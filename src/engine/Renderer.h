#pragma once
/// The one GL ES 1 renderer, for the window and for headless runs. Nodes hand it textured quads
/// and triangles in world coordinates (design points); it transforms nothing itself and batches
/// submissions that share texture, blend function and clip into one draw call. A submission
/// may join a batch begun before others of other textures when it overlaps none of them: its
/// pixels then come out the same, and interleaved pieces of look-alike widgets (fighters, name
/// plates, icons) cost a draw call per texture instead of one per piece.
/// Without a context, or with rasterising switched off, every submission still runs through
/// the batcher (so the CPU cost and the draw-call count stay the same) but nothing reaches GL.
///
/// The design area of 960 x 640 points is scaled into the window's viewport, keeping its 3:2
/// aspect (letterbox); clip rectangles and touches are mapped the same way.
#include "engine/Geometry.h"
#include "engine/Image.h"

#include <cstdint>
#include <vector>

namespace eng {

class GLContext;
class Texture;

/// One vertex of a batch: position in world points, colour, texture coordinate.
struct Vertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
};

/// A blend function pair with GL's own values.
struct BlendFunc {
    uint32_t src, dst;
    static constexpr uint32_t kZero = 0, kOne = 1, kSrcColor = 0x0300, kOneMinusSrcColor = 0x0301,
                              kSrcAlpha = 0x0302, kOneMinusSrcAlpha = 0x0303, kDstAlpha = 0x0304,
                              kOneMinusDstAlpha = 0x0305, kDstColor = 0x0306,
                              kOneMinusDstColor = 0x0307;
    /// For premultiplied pictures (the default of the engine).
    static constexpr BlendFunc premultiplied() { return {kOne, kOneMinusSrcAlpha}; }
    /// For straight-alpha pixels.
    static constexpr BlendFunc straight() { return {kSrcAlpha, kOneMinusSrcAlpha}; }
    static constexpr BlendFunc additive() { return {kSrcAlpha, kOne}; }
    /// No blending: the source replaces what lies below (an opaque picture drawn untinted).
    static constexpr BlendFunc replace() { return {kOne, kZero}; }
    constexpr bool operator==(const BlendFunc&) const = default;
};

/// The vertex colour that tints a picture with a node's colour and opacity: the colour times
/// the opacity for premultiplied pictures, the colour as it is for straight alpha.
constexpr Color4B tintColor(Color3B color, uint8_t opacity, bool premultiplied) {
    if (!premultiplied) return {color.r, color.g, color.b, opacity};
    return {uint8_t(color.r * opacity / 255), uint8_t(color.g * opacity / 255),
            uint8_t(color.b * opacity / 255), opacity};
}

/// Counts of one frame.
struct FrameStats {
    int drawCalls = 0;
    int quads = 0;
    int vertices = 0;
    /// Draw calls made without blending, and with nearest sampling.
    int opaqueDrawCalls = 0;
    int nearestDrawCalls = 0;
    /// Whether the design area's colour clear was left out (an opaque picture covered it).
    bool clearSkipped = false;
    int stencilClears = 0;
};

class Renderer {
public:
    static constexpr float kDesignWidth = 960, kDesignHeight = 640;

    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws into `context` from now on (null: no GL at all).
    void attach(GLContext* context);
    GLContext* context() const { return context_; }
    /// Whether a GL context is attached and current (textures may be uploaded).
    static bool contextReady();

    /// Off: submissions are batched and counted but not drawn. On by default.
    void setRasterizing(bool on) { rasterizing_ = on; }
    /// The shortcuts that leave the picture as it is but cost less to fill: opaque pictures
    /// drawn untinted without blending, pictures drawn at one texel a pixel sampled by nearest
    /// texel, the colour clear left out under an opaque picture that covers the design area.
    /// On by default; off draws every submission blended and linearly filtered over a full
    /// clear (for comparing the two).
    void setFillShortcuts(bool on) { shortcuts_ = on; }
    bool fillShortcuts() const { return shortcuts_; }
    bool rasterizing() const { return rasterizing_; }
    /// Whether GL calls are issued this frame (a context and rasterising on).
    bool drawing() const { return context_ && rasterizing_; }

    /// Window size in pixels; sets the letterboxed viewport.
    void setWindowSize(int width, int height);
    int windowWidth() const { return windowWidth_; }
    int windowHeight() const { return windowHeight_; }
    /// The viewport in window pixels, origin bottom-left.
    Rect viewport() const { return viewport_; }
    /// A window position (pixels, y down) in design points (y down, as touch views use).
    Vec2 windowToView(Vec2 window) const;
    /// A rectangle in design points as a window box in pixels (origin bottom-left).
    Rect designToWindow(const Rect& design) const;

    /// Starts a frame whose design area is cleared to `clear` (the letterbox around it to
    /// black). The clear waits for the first drawing, which may make it unneeded.
    void beginFrame(Color4B clear = {0, 0, 0, 255});
    void endFrame();

    /// Appends a quad: vertices bottom-left, bottom-right, top-left, top-right.
    void drawQuad(Texture* texture, const Vertex quad[4], BlendFunc blend);
    /// Appends triangles (count a multiple of 3).
    void drawTriangles(Texture* texture, const Vertex* vertices, size_t count, BlendFunc blend);
    /// Lines between pairs of points, transformed by `transform`.
    void drawLines(const Vec2* points, size_t count, float width, Color4B color,
                   const Transform& transform, bool strip = false);
    /// Square points of a size in pixels.
    void drawPoints(const Vec2* points, size_t count, float size, Color4B color,
                    const Transform& transform);

    /// Clipping: the scissor box of a world rectangle, intersected with the enclosing clips. A
    /// clip does not end the pending batches: each batch keeps the scissor it was made under.
    void pushClip(const Rect& world);
    void popClip();
    bool clipping() const { return !clips_.empty(); }

    /// Stencil masking, for nodes that draw a mask and then what it lets through:
    /// `beginStencilMask`, without touching the colours, marks where the following submissions
    /// have an alpha above 0; `beginStencilTest` draws the following submissions only where
    /// the mask marked; `endStencil` returns to plain drawing. Each mask of a frame marks with
    /// a value of its own, so the stencil is cleared once, by the frame's first mask.
    void beginStencilMask();
    void beginStencilTest();
    void endStencil();

    /// For nodes that call GL themselves: flushes the batch and loads `transform` (node to
    /// world) as the model-view matrix; returns false when nothing is to be drawn now.
    bool beginCustom(const Transform& transform);
    /// Restores the renderer's GL state after custom drawing.
    void endCustom();

    /// Sends the pending batches to GL, in order.
    void flush();

    /// The design area as it is on the drawable now (reads GL; empty without a context).
    Image readPixels();

    const FrameStats& frameStats() const { return current_; }
    const FrameStats& lastFrameStats() const { return last_; }

    /// Queues a texture name for deletion at the next frame (textures die anywhere).
    static void releaseTextureName(unsigned name);

private:
    void append(Texture* texture, BlendFunc blend, const Vertex* vertices, size_t count,
                bool quads);
    void applyState();
    void applyScissor();
    void clearWindowBox(int x, int y, int w, int h, Color4B colour);
    void setBlend(BlendFunc blend);
    /// Flat-colour drawing under a transform (lines, points): false when nothing is drawn now.
    bool beginUntextured(Color4B color, const Transform& transform);
    void endUntextured();
    void deletePendingNames();

    GLContext* context_ = nullptr;
    bool rasterizing_ = true;
    bool shortcuts_ = true;
    bool clearPending_ = false;
    Color4B clearColour_{0, 0, 0, 255};
    /// The stencil value of the running mask; 0 until the frame's first mask clears.
    int stencilValue_ = 0;
    int windowWidth_ = 960, windowHeight_ = 640;
    Rect viewport_{0, 0, 960, 640};

    /// A box in world coordinates. Boxes that only touch do not overlap: the rasteriser gives
    /// a pixel centre on a shared edge to one side only.
    struct Box {
        float minX, minY, maxX, maxY;
        bool overlaps(const Box& o) const {
            return minX < o.maxX && o.minX < maxX && minY < o.maxY && o.minY < maxY;
        }
    };
    static constexpr Box kDesignArea{0, 0, kDesignWidth, kDesignHeight};
    /// A scissor box in window pixels, when on.
    struct Scissor {
        bool on = false;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool operator==(const Scissor&) const = default;
    };
    /// One pending draw call: the submissions of one texture, blend and scissor, in order.
    struct Batch {
        Texture* texture = nullptr;
        BlendFunc blend = BlendFunc::premultiplied();
        Scissor scissor;
        /// Sampled by nearest texel: every quad at one texel a pixel.
        bool nearest = false;
        /// An opaque upright quad of it covers the whole design area.
        bool coversDesign = false;
        std::vector<Vertex> vertices;
        std::vector<uint16_t> indices;
        /// Each submission's box, and the box of them all.
        std::vector<Box> boxes;
        Box bounds{};
    };
    /// The batch a submission joins: the latest pending one of its texture and blend that no
    /// submission after it overlaps (drawing the two in either order gives the same pixels),
    /// else a new one; -1 when a new one is needed.
    int joinableBatch(Texture* texture, BlendFunc blend, const Scissor& scissor, bool nearest,
                      const Box& box, size_t count) const;
    /// Whether the quads (a multiple of 4 vertices) are upright and show one texel a pixel.
    bool oneTexelAPixel(const Texture& texture, const Vertex* vertices, size_t count) const;
    void submit(Texture* texture, BlendFunc blend, const Scissor& scissor, const Vertex* vertices,
                size_t count, bool quads);
    /// Under a clip, upright quads of one colour are cut to the scissor box here, so that they
    /// need no scissor and batch with the rest; false (nothing done) when one of them is not.
    bool clipQuads(Texture* texture, BlendFunc blend, const Scissor& scissor,
                   const Vertex* vertices, size_t count);
    /// The scissor box of the innermost clip (off without clips).
    Scissor currentScissor() const;
    void setScissor(const Scissor& scissor);
    void drawBatch(Batch& batch);
    /// The clear that `beginFrame` asked for, before the first drawing of the frame; `first`
    /// is the batch about to be drawn (null for other drawing).
    void resolveClear(const Batch* first);

    /// Pending batches in drawing order; the first `openBatches_` are in use (the rest keep
    /// their storage for the next frames).
    std::vector<Batch> batches_;
    size_t openBatches_ = 0;

    std::vector<Rect> clips_;
    FrameStats current_, last_;
    bool textureEnabled_ = false;
    /// What GL holds now, so that nothing is set twice; unknown after custom drawing.
    bool stateKnown_ = false;
    Scissor appliedScissor_;
    bool blendOn_ = true;
    BlendFunc appliedBlend_ = BlendFunc::premultiplied();
};

} // namespace eng
