#include "engine/GLContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES/gl.h>
#include <cstdlib>
#include <cstring>

namespace eng {

namespace {
/// Live headless contexts, and the rasterizer the display was started with: a context that
/// asks for other threads, while none lives, starts the display again.
int gLiveContexts = 0;
bool gDisplayStarted = false;
HeadlessContext::Rasterizer gStartedWith = HeadlessContext::Rasterizer::CallingThread;
/// Whether this code set LP_NUM_THREADS (rather than the environment it was started with).
bool gThreadsSetHere = false;

void chooseRasterizer(HeadlessContext::Rasterizer rasterizer) {
    const char* set = std::getenv("LP_NUM_THREADS");
    if (rasterizer == HeadlessContext::Rasterizer::CallingThread) {
        if (!set) {
            setenv("LP_NUM_THREADS", "0", 1);
            gThreadsSetHere = true;
        }
    } else if (set && gThreadsSetHere) {
        unsetenv("LP_NUM_THREADS");
        gThreadsSetHere = false;
    }
}

EGLDisplay openDisplay() {
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (extensions && std::strstr(extensions, "EGL_MESA_platform_surfaceless") &&
        getPlatformDisplay) {
        EGLDisplay display =
            getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
        if (display != EGL_NO_DISPLAY) return display;
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}
} // namespace

std::unique_ptr<HeadlessContext> HeadlessContext::create(int width, int height, std::string* error,
                                                         Rasterizer rasterizer) {
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return std::unique_ptr<HeadlessContext>();
    };
    // On the calling thread headless frames are repeatable and the rasterizer's worker threads
    // stay out of the process (and out of the thread checker's sight). The display is started
    // once and kept to the end of the process (ending it unloads the driver, whose blocks the
    // leak checker would then count), unless a later context wants other threads.
    EGLDisplay display = openDisplay();
    if (display == EGL_NO_DISPLAY) return fail("no EGL display");
    if (gDisplayStarted && gStartedWith != rasterizer && gLiveContexts == 0) {
        eglTerminate(display);
        gDisplayStarted = false;
    }
    if (!gDisplayStarted) chooseRasterizer(rasterizer);
    if (!eglInitialize(display, nullptr, nullptr)) return fail("EGL does not initialise");
    if (!gDisplayStarted) {
        gDisplayStarted = true;
        gStartedWith = rasterizer;
    }
    if (!eglBindAPI(EGL_OPENGL_ES_API)) return fail("EGL has no GL ES");
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_STENCIL_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count < 1)
        return fail("no EGL pbuffer configuration for GL ES 1");
    const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display, config, surfaceAttributes);
    if (surface == EGL_NO_SURFACE) return fail("no EGL pbuffer");
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 1, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        eglDestroySurface(display, surface);
        return fail("no GL ES 1 context");
    }
    std::unique_ptr<HeadlessContext> result(new HeadlessContext());
    ++gLiveContexts;
    result->display_ = display;
    result->surface_ = surface;
    result->context_ = context;
    result->width_ = width;
    result->height_ = height;
    if (!result->makeCurrent()) return fail("cannot make the GL ES context current");
    return result;
}

HeadlessContext::~HeadlessContext() {
    if (!display_) return;
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_) eglDestroyContext(display_, context_);
    if (surface_) eglDestroySurface(display_, surface_);
    --gLiveContexts;
}

void HeadlessContext::present() {
    glFinish();
}

bool HeadlessContext::makeCurrent() {
    return eglMakeCurrent(display_, surface_, surface_, context_) == EGL_TRUE;
}

} // namespace eng
