#pragma once
/// A weak handle for callbacks that may outlive what they call back: the owner holds a
/// `Lifeline`, callbacks hold its `WeakLifeline` and skip the call once the owner is gone.
#include <memory>

namespace pq {

using WeakLifeline = std::weak_ptr<const void>;

class Lifeline {
public:
    Lifeline() = default;
    /// A copy is a new life: copying an owner does not tie the copy to the original.
    Lifeline(const Lifeline&) : Lifeline() {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): an assignment keeps the own life.
    Lifeline& operator=(const Lifeline&) { return *this; }

    WeakLifeline weak() const { return token_; }

private:
    std::shared_ptr<const char> token_ = std::make_shared<const char>(0);
};

/// Whether a callback's owner is still there.
inline bool alive(const WeakLifeline& owner) {
    return !owner.expired();
}

} // namespace pq
