#pragma once
/// The connection's two queues, oldest first: messages waiting for the sender, and readers of
/// received messages waiting for the pump. They own what they hold and lock nothing: callers
/// take the queue's registry key.
#include "net/AbstractData.h"
#include "net/ProtocolReader.h"

#include <deque>
#include <memory>

class ProtocolSendManager {
public:
    /// With this many queued, a sender writes one message itself before queuing another.
    static constexpr size_t kFullAt = 30;

    void pushProtocol(std::unique_ptr<AbstractData> message) {
        queue_.push_back(std::move(message));
    }
    std::unique_ptr<AbstractData> popProtocol() {
        if (queue_.empty()) return nullptr;
        auto message = std::move(queue_.front());
        queue_.pop_front();
        return message;
    }
    bool isEmpty() const { return queue_.empty(); }
    bool isFull() const { return queue_.size() >= kFullAt; }
    size_t size() const { return queue_.size(); }

private:
    std::deque<std::unique_ptr<AbstractData>> queue_;
};

class ProtocolReceiveManager {
public:
    void pushProtocol(std::unique_ptr<ProtocolReader> reader) {
        queue_.push_back(std::move(reader));
    }
    std::unique_ptr<ProtocolReader> popProtocol() {
        if (queue_.empty()) return nullptr;
        auto reader = std::move(queue_.front());
        queue_.pop_front();
        return reader;
    }
    bool isEmpty() const { return queue_.empty(); }
    size_t size() const { return queue_.size(); }

private:
    std::deque<std::unique_ptr<ProtocolReader>> queue_;
};
