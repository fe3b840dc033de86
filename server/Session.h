#pragma once
/// One client connected to the game server: it assembles the client's packets, unscrambles and
/// dispatches each message, and sends the answers as packets of plain messages. A session runs
/// on a thread of its own; other sessions may push messages to it through `push`.
#include "net/AbstractData.h"
#include "net/PacketAssembler.h"
#include "server/GameData.h"
#include "server/HandlerRegistry.h"

#include <atomic>
#include <cstdint>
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
    Session(GameServer& server, int socket, int id);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// Reads and answers until the client leaves or the server stops.
    void run();
    /// Ends the session from any thread.
    void close();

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
        /// The language the device named to the directory; empty: unknown (English texts).
        std::string language;
    };
    Presence presence() const;
    void setPresence(const Presence& presence);
    std::string account() const { return presence().account; }
    std::string actorName() const { return presence().actorName; }
    /// The language of the texts this connection gets: its device's, or before the log-in
    /// names the device, the one the directory heard last.
    std::string textLanguage();

private:
    void handle(std::vector<uint8_t> plain);
    void flushReplies();
    bool writeAll(const std::vector<uint8_t>& packet);
    static std::vector<uint8_t> packetOf(const std::vector<std::vector<uint8_t>>& messages);

    GameServer& server_;
    int socket_;
    int id_;
    std::atomic<bool> open_{true};
    PacketAssembler assembler_;
    std::vector<std::vector<uint8_t>> pending_;
    std::mutex writeLock_;
    mutable std::mutex presenceLock_;
    Presence presence_;
};

} // namespace pq::server
