/*
 * Carries messages over one game connection: it frames and sends queued ones, and cuts received
 * bytes into readers for dispatch. send() just queues unless the queue is full; sendListener()
 * puts at most one new packet into the stream per call. Incoming messages pass from lastReadData()
 * through receiveQueue_ to dispatchList_, which receivePump() empties into ProcessProtocol(). The
 * lock on sendQueue_ also guards installing and dropping the socket and its streams. A lost link
 * is closed first and then reported through the registered callbacks.
 */
#include "net/WNetSocketConnection.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "net/DataOutputStream.h"
#include "net/PacketBuilder.h"
#include "net/SocketStreams.h"
#include "net/WThread.h"

#include <poll.h>

namespace {

// One receive call takes at most this much; the pump reads until the socket is empty.
constexpr size_t kReadPiece = 64 * 1024;
constexpr float kBytesPerKilobyte = 1000.0f;

} // namespace

int64_t WNetSocketConnection::nowSeconds() {
    return pq::clock().nowMs() / 1000;
}

// lastReceive_ starts at the present, so the receive timeout counts from construction.
WNetSocketConnection::WNetSocketConnection(std::string host, int port)
    : host_(std::move(host)), port_(port), lastReceive_(nowSeconds()), readBuffer_(kReadPiece) {
    connectServer();
}

WNetSocketConnection::~WNetSocketConnection() {
    closeSocket();
}

void WNetSocketConnection::connectServer() {
    auto socket = std::make_unique<WSocketConnection>(host_, port_);
    std::unique_ptr<SocketInputStream> input(socket->openInputStream());
    std::unique_ptr<SocketOutputStream> output(socket->openOutputStream());
    KeyLock hold(&sendQueue_);
    socket_ = std::move(socket);
    if (input == nullptr || output == nullptr) {
        // No socket: the first peek reports the connection error, once the owner has
        // registered the notice callbacks.
        socket_->setSocketDelegate(this);
        return;
    }
    input_ = std::move(input);
    output_ = std::move(output);
    enabled_.store(true);
    socket_->setSocketDelegate(this);
}

size_t WNetSocketConnection::sendQueueSize() {
    KeyLock hold(&sendQueue_);
    return sendQueue_.size();
}

void WNetSocketConnection::send(std::unique_ptr<AbstractData> message, bool /*waitFlag*/) {
    if (message == nullptr) return;
    KeyLock hold(&sendQueue_);
    if (sendQueue_.isFull()) flushSendProtocols();
    sendQueue_.pushProtocol(std::move(message));
}

void WNetSocketConnection::sendListener() {
    KeyLock hold(&sendQueue_);
    // Unsent bytes in the stream count as work too: with an empty queue, the rest of the last
    // packet would otherwise stay there.
    bool tail = output_ != nullptr && output_->pending() > 0;
    if ((tail || !sendQueue_.isEmpty()) && socket_ != nullptr && socket_->isWriteable()) {
        flushSendProtocols();
    }
}

// True means that it waited, not that the socket became writable: the poll result is not looked
// at, so a timeout also gives true. False means there was nothing to wait for.
bool WNetSocketConnection::waitUntilWritable(int ms) {
    int fd = -1;
    {
        KeyLock hold(&sendQueue_);
        if (output_ == nullptr || output_->pending() == 0 || socket_ == nullptr) return false;
        fd = socket_->descriptor();
    }
    // Outside the lock: senders on other threads only queue meanwhile.
    pollfd p{fd, POLLOUT, 0};
    ::poll(&p, 1, ms);
    return true;
}

// The caller must hold the lock on sendQueue_. One call sends either the old remainder or one new
// packet, not both.
void WNetSocketConnection::flushSendProtocols() {
    if (output_ == nullptr || socket_ == nullptr || !socket_->isWriteable()) return;
    // What the socket did not take last time goes first, and a call that works on it takes
    // nothing new from the queue: packets never interleave, and a stalled peer does not grow
    // the stream's buffer.
    if (output_->pending() > 0) {
        output_->flush();
        return;
    }
    if (sendQueue_.isEmpty()) return;
    std::unique_ptr<AbstractData> message = sendQueue_.popProtocol();
    std::vector<uint8_t> body = message->abstractDataToBytes();
    if (body.empty()) {
        pq::logWarn("net", "message ", int(message->main), "/", int(message->sub),
                    " cannot be encoded and is dropped");
    }
    // A message that fails to encode still produces a packet, with count 0 and no body, so the
    // sequence advances for it too.
    const int16_t count = body.empty() ? 0 : 1;
    const auto bodyLength = static_cast<int32_t>(body.size());
    // The total length covers header and body but not the check byte written last. The body is not
    // fed to the checksum.
    writeProtocolHead(pq::kPacketHeaderSize + bodyLength, count);
    if (bodyLength > 0) output_->write(body.data(), 0, bodyLength);
    sendTotal_.store(sendTotal_.load() + static_cast<float>(bodyLength) / kBytesPerKilobyte);
    output_->write(checksum_.getCheckSum() & 0xFF);
    output_->flush();
    if (output_->failed() && !sendFailureLogged_) {
        pq::logWarn("net", "game connection refused a send");
        sendFailureLogged_ = true;
    }
}

void WNetSocketConnection::writeProtocolHead(int32_t totalLength, int16_t messageCount) {
    DataOutputStream out(output_.get(), false);
    checksum_.check(pq::kPacketMagic, 4);
    out.write(pq::kPacketMagic, 0, 4);
    // Read once, so that the value sent and the value checksummed agree even if receiving stores a
    // newer one in between.
    const int32_t ack = acknowledgement_.load();
    out.writeInt(ack);
    checksum_.check(ack);
    out.writeInt(sequence_);
    // The checksum covers the next sequence value, not the one on the wire.
    sequence_ = pq::nextSequence(sequence_);
    checksum_.check(sequence_);
    out.writeInt(totalLength);
    checksum_.check(totalLength);
    out.writeShort(messageCount);
    checksum_.check(static_cast<int32_t>(messageCount));
}

void WNetSocketConnection::receiveData() {
    // While receivePump() empties the queue nothing is read; the bytes wait in the socket for a
    // later call.
    if (!receiveBusy_.load()) readProtocols();
}

// Reads until the socket has no more and appends the messages of each whole packet to readers.
// Drained is the normal end. On Broken the caller still delivers what was split before; on Flooded
// it discards everything from this pass.
WNetSocketConnection::ReadOutcome
WNetSocketConnection::lastReadData(std::vector<std::unique_ptr<ProtocolReader>>& readers) {
    if (input_ == nullptr) return ReadOutcome::Drained;
    // Packets are split after every piece, so that what is held is what has not been
    // dispatched yet: the part of a packet still coming and the messages of this pass.
    size_t messageBytes = 0;
    std::span<const uint8_t> packet;
    for (;;) {
        int n = input_->read(readBuffer_.data(), 0, static_cast<int>(readBuffer_.size()));
        if (n > 0) assembler_.feed(readBuffer_.data(), static_cast<size_t>(n));
        for (;;) {
            pq::PacketAssembler::Result result = assembler_.next(packet);
            // Echoed from the moment a header is whole, before the rest of its packet is in.
            acknowledgement_.store(assembler_.acknowledgement());
            if (result == pq::PacketAssembler::Result::NeedMore) break;
            if (result == pq::PacketAssembler::Result::Broken) return ReadOutcome::Broken;
            receiveTotal_.store(receiveTotal_.load() +
                                static_cast<float>(packet.size() + 1) / kBytesPerKilobyte);
            if (!pq::splitPacket(packet.data(), packet.size(), readers)) return ReadOutcome::Broken;
            messageBytes += packet.size();
        }
        // Checked after each piece of at most 65,536 bytes, so a fast sender cannot keep this loop
        // growing without limit.
        const size_t held = assembler_.buffered() + messageBytes;
        if (held > kMaxHeldBytes || readers.size() > kMaxHeldMessages) {
            pq::logWarn("net", "the game server sent more than the client holds at once (", held,
                        " bytes, ", readers.size(), " messages; at most ", kMaxHeldBytes, " and ",
                        kMaxHeldMessages, "); dropping the game connection");
            return ReadOutcome::Flooded;
        }
        // read() fills the buffer unless the socket runs dry, so a short count ends the pass.
        // After exactly 65,536 bytes the loop reads again and may get 0.
        if (n < static_cast<int>(readBuffer_.size())) return ReadOutcome::Drained;
    }
}

void WNetSocketConnection::readProtocols() {
    // Renewed by the call itself, whether or not bytes come.
    lastReceive_.store(nowSeconds());
    std::vector<std::unique_ptr<ProtocolReader>> readers;
    ReadOutcome outcome = lastReadData(readers);
    if (outcome == ReadOutcome::Flooded) {
        // A flood is not delivered: its messages go with the link.
        readers.clear();
        connectionClosed();
        return;
    }
    if (!readers.empty()) {
        KeyLock hold(&receiveQueue_);
        for (auto& reader : readers)
            receiveQueue_.pushProtocol(std::move(reader));
    }
    // Messages that arrived whole before a broken frame are still dispatched.
    if (outcome == ReadOutcome::Broken) connectError();
}

void WNetSocketConnection::receivePump() {
    if (socket_ != nullptr) socket_->listenSockEven();
    {
        KeyLock hold(&receiveQueue_);
        receiveBusy_.store(true);
        while (auto reader = receiveQueue_.popProtocol())
            dispatchList_.push_back(std::move(reader));
        receiveBusy_.store(false);
    }
    // Handlers run without the lock on receiveQueue_. Each reader leaves the list before its
    // handler runs and is destroyed afterwards, so a handler must not keep the pointer.
    while (!dispatchList_.empty()) {
        std::unique_ptr<ProtocolReader> reader = std::move(dispatchList_.front());
        dispatchList_.pop_front();
        ProcessProtocol(reader.get());
    }
    // Both times are whole seconds and the test is strict: with a timeout of 30 and the last
    // receipt at 100, it fires at 131.
    if (checkTimeout_.load() && nowSeconds() - lastReceive_.load() > timeoutSeconds_.load()) {
        pq::logWarn("net", "nothing received for ", timeoutSeconds_.load(),
                    " s; closing the game connection");
        closeSocket();
        showMessageByNetWorkDisconnected();
        lastReceive_.store(nowSeconds());
        // Turned off so that later pumps do not repeat the notice.
        checkTimeout_.store(false);
    }
}

// Closes before notifying, so the callback finds the connection already down. connectionClosed()
// does the same with the other notice.
void WNetSocketConnection::connectError() {
    enabled_.store(false);
    checkTimeout_.store(false);
    closeSocket();
    showMessageByNetWorkUnavailabled();
}

void WNetSocketConnection::connectionClosed() {
    enabled_.store(false);
    checkTimeout_.store(false);
    closeSocket();
    showMessageByNetWorkDisconnected();
}

void WNetSocketConnection::closeSocket() {
    KeyLock hold(&sendQueue_);
    closeSocketLocked();
}

// Needs the lock on sendQueue_ held. The streams go before the socket because their destructors
// call shutdown on its descriptor.
void WNetSocketConnection::closeSocketLocked() {
    input_.reset();
    output_.reset();
    socket_.reset();
    enabled_.store(false);
}

void WNetSocketConnection::registerNetWorkUnavailabledCallback(NoticeCallback fn, void* user) {
    unavailable_ = fn;
    unavailableUser_ = user;
}

void WNetSocketConnection::registerNetWorkDisconnectedCallback(NoticeCallback fn, void* user) {
    disconnected_ = fn;
    disconnectedUser_ = user;
}

void WNetSocketConnection::showMessageByNetWorkUnavailabled() {
    // Without a user pointer the notice is dropped, even when a function is registered.
    if (unavailable_ != nullptr && unavailableUser_ != nullptr) unavailable_(unavailableUser_);
}

void WNetSocketConnection::showMessageByNetWorkDisconnected() {
    if (disconnected_ != nullptr && disconnectedUser_ != nullptr) disconnected_(disconnectedUser_);
}
