/*
 * Works out where the settings and the package are, builds the effective settings, and installs
 * the object's own device, display and hook members as the process-wide services. The free
 * functions are pure lookups and parsing; the constructor runs them first and then wires the
 * results in. The globals receive raw pointers to members, so the object must outlive every user
 * of them, and the destructor takes the pointers back before the members die.
 */
#include "app/CoreServices.h"

#include "base/Log.h"
#include "core/FileData.h"
#include "core/IFileManager.h"
#include "core/JniBridge.h"
#include "core/zrQoxApk.h"
#include "core/zrQoxCryptFileData.h"
#include "core/zrQoxPngResPool.h"
#include "engine/FileSource.h"
#include "engine/Image.h"
#include "engine/TextField.h"
#include "engine/TextureCache.h"
#include "spritekit/zrQoxAudio.h"

#include <charconv>
#include <filesystem>

namespace pq {

namespace {

constexpr const char* kArea = "start";
constexpr int kMaxPort = 65535;

// The error_code overload turns a missing or unreadable path into false instead of an exception.
bool isFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// If the absolute form cannot be computed, the path is used as given. Either way it is normalised
// as text only, so "a/./b/../c" ends in "a/c" without looking at the disk.
std::string absolutePath(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path full = std::filesystem::absolute(path, error);
    return (error ? path : full).lexically_normal().string();
}

} // namespace

// Both searches build a list in order of preference and take the first regular file. They differ
// when nothing is found: settingsFile stays empty, while packageFile still gets a name.
LaunchPaths findLaunchPaths(const eng::LaunchOptions& options) {
    LaunchPaths paths;
    std::filesystem::path resources = options.resourceDir.empty() ? "." : options.resourceDir;
    std::vector<std::filesystem::path> settings;
    if (!options.configFile.empty()) settings.emplace_back(options.configFile);
    settings.push_back(resources / "config" / kSettingsName);
    settings.push_back(resources / kSettingsName);
    for (const auto& candidate : settings) {
        if (isFile(candidate)) {
            paths.settingsFile = absolutePath(candidate);
            break;
        }
    }

    std::vector<std::filesystem::path> packages;
    if (options.resourceDir.find(".apk") != std::string::npos)
        packages.emplace_back(options.resourceDir);
    packages.push_back(resources / kPackageName);
    // A program of the build tree lives in <build>/bin/; the builder writes <build>/package/.
    std::error_code error;
    // This link exists on Linux only. Where it cannot be read, the candidate is left out and the
    // search goes on with the others.
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // The first parent_path drops the program name and the second drops bin, so
    // /work/build/bin/game gives /work/build/package/pelloquin.apk.
    if (!error) packages.push_back(program.parent_path().parent_path() / "package" / kPackageName);
    // Preset to the preferred candidate, so that the path is never empty and the warning about an
    // absent package can name it. The list always has at least one entry, which makes front()
    // valid.
    paths.packageFile = absolutePath(packages.front());
    for (const auto& candidate : packages) {
        if (isFile(candidate)) {
            paths.packageFile = absolutePath(candidate);
            break;
        }
    }
    return paths;
}

// The outputs are written only after every check has passed, so a false result leaves host and
// port untouched.
bool parseDirectoryOption(std::string_view text, std::string& host, int& port) {
    // Splitting at the last colon lets the host part contain colons itself. The colon's index is
    // also the host's length, which is why it is compared with the length limit.
    size_t colon = text.rfind(':');
    if (colon == std::string_view::npos || colon == 0 || colon > BuildSettings::kMaxHostBytes)
        return false;
    std::string_view digits = text.substr(colon + 1);
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check refuses trailing characters: "localhost:80x" stops at x and fails. An empty
    // port or one too large for int sets error, and a negative or zero port falls below 1.
    if (error != std::errc() || end != digits.data() + digits.size() || value < 1 ||
        value > kMaxPort)
        return false;
    host = std::string(text.substr(0, colon));
    port = value;
    return true;
}

// The command line wins over the file, and the file over the defaults. A malformed directory
// option is logged and ignored, leaving the settings as loaded.
BuildSettings launchSettings(const eng::LaunchOptions& options, const std::string& settingsFile) {
    BuildSettings settings;
    if (settingsFile.empty())
        logWarn(kArea, "no settings file found; the built-in defaults apply");
    else
        settings = BuildSettings::fromFile(settingsFile);
    if (!options.directory.empty()) {
        std::string host;
        int port = 0;
        if (parseDirectoryOption(options.directory, host, port)) {
            // Taken before the hosts and port are overwritten below, since the comparison needs
            // the old endpoint. The closing slash keeps port 80 from matching a URL on port 8080.
            const std::string besideDirectory = "http://" + settings.directoryEndpoint(0) + "/";
            if (settings.resourceBaseUrl.starts_with(besideDirectory))
                settings.resourceBaseUrl = "http://" + host + ":" + std::to_string(port) + "/" +
                                           settings.resourceBaseUrl.substr(besideDirectory.size());
            // Both entries get the same host, so a fallback to the second one stays on the given
            // directory.
            settings.directoryHosts = {host, host};
            settings.directoryPort = port;
        } else {
            logWarn(kArea, "directory option is not HOST:PORT: ", options.directory);
        }
    }
    return settings;
}

namespace {

/// Pictures may come scrambled, and may be stored smaller than designed: the size table gives
/// their full size, and their textures report it.
void connectPictureLoading() {
    eng::TextureCache& textures = eng::TextureCache::instance();
    // The bytes are moved into the reader, so they have to be copied back before it goes out of
    // scope. A null buffer reports failure to the cache.
    textures.setBytesFilter([](std::string_view path, std::vector<uint8_t>& bytes) {
        zrQoxCryptFileData file(path, std::move(bytes));
        if (!file.getBuffer()) return false;
        bytes.assign(file.getBuffer(), file.getBuffer() + file.getSize());
        return true;
    });
    // The scale depends on the width actually decoded as well as on the key, so a picture stored
    // at full size and a reduced one can get different factors.
    textures.setScaleHook([](std::string_view key, const eng::Image& image) {
        return zrQoxPngResPool::sharedPngResPool().scaleFactorFor(key, image.width());
    });
}

void disconnectPictureLoading() {
    eng::TextureCache& textures = eng::TextureCache::instance();
    textures.setBytesFilter(nullptr);
    textures.setScaleHook(nullptr);
}

} // namespace

// The device is installed before the writable path is reset, and the resource path is set before
// the file source is handed to the engine. A missing package only causes a warning, because
// downloaded files may suffice. A damaged one is recorded in packageDamage_ and construction still
// completes, so the creator has to check packageDamage() before launching.
CoreServices::CoreServices(const eng::LaunchOptions& options)
    : paths_(findLaunchPaths(options)),
      device_(options.dataDir.empty() ? DesktopDevice::defaultWriteableDir() : options.dataDir) {
    setBuildSettings(launchSettings(options, paths_.settingsFile));
    setDeviceServices(&device_);
    IFileManager::resetWriteablePath();
    setDisplayControl(&display_);
    setSoundPlayer(&kitSoundPlayer());
    setMessageHooks(&messageHooks_);

    connectFileStreamResources();
    jovcommon::FileData::setResourcePath(paths_.packageFile);
    std::string why;
    if (!isFile(paths_.packageFile))
        logWarn(kArea, "no application package at ", paths_.packageFile,
                "; resources come from the download directory only");
    else if (!zrQoxApk::verifyArchive(paths_.packageFile, why))
        packageDamage_ = "the resource package " + paths_.packageFile + " is damaged (" + why +
                         "); ./play rebuilds it";
    eng::setFiles(std::make_shared<ClientFileSource>());
    connectPictureLoading();
    eng::TextField::setFullScreenEditQuery(&isFullScreenEdit);
    logInfo(kArea, "settings ", paths_.settingsFile.empty() ? "(defaults)" : paths_.settingsFile,
            ", package ", paths_.packageFile, ", data ", device_.writeablePath().value_or(""));
}

// The body runs before the members are destroyed, so each global pointer is cleared while its
// target still exists. A new pointer installed in the constructor needs its counterpart here.
CoreServices::~CoreServices() {
    disconnectPictureLoading();
    eng::TextField::setFullScreenEditQuery(nullptr);
    setMessageHooks(nullptr);
    setSoundPlayer(nullptr);
    setDisplayControl(nullptr);
    setDeviceServices(nullptr);
    IFileManager::resetWriteablePath();
}

} // namespace pq
