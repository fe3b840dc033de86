#pragma once
/// The whole-file reader under every resource load: an absolute path is read from the file
/// system; any other name is the entry "assets/" + name of the expansion file (when there is
/// one) or else of the application package, read through the archive's index.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace jovcommon {

class FileData {
public:
    /// The application package; taken only when the path contains ".apk".
    static void setResourcePath(const std::string& path);
    static std::string getResourcePath();
    static void setObbResourcePath(const std::string& path);
    static std::string getObbResourcePath();

    /// The whole file, or nullopt. A relative name with a ".." segment is refused.
    static std::optional<std::vector<uint8_t>> getFileData(std::string_view path,
                                                           const char* mode = "rb");
    /// One whole archive entry, through the archive's index when it has one.
    static std::optional<std::vector<uint8_t>> getFileDataFromZip(const std::string& archive,
                                                                  const std::string& entry);
};

} // namespace jovcommon
