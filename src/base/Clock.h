#pragma once
/// The time source of the whole client. Game code asks the clock it was given, never the system,
/// so that journeys run on a virtual clock as fast as the processor allows and repeat exactly.
#include <atomic>
#include <cstdint>

namespace pq {

class Clock {
public:
    virtual ~Clock() = default;
    /// Milliseconds since an arbitrary start; never goes back.
    virtual int64_t nowMs() const = 0;
    /// Seconds since the Unix epoch, for dates shown to the player and sent to the server.
    virtual int64_t wallSeconds() const = 0;
};

/// The real clock.
class SystemClock final : public Clock {
public:
    int64_t nowMs() const override;
    int64_t wallSeconds() const override;
};

/// A clock that moves only when told to; safe to read from any thread.
class ManualClock final : public Clock {
public:
    explicit ManualClock(int64_t startMs = 0, int64_t wallStart = 1767225600)
        : now_(startMs), wallStart_(wallStart) {}
    int64_t nowMs() const override { return now_.load(); }
    int64_t wallSeconds() const override { return wallStart_ + now_.load() / 1000; }
    void advance(int64_t ms) { now_.fetch_add(ms); }
    void set(int64_t ms) { now_.store(ms); }

private:
    std::atomic<int64_t> now_;
    int64_t wallStart_;
};

/// The process-wide clock; the system clock unless a host or test installed another.
Clock& clock();
void setClock(Clock* clock);

} // namespace pq
