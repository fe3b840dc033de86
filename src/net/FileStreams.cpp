/*
 * Reads files and named resources, and writes files, behind the common stream interfaces. An input
 * stream works either on an open FILE or on a resource held whole in memory, and pos_ counts from
 * the stream's start in both cases. available() decides how much a read or skip may take, so the
 * two sources share the same end handling. Output errors gather in failed_, which no later success
 * clears.
 */
#include "net/FileStreams.h"

#include "base/Log.h"

#include <algorithm>
#include <cstring>
#include <mutex>

namespace pq {
namespace {
std::mutex readerLock;
ResourceReader& installedReader() {
    // Built on first use, so a reader can be installed even while other static objects are being
    // initialized.
    static ResourceReader reader;
    return reader;
}
} // namespace

void setResourceReader(ResourceReader reader) {
    std::lock_guard<std::mutex> guard(readerLock);
    installedReader() = std::move(reader);
}

std::optional<std::vector<uint8_t>> readResource(const std::string& name) {
    ResourceReader reader;
    {
        // The reader is copied under the lock and called outside it, so a slow load does not hold
        // up other threads and a reader may itself call readResource.
        std::lock_guard<std::mutex> guard(readerLock);
        reader = installedReader();
    }
    if (!reader) return std::nullopt;
    return reader(name);
}
} // namespace pq

FileInputStream::FileInputStream(const std::string& path) {
    if (path.empty()) return;
    if (path[0] == '/') {
        file_ = std::fopen(path.c_str(), "rb");
        if (file_ == nullptr) return;
        if (std::fseek(file_, 0, SEEK_END) == 0) fileSize_ = std::ftell(file_);
        // ftell gives -1 on failure; as size 0 the stream simply reads as empty.
        if (fileSize_ < 0) fileSize_ = 0;
        std::fseek(file_, 0, SEEK_SET);
        return;
    }
    loaded_ = pq::readResource(path);
}

FileInputStream::FileInputStream(FILE* file) : file_(file) {
    if (file_ == nullptr) return;
    fileStart_ = std::ftell(file_);
    if (fileStart_ < 0) fileStart_ = 0;
    // Sizes and positions count from fileStart_: a 150-byte file handed over at offset 100 has
    // size 50, and pos_ 0 means offset 100.
    if (std::fseek(file_, 0, SEEK_END) == 0) fileSize_ = std::ftell(file_) - fileStart_;
    if (fileSize_ < 0) fileSize_ = 0;
    std::fseek(file_, fileStart_, SEEK_SET);
}

FileInputStream::~FileInputStream() {
    close();
}

int FileInputStream::read() {
    uint8_t b = 0;
    return read(&b, 0, 1) == 1 ? b : -1;
}

int FileInputStream::read(uint8_t* buffer, int offset, int count) {
    if (buffer == nullptr || offset < 0 || count < 0) return 0;
    // The end is tested before a zero count, so reading 0 bytes at the end gives -1, not 0. It
    // also turns away a stream with no source, so the code below has either loaded_ or file_.
    if (available() <= 0) return -1;
    if (count == 0) return 0;
    int n = static_cast<int>(std::min<int64_t>(count, available()));
    if (loaded_) {
        std::memcpy(buffer + offset, loaded_->data() + pos_, n);
    } else {
        n = static_cast<int>(std::fread(buffer + offset, 1, n, file_));
        if (n <= 0) return -1;
    }
    pos_ += n;
    return n;
}

int64_t FileInputStream::skip(int64_t n) {
    if (n <= 0) return 0;
    int64_t k = std::min(n, available());
    // Seeks to an absolute offset before pos_ changes, so a failed seek leaves the count as it
    // was.
    if (file_ != nullptr && std::fseek(file_, fileStart_ + pos_ + k, SEEK_SET) != 0) return 0;
    pos_ += k;
    return k;
}

int64_t FileInputStream::available() {
    if (loaded_) return static_cast<int64_t>(loaded_->size()) - pos_;
    return file_ != nullptr ? fileSize_ - pos_ : 0;
}

int FileInputStream::SeekStart() {
    if (file_ != nullptr && std::fseek(file_, fileStart_, SEEK_SET) != 0) return 0;
    if (file_ == nullptr && !loaded_) return 0;
    pos_ = 0;
    return 1;
}

void FileInputStream::close() {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
    // With both sources gone, available() gives 0 and SeekStart refuses, so a closed stream
    // behaves like an empty one.
    loaded_.reset();
    pos_ = 0;
}

int64_t FileInputStream::position() const {
    return isOpen() ? pos_ : 0;
}

FileOutputStream::FileOutputStream(const std::string& path) {
    if (path.empty()) {
        failed_ = true;
        return;
    }
    file_ = std::fopen(path.c_str(), "wb");
    if (file_ == nullptr) {
        failed_ = true;
        pq::logWarn("files", "cannot write ", path, ": ", std::strerror(errno));
    }
}

FileOutputStream::FileOutputStream(FILE* file) : file_(file) {
    failed_ = file == nullptr;
}

FileOutputStream::~FileOutputStream() {
    close();
}

void FileOutputStream::write(int byte) {
    if (file_ == nullptr || std::fputc(byte & 0xFF, file_) == EOF) failed_ = true;
}

void FileOutputStream::write(const uint8_t* buffer, int offset, int count) {
    if (buffer == nullptr || offset < 0 || count <= 0) return;
    if (file_ == nullptr || std::fwrite(buffer + offset, 1, count, file_) != size_t(count))
        failed_ = true;
}

bool FileOutputStream::flush() {
    if (file_ != nullptr && std::fflush(file_) != 0) failed_ = true;
    // Reports every failure so far, not only that of this flush.
    return !failed_;
}

void FileOutputStream::close() {
    if (file_ == nullptr) return;
    // fclose writes out what is still buffered, so a full disk may show only here.
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
}
