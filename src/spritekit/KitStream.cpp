/*
 * Reads big-endian values through one cursor, pos_. The typed reads first ask take() for room, and
 * a refusal leaves the cursor where it was.
 */
#include "spritekit/KitStream.h"

#include <cstring>

namespace pq {

bool KitStream::seek(int64_t offset) {
    if (offset < 0 || static_cast<uint64_t>(offset) > bytes_.size()) {
        ok_ = false;
        return false;
    }
    pos_ = static_cast<size_t>(offset);
    return true;
}

// Failure is lasting: once ok_ is false, later reads are refused even where bytes remain, and a
// valid seek() does not clear it.
bool KitStream::take(size_t count) {
    if (!ok_ || count > remaining()) {
        ok_ = false;
        return false;
    }
    return true;
}

uint8_t KitStream::u8() {
    if (!take(1)) return 0;
    return bytes_[pos_++];
}

int16_t KitStream::i16() {
    if (!take(2)) return 0;
    uint16_t v = static_cast<uint16_t>(bytes_[pos_] << 8 | bytes_[pos_ + 1]);
    pos_ += 2;
    return static_cast<int16_t>(v);
}

int32_t KitStream::i32() {
    if (!take(4)) return 0;
    // Widened before shifting, as a byte of 0x80 or more moved up 24 bits would not fit a signed
    // int.
    uint32_t v = uint32_t(bytes_[pos_]) << 24 | uint32_t(bytes_[pos_ + 1]) << 16 |
                 uint32_t(bytes_[pos_ + 2]) << 8 | uint32_t(bytes_[pos_ + 3]);
    pos_ += 4;
    return static_cast<int32_t>(v);
}

std::string KitStream::name(size_t width) {
    if (!take(width)) return {};
    const char* start = reinterpret_cast<const char*>(bytes_.data() + pos_);
    const void* nul = std::memchr(start, 0, width);
    size_t length = nul ? static_cast<size_t>(static_cast<const char*>(nul) - start) : width;
    pos_ += width;
    return std::string(start, length);
}

std::string KitStream::text(size_t count) {
    if (!take(count)) return {};
    std::string out(reinterpret_cast<const char*>(bytes_.data() + pos_), count);
    pos_ += count;
    return out;
}

bool KitStream::fits(int64_t count, size_t bytesEach) {
    // Dividing avoids an overflowing product: with 10 bytes left and 4 each, 10 / 4 = 2, so a
    // count of 3 fails.
    bool fit = ok_ && count >= 0 &&
               (bytesEach == 0 || static_cast<uint64_t>(count) <= remaining() / bytesEach);
    if (!fit) ok_ = false;
    return fit;
}

} // namespace pq
