#include "net/ProtocolReader.h"

#include "net/AbstractData.h"

#include <algorithm>
#include <cstring>

ProtocolReader::ProtocolReader(std::vector<uint8_t> message) : bytes_(std::move(message)) {}

ProtocolReader::ProtocolReader(const uint8_t* buffer, int offset, int length) {
    if (buffer != nullptr && offset >= 0 && length > 0)
        bytes_.assign(buffer + offset, buffer + offset + length);
}

uint32_t ProtocolReader::raw16() {
    int a = next(), b = next();
    return static_cast<uint32_t>((a << 8) | b) & 0xFFFFu;
}

uint32_t ProtocolReader::raw32() {
    if (pos_ + 4 <= bytes_.size()) {
        const uint8_t* p = bytes_.data() + pos_;
        pos_ += 4;
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    }
    int a = next(), b = next(), c = next(), d = next();
    return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(b) << 16) |
           (static_cast<uint32_t>(c) << 8) | static_cast<uint32_t>(d);
}

std::string ProtocolReader::rawString() {
    size_t length = raw16();
    size_t n = std::min(length, remaining());
    std::string text(reinterpret_cast<const char*>(bytes_.data()) + (n ? pos_ : 0), n);
    pos_ += n;
    return text;
}

void ProtocolReader::readProtocolHead(AbstractData* message) {
    message->status = static_cast<uint8_t>(next());
    message->main = static_cast<uint8_t>(next());
    message->sub = static_cast<uint8_t>(next());
    message->length = static_cast<int32_t>(raw32());
    message->valueCount = static_cast<uint8_t>(next());
    status = message->status;
    main = message->main;
    sub = message->sub;
}

uint8_t ProtocolReader::readByte() {
    skipTag();
    return static_cast<uint8_t>(next());
}

bool ProtocolReader::readBoolean() {
    skipTag();
    return next() != 0;
}

uint16_t ProtocolReader::readChar() {
    skipTag();
    return static_cast<uint16_t>(raw16());
}

int16_t ProtocolReader::readShort() {
    skipTag();
    return static_cast<int16_t>(raw16());
}

int32_t ProtocolReader::readInt() {
    skipTag();
    return static_cast<int32_t>(raw32());
}

int64_t ProtocolReader::readLong() {
    skipTag();
    uint64_t high = raw32();
    uint64_t low = raw32();
    return static_cast<int64_t>((high << 32) | low);
}

float ProtocolReader::readFloat() {
    skipTag();
    uint32_t bits = raw32();
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

std::string ProtocolReader::readString() {
    skipTag();
    return rawString();
}

// Arrays read elements while bytes are left, so a forged count costs nothing beyond the message.

void ProtocolReader::readBytes(std::vector<uint8_t>& into) {
    skipTag();
    int32_t count = static_cast<int32_t>(raw32());
    if (count < 1) return;
    size_t n = std::min<size_t>(static_cast<size_t>(count), remaining());
    into.insert(into.end(), bytes_.begin() + pos_, bytes_.begin() + pos_ + n);
    pos_ += n;
}

void ProtocolReader::readBooleans(std::vector<bool>& into) {
    skipTag();
    int count = static_cast<int16_t>(raw16());
    for (int i = 0; i < count && remaining() > 0; ++i)
        into.push_back(next() != 0);
}

void ProtocolReader::readShorts(std::vector<int16_t>& into) {
    skipTag();
    int count = static_cast<int16_t>(raw16());
    for (int i = 0; i < count && remaining() > 0; ++i)
        into.push_back(static_cast<int16_t>(raw16()));
}

void ProtocolReader::readInts(std::vector<int32_t>& into) {
    skipTag();
    int count = static_cast<int16_t>(raw16());
    if (count < 1) return;
    into.reserve(into.size() + std::min<size_t>(count, (remaining() + 3) / 4));
    for (int i = 0; i < count && remaining() > 0; ++i)
        into.push_back(static_cast<int32_t>(raw32()));
}

void ProtocolReader::readLongs(std::vector<int32_t>& into) {
    skipTag();
    int count = static_cast<int16_t>(raw16());
    for (int i = 0; i < count && remaining() > 0; ++i) {
        raw32();
        into.push_back(static_cast<int32_t>(raw32()));
    }
}

void ProtocolReader::readFloats(std::vector<float>& into) {
    skipTag();
    int count = static_cast<int16_t>(raw16());
    for (int i = 0; i < count && remaining() > 0; ++i) {
        uint32_t bits = raw32();
        float v;
        std::memcpy(&v, &bits, sizeof v);
        into.push_back(v);
    }
}

void ProtocolReader::readStrings(std::vector<std::string>& into) {
    skipTag();
    int count = static_cast<int16_t>(raw16());
    for (int i = 0; i < count && remaining() > 0; ++i)
        into.push_back(rawString());
}
