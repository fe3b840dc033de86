/*
 * Assembles big-endian values from single bytes of the wrapped stream and moves blocks with
 * repeated reads. The wider reads are built on the narrower ones, so they share one way of
 * treating missing bytes. Every call advances the same underlying stream, so fields must be read
 * in the order they were written.
 */
#include "net/DataInputStream.h"

#include <algorithm>
#include <cstring>
#include <vector>

int DataInputStream::readUnsignedShort() {
    // Separate declarators run left to right, which fixes the byte order; calls inside one
    // expression would have no such guarantee.
    int a = raw(), b = raw();
    // A missing second byte sets all bits: 0x12 followed by the end gives 0xFFFF.
    return ((a << 8) | b) & 0xFFFF;
}

int32_t DataInputStream::readInt() {
    int a = raw(), b = raw(), c = raw(), d = raw();
    return static_cast<int32_t>((static_cast<uint32_t>(a) << 24) |
                                (static_cast<uint32_t>(b) << 16) | (static_cast<uint32_t>(c) << 8) |
                                static_cast<uint32_t>(d));
}

float DataInputStream::readfloat() {
    uint32_t bits = static_cast<uint32_t>(readInt());
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

int64_t DataInputStream::readLong() {
    uint64_t high = static_cast<uint32_t>(readInt());
    // Going through uint32_t stops sign extension, which would otherwise fill the high half with
    // ones when the low half is negative.
    uint64_t low = static_cast<uint32_t>(readInt());
    return static_cast<int64_t>((high << 32) | low);
}

std::string DataInputStream::readUTF() {
    int length = readUnsignedShort();
    int64_t left = available();
    // A prefix of 500 with 20 bytes left allocates and reads only 20.
    int n = static_cast<int>(std::clamp<int64_t>(left, 0, length));
    std::string text(static_cast<size_t>(n), '\0');
    int got = n > 0 ? read(reinterpret_cast<uint8_t*>(text.data()), 0, n) : 0;
    text.resize(got > 0 ? static_cast<size_t>(got) : 0);
    size_t zero = text.find('\0');
    // The text ends at its first zero byte, but the stream has already moved past the whole field.
    if (zero != std::string::npos) text.resize(zero);
    return text;
}

int DataInputStream::read(uint8_t* buffer, int offset, int count) {
    if (in_ == nullptr || count <= 0) return -1;
    int done = 0;
    while (done < count) {
        int n = in_->read(buffer, offset + done, count - done);
        if (n <= 0) break;
        done += n;
    }
    return done == 0 ? -1 : done;
}

int DataInputStream::readFully(uint8_t* buffer, int offset, int count) {
    if (count < 0) return 0;
    if (in_ == nullptr) return -1;
    int done = 0;
    while (done < count) {
        int n = in_->read(buffer, offset + done, count - done);
        if (n <= 0) return -1;
        done += n;
    }
    return done;
}

int64_t DataInputStream::skipBytes(int64_t n) {
    int64_t total = 0;
    while (total < n) {
        int64_t k = skip(n - total);
        if (k <= 0) break;
        total += k;
    }
    return total;
}

void DataInputStream::close() {
    if (owns_ && in_ != nullptr) {
        in_->close();
        delete in_;
        in_ = nullptr;
    }
}
