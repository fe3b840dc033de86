#include "core/LocalFile.h"

#include "base/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace pq {

bool pathExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<std::vector<uint8_t>> readLocalFile(const std::string& path, size_t maxBytes) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::vector<uint8_t> bytes;
    bool ok = std::fseek(file, 0, SEEK_END) == 0;
    long length = ok ? std::ftell(file) : -1;
    if (length < 0 || static_cast<unsigned long>(length) > maxBytes) {
        if (length >= 0) logWarn("files", "too large to read whole: ", path, " (", length, ")");
        std::fclose(file);
        return std::nullopt;
    }
    std::rewind(file);
    bytes.resize(static_cast<size_t>(length));
    size_t got = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), file);
    bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed || got != bytes.size()) {
        logWarn("files", "short read of ", path);
        return std::nullopt;
    }
    return bytes;
}

namespace {

bool writeAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// Makes the rename itself durable; a failure here does not undo the replacement.
void syncDirectoryOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

bool writeFileAtomically(const std::string& path, std::span<const uint8_t> bytes) {
    std::string temporary = path + ".tmp." + std::to_string(::getpid());
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        logWarn("files", "cannot create ", temporary, ": ", std::strerror(errno));
        return false;
    }
    bool ok = writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok && std::rename(temporary.c_str(), path.c_str()) == 0) {
        syncDirectoryOf(path);
        return true;
    }
    logWarn("files", "cannot replace ", path, ": ", std::strerror(errno));
    ::unlink(temporary.c_str());
    return false;
}

bool writeKeptFile(const std::string& path, std::span<const uint8_t> bytes) {
    const std::string previous = path + kPreviousSuffix;
    // A second name for the copy about to be replaced; the rename below never leaves the path
    // without a whole file.
    if (isRegularFile(path)) {
        ::unlink(previous.c_str());
        if (::link(path.c_str(), previous.c_str()) != 0)
            logWarn("files", "cannot keep the previous copy of ", path, ": ", std::strerror(errno));
    }
    return writeFileAtomically(path, bytes);
}

std::optional<std::vector<uint8_t>> readKeptFile(const std::string& path, size_t maxBytes,
                                                 FileCheck usable) {
    if (!pathExists(path)) return std::nullopt;
    std::optional<std::vector<uint8_t>> bytes =
        isRegularFile(path) ? readLocalFile(path, maxBytes) : std::nullopt;
    if (bytes && usable(*bytes)) return bytes;
    const std::string damaged = path + kDamagedSuffix;
    const std::string previous = path + kPreviousSuffix;
    std::error_code error;
    std::filesystem::remove_all(damaged, error);
    std::filesystem::rename(path, damaged, error);
    std::optional<std::vector<uint8_t>> kept =
        isRegularFile(previous) ? readLocalFile(previous, maxBytes) : std::nullopt;
    if (!kept || !usable(*kept)) {
        logWarn("files", path, " is damaged and kept aside as ", damaged,
                "; no good previous copy, so it reads as absent");
        return std::nullopt;
    }
    logWarn("files", path, " is damaged and kept aside as ", damaged,
            "; its previous copy is used");
    if (!writeFileAtomically(path, *kept)) logWarn("files", "cannot put back ", path);
    return kept;
}

void removeKeptFile(const std::string& path) {
    ::unlink(path.c_str());
    ::unlink((path + kPreviousSuffix).c_str());
}

bool writeFileAtomically(const std::string& path, std::string_view text) {
    return writeFileAtomically(
        path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

} // namespace pq
