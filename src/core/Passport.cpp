/*
 * Keeps the installed delegate in one atomic pointer, so that a thread fetching it sees either the
 * old or the new one.
 */
#include "core/Passport.h"

#include "base/Log.h"

#include <atomic>

namespace {
std::atomic<IPassportDelegate*> installed{nullptr};
}

void Passport::SetDelegate(IPassportDelegate* delegate) {
    installed.store(delegate);
    pq::logInfo("passport", delegate ? "delegate installed" : "delegate removed");
}

IPassportDelegate* Passport::delegate() {
    return installed.load();
}

// The log gets only the length of the id, not its text.
void Passport::SetLoginUin(const std::string& uin) {
    pq::logInfo("passport", "login id set (", uin.size(), " bytes)");
}
