#include "core/DeviceServices.h"

#include "base/Log.h"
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

std::optional<std::u16string> DesktopDevice::deviceId() {
    auto id = firstLine("/etc/machine-id");
    if (!id) return std::nullopt;
    return std::u16string(id->begin(), id->end());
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

void DesktopDevice::openUrl(const std::string& url) {
    logInfo("device", "open link: ", url);
    if (headless()) return;
    // One argument vector, no shell: the link cannot become a command.
    char program[] = "xdg-open";
    std::string argument = url;
    char* argv[] = {program, argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program, nullptr, nullptr, argv, environ) != 0) {
        logWarn("device", "cannot start xdg-open");
        return;
    }
    // The browser may stay in the foreground of xdg-open; the game does not wait for it.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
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
