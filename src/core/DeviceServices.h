#pragma once
/// What the client asks of the device it runs on: ids, paths, the browser, a message box.
/// On a phone the platform side answers; on the desktop `DesktopDevice` does. Every query
/// answers nullopt when the platform cannot serve it, and the caller then uses its own fixed
/// fallback, so a missing service never fails loudly.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

namespace pq {

class DeviceServices {
public:
    virtual ~DeviceServices() = default;

    /// The device id as the platform's character array (it may hold more than is used).
    virtual std::optional<std::u16string> deviceId() { return std::nullopt; }
    virtual std::optional<std::u16string> oldDeviceId() { return std::nullopt; }
    virtual std::optional<std::string> packageName() { return std::nullopt; }
    virtual std::optional<std::string> appLabel() { return std::nullopt; }
    virtual std::optional<std::string> macAddress() { return std::nullopt; }
    virtual std::optional<std::string> deviceInfo() { return std::nullopt; }
    virtual std::optional<int64_t> xDpi() { return std::nullopt; }
    virtual std::optional<int64_t> yDpi() { return std::nullopt; }
    virtual std::optional<int64_t> densityDpi() { return std::nullopt; }

    /// The application's writable directory, without a trailing "/".
    virtual std::optional<std::string> writeablePath() { return std::nullopt; }
    virtual std::optional<std::string> externalFilesDir() { return std::nullopt; }
    virtual std::optional<std::string> externalFilesRootDir() { return std::nullopt; }
    virtual std::optional<bool> isExistSDCard() { return std::nullopt; }

    /// The expansion file's name and the state of its download (a second archive; the
    /// desktop has none).
    virtual std::optional<std::string> expansionFileName() { return std::nullopt; }
    struct ExpansionDownload {
        std::optional<std::string> status, total, current, speed;
    };
    virtual ExpansionDownload expansionDownload() { return {}; }

    /// Opens a link that has already been checked to be http or https; false when this device
    /// cannot open it (the player is told so).
    virtual bool openUrl(const std::string& url) {
        (void)url;
        return false;
    }
    virtual void exitGame() {}
    virtual void messageBox(const std::string& title, const std::string& message) {
        (void)title;
        (void)message;
    }
};

/// The desktop's answers: the writable directory it was given, a device id of that directory,
/// the first network interface's hardware address, and the browser through xdg-open (never
/// through a shell). Under PQ_HEADLESS=1 links are only logged.
///
/// Each data directory is a device of its own, so that several players can share one machine:
/// the id is made once from the machine id and the directory's path and kept in the directory's
/// file "device-id", so it stays the same when the directory moves.
class DesktopDevice : public DeviceServices {
public:
    explicit DesktopDevice(std::string writeableDir = defaultWriteableDir());
    static std::string defaultWriteableDir();

    std::optional<std::u16string> deviceId() override;
    std::optional<std::u16string> oldDeviceId() override { return deviceId(); }
    std::optional<std::string> packageName() override { return "com.pelloquin.desktop"; }
    std::optional<std::string> appLabel() override { return "PelloQuin"; }
    std::optional<std::string> macAddress() override;
    std::optional<std::string> deviceInfo() override { return "Linux desktop"; }
    std::optional<int64_t> xDpi() override { return kDesktopDpi; }
    std::optional<int64_t> yDpi() override { return kDesktopDpi; }
    std::optional<int64_t> densityDpi() override { return kDesktopDpi; }
    std::optional<std::string> writeablePath() override { return writeableDir_; }
    std::optional<std::string> externalFilesDir() override { return writeableDir_; }
    std::optional<std::string> externalFilesRootDir() override { return writeableDir_; }
    std::optional<bool> isExistSDCard() override { return false; }
    bool openUrl(const std::string& url) override;
    void exitGame() override;
    void messageBox(const std::string& title, const std::string& message) override;

    /// The id a directory gets when it has none yet: 32 hex digits from the machine id and the
    /// directory's absolute path.
    static std::string makeDeviceId(const std::string& machineId, const std::string& directory);

private:
    static constexpr int64_t kDesktopDpi = 96;
    std::string loadOrCreateDeviceId() const;
    std::string writeableDir_;
    std::once_flag deviceIdOnce_;
    std::string deviceId_;
};

/// The last link a desktop device was asked to open (empty before any), so that a test tool
/// can load in a browser of its own the page a headless client could not show.
std::string lastLinkAsked();

/// The services in use: the installed ones, else a process-wide `DesktopDevice`.
DeviceServices& device();
/// Installs services (not owned; the owner uninstalls with nullptr before it goes away).
void setDeviceServices(DeviceServices* services);

} // namespace pq
