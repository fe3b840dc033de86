/*
 * Loads whole files into memory, from the file system for absolute paths and from zip archives for
 * other names. The expansion file is asked first, and an entry it lacks is then looked for in the
 * package. Both archives go through the shared index where there is one, else through a direct
 * read with minizip. The two archive paths are shared state behind one lock, and the getters hand
 * out copies made under it.
 */
#include "core/FileData.h"

#include "base/Log.h"
#include "core/LocalFile.h"
#include "core/ResourceName.h"
#include "core/zrQoxApk.h"

#include <cstdio>
#include <mutex>
#include <unzip.h>

namespace jovcommon {

namespace {

struct Paths {
    std::mutex lock;
    std::string package;
    std::string expansion;
};

// Built on first use, so the paths can be set during static initialisation too.
Paths& paths() {
    static Paths instance;
    return instance;
}

// The archive read without an index: open, locate, read, close.
std::optional<std::vector<uint8_t>> readEntryDirectly(const std::string& archive,
                                                      const std::string& entry) {
    if (archive.empty() || entry.empty()) return std::nullopt;
    unzFile file = unzOpen64(archive.c_str());
    if (!file) return std::nullopt;
    std::optional<std::vector<uint8_t>> result;
    unz_file_info64 info{};
    // The size is checked against the limit before the buffer is allocated, so a huge entry costs
    // no memory. The 1 makes the name comparison case-sensitive.
    if (unzLocateFile(file, entry.c_str(), 1) == UNZ_OK &&
        unzGetCurrentFileInfo64(file, &info, nullptr, 0, nullptr, 0, nullptr, 0) == UNZ_OK &&
        info.uncompressed_size <= zrQoxApk::kMaxEntryBytes && unzOpenCurrentFile(file) == UNZ_OK) {
        std::vector<uint8_t> bytes(static_cast<size_t>(info.uncompressed_size));
        // An empty entry skips the read and gives an empty vector, which differs from the nullopt
        // of a failure.
        int got = bytes.empty() ? 0 : unzReadCurrentFile(file, bytes.data(), bytes.size());
        // minizip compares the checksum of a fully read entry when it is closed, so the close can
        // fail after a good read.
        if (unzCloseCurrentFile(file) == UNZ_OK && got >= 0 &&
            static_cast<size_t>(got) == bytes.size())
            result = std::move(bytes);
    }
    unzClose(file);
    return result;
}

} // namespace

void FileData::setResourcePath(const std::string& path) {
    if (path.find(".apk") == std::string::npos) return;
    std::lock_guard guard(paths().lock);
    paths().package = path;
}

std::string FileData::getResourcePath() {
    std::lock_guard guard(paths().lock);
    return paths().package;
}

void FileData::setObbResourcePath(const std::string& path) {
    std::lock_guard guard(paths().lock);
    paths().expansion = path;
}

std::string FileData::getObbResourcePath() {
    std::lock_guard guard(paths().lock);
    return paths().expansion;
}

std::optional<std::vector<uint8_t>> FileData::getFileData(std::string_view path, const char* mode) {
    if (path.empty() || !mode) return std::nullopt;
    if (path.front() == '/') {
        std::string file(path);
        // This open only tests whether the file can be opened in the given mode; readLocalFile
        // then reads it by path.
        FILE* in = std::fopen(file.c_str(), mode);
        if (!in) return std::nullopt;
        std::fclose(in);
        return pq::readLocalFile(file);
    }
    if (pq::hasParentSegment(path)) {
        pq::logWarn("files", "refused resource name with '..': ", path);
        return std::nullopt;
    }
    std::string entry = "assets/" + std::string(path);
    if (std::string obb = getObbResourcePath(); !obb.empty()) {
        if (auto data = getFileDataFromZip(obb, entry)) return data;
    }
    return getFileDataFromZip(getResourcePath(), entry);
}

std::optional<std::vector<uint8_t>> FileData::getFileDataFromZip(const std::string& archive,
                                                                 const std::string& entry) {
    if (pq::isRegularFile(archive)) {
        // Once an index exists its answer is final: an entry it cannot deliver is not tried again
        // by the direct read.
        if (zrQoxApk* index = zrQoxApk::sharedZip(archive)) return index->getFileDataFromZip(entry);
    }
    return readEntryDirectly(archive, entry);
}

} // namespace jovcommon
