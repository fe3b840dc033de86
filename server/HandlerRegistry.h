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

class Session;

class HandlerRegistry {
public:
    using Handler = std::function<void(Session&, ProtocolReader&)>;

    void add(uint8_t main, uint8_t sub, Handler handler) {
        handlers_[{main, sub}] = std::move(handler);
    }
    /// The handler of a pair, or null.
    const Handler* find(uint8_t main, uint8_t sub) const {
        auto it = handlers_.find({main, sub});
        return it == handlers_.end() ? nullptr : &it->second;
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
};

/// Fills the registry with every family's handlers.
void registerAllHandlers(HandlerRegistry& registry);

} // namespace pq::server
