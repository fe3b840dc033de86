/*
 * Keeps handlers in one flat list and calls those whose pair matches a received message. Handler,
 * user and pair together identify a registration, so one function can serve several users. Each
 * real change to the list raises changes_, and ProcessProtocol() compares it with its starting
 * value after each handler. Nothing is locked here.
 */
#include "net/ProtocolDispatchProcesser.h"

#include "base/Log.h"
#include "net/ProtocolReader.h"

#include <algorithm>

bool ProtocolDispatchProcesser::registerProtocolProcesser(ProtocolHandler handler, void* user,
                                                          int main, int sub) {
    if (getIsRegisterProtocolProcesser(handler, user, main, sub)) return false;
    registrations_.push_back({main, sub, handler, user});
    ++changes_;
    return true;
}

void ProtocolDispatchProcesser::unregisterProtocolProcesser(ProtocolHandler handler, void* user,
                                                            int main, int sub) {
    auto it = std::find(registrations_.begin(), registrations_.end(),
                        _MainSubTypeId{main, sub, handler, user});
    if (it == registrations_.end()) return;
    registrations_.erase(it);
    ++changes_;
}

bool ProtocolDispatchProcesser::getIsRegisterProtocolProcesser(ProtocolHandler handler, void* user,
                                                               int main, int sub) const {
    return std::find(registrations_.begin(), registrations_.end(),
                     _MainSubTypeId{main, sub, handler, user}) != registrations_.end();
}

void ProtocolDispatchProcesser::clearProtocolProcesser() {
    // Clearing an empty list is no change, so it does not end a running dispatch.
    if (registrations_.empty()) return;
    registrations_.clear();
    ++changes_;
}

void ProtocolDispatchProcesser::ProcessProtocol(ProtocolReader* reader) {
    if (reader == nullptr) return;
    // A peer's text that is not well-formed UTF-8 would reach labels, files and the rich-text
    // parser; the message is dropped here, once, for every screen.
    if (const size_t bad = reader->findInvalidText(); bad != std::string::npos) {
        pq::logWarn("net", "message ", int(reader->main), "/", int(reader->sub),
                    " dropped: invalid UTF-8 text at byte ", bad);
        return;
    }
    const uint64_t before = changes_;
    for (size_t i = 0; i < registrations_.size(); ++i) {
        // A copy: the handler may change the registry under us.
        _MainSubTypeId r = registrations_[i];
        if (r.main != reader->main || r.sub != reader->sub) continue;
        if (r.handler == nullptr || r.user == nullptr) continue;
        r.handler(reader, r.user);
        // The reader must still exist when the handler returns, as it is reset here for the next
        // registration.
        reader->reset();
        // With handlers A, B and C, if A unregisters itself, B moves to index 0 and going on at
        // index 1 would skip it; instead neither B nor C gets this message.
        if (changes_ != before) return;
    }
}
