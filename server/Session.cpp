/*
 * Moves data between one client's socket and the handlers that answer its requests. Received bytes
 * become unscrambled messages in `inbox_`; `answerWaiting` takes them out one by one, `handle`
 * runs the handler, its replies gather in `pending_`, and `flushReplies` writes them as one packet
 * to `outbox_`, which `sendLocked` empties as far as the socket takes it. Inbox, outbox and
 * presence each have their own lock, while `pending_` has none and belongs to the worker answering
 * the session.
 */
#include "server/Session.h"

#include "base/Log.h"
#include "net/PacketBuilder.h"
#include "net/Scrambler.h"
#include "protocol/ErrorProtocol.h"
#include "server/GameServer.h"

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pq::server {

Session::Session(GameServer& server, int socket, int id, std::string language, std::string address)
    : server_(server), socket_(socket), id_(id), address_(std::move(address)) {
    presence_.language = std::move(language);
}

Session::~Session() {
    if (socket_ >= 0) ::close(socket_);
}

PlayerStore& Session::store() {
    return server_.store();
}

const GameData& Session::data() const {
    return server_.data();
}

Session::Presence Session::presence() const {
    std::lock_guard<std::mutex> guard(presenceLock_);
    return presence_;
}

// Replaces the whole record, so a caller that changes one field starts from a copy got through
// `presence()`; otherwise the other fields, such as the language, fall back to their defaults.
void Session::setPresence(const Presence& presence) {
    std::lock_guard<std::mutex> guard(presenceLock_);
    presence_ = presence;
}

// Only shuts the socket down; the descriptor is released in the destructor, so its number cannot
// be reused while another thread still works with this session. It takes no lock, which lets
// `writeAll` and `sendLocked` call it while holding `writeLock_`.
void Session::close() {
    open_.store(false);
    if (socket_ >= 0) ::shutdown(socket_, SHUT_RDWR);
}

// Only sets the mark: `sendLocked` does the closing once the outbox is empty.
void Session::closeAfterSending() {
    closing_.store(true);
    server_.wake();
}

// A broken frame returns -1 even if earlier messages of the same call were queued; those stay in
// the inbox.
int Session::receive(const uint8_t* data, size_t size) {
    assembler_.feed(data, size);
    std::span<const uint8_t> packet;
    int whole = 0;
    for (;;) {
        auto result = assembler_.next(packet);
        if (result == PacketAssembler::Result::NeedMore) return whole;
        if (result == PacketAssembler::Result::Broken) {
            logWarn("server", "session ", id_, ": broken packet frame, closing");
            return -1;
        }
        // A packet with nothing after its header carries no message and is not counted.
        if (packet.size() <= static_cast<size_t>(kPacketHeaderSize)) continue;
        std::vector<uint8_t> plain =
            pq::unscramble(packet.subspan(kPacketHeaderSize), pq::scramblerKey());
        if (plain.size() < static_cast<size_t>(kMessageHeadSize)) {
            logWarn("server", "session ", id_, ": message too short, ignored");
            continue;
        }
        std::lock_guard<std::mutex> guard(inboxLock_);
        inbox_.push_back(std::move(plain));
        ++whole;
    }
}

size_t Session::waitingRequests() const {
    std::lock_guard<std::mutex> guard(inboxLock_);
    return inbox_.size();
}

bool Session::nextPair(uint8_t& main, uint8_t& sub) const {
    std::lock_guard<std::mutex> guard(inboxLock_);
    if (inbox_.empty()) return false;
    // Bytes 1 and 2 of an unscrambled message hold its pair; `receive` keeps anything shorter than
    // a message head out of the inbox.
    main = inbox_.front()[1];
    sub = inbox_.front()[2];
    return true;
}

bool Session::answerWaiting(size_t count) {
    for (size_t i = 0; i < count; ++i) {
        std::vector<uint8_t> plain;
        {
            // The lock covers only the removal, so the network thread can go on queueing while the
            // handler runs.
            std::lock_guard<std::mutex> guard(inboxLock_);
            if (inbox_.empty()) return false;
            plain = std::move(inbox_.front());
            inbox_.pop_front();
            // The network thread stopped reading this client at the bound; it may read again.
            if (inbox_.size() + 1 == server_.limits().maxWaitingRequests) server_.wake();
        }
        // A client that has gone still has its last requests answered: a quit, say, must
        // still leave the battle.
        handle(std::move(plain));
        flushReplies();
    }
    return waitingRequests() > 0;
}

void Session::handle(std::vector<uint8_t> plain) {
    ProtocolReader reader(std::move(plain));
    AbstractData head;
    reader.readProtocolHead(&head);
    // The head was read only to find the handler, which gets the message from its start again.
    reader.reset();
    const HandlerRegistry::Handler* handler = server_.handlers().find(head.main, head.sub);
    if (handler == nullptr) {
        logInfo("server", "session ", id_, ": no answer for ", int(head.main), "/", int(head.sub));
        refuse(head.main, head.sub, ErrorCode::Unknown, "unknown request");
        return;
    }
    // Checked before the handler runs, so a request with bad text is refused before it can change
    // anything.
    if (const size_t bad = reader.findInvalidText(); bad != std::string::npos) {
        logWarn("server", "session ", id_, ": request ", int(head.main), "/", int(head.sub),
                " refused: invalid UTF-8 text at byte ", bad);
        refuse(head.main, head.sub, ErrorCode::Refused, "invalid text");
        return;
    }
    // Replies queued before a handler throws are kept, and the error reply goes out after them in
    // the same packet.
    try {
        (*handler)(*this, reader);
    } catch (const InvalidText& e) {
        logWarn("server", "session ", id_, ": request ", int(head.main), "/", int(head.sub),
                " refused: ", e.what());
        refuse(head.main, head.sub, ErrorCode::Refused, "invalid text");
    } catch (const std::exception& e) {
        logError("server", "request ", int(head.main), "/", int(head.sub), " failed: ", e.what());
        refuse(head.main, head.sub, ErrorCode::Unknown, "request failed");
    }
}

// Call this only from the worker answering this session, since `pending_` is unlocked; other
// threads use `push`.
void Session::reply(AbstractData& message) {
    std::vector<uint8_t> bytes = message.peerDataToBytes();
    if (!bytes.empty()) pending_.push_back(std::move(bytes));
}

void Session::refuse(uint8_t main, uint8_t sub, ErrorCode code, const std::string& text) {
    ErrorProtocol error;
    error.status = kErrorStatus;
    error.main = main;
    error.sub = sub;
    error.errorCode = static_cast<int32_t>(code);
    error.errorText = text;
    reply(error);
}

// Goes out at once as its own packet, ahead of replies the running handler has queued.
void Session::push(AbstractData& message) {
    std::vector<uint8_t> bytes = message.peerDataToBytes();
    if (bytes.empty()) return;
    std::vector<std::vector<uint8_t>> one;
    one.push_back(std::move(bytes));
    writeAll(pq::packetOf(one));
}

void Session::flushReplies() {
    // The client drops a link that stays silent, so every request gets at least an empty packet.
    std::vector<std::vector<uint8_t>> messages;
    messages.swap(pending_);
    writeAll(pq::packetOf(messages));
}

bool Session::writeAll(const std::vector<uint8_t>& packet) {
    std::lock_guard<std::mutex> guard(writeLock_);
    if (!open_.load()) return false;
    const bool wasEmpty = outbox_.size() == outboxSent_;
    // Tested before the packet is added: with the default bound of 2,097,152 bytes, 2,000,000
    // waiting and a packet of 100,000 end the session.
    if (outbox_.size() - outboxSent_ + packet.size() > server_.limits().maxWaitingBytes) {
        logWarn("server", "session ", id_, ": the client takes nothing of ",
                outbox_.size() - outboxSent_, " bytes waiting, closing");
        close();
        return false;
    }
    // The stall time starts with the first waiting byte; otherwise a client that was sent nothing
    // for a minute would look stalled at once.
    if (wasEmpty) sendProgress_ = std::chrono::steady_clock::now();
    outbox_.insert(outbox_.end(), packet.begin(), packet.end());
    if (!sendLocked()) return false;
    // What the client did not take goes out when it can; the network thread is told to watch.
    if (outbox_.size() != outboxSent_) server_.wake();
    return true;
}

bool Session::sendWaiting() {
    std::lock_guard<std::mutex> guard(writeLock_);
    return sendLocked();
}

// The caller holds `writeLock_`. The flags keep `send` from blocking and from raising SIGPIPE on a
// link the client has closed.
bool Session::sendLocked() {
    while (outboxSent_ < outbox_.size() && open_.load()) {
        ssize_t n = ::send(socket_, outbox_.data() + outboxSent_, outbox_.size() - outboxSent_,
                           MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n > 0) {
            outboxSent_ += static_cast<size_t>(n);
            sendProgress_ = std::chrono::steady_clock::now();
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
        close();
        return false;
    }
    if (outboxSent_ == outbox_.size()) {
        outbox_.clear();
        outboxSent_ = 0;
    } else if (outboxSent_ > (64u << 10)) {
        // Sent bytes are dropped only past 65,536, which avoids moving the rest after each small
        // send: with 70,000 of 100,000 sent, 30,000 move to the front.
        outbox_.erase(outbox_.begin(), outbox_.begin() + static_cast<std::ptrdiff_t>(outboxSent_));
        outboxSent_ = 0;
    }
    if (closing_.load() && outbox_.empty()) close();
    return open_.load();
}

size_t Session::waitingBytes() const {
    std::lock_guard<std::mutex> guard(writeLock_);
    return outbox_.size() - outboxSent_;
}

std::chrono::steady_clock::time_point Session::lastSendProgress() const {
    std::lock_guard<std::mutex> guard(writeLock_);
    return sendProgress_;
}

} // namespace pq::server
