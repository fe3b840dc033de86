#include "engine/Director.h"

#include "base/Log.h"
#include "engine/GLContext.h"
#include "engine/ImeDispatcher.h"
#include "engine/Scene.h"
#include "engine/TextureCache.h"

#include <algorithm>
#include <ctime>
#include <utility>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace eng {

namespace {
bool gAlive = false;
/// Blocks from this size on are mapped on their own (see the constructor).
constexpr int kLargeBlockBytes = 256 * 1024;

double threadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1000.0 + double(ts.tv_nsec) / 1e6;
}
} // namespace

Director& Director::instance() {
    static Director director;
    return director;
}

bool Director::alive() {
    return gAlive;
}

// The input-method dispatcher lives exactly as long as the director, so that delegates dying
// at process exit see `alive()` false rather than a dispatcher already gone.
Director::Director() : ime_(std::make_unique<ImeDispatcher>()) {
    gAlive = true;
#if defined(__GLIBC__)
    // Pictures and the driver's copies of textures are large blocks that live for a screen or
    // a battle. By default the allocator raises its mapping threshold after the first such
    // block is freed and then keeps later ones in the heap, where the holes a battle leaves are
    // never returned and the next battle's blocks do not fit them: the resident size then
    // climbs by most of a battle's pictures. A fixed threshold maps them and gives them back.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
    input_.reserve(64);
    inputWork_.reserve(64);
    touchSet_.reserve(kMaxTouches);
    activeIds_.fill(-1);
}

Director::~Director() {
    gAlive = false;
}

ImeDispatcher& Director::ime() {
    return *ime_;
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (running_ || !stack_.empty()) {
        pq::logWarn("engine", "runWithScene while a scene runs: replacing it");
        replaceScene(scene);
        return;
    }
    ended_ = false;
    pushScene(scene);
}

void Director::dropFromStack(Ptr<Scene> scene) {
    if (!scene) return;
    bool stillStacked =
        std::any_of(stack_.begin(), stack_.end(), [&](const Ptr<Scene>& s) { return s == scene; });
    // The running scene is exited and cleaned up by the switch; one covered or never shown
    // stops its waiting timers and actions now.
    if (scene != running_ && !stillStacked) scene->cleanup();
    // It dies with the frame, so the caller (often one of its own nodes) may go on.
    scene.leak()->autorelease();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    Ptr<Scene> keep(scene);
    if (stack_.empty()) {
        stack_.emplace_back(scene);
    } else {
        Ptr<Scene> old = std::exchange(stack_.back(), keep);
        dropFromStack(std::move(old));
    }
    ended_ = false;
    switchPending_ = true;
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    stack_.emplace_back(scene);
    ended_ = false;
    switchPending_ = true;
}

void Director::popScene() {
    if (stack_.empty()) return;
    Ptr<Scene> old = std::move(stack_.back());
    stack_.pop_back();
    dropFromStack(std::move(old));
    if (stack_.empty()) {
        end();
        return;
    }
    switchPending_ = true;
}

void Director::popToRootScene() {
    if (stack_.size() <= 1) return;
    while (stack_.size() > 1) {
        Ptr<Scene> old = std::move(stack_.back());
        stack_.pop_back();
        dropFromStack(std::move(old));
    }
    switchPending_ = true;
}

void Director::end() {
    while (!stack_.empty()) {
        Ptr<Scene> old = std::move(stack_.back());
        stack_.pop_back();
        dropFromStack(std::move(old));
    }
    switchPending_ = true;
    ended_ = true;
}

void Director::setAnimationInterval(double seconds) {
    if (seconds > 0) interval_ = seconds;
}

void Director::pause() {
    paused_ = true;
}
void Director::resume() {
    paused_ = false;
}

void Director::switchScene() {
    switchPending_ = false;
    Ptr<Scene> next = stack_.empty() ? nullptr : stack_.back();
    if (next == running_) return;
    Ptr<Scene> old = running_;
    if (old) {
        bool stillStacked = std::any_of(stack_.begin(), stack_.end(),
                                        [&](const Ptr<Scene>& s) { return s == old; });
        if (old->isRunning()) old->onExit();
        if (!stillStacked) old->cleanup();
    }
    running_ = next;
    if (running_) {
        running_->onEnter();
        running_->onEnterFinished();
    }
    // The old scene dies with the frame, not inside the switch.
    if (old) old.leak()->autorelease();
}

void Director::queueTouch(TouchPhase phase, int id, float windowX, float windowY) {
    queueTouchInView(phase, id, renderer_.windowToView(Vec2(windowX, windowY)));
}

void Director::queueTouchInView(TouchPhase phase, int id, Vec2 view) {
    InputEvent e;
    e.kind = InputEvent::TouchEvent;
    e.phase = phase;
    e.id = id;
    e.view = view;
    input_.push_back(std::move(e));
}

void Director::queueText(std::string utf8) {
    InputEvent e;
    e.kind = InputEvent::Text;
    e.text = std::move(utf8);
    input_.push_back(std::move(e));
}

void Director::queueDeleteBackward() {
    InputEvent e;
    e.kind = InputEvent::Delete;
    input_.push_back(std::move(e));
}

void Director::queueReturn() {
    InputEvent e;
    e.kind = InputEvent::Return;
    input_.push_back(std::move(e));
}

void Director::dispatchInput() {
    // Touches released two frames ago are let go now; last frame's stay readable this frame.
    releasedLastFrame_.clear();
    releasedLastFrame_.swap(releasedThisFrame_);
    if (input_.empty()) return;
    inputWork_.swap(input_);
    for (InputEvent& e : inputWork_) {
        switch (e.kind) {
        case InputEvent::Text: ime().insertText(e.text); continue;
        case InputEvent::Delete: ime().deleteBackward(); continue;
        case InputEvent::Return: ime().insertText("\n"); continue;
        case InputEvent::TouchEvent: break;
        }
        int slot = -1;
        for (int i = 0; i < kMaxTouches; ++i)
            if (active_[i] && activeIds_[i] == e.id) slot = i;
        if (e.phase == TouchPhase::Began) {
            if (slot >= 0) continue; // already down: a repeated press is ignored
            for (int i = 0; i < kMaxTouches && slot < 0; ++i)
                if (!active_[i]) slot = i;
            if (slot < 0) continue; // more fingers than slots
            active_[slot] = make<Touch>(e.id, e.view);
            activeIds_[slot] = e.id;
        } else {
            if (slot < 0) continue;
            active_[slot]->moveTo(e.view);
        }
        Ptr<Touch> touch = active_[slot];
        if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Cancelled) {
            releasedThisFrame_.push_back(touch);
            active_[slot].reset();
            activeIds_[slot] = -1;
        }
        touchSet_.clear();
        touchSet_.push_back(touch.get());
        touches_.dispatch(e.phase, touchSet_);
    }
    inputWork_.clear();
}

void Director::mainLoop() {
    double start = threadCpuMs();
    frameFlag_ = false;
    ++frames_;
    dispatchInput();
    TextureCache::instance().processAsync();
    if (frameHook_) frameHook_();
    auto dt = float(interval_);
    if (!paused_) {
        actions_.update(dt);
        scheduler_.tick(dt);
        elapsed_ += interval_;
    }
    if (switchPending_) switchScene();
    double drawStart = threadCpuMs();
    renderer_.beginFrame(clear_);
    if (running_) running_->visit(renderer_);
    renderer_.endFrame();
    double drawEnd = threadCpuMs();
    if (renderer_.drawing() && renderer_.context()) renderer_.context()->present();
    ReleasePool::instance().drain();
    lastUpdateMs_ = drawStart - start;
    lastDrawMs_ = drawEnd - drawStart;
}

void Director::reset() {
    if (running_ && running_->isRunning()) running_->onExit();
    if (running_) running_->cleanup();
    for (auto& s : stack_)
        if (s != running_) s->cleanup();
    running_.reset();
    stack_.clear();
    switchPending_ = false;
    ended_ = false;
    paused_ = false;
    frames_ = 0;
    elapsed_ = 0;
    interval_ = 1.0 / 60;
    input_.clear();
    for (auto& t : active_)
        t.reset();
    activeIds_.fill(-1);
    releasedLastFrame_.clear();
    releasedThisFrame_.clear();
    ReleasePool::instance().drain();
    actions_.removeAllActions();
    scheduler_.unscheduleEverything();
    touches_.removeAllDelegates();
    ime().closeKeyboard();
    frameHook_ = nullptr;
    ReleasePool::instance().drain();
}

} // namespace eng
