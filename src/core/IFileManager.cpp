/*
 * Forms paths for the writable, document, cache and download directories and wraps the basic file
 * operations. The writable path is fetched from the device on first use and cached; it and the
 * download directory are shared state guarded by one mutex. Resource lookups try the download
 * directory first and then fall back to GetAllFilePath.
 */
#include "core/IFileManager.h"

#include "base/Log.h"
#include "core/DeviceServices.h"
#include "core/FileData.h"
#include "core/LocalFile.h"
#include "core/ResourceName.h"
#include "net/FileStreams.h"
#include "net/InputStream.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

constexpr int64_t kKiB = 1024;
constexpr size_t kMeminfoValueStart = 9;

std::mutex& pathLock() {
    // A function-local static is built on first use, so the lock also works for calls made during
    // static initialisation. It is not recursive: no function may call another that takes it while
    // holding it.
    static std::mutex lock;
    return lock;
}

} // namespace

std::string IFileManager::getAndroidWriteablePath() {
    return pq::device().writeablePath().value_or("");
}

bool IFileManager::initWriteablePath() {
    std::string path = getAndroidWriteablePath();
    if (path.empty()) pq::logError("files", "the device gave no writable directory");
    path += "/";
    {
        std::lock_guard guard(pathLock());
        m_strWriteablePath = path;
        m_strWriteablePathIsInit = true;
    }
    // Creating the directory stays outside the lock, so slow file access does not block other
    // readers of the path.
    if (!pq::pathExists(path)) mkdir(path);
    return pq::pathExists(path);
}

void IFileManager::resetWriteablePath() {
    std::lock_guard guard(pathLock());
    m_strWriteablePath.clear();
    m_strWriteablePathIsInit = false;
}

std::string IFileManager::getWriteablePath() {
    {
        // The inner scope releases the lock before initWriteablePath takes it; holding it across
        // that call would deadlock.
        std::lock_guard guard(pathLock());
        if (m_strWriteablePathIsInit) return m_strWriteablePath;
    }
    initWriteablePath();
    std::lock_guard guard(pathLock());
    return m_strWriteablePath;
}

std::string IFileManager::GetAllFilePathInDocument(std::string_view name) {
    return getWriteablePath() + "document/" + std::string(name);
}
std::string IFileManager::GetAllFilePathInDocument() {
    return getWriteablePath() + "document";
}
std::string IFileManager::GetAllFilePathInCache(std::string_view name) {
    return getWriteablePath() + "cache/" + std::string(name);
}
std::string IFileManager::GetAllFilePathInCache() {
    return getWriteablePath() + "cache";
}

std::string IFileManager::GetAllFilePathFirstInDocument(std::string_view name) {
    // Names from the server (icons, maps) end up here: none may climb out of its directory.
    if (!name.empty() && name.front() != '/' && pq::hasParentSegment(name)) {
        pq::logWarn("files", "refused resource name with '..': ", name);
        return "";
    }
    // Without a download directory the formed path is the name itself, whatever the test
    // says; testing it would read a whole package entry for nothing.
    std::string dir = getResourcePath();
    if (dir.empty()) return GetAllFilePath(name);
    // Directory and name are joined without a separator, so the path given to setResourcePath has
    // to end in "/".
    std::string downloaded = dir + std::string(name);
    if (IsFileExist(downloaded)) return downloaded;
    return GetAllFilePath(name);
}

void IFileManager::setResourcePath(const std::string& dir) {
    std::lock_guard guard(pathLock());
    m_resourcePath = dir;
}

std::string IFileManager::getResourcePath() {
    std::lock_guard guard(pathLock());
    return m_resourcePath;
}

bool IFileManager::IsFileExist(std::string_view path) {
    if (path.empty()) return false;
    if (path.front() == '/') return pq::pathExists(std::string(path));
    // A relative name is looked up by reading its whole content, which makes this test costly for
    // large resources.
    return jovcommon::FileData::getFileData(path, "rb").has_value();
}

long IFileManager::FileLength(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return 0;
    // A missing file, an empty file and a failed seek all give 0, so the result cannot tell them
    // apart.
    long length = std::fseek(file, 0, SEEK_END) == 0 ? std::ftell(file) : 0;
    std::fclose(file);
    return length < 0 ? 0 : length;
}

bool IFileManager::mkdir(const std::string& path) {
    // Only absolute paths are created; this also ends the recursion for relative ones.
    if (path.empty() || path.front() != '/') return false;
    if (pq::pathExists(path)) return true;
    std::string parent = GetParentPath(path);
    // Missing parents are created first. For "/data/app/" the parent is "/data/app"; once that is
    // made, the system call on the full path reports EEXIST, which counts as success. The same
    // holds when another thread creates the directory in between.
    if (!parent.empty() && !pq::pathExists(parent) && !mkdir(parent)) return false;
    return ::mkdir(path.c_str(), 0777) == 0 || errno == EEXIST;
}

bool IFileManager::rmdir(const std::string& path) {
    return ::rmdir(path.c_str()) == 0;
}

bool IFileManager::deleteFile(const std::string& path) {
    // A file that is already gone counts as deleted.
    return std::remove(path.c_str()) == 0 || errno == ENOENT;
}

int IFileManager::truncate(const std::string& path, long length) {
    // A missing file is reported as success and is not created.
    if (!pq::pathExists(path)) return 0;
    return ::truncate(path.c_str(), length) == 0 ? 0 : -1;
}

std::string IFileManager::GetParentPath(std::string_view path) {
    size_t separator = path.find_last_of("/\\");
    if (separator == std::string_view::npos) return "";
    return std::string(path.substr(0, separator));
}

int64_t IFileManager::getFreeSpace(const std::string& path) {
    struct statvfs info {};
    if (::statvfs(path.c_str(), &info) != 0) return -1;
    // Both factors are widened before multiplying, as the product can exceed 32 bits: 2,000,000
    // blocks of 4096 bytes are 8,192,000,000 bytes. Failure is -1, distinct from a full disk's 0.
    return static_cast<int64_t>(info.f_bfree) * static_cast<int64_t>(info.f_frsize);
}

int64_t IFileManager::getFreeDiskSpace() {
    return getFreeSpace(getWriteablePath());
}

int64_t IFileManager::ramSizeFromMeminfo(std::string_view line) {
    if (line.size() <= kMeminfoValueStart) return 0;
    std::string value(line.substr(kMeminfoValueStart));
    // The value starts after the 9 characters of "MemTotal:" and is cut at the unit. "MemTotal:
    // 2048 kB" leaves " 2048 ", which gives 2048 * 1024 = 2097152 bytes.
    value = value.substr(0, value.find_first_of("kB"));
    return std::strtoll(value.c_str(), nullptr, 10) * kKiB;
}

int64_t IFileManager::getRamSize() {
    std::ifstream in("/proc/meminfo");
    std::string line;
    if (!in || !std::getline(in, line)) return 0;
    return ramSizeFromMeminfo(line);
}

std::string IFileManager::readLine(InputStream& stream) {
    std::string line;
    // The newline is consumed but not returned, and a carriage return stays in the line. An empty
    // line and the end of the stream both give "".
    for (int byte = stream.read(); byte >= 0 && byte != '\n'; byte = stream.read())
        line += static_cast<char>(byte);
    return line;
}

bool IFileManager::IsExistSDCard() {
    // When the device gives no answer, this and the two directory getters below fall back to false
    // or an empty text.
    return pq::device().isExistSDCard().value_or(false);
}
std::string IFileManager::GetExternalFilesDir() {
    return pq::device().externalFilesDir().value_or("");
}
std::string IFileManager::GetExternalFilesRootDir() {
    return pq::device().externalFilesRootDir().value_or("");
}
void IFileManager::JOVMessageBox(const std::string& title, const std::string& message) {
    pq::device().messageBox(title, message);
}

namespace pq {

std::optional<std::vector<uint8_t>> readResolvedResource(std::string_view name) {
    std::string resolved = IFileManager::GetAllFilePathFirstInDocument(name);
    // An empty path means the name was refused, so nothing is read.
    if (resolved.empty()) return std::nullopt;
    return jovcommon::FileData::getFileData(resolved, "rb");
}

void connectFileStreamResources() {
    setResourceReader(
        [](const std::string& name) { return jovcommon::FileData::getFileData(name, "rb"); });
}

} // namespace pq
