#pragma once
/// Runs the actions of all nodes, once a frame, before every other per-frame callback. Nodes are
/// visited in the order their first action started, and each node's actions in start order, so
/// with two actions on one property the later started wins. Actions of a paused node (off stage)
/// wait. Any callback may add, stop or replace actions, its own group included.
#include "engine/Action.h"

#include <unordered_map>
#include <vector>

namespace eng {

class ActionManager {
public:
    ActionManager();
    ~ActionManager();

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    /// The first running action with the tag, or null.
    Action* actionByTag(int tag, Node* target) const;
    size_t runningActionCount(Node* target) const;
    size_t totalActionCount() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

private:
    struct Entry {
        Node* target = nullptr;
        bool paused = false;
        std::vector<Ptr<Action>> actions;
    };
    void sweep();

    std::unordered_map<Node*, Entry> entries_;
    std::vector<Entry*> order_;
    bool updating_ = false;
    bool dirty_ = false;
};

} // namespace eng
