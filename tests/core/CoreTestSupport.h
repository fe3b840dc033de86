#pragma once
// Fixtures for the core tests: a temporary writable directory, a device that answers from it,
// and application packages built as real zip archives.
#include "core/DeviceServices.h"
#include "core/FileData.h"
#include "core/IFileManager.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>
#include <zip.h>

namespace coretest {

using Entries = std::vector<std::pair<std::string, std::string>>;

inline void writeFile(const std::filesystem::path& path, std::string_view content) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// A zip archive of the given entries (deflated unless told to store them).
inline void writeZip(const std::string& path, const Entries& entries, bool deflate = true) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, content] : entries) {
        zip_fileinfo info{};
        zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                              deflate ? Z_DEFLATED : 0, deflate ? Z_DEFAULT_COMPRESSION : 0, 0);
        zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
}

class FakeDevice : public pq::DeviceServices {
public:
    std::optional<std::string> writeable;
    std::optional<std::u16string> id;
    std::optional<std::string> mac;
    std::vector<std::string> openedUrls;
    /// False for a device without a browser.
    bool opensUrls = true;

    std::optional<std::string> writeablePath() override { return writeable; }
    std::optional<std::u16string> deviceId() override { return id; }
    std::optional<std::u16string> oldDeviceId() override { return id; }
    std::optional<std::string> macAddress() override { return mac; }
    bool openUrl(const std::string& url) override {
        openedUrls.push_back(url);
        return opensUrls;
    }
};

/// A fresh writable directory with "document" and "cache", a package path of its own (every
/// archive index is kept for the process, so each test gets new archive names) and no
/// download directory.
class CoreEnvironment {
public:
    CoreEnvironment() {
        static int serial = 0;
        root = std::filesystem::temp_directory_path() /
               ("pq-core-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "data" / "document");
        std::filesystem::create_directories(root / "data" / "cache");
        device.writeable = (root / "data").string();
        pq::setDeviceServices(&device);
        IFileManager::resetWriteablePath();
        IFileManager::setResourcePath("");
        jovcommon::FileData::setObbResourcePath("");
        package = (root / "game.apk").string();
        jovcommon::FileData::setResourcePath(package);
    }
    ~CoreEnvironment() {
        pq::setDeviceServices(nullptr);
        IFileManager::resetWriteablePath();
        IFileManager::setResourcePath("");
        std::filesystem::remove_all(root);
    }

    /// Builds the package with entries named below "assets/".
    void writePackage(const Entries& resources) {
        Entries entries;
        for (const auto& [name, content] : resources)
            entries.emplace_back("assets/" + name, content);
        writeZip(package, entries);
    }
    /// Makes dir/download/ the download directory and puts files in it.
    std::filesystem::path useDownloadDir(const Entries& files = {}) {
        auto dir = root / "download";
        std::filesystem::create_directories(dir);
        for (const auto& [name, content] : files)
            writeFile(dir / name, content);
        IFileManager::setResourcePath(dir.string() + "/");
        return dir;
    }
    std::filesystem::path document(const std::string& name) const {
        return root / "data" / "document" / name;
    }

    std::filesystem::path root;
    std::string package;
    FakeDevice device;
};

} // namespace coretest
