#include "server/Session.h"

#include "base/Log.h"
#include "net/Scrambler.h"
#include "protocol/ErrorProtocol.h"
#include "server/DeviceLanguages.h"
#include "server/GameServer.h"

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace pq::server {
namespace {
constexpr int kPollMs = 100;
constexpr size_t kReadChunk = 16 * 1024;

void putI32(std::vector<uint8_t>& out, int32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(v >> shift));
}
} // namespace

Session::Session(GameServer& server, int socket, int id)
    : server_(server), socket_(socket), id_(id) {}

Session::~Session() {
    if (socket_ >= 0) ::close(socket_);
}

PlayerStore& Session::store() {
    return server_.store();
}

const GameData& Session::data() const {
    return server_.data();
}

std::string Session::textLanguage() {
    std::string language = presence().language;
    return language.empty() ? server().languages().latest() : language;
}

Session::Presence Session::presence() const {
    std::lock_guard<std::mutex> guard(presenceLock_);
    return presence_;
}

void Session::setPresence(const Presence& presence) {
    std::lock_guard<std::mutex> guard(presenceLock_);
    presence_ = presence;
}

void Session::close() {
    open_.store(false);
    if (socket_ >= 0) ::shutdown(socket_, SHUT_RDWR);
}

void Session::run() {
    std::vector<uint8_t> buffer(kReadChunk);
    while (open_.load() && server_.running()) {
        pollfd p{socket_, POLLIN, 0};
        int ready = ::poll(&p, 1, kPollMs);
        if (ready < 0 && errno != EINTR) break;
        if (ready <= 0) continue;
        ssize_t n = ::recv(socket_, buffer.data(), buffer.size(), 0);
        if (n <= 0) break;
        assembler_.feed(buffer.data(), static_cast<size_t>(n));
        std::span<const uint8_t> packet;
        for (;;) {
            auto result = assembler_.next(packet);
            if (result == PacketAssembler::Result::NeedMore) break;
            if (result == PacketAssembler::Result::Broken) {
                logWarn("server", "session ", id_, ": broken packet frame, closing");
                open_.store(false);
                break;
            }
            if (packet.size() <= static_cast<size_t>(kPacketHeaderSize)) continue;
            std::vector<uint8_t> plain =
                pq::unscramble(packet.subspan(kPacketHeaderSize), pq::scramblerKey());
            if (plain.size() < static_cast<size_t>(kMessageHeadSize)) {
                logWarn("server", "session ", id_, ": message too short, ignored");
                continue;
            }
            handle(std::move(plain));
            flushReplies();
        }
    }
    open_.store(false);
}

void Session::handle(std::vector<uint8_t> plain) {
    ProtocolReader reader(std::move(plain));
    AbstractData head;
    reader.readProtocolHead(&head);
    reader.reset();
    const HandlerRegistry::Handler* handler = server_.handlers().find(head.main, head.sub);
    if (handler == nullptr) {
        logInfo("server", "session ", id_, ": no answer for ", int(head.main), "/", int(head.sub));
        refuse(head.main, head.sub, ErrorCode::Unknown, "unknown request");
        return;
    }
    try {
        (*handler)(*this, reader);
    } catch (const std::exception& e) {
        logError("server", "request ", int(head.main), "/", int(head.sub), " failed: ", e.what());
        refuse(head.main, head.sub, ErrorCode::Unknown, "request failed");
    }
}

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

void Session::push(AbstractData& message) {
    std::vector<uint8_t> bytes = message.peerDataToBytes();
    if (bytes.empty()) return;
    std::vector<std::vector<uint8_t>> one;
    one.push_back(std::move(bytes));
    writeAll(packetOf(one));
}

std::vector<uint8_t> Session::packetOf(const std::vector<std::vector<uint8_t>>& messages) {
    size_t body = 0;
    for (const auto& m : messages)
        body += m.size();
    std::vector<uint8_t> packet(kPacketMagic, kPacketMagic + 4);
    putI32(packet, 0);
    putI32(packet, 0); // the sequence, which clients ignore
    putI32(packet, static_cast<int32_t>(kPacketHeaderSize + body));
    packet.push_back(static_cast<uint8_t>(messages.size() >> 8));
    packet.push_back(static_cast<uint8_t>(messages.size()));
    for (const auto& m : messages)
        packet.insert(packet.end(), m.begin(), m.end());
    packet.push_back(0); // the checksum byte, which clients read and ignore
    return packet;
}

void Session::flushReplies() {
    // The client drops a link that stays silent, so every request gets at least an empty packet.
    std::vector<std::vector<uint8_t>> messages;
    messages.swap(pending_);
    writeAll(packetOf(messages));
}

bool Session::writeAll(const std::vector<uint8_t>& packet) {
    std::lock_guard<std::mutex> guard(writeLock_);
    size_t sent = 0;
    while (sent < packet.size() && open_.load()) {
        ssize_t n = ::send(socket_, packet.data() + sent, packet.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<size_t>(n);
            continue;
        }
        // A client that stops reading makes the send time out (EAGAIN); the session ends.
        if (n < 0 && errno == EINTR) continue;
        open_.store(false);
        return false;
    }
    return sent == packet.size();
}

} // namespace pq::server
