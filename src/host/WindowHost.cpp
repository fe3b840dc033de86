/*
 * Opens an SDL window with a GL ES 1 context, attaches it to the shared director's renderer,
 * starts the application and runs it until the window closes or the director has ended. Each turn
 * of the loop drains SDL's event queue, turns the time that has passed into fixed steps, then
 * sleeps for most of what is left. A missing display, window or GL context gives 3, an application
 * that does not start gives 1, and a normal end gives 0.
 */
#include "host/WindowHost.h"

#include "base/Log.h"
#include "engine/Director.h"
#include "engine/GLContext.h"
#include "engine/ImeDispatcher.h"
#include "host/InputMapper.h"
#include "host/Startup.h"

#include <SDL.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace pq {

namespace {
// At most this many fixed steps to catch up after a stall; the rest of the time is dropped.
constexpr int kMaxCatchUpSteps = 4;

// Owns the GL context but only borrows the window. The context must be deleted while the window
// still exists, so runWindowed keeps this object in an inner block that ends before
// SDL_DestroyWindow.
class WindowContext final : public eng::GLContext {
public:
    WindowContext(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {}
    ~WindowContext() override { SDL_GL_DeleteContext(context_); }
    bool makeCurrent() override { return SDL_GL_MakeCurrent(window_, context_) == 0; }
    void present() override { SDL_GL_SwapWindow(window_); }
    int drawableWidth() const override {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window_, &w, &h);
        return w;
    }
    int drawableHeight() const override {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window_, &w, &h);
        return h;
    }

private:
    SDL_Window* window_;
    SDL_GLContext context_;
};

void fail(const std::string& line) {
    std::fprintf(stderr, "pelloquin: %s\n", line.c_str());
}
} // namespace

int runWindowed(HostOptions& options) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // An empty variable counts as unset, and one of the two being filled is enough to go on.
    if ((!x11 || !*x11) && (!wayland || !*wayland)) {
        fail("no display available (set DISPLAY or WAYLAND_DISPLAY)");
        return 3;
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // With both hints off SDL makes no touches out of mouse events and no mouse events out of
    // touches, so one press reaches the input mapper once.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        fail(std::string("no display available (") + SDL_GetError() + ")");
        return 3;
    }
    // Without a display SDL falls back to drivers that show nothing.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        fail("no display available (set DISPLAY or WAYLAND_DISPLAY)");
        SDL_Quit();
        return 3;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow(
        "PelloQuin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.windowWidth,
        options.windowHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        fail(std::string("cannot open a window (") + SDL_GetError() + ")");
        SDL_Quit();
        return 3;
    }
    SDL_SetWindowMinimumSize(window, 240, 160);
    SDL_GLContext gl = SDL_GL_CreateContext(window);
    if (!gl) {
        fail(std::string("no GL ES 1 context (") + SDL_GetError() + ")");
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 3;
    }
    // Swapping does not wait for the display's refresh; the pace comes from the step clock and the
    // sleep in the loop below.
    SDL_GL_SetSwapInterval(0);
    int exitCode = 0;
    {
        WindowContext context(window, gl);
        eng::Director& director = eng::Director::instance();
        director.renderer().attach(&context);
        InputMapper input(director);
        // The mouse reports window coordinates, touches and the viewport use drawable pixels.
        auto sizeInput = [&] {
            int w = 0, h = 0;
            SDL_GetWindowSize(window, &w, &h);
            input.setWindowSize(context.drawableWidth(), context.drawableHeight());
            // A size of zero would divide by zero, so the previous scale stays. A 480x320 window
            // with 960x640 drawable pixels gives a scale of 2 both ways.
            if (w > 0 && h > 0)
                input.setPointScale(float(context.drawableWidth()) / float(w),
                                    float(context.drawableHeight()) / float(h));
        };
        sizeInput();
        director.ime().setKeyboardHook([](bool open) {
            if (open)
                SDL_StartTextInput();
            else
                SDL_StopTextInput();
        });
        // SDL can start with text input already on; it stays off until the hook reports an open
        // keyboard.
        SDL_StopTextInput();

        std::string error;
        std::unique_ptr<eng::Application> app = startApplication(options, error);
        // The local server may be running even though the launch failed. This path goes on through
        // the common teardown, so stopServices is called twice and has to bear that.
        if (!app) {
            stopServices();
            if (!error.empty()) fail(error);
            exitCode = 1;
        }
        using Clock = std::chrono::steady_clock;
        // Taken after the launch, so loading time is not counted as frames to catch up.
        auto last = Clock::now();
        double pending = 0;
        bool running = app != nullptr, background = false;
        while (running && !director.ended()) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                if (e.type == SDL_QUIT) {
                    running = false;
                } else if (e.type == SDL_WINDOWEVENT) {
                    switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        director.renderer().setWindowSize(context.drawableWidth(),
                                                          context.drawableHeight());
                        sizeInput();
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        // The flag lets only a real change through: SDL also sends SHOWN when the
                        // window first appears, and repeated events must not pause or resume the
                        // application twice.
                        if (!background) app->enterBackground();
                        background = true;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                        if (background) app->enterForeground();
                        background = false;
                        break;
                    default: break;
                    }
                } else {
                    input.handle(e);
                }
            }
            auto now = Clock::now();
            pending += std::chrono::duration<double>(now - last).count();
            last = now;
            double interval = director.animationInterval();
            int steps = 0;
            // With an interval of 0.02 s and 0.05 s pending, two steps run and 0.01 s is carried
            // over. After a stall of 1 s four steps run and the remaining 0.92 s is dropped below.
            // In the background no step runs and the time is discarded, so restoring the window
            // causes no burst.
            while (pending >= interval && steps < kMaxCatchUpSteps && !background) {
                input.beginFrame();
                director.mainLoop();
                pending -= interval;
                ++steps;
            }
            if (steps == kMaxCatchUpSteps || background) pending = 0;
            double wait = interval - pending;
            // Sleeping for nine tenths leaves room for a late wake-up: 0.01 s left means a sleep
            // of 0.009 s. At 1 ms or less the loop polls again without sleeping.
            if (wait > 0.001)
                std::this_thread::sleep_for(std::chrono::duration<double>(wait * 0.9));
        }
        // The director is reset while the application and the GL context still exist. The renderer
        // is detached last, before the block ends and its context is destroyed, so it is not left
        // with a dangling pointer.
        director.reset();
        app.reset();
        stopServices();
        director.renderer().attach(nullptr);
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return exitCode;
}

} // namespace pq
