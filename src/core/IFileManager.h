#pragma once
/// Where the client's files are. Every resource name is looked for first in the download
/// directory, where the updater unpacks newer files, and otherwise in the application package.
/// Also the writable layout ("document" and "cache" under the writable path) and the small
/// file-system operations the rest of the client uses.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class InputStream;

class IFileManager {
public:
    virtual ~IFileManager() = default;

    /// The writable directory with a trailing "/", asked of the device once.
    static std::string getWriteablePath();
    static bool initWriteablePath();
    /// Forgets the writable path so that the next query asks the device again (for tests and
    /// for a host that installs its device services late).
    static void resetWriteablePath();

    static std::string GetAllFilePathInDocument(std::string_view name);
    static std::string GetAllFilePathInDocument();
    static std::string GetAllFilePathInCache(std::string_view name);
    static std::string GetAllFilePathInCache();
    static std::string GetAllFilePath(std::string_view name) { return std::string(name); }
    /// The download directory's copy when it exists, else the name itself (found in the
    /// package by the readers). A relative name with a ".." segment resolves to "".
    static std::string GetAllFilePathFirstInDocument(std::string_view name);

    /// The download directory (absolute, ending in "/"), or "" for none.
    static void setResourcePath(const std::string& dir);
    static std::string getResourcePath();

    static bool IsFileExist(std::string_view path);
    static long FileLength(const std::string& path);
    static bool mkdir(const std::string& path);
    static bool rmdir(const std::string& path);
    static bool deleteFile(const std::string& path);
    static int truncate(const std::string& path, long length);
    static std::string GetParentPath(std::string_view path);
    static int64_t getFreeSpace(const std::string& path);
    static int64_t getFreeDiskSpace();
    static int64_t getRamSize();
    /// Reads "/proc/meminfo"'s first line from the given text (exposed for tests).
    static int64_t ramSizeFromMeminfo(std::string_view firstLine);

    /// One line read byte by byte, without its line feed (a carriage return stays).
    static std::string readLine(InputStream& stream);

    static bool IsExistSDCard();
    static std::string GetExternalFilesDir();
    static std::string GetExternalFilesRootDir();
    static void JOVMessageBox(const std::string& title, const std::string& message);
    static std::string getAndroidWriteablePath();

private:
    // Written on the UI thread and read by loader and task threads, so guarded by one lock.
    /// The writable directory with a trailing "/"; filled on first use.
    static inline std::string m_strWriteablePath;
    static inline bool m_strWriteablePathIsInit = false;
    /// The download directory, or "" for none.
    static inline std::string m_resourcePath;
};

namespace pq {

/// The bytes of a resource name, resolved exactly as every loader resolves it: the download
/// directory's copy first, then the package. The engine's file source is connected to this.
std::optional<std::vector<uint8_t>> readResolvedResource(std::string_view name);

/// Lets the file streams read resource names through the whole-file reader (the package, no
/// download directory: callers resolve first). Called once at start.
void connectFileStreamResources();

} // namespace pq
