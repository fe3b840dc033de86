#pragma once
/// One client connected to the game server: it assembles the client's packets, unscrambles and
/// dispatches each message, and sends the answers as packets of plain messages. The server's
/// network thread feeds it what arrives and sends what waits; its requests are answered one at a
/// time on the server's workers; other sessions may push messages to it through `push`. Nothing
/// it does blocks on its client: what the client does not take waits here, within a bound.
#include "net/AbstractData.h"
#include "net/PacketAssembler.h"
#include "server/GameData.h"
#include "server/HandlerRegistry.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace pq::server {

class GameServer;
class PlayerStore;

/// Error codes of the server's refusals.
enum class ErrorCode : int32_t { Unknown = 1, Refused = 2, NotFound = 3, NotEnough = 4 };

class Session {
public:
    /// `language`: the language of the game port the client came in on; `address` the
    /// client's.
    Session(GameServer& server, int socket, int id, std::string language, std::string address);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Ends the session from any thread.
    void close();
    /// Ends the session from any thread once what waits for the client has gone out (a push
    /// that tells it why), or after the send time at the latest.
    void closeAfterSending();
    bool open() const { return open_.load(); }
    bool closing() const { return closing_.load(); }
    int socket() const { return socket_; }
    const std::string& address() const { return address_; }

    // The network thread's side.
    /// Takes received bytes; whole messages wait for a worker. The number of whole messages
    /// they completed, or -1 when the frame is broken.
    int receive(const uint8_t* data, size_t size);
    /// Requests waiting for a worker.
    size_t waitingRequests() const;
    /// Bytes of a packet begun and not finished.
    size_t partialBytes() const { return assembler_.buffered(); }
    /// Sends what waits, as far as the client takes it; false when the link is broken.
    bool sendWaiting();
    size_t waitingBytes() const;
    /// When the client last took bytes, or had none waiting.
    std::chrono::steady_clock::time_point lastSendProgress() const;

    // The workers' side.
    /// Answers up to `count` waiting requests in order; true when more wait.
    bool answerWaiting(size_t count);
    /// The pair of the first waiting request (false when none waits).
    bool nextPair(uint8_t& main, uint8_t& sub) const;

    /// Queues an answer; answers go out together after the request's handler returns.
    void reply(AbstractData& message);
    /// Queues an error reply (status 0xFF) under the request's own pair.
    void refuse(uint8_t main, uint8_t sub, ErrorCode code, const std::string& text);
    void refuse(const AbstractData& request, ErrorCode code, const std::string& text) {
        refuse(request.main, request.sub, code, text);
    }
    /// Sends a message now, from any thread (pushes of other sessions).
    void push(AbstractData& message);

    int id() const { return id_; }
    /// The language the player reads: texts of the game data are answered in it.
    std::string language() const { return presence().language; }
    PlayerStore& store();
    const GameData& data() const;
    GameServer& server() { return server_; }

    /// Who is on this connection and where; other sessions read it to route chat.
    struct Presence {
        /// The logged-in account and actor; empty until log-in.
        std::string account;
        std::string actorName;
        int32_t playerId = 0;
        /// The screen the player is on, as the chat location codes number them.
        int32_t location = 0;
        int32_t communityId = 0;
        /// The language of the game port the client came in on, or the one its device named to
        /// the directory; empty: unknown (English texts).
        std::string language;
    };
    Presence presence() const;
    void setPresence(const Presence& presence);
    std::string account() const { return presence().account; }
    std::string actorName() const { return presence().actorName; }

    /// The server's scheduling marks: whether a worker holds or will take this session, whether
    /// its client has gone, and whether the leave handlers have run.
    std::atomic<bool> scheduled{false};
    std::atomic<bool> gone{false};
    std::atomic<bool> finished{false};

private:
    void handle(std::vector<uint8_t> plain);
    void flushReplies();
    /// Queues a packet for the client and sends what it takes now; false when the session ends.
    bool writeAll(const std::vector<uint8_t>& packet);
    bool sendLocked();

    GameServer& server_;
    int socket_;
    int id_;
    std::string address_;
    std::atomic<bool> open_{true};
    std::atomic<bool> closing_{false};
    PacketAssembler assembler_;
    mutable std::mutex inboxLock_;
    std::deque<std::vector<uint8_t>> inbox_;
    std::vector<std::vector<uint8_t>> pending_;
    mutable std::mutex writeLock_;
    std::vector<uint8_t> outbox_;
    size_t outboxSent_ = 0;
    std::chrono::steady_clock::time_point sendProgress_ = std::chrono::steady_clock::now();
    mutable std::mutex presenceLock_;
    Presence presence_;
};

} // namespace pq::server
