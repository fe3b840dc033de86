#include "net/HttpFileChecksumResponse.h"

#include "base/Crc32.h"
#include "base/Log.h"

#include <sys/stat.h>

#include <cstring>

namespace {

constexpr char kPackMagic[] = "jovpack";
constexpr size_t kMagicSize = 7;
constexpr size_t kHeadFixedSize = 47; // magic, two lengths, the i32 and 32 further bytes
constexpr size_t kChunkHeadSize = 8;

uint32_t u16le(const char* p) {
    auto* b = reinterpret_cast<const unsigned char*>(p);
    return b[0] | (b[1] << 8);
}
uint32_t u32le(const char* p) {
    auto* b = reinterpret_cast<const unsigned char*>(p);
    return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
}

} // namespace

HttpFileChecksumResponse::HttpFileChecksumResponse(std::string path)
    : HttpFileRequestHelp(std::move(path)) {
    checkWhetherHeadExpected();
}

void HttpFileChecksumResponse::checkWhetherHeadExpected() {
    struct stat st {};
    headExpected_ = ::stat(path_.c_str(), &st) != 0 || st.st_size == 0;
}

void HttpFileChecksumResponse::refuse(const char* reason) {
    pq::logWarn("http", "pack download refused: ", reason);
    Error();
}

void HttpFileChecksumResponse::AppendBody(const char* data, size_t count) {
    if (error_) return;
    if (fill_ + count > kMaxBuffered) return refuse("a piece larger than the buffer limit");
    if (fill_ + count > buffer_.size()) {
        size_t size = buffer_.empty() ? kFirstBuffer : buffer_.size();
        while (size < fill_ + count)
            size *= 2;
        buffer_.resize(std::min(size, kMaxBuffered));
    }
    std::memcpy(buffer_.data() + fill_, data, count);
    fill_ += count;
    size_t start = 0;
    if (!headExpected_ || takeHead(start)) {
        while (!error_ && takeChunk(start)) {
        }
    }
    // Keep only the unfinished piece, once per part rather than once per chunk.
    if (!error_ && start > 0) {
        std::memmove(buffer_.data(), buffer_.data() + start, fill_ - start);
        fill_ -= start;
    }
}

bool HttpFileChecksumResponse::takeHead(size_t& start) {
    const char* b = buffer_.data() + start;
    size_t fill = fill_ - start;
    if (fill < kMagicSize + 2) return false;
    if (std::memcmp(b, kPackMagic, kMagicSize) != 0) return refuse("bad pack magic"), false;
    size_t a = u16le(b + kMagicSize);
    if (a > kMaxHeadText) return refuse("first head text too long"), false;
    if (fill < kMagicSize + 2 + a + 2) return false;
    size_t bLength = u16le(b + kMagicSize + 2 + a);
    if (bLength > kMaxHeadText) return refuse("second head text too long"), false;
    size_t headSize = a + bLength + kHeadFixedSize;
    if (fill < headSize) return false;
    if (static_cast<int32_t>(u32le(b + kMagicSize + 4 + a + bLength)) < 0) {
        return refuse("negative pack size"), false;
    }
    if (!writeFile(b, headSize)) return false;
    start += headSize;
    headExpected_ = false;
    return true;
}

bool HttpFileChecksumResponse::takeChunk(size_t& start) {
    const char* b = buffer_.data() + start;
    size_t fill = fill_ - start;
    if (fill < kChunkHeadSize) return false;
    uint32_t crc = u32le(b);
    int32_t n = static_cast<int32_t>(u32le(b + 4));
    if (n < 0 || static_cast<size_t>(n) > kMaxBuffered - kChunkHeadSize) {
        return refuse("bad chunk length"), false;
    }
    size_t chunk = kChunkHeadSize + static_cast<size_t>(n);
    if (fill < chunk) return false;
    if (pq::crc32(0, b + kChunkHeadSize, static_cast<size_t>(n)) != crc) {
        return refuse("chunk checksum does not match"), false;
    }
    if (!writeFile(b, chunk)) return false;
    start += chunk;
    return true;
}

void HttpFileChecksumResponse::RestartBody() {
    HttpFileRequestHelp::RestartBody();
    fill_ = 0;
    headExpected_ = true;
}

void HttpFileChecksumResponse::reset() {
    HttpFileRequestHelp::reset();
    fill_ = 0;
    checkWhetherHeadExpected();
}
