#include "core/DeviceServices.h"

#include "base/Crc32.h"
#include "base/Log.h"
#include "core/LocalFile.h"
#include "core/ServiceSlot.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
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

std::string checkOf(std::string_view id) {
    char text[9];
    std::snprintf(text, sizeof text, "%08x", pq::crc32(0, id.data(), id.size()));
    return text;
}

// The kept id file: the id, then the CRC-32 of the id, each on a line of its own, so that a
// changed digit is found rather than taken for another device. A file of the id alone, as
// earlier builds kept it, is taken as it stands.
std::string idOfFile(std::span<const uint8_t> bytes) {
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    const size_t end = text.find('\n');
    const std::string_view id = text.substr(0, end);
    if (!isDeviceId(id)) return {};
    std::string_view rest = end == std::string_view::npos ? "" : text.substr(end + 1);
    while (!rest.empty() && (rest.back() == '\n' || rest.back() == '\r'))
        rest.remove_suffix(1);
    if (!rest.empty() && rest != checkOf(id)) return {};
    return std::string(id);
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
    auto usable = [](std::span<const uint8_t> bytes) { return !idOfFile(bytes).empty(); };
    if (auto kept = readKeptFile(file, 4 * kDeviceIdDigits, usable)) return idOfFile(*kept);
    std::error_code error;
    std::filesystem::path directory = std::filesystem::absolute(writeableDir_, error);
    if (!error) directory = std::filesystem::weakly_canonical(directory, error);
    const std::string id = makeDeviceId(firstLine("/etc/machine-id").value_or(""),
                                        error ? writeableDir_ : directory.string());
    // Without a writable directory the id is still the same for the same path. The id never
    // changes, so its previous copy is a second copy, made at once.
    const std::string text = id + "\n" + checkOf(id) + "\n";
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()),
                                         text.size());
    if (!writeKeptFile(file, bytes) || !writeKeptFile(file, bytes))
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

namespace {
std::mutex linkLock;
std::string& lastLink() {
    static std::string link;
    return link;
}
} // namespace

std::string lastLinkAsked() {
    std::lock_guard<std::mutex> guard(linkLock);
    return lastLink();
}

bool DesktopDevice::openUrl(const std::string& url) {
    logInfo("device", "open link: ", url);
    {
        std::lock_guard<std::mutex> guard(linkLock);
        lastLink() = url;
    }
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
