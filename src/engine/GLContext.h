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
/// stencil. Works without any display server; used by tests, the drive tool and the
/// benchmarks. By default the software rasteriser draws on the calling thread, so that frames
/// are repeatable and no worker thread enters the process; a benchmark may ask for the
/// rasteriser's own threads, as a player's machine runs it.
class HeadlessContext final : public GLContext {
public:
    enum class Rasterizer {
        /// On the calling thread (LP_NUM_THREADS=0, unless the environment sets it).
        CallingThread,
        /// With the driver's default worker threads.
        DriverThreads,
    };
    /// Null, with the reason in `error`, when EGL or GL ES 1 is not available. The
    /// rasterizer's threads are chosen when the display starts: while another headless
    /// context lives, a new one shares its display and its threads.
    static std::unique_ptr<HeadlessContext>
    create(int width, int height, std::string* error,
           Rasterizer rasterizer = Rasterizer::CallingThread);
    ~HeadlessContext() override;
    bool makeCurrent() override;
    /// Waits until the frame is drawn, as a buffer swap would.
    void present() override;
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
