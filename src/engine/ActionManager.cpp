/*
 * Steps the actions of each node and lets them be added or removed even from inside a step.
 * entries_ finds a node's entry, and order_ points at the same entries in stepping order. Removing
 * one action empties its slot instead of erasing it, so the indices used by update() stay valid.
 * sweep() later drops empty slots and entries, and waits while update() is running.
 */
#include "engine/ActionManager.h"

#include <algorithm>

namespace eng {

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

// A null action or node is ignored. The paused argument counts only when the node has no live
// action; otherwise the entry keeps its current pause state.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    auto [it, inserted] = entries_.try_emplace(target);
    Entry& e = it->second;
    if (inserted) {
        e.target = target;
        e.paused = paused;
        // order_ keeps the address of the map's element, so entries_ must not move its elements as
        // it grows.
        order_.push_back(&e);
    } else if (std::none_of(e.actions.begin(), e.actions.end(),
                            [](const Ptr<Action>& a) { return bool(a); })) {
        // Only removed actions wait for the sweep (perhaps of a node gone in this very update
        // whose address a new node now has): the pause state is the caller's.
        e.paused = paused;
    }
    e.actions.emplace_back(action);
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    // stop() clears target() but not originalTarget(), so the entry can be found even for a
    // stopped action. One that never started has null here and matches no entry.
    Node* target = action->originalTarget();
    auto it = entries_.find(target);
    if (it == entries_.end()) return;
    for (auto& slot : it->second.actions) {
        if (slot.get() == action) {
            // Without this handle, emptying the slot could destroy the action before stop() is
            // called on it.
            Ptr<Action> keep = slot;
            slot.reset();
            dirty_ = true;
            if (!keep->stopped()) keep->stop();
            break;
        }
    }
    if (!updating_) sweep();
}

// Removes only the first match in the order added; further actions with the same tag keep running.
void ActionManager::removeActionByTag(int tag, Node* target) {
    auto it = entries_.find(target);
    if (it == entries_.end()) return;
    for (auto& slot : it->second.actions) {
        if (slot && slot->tag() == tag) {
            Ptr<Action> keep = slot;
            slot.reset();
            dirty_ = true;
            keep->stop();
            break;
        }
    }
    if (!updating_) sweep();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto it = entries_.find(target);
    if (it == entries_.end()) return;
    // Move the list out first: a stop callback may start new actions on the same node.
    std::vector<Ptr<Action>> stopping;
    stopping.swap(it->second.actions);
    it->second.actions.clear();
    dirty_ = true;
    for (auto& a : stopping)
        if (a && !a->stopped()) a->stop();
    if (updating_) {
        // Keep the entry's vector shape stable for the running loop: nothing to restore.
    }
    if (!updating_) sweep();
}

void ActionManager::removeAllActions() {
    // The nodes are copied first because each removal outside update() sweeps, which would change
    // order_ under the loop.
    std::vector<Node*> targets;
    for (Entry* e : order_)
        targets.push_back(e->target);
    for (Node* t : targets)
        removeAllActionsFromTarget(t);
}

Action* ActionManager::actionByTag(int tag, Node* target) const {
    auto it = entries_.find(target);
    if (it == entries_.end()) return nullptr;
    for (auto& a : it->second.actions)
        if (a && a->tag() == tag) return a.get();
    return nullptr;
}

size_t ActionManager::runningActionCount(Node* target) const {
    auto it = entries_.find(target);
    if (it == entries_.end()) return 0;
    size_t n = 0;
    for (auto& a : it->second.actions)
        n += a ? 1 : 0;
    return n;
}

size_t ActionManager::totalActionCount() const {
    size_t n = 0;
    for (const Entry* e : order_)
        for (auto& a : e->actions)
            n += a ? 1 : 0;
    return n;
}

// Has no effect on a node without an entry, and nothing is remembered for actions added later.
void ActionManager::pauseTarget(Node* target) {
    auto it = entries_.find(target);
    if (it != entries_.end()) it->second.paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    auto it = entries_.find(target);
    if (it != entries_.end()) it->second.paused = false;
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Live sizes: actions and nodes added during the loop take their first step this frame.
    for (size_t i = 0; i < order_.size(); ++i) {
        Entry* e = order_[i];
        if (e->paused) continue;
        for (size_t k = 0; k < e->actions.size(); ++k) {
            // The copy keeps the action alive through step(), which may remove it or make the
            // vector reallocate.
            Ptr<Action> action = e->actions[k];
            if (!action || action->stopped()) continue;
            action->step(dt);
            // The slot is checked again because step() may have emptied it or swapped out the
            // whole list.
            if (action->isDone() && k < e->actions.size() && e->actions[k] == action) {
                e->actions[k].reset();
                dirty_ = true;
                if (!action->stopped()) action->stop();
            }
            // A step that pauses its own node holds back the node's remaining actions from this
            // frame on.
            if (e->paused) break;
        }
    }
    updating_ = false;
    if (dirty_) sweep();
}

void ActionManager::sweep() {
    dirty_ = false;
    std::vector<Node*> empty;
    for (Entry* e : order_) {
        std::erase_if(e->actions, [](const Ptr<Action>& a) { return !a; });
        if (e->actions.empty()) empty.push_back(e->target);
    }
    // order_ has to be filtered while the entries still exist; erasing from the map first would
    // leave it reading dangling pointers.
    std::erase_if(order_, [](Entry* e) { return e->actions.empty(); });
    for (Node* n : empty)
        entries_.erase(n);
}

} // namespace eng
