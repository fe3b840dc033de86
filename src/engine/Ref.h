#pragma once
/// Ownership of engine objects: an intrusive reference count, the `Ptr` handle that holds one
/// reference, and the release pool that drops references at the end of the frame.
///
/// A new object starts with one reference, owned by the `Ptr` that `make` returns. Parents hold
/// their children, the director its scenes, the action manager its actions. `autorelease()` hands
/// one reference to the pool, which drops it when the director drains the pool after drawing a
/// frame; removing a node from its parent goes through the pool, so a node that removes itself
/// inside its own callback lives until the frame ends. Engine objects belong to the UI thread.
///
/// Creators return a `Ptr`: keep it (or add the node to a parent) before the statement ends,
/// `Sprite::create(...).get()` alone dangles. A class that callers make with `new` and add
/// straight to a parent calls `autorelease()` in its constructor, handing its first reference
/// to the pool.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace eng {

class Ref {
public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    void retain() { ++refs_; }
    /// Drops one reference; the object is deleted when none is left.
    void release() {
        if (--refs_ == 0) delete this;
    }
    /// Gives one reference to the release pool, which releases it at the end of the frame.
    Ref* autorelease();
    int32_t refCount() const { return refs_; }

private:
    int32_t refs_ = 1;
};

/// A handle holding one reference. Copying retains, destruction releases.
template <typename T>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    /// Takes a new reference to `p` (retains it).
    Ptr(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    Ptr(const Ptr& o) : Ptr(o.p_) {}
    Ptr(Ptr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <typename U>
    Ptr(const Ptr<U>& o) : Ptr(static_cast<T*>(o.get())) {}
    template <typename U>
    Ptr(Ptr<U>&& o) noexcept : p_(o.leak()) {}
    ~Ptr() {
        if (p_) p_->release();
    }
    Ptr& operator=(Ptr o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    /// Wraps an object whose reference the caller already owns (no retain).
    static Ptr adopt(T* p) {
        Ptr r;
        r.p_ = p;
        return r;
    }
    /// Gives up the reference without releasing it.
    T* leak() { return std::exchange(p_, nullptr); }

    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    operator T*() const { return p_; }
    void reset() { *this = Ptr(); }

private:
    T* p_ = nullptr;
};

/// Creates an object owned by the returned handle.
template <typename T, typename... Args>
Ptr<T> make(Args&&... args) {
    return Ptr<T>::adopt(new T(std::forward<Args>(args)...));
}

/// The references handed over by `autorelease`, dropped once per frame.
class ReleasePool {
public:
    static ReleasePool& instance();
    void add(Ref* object) { objects_.push_back(object); }
    /// Releases every pooled reference, also those added by the destructors it runs.
    void drain();
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
    std::vector<Ref*> draining_;
};

} // namespace eng
