#pragma once
/// Rules that every fighter follows alike, whatever its class: how its own event queue is
/// filled and played and which hit label an armed critical shot shows.
#include "battle/sim/WBEvent.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace fighter {

using EventQueue = std::deque<std::unique_ptr<WBEvent>>;

/// One frame of a fighter's queue. While the current event runs, nothing new starts; but a
/// queued reborn, or a hurt queued behind a running hurt, ends the current event so that the
/// queued one starts next frame. Otherwise the ended event is dropped, the next one becomes
/// current, `runStatus` takes its code and `start` plays it; an event that ends as it starts
/// lets the next one start in the same frame. `holds(next)` keeps a queued event waiting though
/// the current one has ended (the fighter's state still owes something to the event before).
template <typename Start, typename Holds>
void playQueue(EventQueue& queue, std::unique_ptr<WBEvent>& current, int& runStatus, int rebornCode,
               int hurtCode, Start&& start, Holds&& holds) {
    while (!queue.empty()) {
        if (queue.front() && holds(*queue.front())) return;
        if (current && !current->isEnd()) {
            const int next = queue.front()->type;
            if (next == rebornCode || (next == hurtCode && current->type == hurtCode))
                current->End();
            return;
        }
        current = std::move(queue.front());
        queue.pop_front();
        runStatus = current->type;
        start(*current);
    }
}

/// Appends an event to a fighter's main queue; while a death waits there, what comes after it
/// (a hurt, the move or idle that follows) goes before it, save a reborn. The server reports a
/// death once the shooting client has seen its shell hit, so there the hurt and what it brings
/// are queued before the death; a client that replays the shot later may get the death before
/// the shell lands, and must still play them first.
inline void queueEvent(EventQueue& queue, std::unique_ptr<WBEvent> event, int deathCode,
                       int rebornCode) {
    if (event->type != rebornCode && event->type != deathCode)
        for (auto it = queue.begin(); it != queue.end(); ++it)
            if (*it && (*it)->type == deathCode) {
                queue.insert(it, std::move(event));
                return;
            }
    queue.push_back(std::move(event));
}

/// The hit label of an armed critical shot: it stays critical when the turn's first shared
/// number reaches the fighter's threshold (2, super critical, from a strength of 10000 on;
/// else 1); otherwise it is disarmed and the label is plain (0). No number disarms it too.
inline int criticalLabel(bool& armed, const std::vector<int32_t>& numbers, int threshold,
                         int strength) {
    if (!armed) return 0;
    if (!numbers.empty() && numbers[0] >= threshold) return strength > 9999 ? 2 : 1;
    armed = false;
    return 0;
}

} // namespace fighter
