#include "core/DeviceServices.h"

#include "base/Log.h"
#include "core/LocalFile.h"
#include "core/ServiceSlot.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace pq {

namespace {
ServiceSlot<DeviceServices, DesktopDevice> slot;

std::optional<std::string> firstLine(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line) || line.empty()) return std::nullopt;
    return line;
}

constexpr const char* kDeviceIdFile = "/device-id";
constexpr size_t kDeviceIdDigits = 32;

bool isDeviceId(std::string_view text) {
    if (text.size() != kDeviceIdDigits) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

/// FNV-1a, then a finalising mix so that paths differing in their last character differ
/// everywhere in the id.
uint64_t hashText(std::string_view text, uint64_t hash) {
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001B3ULL;
    }
    hash ^= hash >> 30;
    hash *= 0xBF58476D1CE4E5B9ULL;
    hash ^= hash >> 27;
    hash *= 0x94D049BB133111EBULL;
    return hash ^ (hash >> 31);
}

bool headless() {
    const char* value = std::getenv("PQ_HEADLESS");
    return value && std::string_view(value) == "1";
}
} // namespace

DesktopDevice::DesktopDevice(std::string writeableDir) : writeableDir_(std::move(writeableDir)) {
    while (writeableDir_.size() > 1 && writeableDir_.back() == '/')
        writeableDir_.pop_back();
}

std::string DesktopDevice::defaultWriteableDir() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::string(data) + "/pelloquin";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/pelloquin";
    return "/tmp/pelloquin";
}

std::string DesktopDevice::makeDeviceId(const std::string& machineId,
                                        const std::string& directory) {
    std::string source = machineId;
    source += '\0';
    source += directory;
    // Two differently seeded hashes make 128 bits: plenty to keep directories apart.
    const uint64_t halves[] = {hashText(source, 0xCBF29CE484222325ULL),
                               hashText(source, 0x84222325CBF29CE4ULL)};
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string id;
    for (uint64_t half : halves)
        for (int shift = 60; shift >= 0; shift -= 4)
            id += kDigits[(half >> shift) & 0xF];
    return id;
}

std::string DesktopDevice::loadOrCreateDeviceId() const {
    const std::string file = writeableDir_ + kDeviceIdFile;
    if (auto kept = readLocalFile(file, 4 * kDeviceIdDigits)) {
        std::string text(kept->begin(), kept->end());
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        if (isDeviceId(text)) return text;
        logWarn("device", "the kept device id is not one; making a new one");
    }
    std::error_code error;
    std::filesystem::path directory = std::filesystem::absolute(writeableDir_, error);
    if (!error) directory = std::filesystem::weakly_canonical(directory, error);
    const std::string id = makeDeviceId(firstLine("/etc/machine-id").value_or(""),
                                        error ? writeableDir_ : directory.string());
    // Without a writable directory the id is still the same for the same path.
    if (!writeFileAtomically(file, id + "\n"))
        logWarn("device", "cannot keep the device id in ", file);
    return id;
}

std::optional<std::u16string> DesktopDevice::deviceId() {
    std::call_once(deviceIdOnce_, [this] { deviceId_ = loadOrCreateDeviceId(); });
    return std::u16string(deviceId_.begin(), deviceId_.end());
}

std::optional<std::string> DesktopDevice::macAddress() {
    std::error_code error;
    std::filesystem::directory_iterator it("/sys/class/net", error), end;
    for (; !error && it != end; it.increment(error)) {
        if (it->path().filename() == "lo") continue;
        auto address = firstLine((it->path() / "address").string());
        if (address && *address != "00:00:00:00:00:00") return address;
    }
    return std::nullopt;
}

bool DesktopDevice::openUrl(const std::string& url) {
    logInfo("device", "open link: ", url);
    // Without a display there is no browser to show the page in.
    if (headless()) return false;
    // One argument vector, no shell: the link cannot become a command.
    char program[] = "xdg-open";
    std::string argument = url;
    char* argv[] = {program, argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program, nullptr, nullptr, argv, environ) != 0) {
        logWarn("device", "cannot start xdg-open");
        return false;
    }
    // The browser may stay in the foreground of xdg-open; the game does not wait for it.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

void DesktopDevice::exitGame() {
    logInfo("device", "exit requested");
}

void DesktopDevice::messageBox(const std::string& title, const std::string& message) {
    logInfo("device", "message box: ", title, ": ", message);
}

DeviceServices& device() {
    return slot.get();
}

void setDeviceServices(DeviceServices* services) {
    slot.install(services);
}

} // namespace pq
