/*
 * Hands each touch event to the targeted delegates in priority order, then gives the touches
 * nobody swallowed to the standard ones. A delegate may register, remove or destroy itself or
 * others from inside a callback. While `dispatching_` is above zero the handler lists therefore
 * keep their shape: removals only flag a handler as dead, and additions wait in `pending_`. When
 * the count returns to zero, dead handlers are erased and the waiting changes are applied in the
 * order they were made.
 */
#include "engine/TouchDispatcher.h"

#include "engine/Director.h"

#include <algorithm>

namespace eng {

TouchDelegate::~TouchDelegate() {
    // A delegate that dies while still registered must not be called again.
    if (Director::alive()) Director::instance().touchDispatcher().removeDelegate(this);
}

// Carries just the delegate, which is all that `removeNow` and `isRegistered` need from a removal.
TouchDispatcher::Pending TouchDispatcher::removal(TouchDelegate* delegate) {
    Pending p;
    p.handler.delegate = delegate;
    return p;
}

bool TouchDispatcher::Handler::claims(Touch* t) const {
    return std::find(claimed.begin(), claimed.end(), t) != claimed.end();
}

// A delegate with a live handler in the same list is left as it is, with its old priority. A dead
// handler does not count, so a delegate can be removed and added again.
void TouchDispatcher::insert(Handler handler) {
    auto& list = handler.targeted ? targeted_ : standard_;
    for (auto& h : list)
        if (h.delegate == handler.delegate && !h.dead) return;
    // Before every handler of equal or higher number: the newest of a priority comes first.
    auto pos = std::find_if(list.begin(), list.end(),
                            [&](const Handler& h) { return h.priority >= handler.priority; });
    handler.claimed.reserve(8);
    list.insert(pos, std::move(handler));
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallows) {
    if (!delegate) return;
    Handler h;
    h.delegate = delegate;
    h.priority = priority;
    h.targeted = true;
    h.swallows = swallows;
    // During a dispatch an insertion would shift the indices being walked, so the new delegate
    // first hears the next event after it.
    if (dispatching_) {
        pending_.push_back({true, std::move(h)});
    } else {
        insert(std::move(h));
    }
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority) {
    if (!delegate) return;
    Handler h;
    h.delegate = delegate;
    h.priority = priority;
    if (dispatching_) {
        pending_.push_back({true, std::move(h)});
    } else {
        insert(std::move(h));
    }
}

void TouchDispatcher::removeNow(TouchDelegate* delegate) {
    std::erase_if(targeted_, [&](const Handler& h) { return h.delegate == delegate; });
    std::erase_if(standard_, [&](const Handler& h) { return h.delegate == delegate; });
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    if (!delegate) return;
    if (dispatching_) {
        // The flag silences the delegate at once, even for the rest of the running event, while
        // the handler keeps its place in the list.
        for (auto& h : targeted_)
            if (h.delegate == delegate) h.dead = true;
        for (auto& h : standard_)
            if (h.delegate == delegate) h.dead = true;
        // Additions still waiting are dropped, so that the delegate, which may be in its
        // destructor, is not inserted later. An addition made after this call is queued behind the
        // removal and takes effect.
        std::erase_if(pending_, [&](const Pending& p) { return p.handler.delegate == delegate; });
        pending_.push_back(removal(delegate));
    } else {
        removeNow(delegate);
    }
}

void TouchDispatcher::removeAllDelegates() {
    if (dispatching_) {
        // Flagged instead of cleared, because `dispatch` is still indexing into these lists.
        for (auto& h : targeted_) {
            h.dead = true;
            pending_.push_back(removal(h.delegate));
        }
        for (auto& h : standard_) {
            h.dead = true;
            pending_.push_back(removal(h.delegate));
        }
    } else {
        targeted_.clear();
        standard_.clear();
        pending_.clear();
    }
}

void TouchDispatcher::setPriority(TouchDelegate* delegate, int priority) {
    for (auto* list : {&targeted_, &standard_}) {
        for (auto& h : *list) {
            if (h.delegate != delegate || h.dead) continue;
            // Copied before the removal, which may erase the handler `h` refers to. The copy keeps
            // the claimed touches, so a delegate that changes priority in the middle of a drag
            // still gets the moves and the end.
            Handler copy = h;
            copy.priority = priority;
            removeDelegate(delegate);
            if (dispatching_) {
                pending_.push_back({true, std::move(copy)});
            } else {
                insert(std::move(copy));
            }
            // Has to leave here: the list has changed under both loops.
            return;
        }
    }
}

// Handlers in the lists go first. After a removal and a new registration within one dispatch, the
// handler is dead and the last pending entry is an addition, so the answer is true.
bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const {
    for (auto* list : {&targeted_, &standard_})
        for (auto& h : *list)
            if (h.delegate == delegate && !h.dead) return true;
    // The last pending change for the delegate decides (a removal then a new registration).
    for (auto it = pending_.rbegin(); it != pending_.rend(); ++it)
        if (it->handler.delegate == delegate) return it->add;
    return false;
}

// Registrations still waiting in `pending_` are not counted.
size_t TouchDispatcher::delegateCount() const {
    size_t n = 0;
    for (auto* list : {&targeted_, &standard_})
        for (auto& h : *list)
            n += h.dead ? 0 : 1;
    return n;
}

void TouchDispatcher::dispatch(TouchPhase phase, const TouchSet& touches) {
    if (!enabled_ || touches.empty()) return;
    ++dispatching_;
    // Swallowed touches are struck from this copy, so the caller's set stays whole for the loops
    // over `touches`.
    scratch_.assign(touches.begin(), touches.end());
    TouchSet& remaining = scratch_;
    // Indices, not iterators: the lists do not change shape while dispatching, only flags.
    for (Touch* touch : touches) {
        bool swallowed = false;
        for (size_t i = 0; i < targeted_.size() && !swallowed; ++i) {
            if (targeted_[i].dead) continue;
            // Kept in a local because the handler may be flagged dead during the callback; the
            // handler itself is reached again by index.
            TouchDelegate* delegate = targeted_[i].delegate;
            bool claimedNow = false;
            if (phase == TouchPhase::Began) {
                if (delegate->touchBegan(touch)) {
                    // A delegate removed during its own `touchBegan` gets no claim, but its answer
                    // still counts for this event, so a swallowing one keeps the touch from the
                    // handlers after it.
                    if (!targeted_[i].dead) targeted_[i].claimed.push_back(touch);
                    claimedNow = true;
                }
            } else if (targeted_[i].claims(touch)) {
                claimedNow = true;
                if (phase == TouchPhase::Moved) {
                    delegate->touchMoved(touch);
                } else {
                    // The claim is given up before the callback, so the touch no longer belongs to
                    // the handler while the delegate reacts to its end.
                    std::erase(targeted_[i].claimed, touch);
                    if (phase == TouchPhase::Ended)
                        delegate->touchEnded(touch);
                    else
                        delegate->touchCancelled(touch);
                }
            }
            // A claim without swallowing lets the touch go on: later targeted delegates may claim
            // it too, and the standard ones still receive it.
            if (claimedNow && targeted_[i].swallows) {
                swallowed = true;
                std::erase(remaining, touch);
            }
        }
    }
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        // A finished touch belongs to nobody any more, also not to claimers a swallowing one
        // kept from hearing the end: the object may be reused for a later touch.
        for (Touch* touch : touches)
            for (auto& h : targeted_)
                std::erase(h.claimed, touch);
    }
    if (!remaining.empty()) {
        for (size_t i = 0; i < standard_.size(); ++i) {
            // Checked on each turn, since an earlier callback of this same event may have removed
            // the delegate.
            if (standard_[i].dead) continue;
            TouchDelegate* delegate = standard_[i].delegate;
            switch (phase) {
            case TouchPhase::Began: delegate->touchesBegan(remaining); break;
            case TouchPhase::Moved: delegate->touchesMoved(remaining); break;
            case TouchPhase::Ended: delegate->touchesEnded(remaining); break;
            case TouchPhase::Cancelled: delegate->touchesCancelled(remaining); break;
            }
        }
    }
    --dispatching_;
    if (dispatching_ == 0) {
        // Dead handlers go before the queue is worked through, and only at the outermost level,
        // where no loop is indexing the lists any more.
        std::erase_if(targeted_, [](const Handler& h) { return h.dead; });
        std::erase_if(standard_, [](const Handler& h) { return h.dead; });
        std::vector<Pending> pending;
        pending.swap(pending_);
        for (auto& p : pending) {
            if (p.add)
                insert(std::move(p.handler));
            else
                removeNow(p.handler.delegate);
        }
    }
}

} // namespace eng
