#include "server/PlayerStore.h"

#include "base/Log.h"

#include <sodium.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace pq::server {
namespace {

nlohmann::json emptyState() {
    return {{"accounts", nlohmann::json::object()},
            {"actors", nlohmann::json::object()},
            {"counters", nlohmann::json::object()}};
}

bool ensureSodium() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

} // namespace

std::string hashPassword(const std::string& password) {
    if (!ensureSodium()) return {};
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    return out;
}

bool verifyPassword(const std::string& hash, const std::string& password) {
    if (!ensureSodium() || hash.empty()) return false;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

PlayerStore::PlayerStore(std::string path, const nlohmann::json& seed) : path_(std::move(path)) {
    state_ = emptyState();
    std::ifstream in(path_);
    if (in) {
        try {
            nlohmann::json loaded = nlohmann::json::parse(in);
            if (loaded.is_object()) state_.update(loaded);
            return;
        } catch (const std::exception& e) {
            logWarn("server", "state file unreadable, starting empty: ", e.what());
        }
    }
    if (seed.is_object()) state_.update(seed);
}

bool PlayerStore::saveLocked() const {
    if (path_.empty()) return true;
    const std::string temp = path_ + ".new";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (f == nullptr) {
        logError("server", "cannot write the state file ", temp);
        return false;
    }
    const std::string text = state_.dump(1);
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fflush(f) == 0 && ok;
    ok = fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), path_.c_str()) != 0) {
        std::remove(temp.c_str());
        logError("server", "cannot replace the state file ", path_);
        return false;
    }
    return true;
}

bool PlayerStore::logIn(const std::string& account, const std::string& password,
                        bool createMissing) {
    if (account.empty()) return false;
    std::lock_guard<std::mutex> guard(lock_);
    auto& accounts = state_["accounts"];
    auto found = accounts.find(account);
    if (found == accounts.end()) {
        if (!createMissing) return false;
        accounts[account] = {{"password", hashPassword(password)},
                             {"guest", true},
                             {"actors", nlohmann::json::array()}};
        return saveLocked();
    }
    return verifyPassword((*found).value("password", ""), password);
}

bool PlayerStore::registerAccount(const std::string& account, const std::string& password) {
    if (account.empty()) return false;
    std::lock_guard<std::mutex> guard(lock_);
    auto& accounts = state_["accounts"];
    if (accounts.contains(account)) return false;
    accounts[account] = {{"password", hashPassword(password)}, {"actors", nlohmann::json::array()}};
    return saveLocked();
}

bool PlayerStore::changePassword(const std::string& account, const std::string& oldPassword,
                                 const std::string& newPassword) {
    std::lock_guard<std::mutex> guard(lock_);
    auto& accounts = state_["accounts"];
    auto found = accounts.find(account);
    if (found == accounts.end() || !verifyPassword((*found).value("password", ""), oldPassword))
        return false;
    (*found)["password"] = hashPassword(newPassword);
    return saveLocked();
}

bool PlayerStore::update(const std::function<bool(nlohmann::json&)>& change) {
    std::lock_guard<std::mutex> guard(lock_);
    nlohmann::json before = state_;
    if (!change(state_)) {
        state_ = std::move(before);
        return false;
    }
    return saveLocked();
}

void PlayerStore::read(const std::function<void(const nlohmann::json&)>& look) const {
    std::lock_guard<std::mutex> guard(lock_);
    look(state_);
}

int32_t PlayerStore::nextId(const std::string& counter) {
    std::lock_guard<std::mutex> guard(lock_);
    auto& counters = state_["counters"];
    int32_t next = counters.value(counter, 10000) + 1;
    counters[counter] = next;
    saveLocked();
    return next;
}

} // namespace pq::server
