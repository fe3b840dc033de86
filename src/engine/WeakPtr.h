#pragma once
/// A handle to a node that does not keep it alive: it reads as null once the node is
/// destroyed. For references to nodes that belong to someone else's tree (a hint bubble on a
/// screen, a guide's parent), which may go away at any time without telling the holder.
#include "engine/Node.h"

#include <memory>

namespace eng {

template <typename T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(std::nullptr_t) {}
    WeakPtr(T* node) : node_(node), life_(node ? node->lifeToken() : std::weak_ptr<const void>()) {}

    /// The node while it exists, else null.
    T* get() const { return life_.expired() ? nullptr : node_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = WeakPtr(); }

private:
    T* node_ = nullptr;
    std::weak_ptr<const void> life_;
};

} // namespace eng
