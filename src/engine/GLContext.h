#pragma once
/// A GL ES 1 context the renderer draws into: the host's window or the headless pbuffer.
#include <memory>
#include <string>

namespace eng {

class GLContext {
public:
    virtual ~GLContext() = default;
    virtual bool makeCurrent() = 0;
    /// Shows the finished frame (nothing for an offscreen buffer).
    virtual void present() = 0;
    /// Size of the drawable in pixels.
    virtual int drawableWidth() const = 0;
    virtual int drawableHeight() const = 0;
};

/// An offscreen context on the EGL surfaceless platform (a pbuffer of the given size), with
/// stencil. Works without any display server; used by tests and the drive tool. The software
/// rasteriser is asked to draw on the calling thread (LP_NUM_THREADS, unless already set).
class HeadlessContext final : public GLContext {
public:
    /// Null, with the reason in `error`, when EGL or GL ES 1 is not available.
    static std::unique_ptr<HeadlessContext> create(int width, int height, std::string* error);
    ~HeadlessContext() override;
    bool makeCurrent() override;
    void present() override {}
    int drawableWidth() const override { return width_; }
    int drawableHeight() const override { return height_; }

private:
    HeadlessContext() = default;
    void* display_ = nullptr;
    void* surface_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0, height_ = 0;
};

} // namespace eng
