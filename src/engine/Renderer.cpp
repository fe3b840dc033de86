#include "engine/Renderer.h"

#include "engine/GLContext.h"
#include "engine/Texture.h"

#include <GLES/gl.h>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {

namespace {
// uint16 indices address at most this many vertices in one draw call.
constexpr size_t kMaxBatchVertices = 65536;
constexpr size_t kInitialQuads = 4096;

bool gContextReady = false;
std::vector<unsigned>& pendingNames() {
    static std::vector<unsigned> names;
    return names;
}
} // namespace

Renderer::Renderer() {
    vertices_.reserve(kInitialQuads * 4);
    indices_.reserve(kInitialQuads * 6);
    clips_.reserve(16);
}

Renderer::~Renderer() {
    if (context_) gContextReady = false;
}

bool Renderer::contextReady() {
    return gContextReady;
}

void Renderer::releaseTextureName(unsigned name) {
    if (gContextReady) pendingNames().push_back(name);
}

void Renderer::attach(GLContext* context) {
    context_ = context;
    gContextReady = context && context->makeCurrent();
    if (context) setWindowSize(context->drawableWidth(), context->drawableHeight());
}

void Renderer::setWindowSize(int width, int height) {
    windowWidth_ = std::max(1, width);
    windowHeight_ = std::max(1, height);
    float scale = std::min(windowWidth_ / kDesignWidth, windowHeight_ / kDesignHeight);
    float w = std::round(kDesignWidth * scale), h = std::round(kDesignHeight * scale);
    viewport_ = Rect(std::floor((windowWidth_ - w) / 2), std::floor((windowHeight_ - h) / 2), w, h);
}

Vec2 Renderer::windowToView(Vec2 window) const {
    float sx = viewport_.size.width / kDesignWidth, sy = viewport_.size.height / kDesignHeight;
    float top = windowHeight_ - viewport_.maxY();
    return Vec2((window.x - viewport_.origin.x) / sx, (window.y - top) / sy);
}

Rect Renderer::designToWindow(const Rect& design) const {
    float sx = viewport_.size.width / kDesignWidth, sy = viewport_.size.height / kDesignHeight;
    return Rect(viewport_.origin.x + design.minX() * sx, viewport_.origin.y + design.minY() * sy,
                design.size.width * sx, design.size.height * sy);
}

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
    vertices_.clear();
    indices_.clear();
    batchOpen_ = false;
    if (!context_) return;
    gContextReady = context_->makeCurrent();
    deletePendingNames();
    if (!rasterizing_) return;
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, windowWidth_, windowHeight_);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    applyState();
    if (clear.r || clear.g || clear.b) {
        Rect vp = viewport_;
        glEnable(GL_SCISSOR_TEST);
        glScissor(GLint(vp.minX()), GLint(vp.minY()), GLsizei(vp.size.width),
                  GLsizei(vp.size.height));
        glClearColor(clear.r / 255.f, clear.g / 255.f, clear.b / 255.f, clear.a / 255.f);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
    }
}

void Renderer::applyState() {
    glViewport(GLint(viewport_.minX()), GLint(viewport_.minY()), GLsizei(viewport_.size.width),
               GLsizei(viewport_.size.height));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrthof(0, kDesignWidth, 0, kDesignHeight, -1024, 1024);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_TEXTURE_2D);
    textureEnabled_ = true;
    applyScissor();
}

void Renderer::endFrame() {
    flush();
    if (drawing()) {
        glDisable(GL_SCISSOR_TEST);
        glFlush();
    }
}

void Renderer::append(Texture* texture, BlendFunc blend, const Vertex* vertices, size_t count,
                      bool quads) {
    if (count == 0) return;
    if (batchOpen_ && (texture != batchTexture_ || !(blend == batchBlend_) ||
                       vertices_.size() + count > kMaxBatchVertices))
        flush();
    batchOpen_ = true;
    batchTexture_ = texture;
    batchBlend_ = blend;
    auto base = uint16_t(vertices_.size());
    vertices_.insert(vertices_.end(), vertices, vertices + count);
    if (quads) {
        for (size_t q = 0; q < count / 4; ++q) {
            auto i = uint16_t(base + q * 4);
            const uint16_t six[6] = {i,
                                     uint16_t(i + 1),
                                     uint16_t(i + 2),
                                     uint16_t(i + 2),
                                     uint16_t(i + 1),
                                     uint16_t(i + 3)};
            indices_.insert(indices_.end(), six, six + 6);
        }
        current_.quads += int(count / 4);
    } else {
        for (size_t k = 0; k < count; ++k)
            indices_.push_back(uint16_t(base + k));
    }
    current_.vertices += int(count);
}

void Renderer::drawQuad(Texture* texture, const Vertex quad[4], BlendFunc blend) {
    append(texture, blend, quad, 4, true);
}

void Renderer::drawTriangles(Texture* texture, const Vertex* vertices, size_t count,
                             BlendFunc blend) {
    append(texture, blend, vertices, count - count % 3, false);
}

void Renderer::flush() {
    if (!batchOpen_) return;
    batchOpen_ = false;
    ++current_.drawCalls;
    if (drawing() && !indices_.empty()) {
        if (batchTexture_) {
            if (!textureEnabled_) {
                glEnable(GL_TEXTURE_2D);
                glEnableClientState(GL_TEXTURE_COORD_ARRAY);
                textureEnabled_ = true;
            }
            glBindTexture(GL_TEXTURE_2D, batchTexture_->bindName());
        } else if (textureEnabled_) {
            glDisable(GL_TEXTURE_2D);
            glDisableClientState(GL_TEXTURE_COORD_ARRAY);
            textureEnabled_ = false;
        }
        glBlendFunc(batchBlend_.src, batchBlend_.dst);
        const auto* base = reinterpret_cast<const uint8_t*>(vertices_.data());
        glVertexPointer(2, GL_FLOAT, sizeof(Vertex), base + offsetof(Vertex, x));
        glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), base + offsetof(Vertex, r));
        if (textureEnabled_)
            glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), base + offsetof(Vertex, u));
        glDrawElements(GL_TRIANGLES, GLsizei(indices_.size()), GL_UNSIGNED_SHORT, indices_.data());
    }
    vertices_.clear();
    indices_.clear();
}

namespace {
void loadTransform(const Transform& t) {
    const GLfloat m[16] = {t.a, t.b, 0, 0, t.c, t.d, 0, 0, 0, 0, 1, 0, t.tx, t.ty, 0, 1};
    glLoadMatrixf(m);
}
} // namespace

bool Renderer::beginUntextured(Color4B color, const Transform& transform) {
    flush();
    ++current_.drawCalls;
    if (!drawing()) return false;
    glDisable(GL_TEXTURE_2D);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_COLOR_ARRAY);
    textureEnabled_ = false;
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4ub(color.r, color.g, color.b, color.a);
    loadTransform(transform);
    return true;
}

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
    if (clips_.empty()) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    Rect box = designToWindow(clips_.back());
    glEnable(GL_SCISSOR_TEST);
    auto x0 = GLint(std::floor(box.minX() + 0.5f)), y0 = GLint(std::floor(box.minY() + 0.5f));
    auto x1 = GLint(std::floor(box.maxX() + 0.5f)), y1 = GLint(std::floor(box.maxY() + 0.5f));
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

void Renderer::pushClip(const Rect& world) {
    flush();
    Rect clip = clips_.empty() ? world : clips_.back().intersection(world);
    clips_.push_back(clip);
    if (drawing()) applyScissor();
}

void Renderer::popClip() {
    flush();
    if (!clips_.empty()) clips_.pop_back();
    if (drawing()) applyScissor();
}

void Renderer::beginStencilMask() {
    flush();
    if (!drawing()) return;
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0);
}

void Renderer::beginStencilTest() {
    flush();
    if (!drawing()) return;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_ALPHA_TEST);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void Renderer::endStencil() {
    flush();
    if (!drawing()) return;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_STENCIL_TEST);
}

bool Renderer::beginCustom(const Transform& transform) {
    flush();
    if (!drawing()) return false;
    loadTransform(transform);
    return true;
}

void Renderer::endCustom() {
    if (!drawing()) return;
    applyState();
}

Image Renderer::readPixels() {
    flush();
    if (!context_ || !gContextReady) return Image();
    glFinish();
    int w = int(viewport_.size.width), h = int(viewport_.size.height);
    Image image(w, h);
    std::vector<uint8_t> rows(size_t(w) * h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(GLint(viewport_.minX()), GLint(viewport_.minY()), w, h, GL_RGBA, GL_UNSIGNED_BYTE,
                 rows.data());
    for (int y = 0; y < h; ++y)
        std::memcpy(image.pixel(0, y), rows.data() + size_t(h - 1 - y) * w * 4, size_t(w) * 4);
    return image;
}

} // namespace eng
