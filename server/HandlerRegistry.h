#pragma once
/// What the game server does with each request: one handler a (main, sub) pair, registered by
/// the handler file of its family. A handler decodes the request the way the client wrote it
/// (the message's send list) and answers through the session.
#include "net/ProtocolReader.h"

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace pq::server {

class GameServer;
class Session;

class HandlerRegistry {
public:
    using Handler = std::function<void(Session&, ProtocolReader&)>;
    /// Runs on the session's own thread when its client has gone (left or lost the link).
    using LeaveHandler = std::function<void(Session&)>;
    /// Runs on the server's accept thread about ten times a second: time-outs.
    using TickHandler = std::function<void(GameServer&)>;

    void add(uint8_t main, uint8_t sub, Handler handler) {
        handlers_[{main, sub}] = std::move(handler);
    }
    /// The handler of a pair, or null.
    const Handler* find(uint8_t main, uint8_t sub) const {
        auto it = handlers_.find({main, sub});
        return it == handlers_.end() ? nullptr : &it->second;
    }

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
            fn(session, request);
        });
    }

private:
    std::map<std::pair<uint8_t, uint8_t>, Handler> handlers_;
    std::vector<LeaveHandler> leaveHandlers_;
    std::vector<TickHandler> tickHandlers_;
};

/// Fills the registry with every family's handlers.
void registerAllHandlers(HandlerRegistry& registry);

} // namespace pq::server
