/*
 * Turns resource names into paths and reads whole files into memory through one replaceable,
 * process-wide source. readResource() fetches the installed source, lets it resolve the name and
 * reads the result. Until setFiles() installs another, the source is the current directory.
 */
#include "engine/FileSource.h"

#include "base/Log.h"

#include <cstdio>
#include <mutex>
#include <sys/stat.h>

namespace eng {

namespace {
// Any single resource beyond this is refused rather than read into memory.
constexpr long kMaxFileBytes = 512L * 1024 * 1024;

std::mutex& sourceLock() {
    static std::mutex lock;
    return lock;
}
std::shared_ptr<FileSource>& installed() {
    static std::shared_ptr<FileSource> source = std::make_shared<DirectoryFileSource>(".");
    return source;
}
} // namespace

// Compares whole components, split at either slash: "a/../b" is refused, while "a..b" passes.
bool isSafeRelativeName(std::string_view name) {
    if (name.empty()) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

DirectoryFileSource::DirectoryFileSource(std::string root) : root_(std::move(root)) {
    // Must come first, as back() needs a non-empty string. A root of "data" ends up as "data/",
    // ready for resolve() to append to.
    if (root_.empty()) root_ = ".";
    if (root_.back() != '/') root_ += '/';
}

std::string DirectoryFileSource::resolve(std::string_view name) const {
    if (!name.empty() && name.front() == '/') return std::string(name);
    // A refused name becomes an empty path, which exists() and read() treat as no file.
    if (!isSafeRelativeName(name)) return std::string();
    return root_ + std::string(name);
}

bool DirectoryFileSource::exists(std::string_view path) const {
    if (path.empty()) return false;
    struct stat st {};
    // Directories do not count, only regular files.
    return ::stat(std::string(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::vector<uint8_t>> DirectoryFileSource::read(std::string_view path) const {
    if (path.empty()) return std::nullopt;
    FILE* f = std::fopen(std::string(path).c_str(), "rb");
    if (!f) return std::nullopt;
    std::optional<std::vector<uint8_t>> result;
    if (std::fseek(f, 0, SEEK_END) == 0) {
        long length = std::ftell(f);
        if (length >= 0 && length <= kMaxFileBytes && std::fseek(f, 0, SEEK_SET) == 0) {
            std::vector<uint8_t> bytes(static_cast<size_t>(length));
            // A short read leaves the result unset, so callers get the whole file or nothing; a
            // zero-length file yields an empty vector, not nullopt.
            if (std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size())
                result = std::move(bytes);
        } else if (length > kMaxFileBytes) {
            pq::logWarn("files", "refusing oversized file ", path);
        }
    }
    std::fclose(f);
    return result;
}

FileSource& files() {
    std::lock_guard guard(sourceLock());
    return *installed();
}

void setFiles(std::shared_ptr<FileSource> source) {
    std::lock_guard guard(sourceLock());
    // Passing null brings back the current-directory source, so the slot is never empty.
    installed() = source ? std::move(source) : std::make_shared<DirectoryFileSource>(".");
}

std::optional<std::vector<uint8_t>> readResource(std::string_view name) {
    FileSource& source = files();
    return source.read(source.resolve(name));
}

} // namespace eng
