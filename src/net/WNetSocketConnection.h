#pragma once
/// The framed game connection: it writes one packet per queued message (header, one scrambled
/// message, the running checksum byte) and assembles received packets from whatever the socket
/// holds, splitting them into one reader per message for the pump. No socket or a broken frame
/// ends in `connectError` (the network notice); a peer that closes or resets a working
/// connection ends in `connectionClosed` (the connection-lost notice). The socket and its streams
/// are closed only under the send lock, so a sender never writes to a stream that is going away.
#include "net/CheckProtocolHelp.h"
#include "net/PacketAssembler.h"
#include "net/ProtocolDispatchProcesser.h"
#include "net/ProtocolQueues.h"
#include "net/WSocketConnection.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class SocketInputStream;
class SocketOutputStream;

class WNetSocketConnection : public ISocketDelegate, public ProtocolDispatchProcesser {
public:
    using NoticeCallback = void (*)(void* user);
    static constexpr int kDefaultTimeoutSeconds = 45;
    /// The most the receive side holds at once, in bytes (a packet still coming and the
    /// messages waiting for dispatch) and in messages. A legitimate server stays far below;
    /// a peer that floods past it loses the link, with the connection-lost notice.
    static constexpr size_t kMaxHeldBytes = 3 * static_cast<size_t>(pq::kMaxPacketLength);
    static constexpr size_t kMaxHeldMessages = 16384;

    /// Connects at once, on the calling thread.
    WNetSocketConnection(std::string host, int port);
    ~WNetSocketConnection() override;
    WNetSocketConnection(const WNetSocketConnection&) = delete;
    WNetSocketConnection& operator=(const WNetSocketConnection&) = delete;

    void connectServer();

    /// Queues a message; with a full queue writes the oldest one first, on this thread.
    void send(std::unique_ptr<AbstractData> message, bool waitFlag);
    /// One packet, if a message waits, or the rest of one the socket did not take at once
    /// (the sender thread).
    void sendListener();
    /// With an unsent tail, waits up to `ms` for the socket to take more; false (at once)
    /// without one.
    bool waitUntilWritable(int ms);

    // Socket reports.
    void connectError() override;
    void connectionClosed() override;
    void receiveData() override;
    void ConnectSuccess() override {}

    /// Takes every complete packet the socket holds and queues its messages.
    void readProtocols();
    /// The receive pump: peek and read, move the queued readers out, dispatch each, then apply
    /// the receive time-out. UI thread only.
    void receivePump();
    /// Closes streams and socket; queued messages stay queued.
    void closeSocket();

    void registerNetWorkUnavailabledCallback(NoticeCallback fn, void* user);
    void registerNetWorkDisconnectedCallback(NoticeCallback fn, void* user);
    void showMessageByNetWorkUnavailabled();
    void showMessageByNetWorkDisconnected();

    void setTimeoutSecond(int seconds) { timeoutSeconds_.store(seconds); }
    void setCheckOvertimeFlag(bool on) { checkTimeout_.store(on); }
    void setLastReceiveTime(int64_t seconds) { lastReceive_.store(seconds); }
    int64_t getLastReceiveTime() const { return lastReceive_.load(); }
    void setBackGroundTime(int64_t seconds) { backgroundTime_.store(seconds); }
    int64_t getBackGroundTime() const { return backgroundTime_.load(); }
    bool isEnabled() const { return enabled_.load(); }
    float getReceiveTotal() const { return receiveTotal_.load(); }
    float getSendTotal() const { return sendTotal_.load(); }
    size_t sendQueueSize();

    /// Whole seconds of `pq::clock()`, the unit of every time field here.
    static int64_t nowSeconds();

private:
    /// Writes one packet with the oldest queued message. Caller holds the send lock.
    void flushSendProtocols();
    void writeProtocolHead(int32_t totalLength, int16_t messageCount);
    enum class ReadOutcome { Drained, Broken, Flooded };
    /// Reads what the socket holds and splits its complete packets into `readers`, until the
    /// socket is empty, the frame breaks or the held bytes or messages pass their bound.
    ReadOutcome lastReadData(std::vector<std::unique_ptr<ProtocolReader>>& readers);
    void closeSocketLocked();

    std::unique_ptr<WSocketConnection> socket_;
    std::string host_;
    int port_;
    ProtocolReceiveManager receiveQueue_;
    ProtocolSendManager sendQueue_;
    std::unique_ptr<SocketInputStream> input_;
    std::unique_ptr<SocketOutputStream> output_;
    int32_t sequence_ = 0;
    std::atomic<int32_t> acknowledgement_{0};
    std::atomic<bool> receiveBusy_{false};
    std::deque<std::unique_ptr<ProtocolReader>> dispatchList_;
    CheckProtocolHelp checksum_;
    std::atomic<int64_t> lastReceive_;
    std::atomic<bool> enabled_{false};
    std::atomic<bool> checkTimeout_{true};
    std::atomic<int> timeoutSeconds_{kDefaultTimeoutSeconds};
    std::atomic<int64_t> backgroundTime_{0};
    std::atomic<float> receiveTotal_{0};
    std::atomic<float> sendTotal_{0};
    NoticeCallback unavailable_ = nullptr;
    void* unavailableUser_ = nullptr;
    NoticeCallback disconnected_ = nullptr;
    void* disconnectedUser_ = nullptr;
    pq::PacketAssembler assembler_;
    std::vector<uint8_t> readBuffer_;
    bool sendFailureLogged_ = false;
};
