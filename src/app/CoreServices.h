#pragma once
/// The wiring of the core services into the engine and the host at start: the build settings
/// (with the host's `--directory` in place of the directory endpoints), the device, display and
/// sound implementations, the resource readers (the package, the file streams and the engine's
/// file source, all download directory first) and the message hooks. Made before the
/// application object, undone when it goes.
#include "app/EngineAdapters.h"
#include "core/BuildSettings.h"
#include "core/ClientMessageHooks.h"
#include "core/DeviceServices.h"
#include "engine/Application.h"

#include <string>
#include <string_view>

namespace pq {

/// Where the start-up takes the build settings and the application package from.
struct LaunchPaths {
    /// The settings file ("" when none was found: the defaults apply).
    std::string settingsFile;
    /// The application package (it need not exist; it is then missing, and logged).
    std::string packageFile;
};

inline constexpr const char* kPackageName = "pelloquin.apk";
inline constexpr const char* kSettingsName = "pelloquin.json";

/// The settings file: the configuration file given to the host, else
/// RESOURCES/config/pelloquin.json, else RESOURCES/pelloquin.json, the first that exists. The
/// package: the resource folder itself when it names an ".apk" file, else
/// RESOURCES/pelloquin.apk, else the one the resource builder wrote beside the running
/// program (BUILD/package/pelloquin.apk for BUILD/bin/PROGRAM), the first that exists; when
/// none does, the first of them. Paths are made absolute.
LaunchPaths findLaunchPaths(const eng::LaunchOptions& options);

/// "HOST:PORT" with a host of 1 to 63 bytes and a port of 1 to 65535.
bool parseDirectoryOption(std::string_view text, std::string& host, int& port);

/// The settings of the file, with both directory endpoints replaced by the host's directory
/// option when it gives one. A resource service that the file places beside the first
/// directory endpoint (same host and port) moves with it, so that a directory given on the
/// command line also serves the packs.
BuildSettings launchSettings(const eng::LaunchOptions& options, const std::string& settingsFile);

class CoreServices {
public:
    explicit CoreServices(const eng::LaunchOptions& options);
    ~CoreServices();
    CoreServices(const CoreServices&) = delete;
    CoreServices& operator=(const CoreServices&) = delete;

    const LaunchPaths& paths() const { return paths_; }
    /// What is wrong with the application package, for the player ("" when it is sound or
    /// absent). A damaged package would start a game with holes, so the game does not start.
    const std::string& packageDamage() const { return packageDamage_; }

private:
    LaunchPaths paths_;
    std::string packageDamage_;
    DesktopDevice device_;
    DirectorDisplay display_;
    ClientMessageHooks messageHooks_;
};

} // namespace pq
