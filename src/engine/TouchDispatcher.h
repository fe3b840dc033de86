#pragma once
/// Hands touches to delegates by priority: lower numbers first, and at equal priority the later
/// registration first (so a newly opened popup at -128 beats older widgets at -128). Targeted
/// delegates are asked first, each touch on its own; a claim by a swallowing delegate stops the
/// search, non-swallowing claimers let it go on. Standard delegates come after, with what is
/// left. The dispatcher ignores z-order and visibility; delegates decide. Delegates may be added
/// and removed during dispatch: a removed one gets nothing more, an added one joins after the
/// event.
#include "engine/Touch.h"

#include <cstdint>
#include <vector>

namespace eng {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class TouchDispatcher {
public:
    /// The priority of menus, popups and scroll layers.
    static constexpr int kMenuPriority = -128;

    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallows);
    void addStandardDelegate(TouchDelegate* delegate, int priority);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    /// Moves a registered delegate to a new priority (as a new registration).
    void setPriority(TouchDelegate* delegate, int priority);
    bool isRegistered(const TouchDelegate* delegate) const;
    size_t delegateCount() const;

    /// Switch for the whole dispatcher (on by default).
    void setDispatchEvents(bool on) { enabled_ = on; }
    bool dispatchEvents() const { return enabled_; }

    /// Dispatches one event of one phase for a set of touches.
    void dispatch(TouchPhase phase, const TouchSet& touches);

private:
    struct Handler {
        TouchDelegate* delegate = nullptr;
        int priority = 0;
        bool targeted = false;
        bool swallows = false;
        bool dead = false;
        std::vector<Touch*> claimed;
        bool claims(Touch* t) const;
    };
    struct Pending {
        bool add = false;
        Handler handler;
    };
    static Pending removal(TouchDelegate* delegate);
    void insert(Handler handler);
    void removeNow(TouchDelegate* delegate);

    std::vector<Handler> targeted_;
    std::vector<Handler> standard_;
    std::vector<Pending> pending_;
    int dispatching_ = 0;
    bool enabled_ = true;
    TouchSet scratch_;
};

} // namespace eng
