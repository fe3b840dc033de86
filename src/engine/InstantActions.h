#pragma once
/// Actions done in one step: callbacks, showing and hiding, placing, removing and flipping.
#include "engine/Action.h"
#include "engine/Geometry.h"

#include <functional>

namespace eng {

/// Calls a function. The forms take nothing, the node, or the node and a data pointer.
class CallFunc final : public InstantAction {
public:
    static Ptr<CallFunc> create(std::function<void()> fn);
    static Ptr<CallFunc> create(std::function<void(Node*)> fn);
    static Ptr<CallFunc> create(std::function<void(Node*, void*)> fn, void* data);
    void update(float t) override;
    Ptr<FiniteTimeAction> reverse() const override;

private:
    CallFunc() = default;
    std::function<void()> plain_;
    std::function<void(Node*)> withNode_;
    std::function<void(Node*, void*)> withData_;
    void* data_ = nullptr;
};

class Show final : public InstantAction {
public:
    static Ptr<Show> create();
    void update(float t) override;
    Ptr<FiniteTimeAction> reverse() const override;
};

class Hide final : public InstantAction {
public:
    static Ptr<Hide> create();
    void update(float t) override;
    Ptr<FiniteTimeAction> reverse() const override;
};

class ToggleVisibility final : public InstantAction {
public:
    static Ptr<ToggleVisibility> create();
    void update(float t) override;
    Ptr<FiniteTimeAction> reverse() const override { return create(); }
};

class Place final : public InstantAction {
public:
    static Ptr<Place> create(Vec2 position);
    void update(float t) override;

private:
    Vec2 position_;
};

/// Removes the node from its parent (with cleanup by default).
class RemoveSelf final : public InstantAction {
public:
    static Ptr<RemoveSelf> create(bool cleanup = true);
    void update(float t) override;

private:
    bool cleanup_ = true;
};

/// Sets a sprite's horizontal or vertical flip.
class Flip final : public InstantAction {
public:
    static Ptr<Flip> createX(bool flip);
    static Ptr<Flip> createY(bool flip);
    void update(float t) override;
    Ptr<FiniteTimeAction> reverse() const override;

private:
    bool horizontal_ = true, flip_ = false;
};

} // namespace eng
