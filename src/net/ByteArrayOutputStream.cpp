/*
 * Gathers written bytes in one heap block that grows on demand. Both writes call reserveFor before
 * they touch the block; growth moves it, so a pointer from data() holds only until then.
 */
#include "net/ByteArrayOutputStream.h"

#include <climits>
#include <cstring>
#include <new>

ByteArrayOutputStream::ByteArrayOutputStream(int capacity) {
    capacity_ = capacity > 0 ? capacity : 32;
    buffer_ = std::make_unique<uint8_t[]>(capacity_);
}

void ByteArrayOutputStream::reserveFor(int64_t extra) {
    int64_t needed = static_cast<int64_t>(size_) + extra;
    if (needed <= capacity_) return;
    if (needed > INT_MAX) throw std::bad_alloc();
    int64_t grown = static_cast<int64_t>(capacity_) * 2;
    // With capacity 32 and 30 bytes held, 10 more need 40 and get 64, while 100 more need 130 and
    // get exactly 130.
    int64_t next = grown >= needed ? grown : needed;
    if (next > INT_MAX) next = needed;
    // The new block is allocated before the old one is released, so a failed allocation leaves the
    // contents and size as they were.
    auto bigger = std::make_unique<uint8_t[]>(next);
    if (size_ > 0) std::memcpy(bigger.get(), buffer_.get(), size_);
    buffer_ = std::move(bigger);
    capacity_ = static_cast<int>(next);
}

void ByteArrayOutputStream::write(int byte) {
    reserveFor(1);
    buffer_[size_++] = static_cast<uint8_t>(byte);
}

void ByteArrayOutputStream::write(const uint8_t* buffer, int offset, int count) {
    if (buffer == nullptr || offset < 0 || count <= 0) return;
    reserveFor(count);
    std::memcpy(buffer_.get() + size_, buffer + offset, count);
    size_ += count;
}

std::vector<uint8_t> ByteArrayOutputStream::toByteArray() const {
    return std::vector<uint8_t>(buffer_.get(), buffer_.get() + size_);
}

void ByteArrayOutputStream::overwrite(int offset, const uint8_t* bytes, int count) {
    if (offset < 0 || count < 0 || offset + count > size_) return;
    std::memcpy(buffer_.get() + offset, bytes, count);
}
