#pragma once
/// The tie between an updater object that the UI thread owns and the tasks it queued on the
/// task worker. A task enters the link while it runs and reports only through it; the owner
/// closes the link when it goes away, which cancels the request in flight and waits for the
/// running task to leave. After that no task touches the owner or its delegate, and tasks
/// still queued find the link closed and do nothing.
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

class HttpConnection;

namespace pq {

template <typename Owner>
class UpdaterLink {
public:
    explicit UpdaterLink(Owner* owner) : owner_(owner) {}

    /// Held by a running task; false when the owner is gone.
    class Scope {
    public:
        explicit Scope(UpdaterLink& link) : link_(link) {
            std::lock_guard<std::mutex> hold(link_.lock_);
            owner_ = link_.owner_;
            if (owner_) ++link_.running_;
        }
        ~Scope() {
            if (!owner_) return;
            std::lock_guard<std::mutex> hold(link_.lock_);
            if (--link_.running_ == 0) link_.idle_.notify_all();
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        explicit operator bool() const { return owner_ != nullptr; }
        /// Valid for the whole scope: the owner waits for it before it goes.
        Owner& owner() const { return *owner_; }

    private:
        UpdaterLink& link_;
        Owner* owner_;
    };

    /// Calls `report(owner)` unless the owner has closed the link meanwhile.
    template <typename Report>
    void report(Report report) {
        std::lock_guard<std::mutex> hold(lock_);
        if (owner_) report(*owner_);
    }
    bool closed() {
        std::lock_guard<std::mutex> hold(lock_);
        return owner_ == nullptr;
    }

    /// The request a task is about to run (null once it ended), cancelled by `close`. False,
    /// and nothing set, when the owner is gone already.
    bool setRequest(HttpConnection* request) {
        std::lock_guard<std::mutex> hold(requestLock_);
        if (request && closed()) return false;
        request_ = request;
        return true;
    }

    /// Forgets the owner, cancels the request in flight and waits for the running task.
    template <typename Cancel>
    void close(Cancel cancel) {
        {
            std::lock_guard<std::mutex> hold(lock_);
            owner_ = nullptr;
        }
        // The cancel is repeated while waiting, in case the request had not quite started,
        // and it is made apart from the report lock: it waits for a running callback, which
        // may be waiting to report.
        for (;;) {
            {
                std::lock_guard<std::mutex> hold(requestLock_);
                if (request_) cancel(*request_);
            }
            std::unique_lock<std::mutex> hold(lock_);
            if (idle_.wait_for(hold, kCancelRetry, [this] { return running_ == 0; })) return;
        }
    }

private:
    static constexpr std::chrono::milliseconds kCancelRetry{20};

    std::mutex lock_;
    std::condition_variable idle_;
    Owner* owner_;
    int running_ = 0;
    std::mutex requestLock_;
    HttpConnection* request_ = nullptr;
};

} // namespace pq
