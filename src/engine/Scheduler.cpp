/*
 * Keeps one record per target in a map, a visiting order that points into that map, and the
 * updates in a separate list sorted by priority. Removal only marks a timer or update dead;
 * `sweep` frees it, at once outside a tick and otherwise when the tick ends, so a callback can
 * remove anything, itself included, while the loops run. Updates scheduled during a tick wait in a
 * list of their own and are merged after the timers have run. Records left without callbacks are
 * dropped by the sweep.
 */
#include "engine/Scheduler.h"

#include <algorithm>

namespace eng {

struct Scheduler::Timer {
    TimerKey key;
    Callback callback;
    float interval = 0;
    float elapsed = -1; // -1: not started; the first frame only starts the count
    float delay = 0;
    unsigned repeat = kForever;
    unsigned fired = 0;
    bool dead = false;
};

struct Scheduler::Update {
    Ref* target = nullptr;
    int priority = 0;
    uint64_t serial = 0;
    Callback callback;
    bool dead = false;
};

// `update` points at an object owned by `updates_` or `pendingUpdates_`. It is set to null
// wherever that object is marked dead, so the sweep can free the object without leaving a dangling
// pointer here.
struct Scheduler::Target {
    Ref* target = nullptr;
    bool paused = false;
    std::vector<std::unique_ptr<Timer>> timers;
    Update* update = nullptr;
};

// The low bit of the second half is set, so a named key never equals a default, all-zero one.
TimerKey TimerKey::named(std::string_view name) {
    // FNV-1a over the name, two different seeds, so distinct names do not meet.
    uint64_t h1 = 1469598103934665603ULL, h2 = 0x9E3779B97F4A7C15ULL;
    for (unsigned char c : name) {
        h1 = (h1 ^ c) * 1099511628211ULL;
        h2 = (h2 ^ c) * 0x100000001B3ULL + 1;
    }
    return TimerKey{h1, h2 | 1};
}

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

// Finds or makes the record of a target. `order_` may hold its address because an unordered_map
// does not move its elements when it grows. `paused` counts only for a new record or one without
// live callbacks; otherwise the present pause state stays.
Scheduler::Target& Scheduler::targetFor(Ref* target, bool paused) {
    auto [it, inserted] = targets_.try_emplace(target);
    Target& t = it->second;
    if (inserted) {
        t.target = target;
        t.paused = paused;
        order_.push_back(&t);
    } else if (!t.update && std::all_of(t.timers.begin(), t.timers.end(),
                                        [](const auto& timer) { return timer->dead; })) {
        // Only dead callbacks wait for the sweep: the record may be of an object gone in this
        // very tick whose address a new one now has. Its pause state is the caller's.
        t.paused = paused;
    }
    return t;
}

void Scheduler::schedule(Ref* target, TimerKey key, Callback callback, float interval,
                         unsigned repeat, float delay, bool paused) {
    if (!target || !callback) return;
    Target& t = targetFor(target, paused);
    for (auto& timer : t.timers) {
        // A dead timer of the same key does not match, so a callback that has just removed its
        // timer, or is on its last firing, can schedule the key afresh.
        if (!timer->dead && timer->key == key) {
            timer->interval = interval;
            return;
        }
    }
    auto timer = std::make_unique<Timer>();
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = std::max(0.0f, interval);
    timer->repeat = repeat;
    timer->delay = std::max(0.0f, delay);
    t.timers.push_back(std::move(timer));
}

void Scheduler::unschedule(Ref* target, TimerKey key) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    for (auto& timer : it->second.timers) {
        if (!timer->dead && timer->key == key) {
            timer->dead = true;
            dirty_ = true;
        }
    }
    if (!ticking_) sweep();
}

bool Scheduler::isScheduled(Ref* target, TimerKey key) const {
    auto it = targets_.find(target);
    if (it == targets_.end()) return false;
    for (auto& timer : it->second.timers)
        if (!timer->dead && timer->key == key) return true;
    return false;
}

void Scheduler::scheduleUpdate(Ref* target, int priority, Callback callback, bool paused) {
    if (!target || !callback) return;
    Target& t = targetFor(target, paused);
    // A live update keeps its priority and its place in the order; only the callback is replaced.
    if (t.update && !t.update->dead) {
        t.update->callback = std::move(callback);
        return;
    }
    auto update = std::make_unique<Update>();
    update->target = target;
    update->priority = priority;
    update->serial = nextSerial_++;
    update->callback = std::move(callback);
    t.update = update.get();
    // Inserting now would shift the list that `tick` is walking by index, so some update could run
    // twice.
    if (ticking_) {
        pendingUpdates_.push_back(std::move(update));
    } else {
        // The upper bound places it behind its equals: with priorities 0, 0, 5 in the list, a new
        // 0 goes to index 2.
        auto pos = std::upper_bound(updates_.begin(), updates_.end(), priority,
                                    [](int p, const auto& u) { return p < u->priority; });
        updates_.insert(pos, std::move(update));
    }
}

void Scheduler::unscheduleUpdate(Ref* target) {
    auto it = targets_.find(target);
    if (it == targets_.end() || !it->second.update) return;
    it->second.update->dead = true;
    it->second.update = nullptr;
    dirty_ = true;
    if (!ticking_) sweep();
}

void Scheduler::unscheduleAll(Ref* target) {
    auto it = targets_.find(target);
    if (it == targets_.end()) return;
    for (auto& timer : it->second.timers)
        timer->dead = true;
    if (it->second.update) it->second.update->dead = true;
    it->second.update = nullptr;
    dirty_ = true;
    if (!ticking_) sweep();
}

void Scheduler::unscheduleEverything() {
    for (Target* t : order_) {
        for (auto& timer : t->timers)
            timer->dead = true;
        if (t->update) t->update->dead = true;
        t->update = nullptr;
    }
    for (auto& u : pendingUpdates_)
        u->dead = true;
    dirty_ = true;
    if (!ticking_) sweep();
}

// Does nothing for a target without a record, so such a pause is not remembered; whoever schedules
// later passes the state as `paused`.
void Scheduler::pauseTarget(Ref* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) it->second.paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) it->second.paused = false;
}

bool Scheduler::isTargetPaused(Ref* target) const {
    auto it = targets_.find(target);
    return it != targets_.end() && it->second.paused;
}

void Scheduler::tick(float dt) {
    ticking_ = true;
    for (size_t i = 0; i < updates_.size(); ++i) {
        Update* u = updates_[i].get();
        if (u->dead) continue;
        auto it = targets_.find(u->target);
        if (it == targets_.end() || it->second.paused) continue;
        u->callback(dt);
    }
    // Taken after the updates and before the timers: targets first scheduled by a timer callback
    // lie beyond this count and wait for the next tick.
    size_t targetCount = order_.size();
    for (size_t i = 0; i < targetCount; ++i) {
        Target* t = order_[i];
        if (t->paused) continue;
        size_t timerCount = t->timers.size();
        // The pause flag is read again before each timer, so a callback that pauses its own target
        // also holds back the target's remaining timers. Timers added by these callbacks lie past
        // `timerCount`.
        for (size_t k = 0; k < timerCount && !t->paused; ++k) {
            Timer* timer = t->timers[k].get();
            if (timer->dead) continue;
            // With interval 0.5 and ticks of 0.2, elapsed goes 0, 0.2, 0.4, 0.6: the fourth tick
            // fires, passes 0.6 and restarts from 0, without carrying the extra 0.1 over. Interval
            // 0 fires on the first tick already, with 0 elapsed.
            if (timer->elapsed < 0) {
                timer->elapsed = 0;
            } else {
                timer->elapsed += dt;
            }
            // A delay replaces the interval for the first firing and is not added to it: delay 2
            // and interval 1 fire after about 2, then every 1.
            float due = timer->fired == 0 && timer->delay > 0 ? timer->delay : timer->interval;
            if (timer->elapsed < due) continue;
            float elapsed = timer->elapsed;
            timer->elapsed = 0;
            ++timer->fired;
            // Marked before the call, so that during its last firing the timer already counts as
            // unscheduled.
            if (timer->repeat != kForever && timer->fired >= timer->repeat) {
                timer->dead = true;
                dirty_ = true;
            }
            // The timer object stays alive until the sweep, even if the callback removes it.
            Callback& callback = timer->callback;
            callback(elapsed);
        }
    }
    ticking_ = false;
    // Merged only now, so an update scheduled during this tick first runs in the next one. Those
    // removed in the meantime are left behind and freed by the clear.
    for (auto& u : pendingUpdates_) {
        if (u->dead) continue;
        auto pos =
            std::upper_bound(updates_.begin(), updates_.end(), u->priority,
                             [](int p, const auto& existing) { return p < existing->priority; });
        updates_.insert(pos, std::move(u));
    }
    pendingUpdates_.clear();
    if (dirty_) sweep();
}

// Must not run while `tick` is looping, since it frees timers and updates and shifts the lists.
void Scheduler::sweep() {
    dirty_ = false;
    std::erase_if(updates_, [](const auto& u) { return u->dead; });
    std::erase_if(pendingUpdates_, [](const auto& u) { return u->dead; });
    for (Target* t : order_)
        std::erase_if(t->timers, [](const auto& timer) { return timer->dead; });
    std::vector<Ref*> empty;
    // The pointers leave `order_` before the records are erased from the map, because they point
    // into it. The targets are collected by address and never dereferenced, so they may already be
    // gone.
    std::erase_if(order_, [&](Target* t) {
        if (!t->timers.empty() || t->update) return false;
        empty.push_back(t->target);
        return true;
    });
    for (Ref* r : empty)
        targets_.erase(r);
}

// Dead timers can still be in the lists during a tick, so they are left out of the count.
size_t Scheduler::timerCount() const {
    size_t n = 0;
    for (const Target* t : order_)
        for (auto& timer : t->timers)
            n += timer->dead ? 0 : 1;
    return n;
}

size_t Scheduler::updateCount() const {
    size_t n = 0;
    for (auto& u : updates_)
        n += u->dead ? 0 : 1;
    for (auto& u : pendingUpdates_)
        n += u->dead ? 0 : 1;
    return n;
}

} // namespace eng
