/*
 * Keeps the installed hooks in an atomic pointer; while it is null, as at start, messageHooks()
 * returns the static defaults.
 */
#include "protocol/MessageHooks.h"

#include <atomic>

namespace pq {

namespace {
MessageHooks defaults;
std::atomic<MessageHooks*> installed{nullptr};
} // namespace

void setMessageHooks(MessageHooks* hooks) {
    installed.store(hooks);
}

MessageHooks& messageHooks() {
    MessageHooks* hooks = installed.load();
    return hooks != nullptr ? *hooks : defaults;
}

} // namespace pq
