/*
 * Serves bytes from memory through one cursor, pos_, that both reads and skip advance towards
 * end_. Rejected arguments leave every position at zero, so such a stream is at its end from the
 * start.
 */
#include "net/ByteArrayInputStream.h"

#include <algorithm>
#include <cstring>

ByteArrayInputStream::ByteArrayInputStream(const uint8_t* buffer, int64_t offset, int64_t length) {
    if (buffer == nullptr || offset < 0 || length < 0) return;
    data_ = buffer;
    start_ = pos_ = offset;
    end_ = offset + length;
}

ByteArrayInputStream::ByteArrayInputStream(std::vector<uint8_t> bytes) : owned_(std::move(bytes)) {
    data_ = owned_.data();
    end_ = static_cast<int64_t>(owned_.size());
}

int ByteArrayInputStream::read() {
    return pos_ < end_ ? data_[pos_++] : -1;
}

int ByteArrayInputStream::read(uint8_t* buffer, int offset, int count) {
    if (buffer == nullptr || offset < 0 || count < 0) return 0;
    if (pos_ >= end_) return -1;
    int n = static_cast<int>(std::min<int64_t>(count, end_ - pos_));
    std::memcpy(buffer + offset, data_ + pos_, n);
    pos_ += n;
    return n;
}

int64_t ByteArrayInputStream::skip(int64_t n) {
    if (n <= 0) return 0;
    // Clamping keeps pos_ from passing end_: with 3 bytes left, skip(10) moves 3 and returns 3.
    int64_t k = std::min(n, end_ - pos_);
    pos_ += k;
    return k;
}
