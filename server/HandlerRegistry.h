#pragma once
/// What the game server does with each request: one handler a (main, sub) pair, registered by
/// the handler file of its family. A handler decodes the request the way the client wrote it
/// (the message's send list) and answers through the session.
#include "net/ProtocolReader.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace pq::server {

class GameServer;
class Session;

/// A request that decoded to a text that is not well-formed UTF-8: it is refused before its
/// handler sees it, so that no peer's broken text reaches the players' state.
struct InvalidText : std::runtime_error {
    InvalidText() : std::runtime_error("a text is not valid UTF-8") {}
};

class HandlerRegistry {
public:
    using Handler = std::function<void(Session&, ProtocolReader&)>;
    /// Runs after the session's last request when its client has gone (left or lost the link).
    using LeaveHandler = std::function<void(Session&)>;
    /// Runs on the server's timer thread about ten times a second: time-outs.
    using TickHandler = std::function<void(GameServer&)>;

    void add(uint8_t main, uint8_t sub, Handler handler) {
        handlers_[{main, sub}] = std::move(handler);
    }
    /// The handler of a pair, or null.
    const Handler* find(uint8_t main, uint8_t sub) const {
        auto it = handlers_.find({main, sub});
        return it == handlers_.end() ? nullptr : &it->second;
    }

    /// Marks a request as slow (it hashes a password): it is answered on threads of its own, so
    /// that a flood of them does not hold up other requests.
    void markSlow(uint8_t main, uint8_t sub) { slow_.insert({main, sub}); }
    bool slow(uint8_t main, uint8_t sub) const { return slow_.count({main, sub}) != 0; }

    void onLeave(LeaveHandler handler) { leaveHandlers_.push_back(std::move(handler)); }
    void onTick(TickHandler handler) { tickHandlers_.push_back(std::move(handler)); }
    void left(Session& session) const {
        for (const LeaveHandler& handler : leaveHandlers_)
            handler(session);
    }
    void tick(GameServer& server) const {
        for (const TickHandler& handler : tickHandlers_)
            handler(server);
    }

    /// Every pair that has a handler.
    std::vector<std::pair<uint8_t, uint8_t>> pairs() const {
        std::vector<std::pair<uint8_t, uint8_t>> all;
        for (const auto& [pair, handler] : handlers_)
            all.push_back(pair);
        return all;
    }

    /// Registers a handler for the request class `Request`, decoded from the client's bytes.
    template <typename Request, typename Fn>
    void on(Fn fn) {
        add(Request::kMain, Request::kSub, [fn](Session& session, ProtocolReader& reader) {
            Request request;
            reader.readProtocolHead(&request);
            request.readPeerData(&reader);
            if (reader.readInvalidText()) throw InvalidText();
            fn(session, request);
        });
    }

private:
    std::map<std::pair<uint8_t, uint8_t>, Handler> handlers_;
    std::set<std::pair<uint8_t, uint8_t>> slow_;
    std::vector<LeaveHandler> leaveHandlers_;
    std::vector<TickHandler> tickHandlers_;
};

/// Fills the registry with every family's handlers.
void registerAllHandlers(HandlerRegistry& registry);

} // namespace pq::server
