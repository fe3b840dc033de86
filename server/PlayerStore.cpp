#include "server/PlayerStore.h"

#include "base/Crc32.h"
#include "base/Log.h"

#include <sodium.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <semaphore>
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

/// How many hashes may run at once: each takes the interactive memory limit.
std::counting_semaphore<2> hashing{2};

struct HashTurn {
    HashTurn() { hashing.acquire(); }
    ~HashTurn() { hashing.release(); }
    HashTurn(const HashTurn&) = delete;
    HashTurn& operator=(const HashTurn&) = delete;
};

} // namespace

std::string hashPassword(const std::string& password) {
    if (!ensureSodium()) return {};
    HashTurn turn;
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    return out;
}

bool verifyPassword(const std::string& hash, const std::string& password) {
    if (!ensureSodium() || hash.empty()) return false;
    HashTurn turn;
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

namespace {

/// The CRC-32 of the state's text as the file stores it, in hexadecimal.
std::string checksumOf(const std::string& text) {
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", crc32(0, text.data(), text.size()));
    return hex;
}

/// Bad texts can only have come from outside; they are written replaced, so that a save never
/// fails on them.
std::string textOf(const nlohmann::json& state) {
    return state.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

enum class FileState { Missing, Damaged, Good };

/// Reads a state file; `why` names the damage.
FileState readState(const std::string& path, nlohmann::json& state, std::string& why) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return FileState::Missing;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        why = "cannot be read";
        return FileState::Damaged;
    }
    state = nlohmann::json::parse(text.str(), nullptr, false);
    if (state.is_discarded() || !state.is_object()) {
        why = "is not a JSON object";
        return FileState::Damaged;
    }
    for (const char* table : {"accounts", "actors", "counters"})
        if (state.contains(table) && !state[table].is_object()) {
            why = std::string("has no table of ") + table;
            return FileState::Damaged;
        }
    // A file written before the checksum was kept has none and is taken as it stands.
    if (state.contains("checksum")) {
        const nlohmann::json stored = state["checksum"];
        state.erase("checksum");
        if (!stored.is_string() || stored.get<std::string>() != checksumOf(textOf(state))) {
            why = "does not match its checksum";
            return FileState::Damaged;
        }
    }
    return FileState::Good;
}

std::string previousOf(const std::string& path) {
    return path + ".prev";
}

} // namespace

PlayerStore::PlayerStore(std::string path, const nlohmann::json& seed) : path_(std::move(path)) {
    load(seed);
}

void PlayerStore::load(const nlohmann::json& seed) {
    state_ = emptyState();
    nlohmann::json loaded;
    std::string why;
    const FileState current = path_.empty() ? FileState::Missing : readState(path_, loaded, why);
    if (current == FileState::Good) {
        state_.update(loaded);
        return;
    }
    if (current == FileState::Missing) {
        if (seed.is_object()) state_.update(seed);
        return;
    }
    logError("server", "the state file ", path_, " ", why);
    const std::string previous = previousOf(path_);
    std::string previousWhy;
    if (readState(previous, loaded, previousWhy) != FileState::Good) {
        openError_ = "the state file " + path_ + " " + why + " and no good copy is left (" +
                     previous + (previousWhy.empty() ? " is missing" : " " + previousWhy) +
                     "); it stays as it is";
        logError("server", openError_);
        return;
    }
    const std::string aside =
        path_ + ".damaged-" +
        std::to_string(std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count());
    std::error_code error;
    std::filesystem::rename(path_, aside, error);
    if (error) {
        openError_ =
            "the damaged state file " + path_ + " cannot be moved aside: " + error.message();
        logError("server", openError_);
        return;
    }
    state_.update(loaded);
    logWarn("server", "the damaged state file is kept as ", aside, "; loaded the last good copy ",
            previous);
    saveLocked();
}

void PlayerStore::retrySave() {
    std::lock_guard<std::mutex> guard(lock_);
    if (unsaved_) saveLocked();
}

bool PlayerStore::saveLocked() {
    if (path_.empty()) return true;
    unsaved_ = true;
    const std::string temp = path_ + ".new";
    std::string text;
    try {
        const std::string body = textOf(state_);
        nlohmann::json file = nlohmann::json::parse(body);
        file["checksum"] = checksumOf(body);
        text = textOf(file);
    } catch (const std::exception& e) {
        logError("server", "cannot write the state: ", e.what(), "; trying again later");
        return false;
    }
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (f == nullptr) {
        logError("server", "cannot write the state file ", temp, ": ", std::strerror(errno),
                 "; trying again later");
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fflush(f) == 0 && ok;
    ok = fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    // The file about to be replaced becomes the kept copy; the state file itself is never
    // missing on the way.
    std::error_code error;
    if (ok && std::filesystem::exists(path_, error)) {
        const std::string previous = previousOf(path_);
        const std::string link = previous + ".new";
        std::filesystem::remove(link, error);
        std::filesystem::create_hard_link(path_, link, error);
        if (error) std::filesystem::copy_file(path_, link, error);
        if (!error) std::filesystem::rename(link, previous, error);
        if (error) logWarn("server", "cannot keep a copy of the state file: ", error.message());
    }
    if (!ok || std::rename(temp.c_str(), path_.c_str()) != 0) {
        std::remove(temp.c_str());
        logError("server", "cannot replace the state file ", path_, "; trying again later");
        return false;
    }
    unsaved_ = false;
    return true;
}

// Hashing is slow and takes much memory on purpose, so it runs outside the store's lock (other
// players' requests go on meanwhile) and only a few at a time.

bool PlayerStore::logIn(const std::string& account, const std::string& password,
                        bool createMissing) {
    if (account.empty()) return false;
    std::string hash;
    {
        std::lock_guard<std::mutex> guard(lock_);
        auto& accounts = state_["accounts"];
        auto found = accounts.find(account);
        if (found == accounts.end() && !createMissing) return false;
        if (found != accounts.end()) hash = (*found).value("password", "");
    }
    if (!hash.empty() || !createMissing) return verifyPassword(hash, password);
    std::string made = hashPassword(password);
    std::lock_guard<std::mutex> guard(lock_);
    auto& accounts = state_["accounts"];
    // Another session may have made the account meanwhile.
    if (accounts.contains(account))
        return verifyPassword(accounts[account].value("password", ""), password);
    accounts[account] = {
        {"password", std::move(made)}, {"guest", true}, {"actors", nlohmann::json::array()}};
    saveLocked();
    return true;
}

bool PlayerStore::registerAccount(const std::string& account, const std::string& password) {
    if (account.empty()) return false;
    {
        std::lock_guard<std::mutex> guard(lock_);
        if (state_["accounts"].contains(account)) return false;
    }
    std::string hash = hashPassword(password);
    std::lock_guard<std::mutex> guard(lock_);
    auto& accounts = state_["accounts"];
    if (accounts.contains(account)) return false;
    accounts[account] = {{"password", std::move(hash)}, {"actors", nlohmann::json::array()}};
    saveLocked();
    return true;
}

bool PlayerStore::changePassword(const std::string& account, const std::string& oldPassword,
                                 const std::string& newPassword) {
    std::string hash;
    {
        std::lock_guard<std::mutex> guard(lock_);
        auto& accounts = state_["accounts"];
        auto found = accounts.find(account);
        if (found == accounts.end()) return false;
        hash = (*found).value("password", "");
    }
    if (!verifyPassword(hash, oldPassword)) return false;
    std::string made = hashPassword(newPassword);
    std::lock_guard<std::mutex> guard(lock_);
    auto& accounts = state_["accounts"];
    auto found = accounts.find(account);
    // A password changed meanwhile by another session is not overwritten.
    if (found == accounts.end() || (*found).value("password", "") != hash) return false;
    (*found)["password"] = std::move(made);
    saveLocked();
    return true;
}

bool PlayerStore::update(const std::function<bool(nlohmann::json&)>& change) {
    std::lock_guard<std::mutex> guard(lock_);
    nlohmann::json before = state_;
    bool changed = false;
    try {
        changed = change(state_);
    } catch (...) {
        // A change that fails halfway leaves nothing of itself for the next request to meet.
        state_ = std::move(before);
        throw;
    }
    if (!changed) {
        state_ = std::move(before);
        return false;
    }
    saveLocked();
    return true;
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
