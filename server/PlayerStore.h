#pragma once
/// The players' state of the local server: accounts, actors and what they own, in one JSON file
/// in the data folder, replaced atomically after every change. Passwords are kept only as
/// salted hashes. Thread-safe: sessions of several clients share one store.
///
/// The file carries a checksum of its state, and the copy it replaced is kept beside it
/// (`.prev`). A file that does not parse or whose checksum disagrees is damaged: it is moved
/// aside (`.damaged`) and the kept copy is loaded. When there is no good copy to load, the store
/// does not open, so that an empty store never replaces the players' accounts. A save that
/// fails is logged and tried again with the next change or `retrySave`; the change itself
/// holds, so the server goes on answering.
#include <nlohmann/json.hpp>

#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace pq::server {

class PlayerStore {
public:
    /// Loads `path` (a missing file starts empty, or from `seed` when given).
    PlayerStore(std::string path, const nlohmann::json& seed = nullptr);
    /// False when the file was damaged and no good copy was left: the store must not be used
    /// (`openError` says why).
    bool opened() const { return openError_.empty(); }
    const std::string& openError() const { return openError_; }
    /// Saves again when the last save failed; a no-op otherwise.
    void retrySave();

    /// Checks an account's password; creates the account with that password when it does not
    /// exist and `createMissing` is set (a guest account). False for a wrong password.
    bool logIn(const std::string& account, const std::string& password, bool createMissing);
    bool registerAccount(const std::string& account, const std::string& password);
    bool changePassword(const std::string& account, const std::string& oldPassword,
                        const std::string& newPassword);

    /// Runs `change` on the state under the lock and saves the file when it returns true.
    bool update(const std::function<bool(nlohmann::json&)>& change);
    /// Runs `look` on the state under the lock.
    void read(const std::function<void(const nlohmann::json&)>& look) const;

    /// A new, unique id for actors and other records.
    int32_t nextId(const std::string& counter);
    const std::string& path() const { return path_; }

private:
    /// Writes the state; a failure is logged and left for the next save. True when written.
    bool saveLocked();
    void load(const nlohmann::json& seed);
    std::string path_;
    std::string openError_;
    mutable std::mutex lock_;
    nlohmann::json state_;
    bool unsaved_ = false;
};

/// A salted hash of a password in the library's own text form.
std::string hashPassword(const std::string& password);
bool verifyPassword(const std::string& hash, const std::string& password);

} // namespace pq::server
