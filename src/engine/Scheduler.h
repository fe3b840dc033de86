#pragma once
/// Per-frame callbacks. Two kinds, both owned by a target object:
/// - updates: one per target, every frame, in priority order (lower first; equal priorities in
///   order of scheduling), then
/// - timers: keyed by (target, key), fired at most once a frame when their interval has passed,
///   with the time elapsed since they last fired; interval 0 means every frame. Scheduling the
///   same key again only changes the interval, so a target never holds two of one timer.
/// Targets are visited in the order they were first scheduled. A paused target keeps its
/// callbacks but they do not run (nodes off stage are paused). Callbacks may schedule and
/// unschedule anything, themselves included: removals take effect at once, additions from the
/// next frame on.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace eng {

class Ref;

/// The identity of a timer within its target: a member function or a name.
struct TimerKey {
    uint64_t a = 0, b = 0;
    template <typename Method>
    static TimerKey of(Method method) {
        static_assert(std::is_member_function_pointer_v<Method> && sizeof(Method) <= 16);
        TimerKey key;
        std::memcpy(&key, &method, sizeof(Method));
        return key;
    }
    static TimerKey named(std::string_view name);
    bool operator==(const TimerKey&) const = default;
};

class Scheduler {
public:
    using Callback = std::function<void(float dt)>;
    /// Fires without end.
    static constexpr unsigned kForever = 0;

    Scheduler();
    ~Scheduler();

    /// Schedules (or re-schedules) a timer. `repeat` counts the firings (kForever for no end);
    /// `delay` postpones the first firing.
    void schedule(Ref* target, TimerKey key, Callback callback, float interval,
                  unsigned repeat = kForever, float delay = 0, bool paused = false);
    void unschedule(Ref* target, TimerKey key);
    bool isScheduled(Ref* target, TimerKey key) const;

    void scheduleUpdate(Ref* target, int priority, Callback callback, bool paused = false);
    void unscheduleUpdate(Ref* target);

    /// Removes every timer and the update of the target.
    void unscheduleAll(Ref* target);
    void unscheduleEverything();

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(Ref* target) const;

    /// Runs the updates, then the timers.
    void tick(float dt);

    size_t timerCount() const;
    size_t updateCount() const;

private:
    struct Timer;
    struct Update;
    struct Target;
    Target& targetFor(Ref* target, bool paused);
    void sweep();

    std::unordered_map<Ref*, Target> targets_;
    std::vector<Target*> order_;
    std::vector<std::unique_ptr<Update>> updates_;
    std::vector<std::unique_ptr<Update>> pendingUpdates_;
    uint64_t nextSerial_ = 0;
    bool ticking_ = false;
    bool dirty_ = false;
};

} // namespace eng
