/*
 * Runs one game connection: a sender thread calls sendListener() in a loop, a heartbeat thread
 * queues a message after idle time, and framed_ does the socket work for both. send() restarts the
 * idle time and hands the message on. The end flags are static, so every connection shares them;
 * startThreads() ends this connection's old threads before it clears them. Network notices come
 * back through two static callbacks that forward to the services, if there are any.
 */
#include "net/NetSocketConnection.h"

#include "base/Log.h"

#include <atomic>

namespace pq {
namespace {
std::atomic<ConnectionServices*> processServices{nullptr};
} // namespace

ConnectionServices* connectionServices() {
    return processServices.load();
}
void setConnectionServices(ConnectionServices* services) {
    processServices.store(services);
}

} // namespace pq

std::atomic<bool> SocketThread::m_isEnd{false};
std::atomic<bool> HeartBeatThread::m_isEnd{false};
std::atomic<int> HeartBeatThread::m_code{1};

void SocketThread::run() {
    while (!m_isEnd.load()) {
        connection_->sendListener();
        // Without this sleep the loop would spin whenever the wait answers false at once.
        if (!connection_->framed().waitUntilWritable(kIntervalMs)) WThread::sleep(kIntervalMs);
    }
}

HeartBeatThread::HeartBeatThread(NetSocketConnection* connection)
    : connection_(connection), lastSend_(WNetSocketConnection::nowSeconds()) {}

void HeartBeatThread::run() {
    while (!m_isEnd.load()) {
        int64_t now = WNetSocketConnection::nowSeconds();
        if (now - lastSend_.load() > kIdleSeconds) {
            // Stored before the message is made, so a null message or missing services costs a
            // whole idle period, not a retry at every check.
            lastSend_.store(now);
            pq::ConnectionServices* services = connection_->services();
            if (services != nullptr) {
                if (auto message = services->makeHeartbeat(m_code.load())) {
                    connection_->send(std::move(message), true);
                }
            }
        }
        WThread::sleep(kCheckIntervalMs);
    }
}

// The process-wide services are looked up once, here; a later setConnectionServices() does not
// reach this object.
NetSocketConnection::NetSocketConnection(const std::string& host, int port, int, int,
                                         pq::ConnectionServices* services)
    : services_(services != nullptr ? services : pq::connectionServices()) {
    framed_ = std::make_unique<WNetSocketConnection>(host, port);
    framed_->registerNetWorkUnavailabledCallback(&NetSocketConnection::onUnavailable, this);
    framed_->registerNetWorkDisconnectedCallback(&NetSocketConnection::onDisconnected, this);
    heartbeat_ = std::make_unique<HeartBeatThread>(this);
    sender_ = std::make_unique<SocketThread>(this);
    if (services_ == nullptr) pq::logWarn("net", "game connection without services: no notices");
}

NetSocketConnection::~NetSocketConnection() {
    closeSocket();
}

void NetSocketConnection::send(std::unique_ptr<AbstractData> message, bool waitFlag) {
    heartbeat_->setLastSendTime(WNetSocketConnection::nowSeconds());
    framed_->send(std::move(message), waitFlag);
}

void NetSocketConnection::startThreads(int heartbeatCode) {
    stopThreads();
    // Cleared before start(), or run() would return at once.
    SocketThread::setIsEnd(false);
    senderThread_ = std::make_unique<WThread>(sender_.get(), "SocketThread");
    senderThread_->start();
    HeartBeatThread::setIsEnd(false);
    HeartBeatThread::setCode(heartbeatCode);
    heartbeatThread_ = std::make_unique<WThread>(heartbeat_.get(), "HeartBeatThread");
    heartbeatThread_->start();
}

void NetSocketConnection::stopThreads() {
    if (heartbeatThread_ != nullptr) {
        // Raised before the thread object goes, since the loop in run() ends only on this flag and
        // reset() waits for it.
        HeartBeatThread::setIsEnd(true);
        heartbeatThread_.reset();
    }
    if (senderThread_ != nullptr) {
        SocketThread::setIsEnd(true);
        senderThread_.reset();
    }
}

void NetSocketConnection::closeSocket() {
    // Both threads use framed_, so they must be gone before its socket closes.
    stopThreads();
    framed_->closeSocket();
}

void NetSocketConnection::onUnavailable(void* user) {
    auto* self = static_cast<NetSocketConnection*>(user);
    if (self->services_ != nullptr) self->services_->networkUnavailable(*self);
}

void NetSocketConnection::onDisconnected(void* user) {
    auto* self = static_cast<NetSocketConnection*>(user);
    if (self->services_ != nullptr) self->services_->connectionLost(*self);
}
