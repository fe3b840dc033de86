/*
 * Serves time through one replaceable atomic pointer that starts at the built-in system clock.
 */
#include "base/Clock.h"

#include <chrono>

namespace pq {
namespace {
SystemClock systemClock;
std::atomic<Clock*> current{&systemClock};
} // namespace

int64_t SystemClock::nowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::wallSeconds() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

Clock& clock() {
    return *current.load();
}
void setClock(Clock* c) {
    // Null brings the system clock back. The pointer is not owned, so an installed clock must
    // outlive its use.
    current.store(c != nullptr ? c : &systemClock);
}

} // namespace pq
