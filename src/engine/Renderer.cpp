/*
 * Gathers textured and coloured quads and triangles, given in design units, into batches that
 * share texture, blend, scissor box and sampling, and draws them with OpenGL ES fixed-function
 * calls. A draw goes through `append`, which may cut it to the clip, and `submit`, which joins a
 * batch or opens one; `flush` sends the open batches to GL in order. Code that draws directly or
 * changes stencil or custom state flushes first, which keeps the painting order. The window clear
 * waits until something is about to be drawn. Members mirror the GL state to skip redundant calls,
 * so a state change must update both.
 */
#include "engine/Renderer.h"

#include "engine/GLContext.h"
#include "engine/Texture.h"

#include <GLES/gl.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace eng {

namespace {
// uint16 indices address at most this many vertices in one draw call.
constexpr size_t kMaxBatchVertices = 65536;
constexpr size_t kInitialQuads = 4096;
// A submission may join an earlier batch past at most this many later ones, comparing its box
// with at most this many boxes; beyond that it starts a batch of its own.
constexpr size_t kMaxPendingBatches = 64;
constexpr size_t kMaxBoxComparisons = 512;

// Kept outside the class so that the static `contextReady` and `releaseTextureName` work without a
// renderer at hand. `attach` and `beginFrame` set it from `makeCurrent`.
bool gContextReady = false;

/// Whether a quad (bottom-left, bottom-right, top-left, top-right) is an axis-aligned
/// rectangle with its texture unrotated.
bool upright(const Vertex* v) {
    // Only equalities are tested, so a mirrored or flipped quad passes too; callers must not
    // assume that vertex 0 has the smallest coordinates. The comparison is exact, and a slight
    // rotation fails it.
    return v[0].y == v[1].y && v[2].y == v[3].y && v[0].x == v[2].x && v[1].x == v[3].x &&
           v[0].v == v[1].v && v[2].v == v[3].v && v[0].u == v[2].u && v[1].u == v[3].u;
}
// GL texture names waiting to be deleted. They are collected at any point of a frame and deleted
// in the next `beginFrame`, so batches still open can go on drawing with them.
std::vector<unsigned>& pendingNames() {
    static std::vector<unsigned> names;
    return names;
}
} // namespace

Renderer::Renderer() {
    // `submit` flushes at this count, so the vector never grows past its reserve and the batches,
    // with their large buffers, are not moved.
    batches_.reserve(kMaxPendingBatches);
    batches_.emplace_back();
    batches_[0].vertices.reserve(kInitialQuads * 4);
    batches_[0].indices.reserve(kInitialQuads * 6);
    clips_.reserve(16);
}

Renderer::~Renderer() {
    if (context_) gContextReady = false;
}

bool Renderer::contextReady() {
    return gContextReady;
}

// Without a ready context the name is dropped rather than queued.
void Renderer::releaseTextureName(unsigned name) {
    if (gContextReady) pendingNames().push_back(name);
}

// A null context marks drawing as not ready and leaves the last window size and viewport as they
// were.
void Renderer::attach(GLContext* context) {
    context_ = context;
    gContextReady = context && context->makeCurrent();
    if (context) setWindowSize(context->drawableWidth(), context->drawableHeight());
}

// Fits the design area into the window at one scale and centres it, leaving letterbox bars. For a
// design of 480 by 320 in a window of 1000 by 640, the scale is min(2.08, 2) = 2, the viewport 960
// by 640, and each side bar 20 pixels. Rounding keeps the viewport on whole pixels, so later casts
// to int lose nothing.
void Renderer::setWindowSize(int width, int height) {
    windowWidth_ = std::max(1, width);
    windowHeight_ = std::max(1, height);
    float scale = std::min(windowWidth_ / kDesignWidth, windowHeight_ / kDesignHeight);
    float w = std::round(kDesignWidth * scale), h = std::round(kDesignHeight * scale);
    viewport_ = Rect(std::floor((windowWidth_ - w) / 2), std::floor((windowHeight_ - h) / 2), w, h);
}

Vec2 Renderer::windowToView(Vec2 window) const {
    float sx = viewport_.size.width / kDesignWidth, sy = viewport_.size.height / kDesignHeight;
    // The viewport's origin is at the bottom, window positions count from the top. The upper bar
    // is measured on its own because it can be a pixel taller: 41 spare rows give 20 below and 21
    // above. Points on the bars are not clamped and fall outside the design area.
    float top = windowHeight_ - viewport_.maxY();
    return Vec2((window.x - viewport_.origin.x) / sx, (window.y - top) / sy);
}

// Gives window pixels with y growing upwards, as `glScissor` counts them; unlike `windowToView`,
// nothing is flipped. Edges may be fractional, and `currentScissor` rounds them.
Rect Renderer::designToWindow(const Rect& design) const {
    float sx = viewport_.size.width / kDesignWidth, sy = viewport_.size.height / kDesignHeight;
    return Rect(viewport_.origin.x + design.minX() * sx, viewport_.origin.y + design.minY() * sy,
                design.size.width * sx, design.size.height * sy);
}

// Needs the context to be current, hence its place right after `makeCurrent` in `beginFrame`.
void Renderer::deletePendingNames() {
    auto& names = pendingNames();
    if (names.empty()) return;
    glDeleteTextures(GLsizei(names.size()), names.data());
    names.clear();
}

void Renderer::beginFrame(Color4B clear) {
    last_ = current_;
    current_ = FrameStats{};
    clips_.clear();
    // Batches opened after the last flush are discarded here, not drawn. Clearing the vectors
    // keeps their storage for the new frame.
    for (size_t i = 0; i < openBatches_; ++i) {
        batches_[i].vertices.clear();
        batches_[i].indices.clear();
        batches_[i].boxes.clear();
    }
    openBatches_ = 0;
    // Zero makes the first mask of the frame clear the stencil buffer.
    stencilValue_ = 0;
    clearPending_ = false;
    if (!context_) return;
    gContextReady = context_->makeCurrent();
    deletePendingNames();
    if (!rasterizing_) return;
    stateKnown_ = false;
    applyState();
    // Only noted here: `resolveClear` carries it out once the first batch is known, and may then
    // leave the design area out.
    clearColour_ = clear;
    clearPending_ = true;
}

void Renderer::clearWindowBox(int x, int y, int w, int h, Color4B colour) {
    // Bars of no width are normal when the window has the design's proportions.
    if (w <= 0 || h <= 0) return;
    // `glClear` obeys the scissor test, which is what limits the clear to this box. The box stays
    // set, and `resolveClear` puts the clip back after its last call.
    setScissor(Scissor{true, x, y, x + w, y + h});
    glClearColor(colour.r / 255.f, colour.g / 255.f, colour.b / 255.f, colour.a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Does the frame's postponed clear, once. It must run before anything touches the window and
// before the caller sets its own scissor, which it overwrites. `first` is the batch about to be
// drawn; null means that nothing is known to cover the design area, so that area is cleared as
// well.
void Renderer::resolveClear(const Batch* first) {
    if (!clearPending_) return;
    clearPending_ = false;
    const Color4B black{0, 0, 0, 255};
    const int vx = int(viewport_.minX()), vy = int(viewport_.minY());
    const int vw = int(viewport_.size.width), vh = int(viewport_.size.height);
    const bool covered = shortcuts_ && first && first->coversDesign;
    // Alpha is ignored: a black clear colour of any alpha gives opaque black.
    if (!covered && !(clearColour_.r || clearColour_.g || clearColour_.b)) {
        // One clear of the whole window, letterbox and design area alike.
        clearWindowBox(0, 0, windowWidth_, windowHeight_, black);
    } else {
        // The letterbox bars, then the design area unless a picture covers it.
        clearWindowBox(0, 0, vx, windowHeight_, black);
        clearWindowBox(vx + vw, 0, windowWidth_ - vx - vw, windowHeight_, black);
        // The side bars took the full window height, so these two span only the viewport's width
        // and no pixel is cleared twice.
        clearWindowBox(vx, 0, vw, vy, black);
        clearWindowBox(vx, vy + vh, vw, windowHeight_ - vy - vh, black);
        if (!covered) clearWindowBox(vx, vy, vw, vh, clearColour_);
    }
    current_.clearSkipped = covered;
    applyScissor();
}

// Sets the state the batches rely on together with the members that mirror it, whatever GL held
// before. Used at the start of a frame and after custom drawing.
void Renderer::applyState() {
    glViewport(GLint(viewport_.minX()), GLint(viewport_.minY()), GLsizei(viewport_.size.width),
               GLsizei(viewport_.size.height));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrthof(0, kDesignWidth, 0, kDesignHeight, -1024, 1024);
    // The modelview matrix stays selected from here on; `loadTransform` and `endUntextured` load
    // into it without choosing a mode.
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    blendOn_ = true;
    appliedBlend_ = BlendFunc::premultiplied();
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_TEXTURE_2D);
    textureEnabled_ = true;
    glDisable(GL_SCISSOR_TEST);
    appliedScissor_ = Scissor{};
    // Set only after the scissor test is off in both GL and the mirror, so `applyScissor` compares
    // with a true state.
    stateKnown_ = true;
    applyScissor();
}

void Renderer::endFrame() {
    flush();
    if (drawing()) {
        // A frame in which nothing was drawn still gets its clear here.
        resolveClear(nullptr);
        setScissor(Scissor{});
        glFlush();
    }
}

// Finds an open batch the submission may join, or -1. It walks from the newest batch back, because
// joining an older one means being painted before all later ones, which is harmless only if no box
// in them overlaps. With batches A and B open, a quad in A's state joins A when it misses
// everything in B, and otherwise starts a third batch.
int Renderer::joinableBatch(Texture* texture, BlendFunc blend, const Scissor& scissor, bool nearest,
                            const Box& box, size_t count) const {
    size_t comparisons = 0;
    for (size_t i = openBatches_; i-- > 0;) {
        const Batch& batch = batches_[i];
        // The first batch of equal state ends the search, even when it is full. A batch of 65532
        // vertices still takes one quad, whose last index is then 65535.
        if (batch.texture == texture && batch.blend == blend && batch.scissor == scissor &&
            batch.nearest == nearest)
            return batch.vertices.size() + count <= kMaxBatchVertices ? int(i) : -1;
        // The batch's overall bounds rule it out with one test, which does not count towards the
        // limit.
        if (!batch.bounds.overlaps(box)) continue;
        // Counted before comparing, so a batch with too many boxes is given up without looking at
        // them.
        comparisons += batch.boxes.size();
        if (comparisons > kMaxBoxComparisons) return -1;
        for (const Box& other : batch.boxes)
            if (other.overlaps(box)) return -1;
    }
    return -1;
}

Renderer::Scissor Renderer::currentScissor() const {
    Scissor scissor;
    if (clips_.empty()) return scissor;
    Rect box = designToWindow(clips_.back());
    scissor.on = true;
    // Edges are rounded, not sizes, so two clips that share an edge meet on the same pixel: 10.4
    // becomes 10 and 10.5 becomes 11.
    scissor.x0 = int(std::floor(box.minX() + 0.5f));
    scissor.y0 = int(std::floor(box.minY() + 0.5f));
    // An empty intersection of clips can come out inverted; this turns it into a box of no width.
    scissor.x1 = std::max(scissor.x0, int(std::floor(box.maxX() + 0.5f)));
    scissor.y1 = std::max(scissor.y0, int(std::floor(box.maxY() + 0.5f)));
    return scissor;
}

bool Renderer::oneTexelAPixel(const Texture& texture, const Vertex* vertices, size_t count) const {
    // Within half a texel over the whole quad, so that nearest and linear sampling pick from
    // the same texel neighbourhood everywhere.
    constexpr float kSlack = 0.5f;
    // Texels whose centres sit this close to pixel centres sample alike either way.
    constexpr float kOnGrid = 1.0f / 64;
    const float sx = viewport_.size.width / kDesignWidth,
                sy = viewport_.size.height / kDesignHeight;
    const auto tw = float(texture.storedWidth()), th = float(texture.storedHeight());
    // An opaque picture (a background) may move by up to half a pixel, which no one sees on
    // a picture without hard transparent edges; any other keeps its place to the pixel.
    const bool anywhere = texture.opaque();
    auto offGrid = [](float pixel, float texel) {
        // Compares positions within a pixel and within a texel, wrapping around: fractions 0.995
        // and 0.005 lie 0.01 apart, not 0.99, and so count as on the grid.
        float apart = std::fabs((pixel - std::floor(pixel)) - (texel - std::floor(texel)));
        apart = std::min(apart, 1.0f - apart);
        // Written as a negation so that NaN counts as off the grid.
        return !(apart <= kOnGrid);
    };
    for (size_t q = 0; q + 3 < count; q += 4) {
        const Vertex* v = vertices + q;
        if (!upright(v)) return false;
        const float pixelsWide = std::fabs(v[1].x - v[0].x) * sx;
        const float pixelsHigh = std::fabs(v[2].y - v[0].y) * sy;
        const float texelsWide = std::fabs(v[1].u - v[0].u) * tw;
        const float texelsHigh = std::fabs(v[2].v - v[0].v) * th;
        if (!(std::fabs(pixelsWide - texelsWide) <= kSlack) ||
            !(std::fabs(pixelsHigh - texelsHigh) <= kSlack))
            return false;
        // One corner is enough, since the sizes were just found to agree within the slack.
        if (!anywhere && (offGrid(viewport_.minX() + v[0].x * sx, v[0].u * tw) ||
                          offGrid(viewport_.minY() + v[0].y * sy, v[0].v * th)))
            return false;
    }
    return true;
}

// Cuts quads to the clip on the CPU, so that they need no scissor box and can share batches with
// unclipped ones. Returns false, with nothing submitted, when a quad is rotated or has several
// colours, which cutting would have to blend; `append` then uses the GL scissor. True means
// handled, even if nothing was left to draw.
bool Renderer::clipQuads(Texture* texture, BlendFunc blend, const Scissor& scissor,
                         const Vertex* vertices, size_t count) {
    // All quads are checked before any is submitted; otherwise a late refusal would have the first
    // ones drawn twice.
    for (size_t q = 0; q + 3 < count; q += 4) {
        const Vertex* v = vertices + q;
        bool oneColour = true;
        for (int k = 1; k < 4; ++k)
            oneColour = oneColour && v[k].r == v[0].r && v[k].g == v[0].g && v[k].b == v[0].b &&
                        v[k].a == v[0].a;
        if (!upright(v) || !oneColour) return false;
    }
    // The box's edges lie on pixel edges, so a pixel centre is inside the cut quad exactly when
    // it is inside both the quad and the scissor box; the texture follows the same affine map.
    const float sx = viewport_.size.width / kDesignWidth,
                sy = viewport_.size.height / kDesignHeight;
    // Takes the already rounded pixel box back to design units, so the cut falls on the same
    // pixels as the GL scissor would.
    const float left = (float(scissor.x0) - viewport_.minX()) / sx;
    const float right = (float(scissor.x1) - viewport_.minX()) / sx;
    const float bottom = (float(scissor.y0) - viewport_.minY()) / sy;
    const float top = (float(scissor.y1) - viewport_.minY()) / sy;
    const Scissor none;
    for (size_t q = 0; q + 3 < count; q += 4) {
        Vertex cut[4] = {vertices[q], vertices[q + 1], vertices[q + 2], vertices[q + 3]};
        // Along x: vertices 0 and 2 at one end, 1 and 3 at the other.
        const float xa = cut[0].x, xb = cut[1].x, ua = cut[0].u, ub = cut[1].u;
        const float lo = std::max(std::min(xa, xb), left), hi = std::min(std::max(xa, xb), right);
        const float ya = cut[0].y, yb = cut[2].y, va = cut[0].v, vb = cut[2].v;
        const float low = std::max(std::min(ya, yb), bottom);
        const float high = std::min(std::max(ya, yb), top);
        // Also skips quads without width or height, which keeps the divisions below from dividing
        // by zero.
        if (!(lo < hi) || !(low < high)) continue;
        // Each end keeps its side, so a mirrored quad stays mirrored.
        const float nxa = xa < xb ? lo : hi, nxb = xa < xb ? hi : lo;
        const float nya = ya < yb ? low : high, nyb = ya < yb ? high : low;
        // Texture coordinates move in proportion: with x from 0 to 100, u from 0 to 1 and a left
        // edge at 25, the new u is 0.25.
        const float nua = ua + (ub - ua) * (nxa - xa) / (xb - xa);
        const float nub = ua + (ub - ua) * (nxb - xa) / (xb - xa);
        const float nva = va + (vb - va) * (nya - ya) / (yb - ya);
        const float nvb = va + (vb - va) * (nyb - ya) / (yb - ya);
        cut[0].x = cut[2].x = nxa;
        cut[1].x = cut[3].x = nxb;
        cut[0].u = cut[2].u = nua;
        cut[1].u = cut[3].u = nub;
        cut[0].y = cut[1].y = nya;
        cut[2].y = cut[3].y = nyb;
        cut[0].v = cut[1].v = nva;
        cut[2].v = cut[3].v = nvb;
        submit(texture, blend, none, cut, 4, true);
    }
    return true;
}

void Renderer::append(Texture* texture, BlendFunc blend, const Vertex* vertices, size_t count,
                      bool quads) {
    // `submit` reads the first vertex without asking.
    if (count == 0) return;
    const Scissor scissor = currentScissor();
    if (scissor.on && quads && clipQuads(texture, blend, scissor, vertices, count)) return;
    submit(texture, blend, scissor, vertices, count, quads);
}

void Renderer::submit(Texture* texture, BlendFunc blend, const Scissor& scissor,
                      const Vertex* vertices, size_t count, bool quads) {
    Box box{vertices[0].x, vertices[0].y, vertices[0].x, vertices[0].y};
    for (size_t k = 1; k < count; ++k) {
        box.minX = std::min(box.minX, vertices[k].x);
        box.maxX = std::max(box.maxX, vertices[k].x);
        box.minY = std::min(box.minY, vertices[k].y);
        box.maxY = std::max(box.maxY, vertices[k].y);
    }
    // Outside the design area nothing reaches a pixel: such a submission would only cost a
    // draw call or split the batches around it (a panel slid off screen, a plate over there).
    if (!kDesignArea.overlaps(box)) return;
    bool nearest = false, covers = false;
    if (shortcuts_) {
        // Opaque pixels drawn untinted replace what lies below whatever the blend: no blending.
        bool solid = (!texture || texture->opaque()) &&
                     (blend == BlendFunc::premultiplied() || blend == BlendFunc::straight());
        for (size_t k = 0; k < count && solid; ++k)
            solid = vertices[k].a == 255;
        // Changed before the search for a batch, so that solid quads of either blend can share
        // one.
        if (solid) blend = BlendFunc::replace();
        nearest = texture && quads && oneTexelAPixel(*texture, vertices, count);
        covers = solid && quads && count == 4 && !scissor.on && upright(vertices) &&
                 box.minX <= kDesignArea.minX && box.minY <= kDesignArea.minY &&
                 box.maxX >= kDesignArea.maxX && box.maxY >= kDesignArea.maxY;
    }
    int target = joinableBatch(texture, blend, scissor, nearest, box, count);
    if (target < 0) {
        // `flush` sets the count back to zero, so the new batch takes the first slot.
        if (openBatches_ == kMaxPendingBatches) flush();
        if (openBatches_ == batches_.size()) batches_.emplace_back();
        Batch& fresh = batches_[openBatches_];
        // Slots are reused with their old fields, so every field that decides joining or clearing
        // is set anew.
        fresh.texture = texture;
        fresh.blend = blend;
        fresh.scissor = scissor;
        fresh.nearest = nearest;
        fresh.coversDesign = false;
        fresh.bounds = box;
        target = int(openBatches_++);
    }
    Batch& batch = batches_[size_t(target)];
    // One covering quad is enough for the whole batch: it is drawn with replace blending and no
    // scissor, so nothing in the batch reads the pixels that were left uncleared.
    batch.coversDesign = batch.coversDesign || covers;
    batch.bounds.minX = std::min(batch.bounds.minX, box.minX);
    batch.bounds.maxX = std::max(batch.bounds.maxX, box.maxX);
    batch.bounds.minY = std::min(batch.bounds.minY, box.minY);
    batch.bounds.maxY = std::max(batch.bounds.maxY, box.maxY);
    batch.boxes.push_back(box);
    auto base = uint16_t(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), vertices, vertices + count);
    if (quads) {
        for (size_t q = 0; q < count / 4; ++q) {
            // Two triangles sharing the diagonal: a quad starting at vertex 4 gives 4, 5, 6 and 6,
            // 5, 7.
            auto i = uint16_t(base + q * 4);
            const uint16_t six[6] = {i,
                                     uint16_t(i + 1),
                                     uint16_t(i + 2),
                                     uint16_t(i + 2),
                                     uint16_t(i + 1),
                                     uint16_t(i + 3)};
            batch.indices.insert(batch.indices.end(), six, six + 6);
        }
        current_.quads += int(count / 4);
    } else {
        // Triangles get plain consecutive indices, so they can share a batch with quads.
        for (size_t k = 0; k < count; ++k)
            batch.indices.push_back(uint16_t(base + k));
    }
    current_.vertices += int(count);
}

void Renderer::drawQuad(Texture* texture, const Vertex quad[4], BlendFunc blend) {
    append(texture, blend, quad, 4, true);
}

void Renderer::drawTriangles(Texture* texture, const Vertex* vertices, size_t count,
                             BlendFunc blend) {
    // Vertices beyond the last full triangle are dropped: 8 become 6.
    append(texture, blend, vertices, count - count % 3, false);
}

// Draws in the order the batches were opened, which the overlap test in `joinableBatch` relies on.
void Renderer::flush() {
    for (size_t i = 0; i < openBatches_; ++i)
        drawBatch(batches_[i]);
    openBatches_ = 0;
}

void Renderer::setBlend(BlendFunc blend) {
    const bool on = !(blend == BlendFunc::replace());
    if (on != blendOn_) {
        if (on)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
        blendOn_ = on;
    }
    // GL keeps its blend function while blending is off, so returning to the same one needs no
    // call here.
    if (on && !(blend == appliedBlend_)) {
        glBlendFunc(blend.src, blend.dst);
        appliedBlend_ = blend;
    }
}

void Renderer::drawBatch(Batch& batch) {
    // Counted even when nothing is sent to GL, so the statistics also work with drawing off.
    ++current_.drawCalls;
    if (batch.blend == BlendFunc::replace()) ++current_.opaqueDrawCalls;
    if (batch.nearest) ++current_.nearestDrawCalls;
    if (drawing() && !batch.indices.empty()) {
        // Must precede `setScissor`, because clearing changes the scissor box.
        resolveClear(&batch);
        setScissor(batch.scissor);
        if (batch.texture) {
            if (!textureEnabled_) {
                glEnable(GL_TEXTURE_2D);
                glEnableClientState(GL_TEXTURE_COORD_ARRAY);
                textureEnabled_ = true;
            }
            batch.texture->bindName(batch.nearest);
        } else if (textureEnabled_) {
            glDisable(GL_TEXTURE_2D);
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
            textureEnabled_ = false;
        }
        setBlend(batch.blend);
        // GL reads these arrays during `glDrawElements`, so the vectors can be emptied right after
        // it.
        const auto* base = reinterpret_cast<const uint8_t*>(batch.vertices.data());
        glVertexPointer(2, GL_FLOAT, sizeof(Vertex), base + offsetof(Vertex, x));
        glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), base + offsetof(Vertex, r));
        if (textureEnabled_)
            glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), base + offsetof(Vertex, u));
        glDrawElements(GL_TRIANGLES, GLsizei(batch.indices.size()), GL_UNSIGNED_SHORT,
                       batch.indices.data());
    }
    batch.vertices.clear();
    batch.indices.clear();
    batch.boxes.clear();
}

namespace {
void loadTransform(const Transform& t) {
    // Column by column, as GL expects: the translation goes into the last four values and z passes
    // unchanged.
    const GLfloat m[16] = {t.a, t.b, 0, 0, t.c, t.d, 0, 0, 0, 0, 1, 0, t.tx, t.ty, 0, 1};
    glLoadMatrixf(m);
}
} // namespace

// Prepares drawing in one colour under a transform, after flushing what was submitted earlier. On
// false no state was changed, and `endUntextured` must not follow.
bool Renderer::beginUntextured(Color4B color, const Transform& transform) {
    flush();
    ++current_.drawCalls;
    if (!drawing()) return false;
    resolveClear(nullptr);
    applyScissor();
    glDisable(GL_TEXTURE_2D);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    // With the colour array on, GL would ignore the single colour set below.
    glDisableClientState(GL_COLOR_ARRAY);
    textureEnabled_ = false;
    setBlend(BlendFunc::straight());
    glColor4ub(color.r, color.g, color.b, color.a);
    loadTransform(transform);
    return true;
}

// Restores the identity matrix and the colour array that `drawBatch` takes for granted. Texturing
// stays off; `textureEnabled_` tells the next textured batch to turn it on.
void Renderer::endUntextured() {
    glLoadIdentity();
    glEnableClientState(GL_COLOR_ARRAY);
    glColor4ub(255, 255, 255, 255);
}

void Renderer::drawLines(const Vec2* points, size_t count, float width, Color4B color,
                         const Transform& transform, bool strip) {
    if (!beginUntextured(color, transform)) return;
    if (count >= 2) {
        glLineWidth(width);
        glVertexPointer(2, GL_FLOAT, sizeof(Vec2), points);
        glDrawArrays(strip ? GL_LINE_STRIP : GL_LINES, 0, GLsizei(count));
    }
    endUntextured();
}

void Renderer::drawPoints(const Vec2* points, size_t count, float size, Color4B color,
                          const Transform& transform) {
    if (!beginUntextured(color, transform)) return;
    if (count > 0) {
        glPointSize(size);
        glVertexPointer(2, GL_FLOAT, sizeof(Vec2), points);
        glDrawArrays(GL_POINTS, 0, GLsizei(count));
    }
    endUntextured();
}

void Renderer::applyScissor() {
    setScissor(currentScissor());
}

void Renderer::setScissor(const Scissor& scissor) {
    if (stateKnown_ && scissor == appliedScissor_) return;
    if (!scissor.on) {
        glDisable(GL_SCISSOR_TEST);
    } else {
        if (!stateKnown_ || !appliedScissor_.on) glEnable(GL_SCISSOR_TEST);
        glScissor(scissor.x0, scissor.y0, scissor.x1 - scissor.x0, scissor.y1 - scissor.y0);
    }
    // A box kept while the test is off is not what GL holds: only "off" is remembered then.
    appliedScissor_ = scissor.on ? scissor : Scissor{};
}

// Nested clips can only narrow the area. No flush is needed, since each batch carries the scissor
// box it was submitted with.
void Renderer::pushClip(const Rect& world) {
    Rect clip = clips_.empty() ? world : clips_.back().intersection(world);
    clips_.push_back(clip);
}

void Renderer::popClip() {
    if (!clips_.empty()) clips_.pop_back();
}

// Starts a mask: what is drawn until `beginStencilTest` marks the stencil buffer and stays
// invisible. Each mask writes a value of its own, so older marks need no clearing: the first mask
// of a frame writes 1, the 255th writes 255, and the 256th clears and writes 1 again. Masks do not
// nest, as the test looks only for the newest value.
void Renderer::beginStencilMask() {
    flush();
    if (!drawing()) return;
    // Has to happen while colour writes are still on, or the clear would leave no trace.
    resolveClear(nullptr);
    if (stencilValue_ == 0 || stencilValue_ == 0xFF) {
        // The frame's first mask (or one past the values a frame can tell apart): everything
        // marked before is forgotten at once.
        setScissor(Scissor{});
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
        ++current_.stencilClears;
        stencilValue_ = 0;
        applyScissor();
    }
    ++stencilValue_;
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, stencilValue_, 0xFF);
    glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // Fully transparent pixels are discarded before they mark anything, so the mask follows the
    // picture's shape and not its quad.
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0);
}

void Renderer::beginStencilTest() {
    // The mask's shapes must be drawn before the state changes, or they would appear on screen.
    flush();
    if (!drawing()) return;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_ALPHA_TEST);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, stencilValue_, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void Renderer::endStencil() {
    // Draws the masked content while the test still applies to it.
    flush();
    if (!drawing()) return;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_STENCIL_TEST);
}

// Hands GL over to a node's own drawing, with earlier batches drawn, the clip applied and the
// transform loaded. Such drawing must use GL directly or flush before `endCustom`, which does not.
bool Renderer::beginCustom(const Transform& transform) {
    flush();
    if (!drawing()) return false;
    resolveClear(nullptr);
    applyScissor();
    loadTransform(transform);
    return true;
}

void Renderer::endCustom() {
    if (!drawing()) return;
    // The node may have changed any state.
    stateKnown_ = false;
    applyState();
}

Image Renderer::readPixels() {
    // Open batches belong to the picture and are drawn first. Without a ready context the result
    // is an empty image.
    flush();
    if (!context_ || !gContextReady) return Image();
    if (drawing()) resolveClear(nullptr);
    glFinish();
    int w = int(viewport_.size.width), h = int(viewport_.size.height);
    Image image(w, h);
    std::vector<uint8_t> rows(size_t(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(GLint(viewport_.minX()), GLint(viewport_.minY()), w, h, GL_RGBA, GL_UNSIGNED_BYTE,
                 rows.data());
    // GL delivers the bottom row first while the image starts at the top: of 3 rows, image row 0
    // comes from row 2.
    for (int y = 0; y < h; ++y)
        std::memcpy(image.pixel(0, y), rows.data() + size_t(h - 1 - y) * w * 4, size_t(w) * 4);
    return image;
}

} // namespace eng
