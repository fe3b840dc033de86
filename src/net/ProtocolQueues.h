#pragma once
/// The connection's two queues, oldest first: messages waiting for the sender, and readers of
/// received messages waiting for the pump. They own what they hold and lock nothing: callers
/// take the queue's registry key.
#include "net/AbstractData.h"
#include "net/ProtocolReader.h"

#include <deque>
#include <memory>

/// A first-in-first-out queue that owns what it holds.
template <typename T>
class ProtocolQueue {
public:
    void pushProtocol(std::unique_ptr<T> item) { queue_.push_back(std::move(item)); }
    std::unique_ptr<T> popProtocol() {
        if (queue_.empty()) return nullptr;
        auto item = std::move(queue_.front());
        queue_.pop_front();
        return item;
    }
    bool isEmpty() const { return queue_.empty(); }
    size_t size() const { return queue_.size(); }

private:
    std::deque<std::unique_ptr<T>> queue_;
};

/// Messages waiting for the sender.
class ProtocolSendManager : public ProtocolQueue<AbstractData> {
public:
    /// With this many queued, a sender writes one message itself before queuing another.
    static constexpr size_t kFullAt = 30;

    bool isFull() const { return size() >= kFullAt; }
};

/// Readers of received messages waiting for the pump.
class ProtocolReceiveManager : public ProtocolQueue<ProtocolReader> {};
