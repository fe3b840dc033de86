#pragma once
/// The language each device's client speaks. The game protocol does not carry it, but the
/// address directory request does, with the device's scrambled network address; the actor
/// log-in names the same address. The texts the server sends (bulletin, help, about) follow the
/// language the device last named to the directory. Shared by the HTTP and the game threads.
#include <map>
#include <mutex>
#include <string>
#include <string_view>

namespace pq::server {

class DeviceLanguages {
public:
    /// Devices kept at most; a flood of made-up ids starts the table again rather than grow it.
    static constexpr size_t kMaxDevices = 4096;

    void note(const std::string& device, const std::string& language);
    /// Empty when the device never asked the directory.
    std::string languageOf(const std::string& device) const;
    /// The language the directory heard last: what a connection that has not named its device
    /// yet (the first requests before the log-in) most likely speaks; empty before any.
    std::string latest() const;

    /// The network address in a directory request's id (comma-separated hex pairs of the
    /// scrambled address); empty when the id is not one.
    static std::string deviceOfDirectoryId(std::string_view id);

private:
    mutable std::mutex lock_;
    std::map<std::string, std::string> languages_;
    std::string latest_;
};

} // namespace pq::server
