#pragma once
/// The director runs the engine: it holds the scene stack, steps a fixed-rate frame and owns the
/// scheduler, the action manager, the touch dispatcher and the renderer.
///
/// One frame (`mainLoop`), in this order: queued input is dispatched; one finished background
/// texture load is handed over; unless paused, actions,
/// then updates, then timers run with dt = the frame interval (whatever the real time); a
/// requested scene change happens; the running scene is visited and drawn (even without a GL
/// context, so draw hooks always run); the release pool is drained.
///
/// Scene changes asked for during a frame happen at its boundary, so callers keep using the old
/// scene after asking. Several requests in one frame collapse to the final stack top. The old
/// scene exits (and, when no longer on the stack, is cleaned up) before the new one enters; in
/// the old scene's exit hooks the running scene is still the old one, in the new scene's enter
/// hooks it is already the new one, and the old scene is released at the end of that frame. A
/// scene pushed over exits without cleanup and enters again when uncovered.
///
/// The director reports a window of 960 x 640 points at content scale 1 and scales that design
/// area into the real window (see `Renderer`).
#include "engine/ActionManager.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"
#include "engine/TouchDispatcher.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

class Scene;
class ImeDispatcher;

class Director {
public:
    static Director& instance();
    /// False once the director was destroyed at process exit.
    static bool alive();

    // Scenes ---------------------------------------------------------------------------------
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    /// Pops the top scene; popping the last one ends the director.
    void popScene();
    /// Pops down to the bottom scene.
    void popToRootScene();
    Scene* runningScene() const { return running_.get(); }
    /// The scene that will run after the next frame boundary (the stack top).
    Scene* nextScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    size_t sceneCount() const { return stack_.size(); }
    /// Exits the running scene and empties the stack; the host stops when `ended()`.
    void end();
    bool ended() const { return ended_; }

    // Time -----------------------------------------------------------------------------------
    double animationInterval() const { return interval_; }
    void setAnimationInterval(double seconds);
    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    uint64_t frameCount() const { return frames_; }
    /// Total time stepped, in seconds (frames times their interval).
    double elapsedSeconds() const { return elapsed_; }

    /// A general-purpose flag cleared at the start of every frame (the terrain pieces use it
    /// to send at most one whole picture a frame).
    bool zrQoxGetLoopUseFlg() const { return frameFlag_; }
    void zrQoxSetLoopUseFlg(bool on) { frameFlag_ = on; }

    /// Steps one frame.
    void mainLoop();

    // Window ---------------------------------------------------------------------------------
    Size winSize() const { return {Renderer::kDesignWidth, Renderer::kDesignHeight}; }
    Size winSizeInPixels() const { return winSize(); }
    float contentScaleFactor() const { return 1.0f; }
    /// View (y down) to GL (y up) and back, in design points.
    Vec2 convertToGL(Vec2 view) const { return {view.x, winSize().height - view.y}; }
    Vec2 convertToUI(Vec2 gl) const { return {gl.x, winSize().height - gl.y}; }
    /// The 2D projection and no depth test are the only modes; these calls are kept for the
    /// callers that ask for them.
    void setProjection2D() {}
    void setDepthTest(bool) {}
    void setClearColor(Color4B color) { clear_ = color; }

    // Input (window pixels, y down; queued until the next frame) -----------------------------
    static constexpr int kMaxTouches = 8;
    void queueTouch(TouchPhase phase, int id, float windowX, float windowY);
    /// The touches now down, by slot (null when free).
    const std::array<Ptr<Touch>, kMaxTouches>& activeTouches() const { return active_; }
    /// Touch in design view points, for tools that address the design space directly.
    void queueTouchInView(TouchPhase phase, int id, Vec2 view);
    /// Text typed or deleted (handed to the focused text field at the next frame).
    void queueText(std::string utf8);
    void queueDeleteBackward();
    void queueReturn();

    // Parts ----------------------------------------------------------------------------------
    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actions_; }
    TouchDispatcher& touchDispatcher() { return touches_; }
    Renderer& renderer() { return renderer_; }
    ImeDispatcher& ime();

    /// Runs once per frame after input (the texture cache finishes background loads there).
    void setFrameHook(std::function<void()> hook) { frameHook_ = std::move(hook); }

    /// Own CPU time of the last frame in milliseconds, split into work before drawing and the
    /// drawing itself (visit and batching; GL rasterisation excluded when not drawing).
    double lastUpdateMs() const { return lastUpdateMs_; }
    double lastDrawMs() const { return lastDrawMs_; }

    /// Returns to the state of a fresh process (tests): no scenes, no timers, actions or
    /// delegates, frame count 0, interval 1/60, not paused.
    void reset();

    ~Director();

private:
    Director();
    void switchScene();
    void dispatchInput();
    /// Lets go of a scene taken off the stack at the end of the frame.
    void dropFromStack(Ptr<Scene> scene);

    struct InputEvent {
        enum Kind { TouchEvent, Text, Delete, Return } kind = TouchEvent;
        TouchPhase phase = TouchPhase::Began;
        int id = 0;
        Vec2 view;
        std::string text;
    };

    Scheduler scheduler_;
    ActionManager actions_;
    TouchDispatcher touches_;
    Renderer renderer_;
    std::vector<Ptr<Scene>> stack_;
    Ptr<Scene> running_;
    bool switchPending_ = false;
    bool ended_ = false;
    bool paused_ = false;
    bool frameFlag_ = false;
    double interval_ = 1.0 / 60;
    uint64_t frames_ = 0;
    double elapsed_ = 0;
    Color4B clear_{0, 0, 0, 255};
    std::vector<InputEvent> input_;
    std::vector<InputEvent> inputWork_;
    std::array<Ptr<Touch>, kMaxTouches> active_;
    std::array<int, kMaxTouches> activeIds_{};
    std::vector<Ptr<Touch>> releasedLastFrame_, releasedThisFrame_;
    TouchSet touchSet_;
    std::function<void()> frameHook_;
    std::unique_ptr<ImeDispatcher> ime_;
    double lastUpdateMs_ = 0, lastDrawMs_ = 0;
};

} // namespace eng
