/*
 * Decodes one message, whose bytes it owns, from front to back at pos_. The head comes first
 * through readProtocolHead(); each typed read then starts with skipTag() and takes big-endian
 * bytes, so the calls must follow the order of the values in the message. findInvalidText() walks
 * the same bytes by their tags with an index of its own, leaving pos_ alone, so it can run before
 * any read. Array reads append to the caller's vector and keep what it already holds.
 */
#include "net/ProtocolReader.h"

#include "base/Utf8Check.h"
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
    // The fast path needs four whole bytes; nearer the end each byte goes through next().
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
    // A length beyond the message is cut: 500 announced with 20 left gives 20 bytes.
    size_t n = std::min(length, remaining());
    std::string text(reinterpret_cast<const char*>(bytes_.data()) + (n ? pos_ : 0), n);
    pos_ += n;
    for (size_t bad = pq::firstInvalidUtf8(text); bad != std::string::npos;) {
        invalidText_ = true;
        text[bad] = '?';
        const size_t next = pq::firstInvalidUtf8(std::string_view(text).substr(bad + 1));
        // The search result counts from the substring's start: a bad byte at 3 and a result of 2
        // put the next one at 6.
        bad = next == std::string::npos ? next : bad + 1 + next;
    }
    return text;
}

// Answers where the length field of the first ill-formed text starts, or npos. A message that is
// cut short or has an unknown tag also gives npos, since the walk stops there with bad unset. With
// an ill-formed text as first value, the tag is at 8 and its length at 9, so 9 is the answer.
size_t ProtocolReader::findInvalidText() const {
    constexpr size_t kHead = 8;
    if (bytes_.size() < kHead) return std::string::npos;
    // The value count is the last byte of the head, after status, main, sub and the four length
    // bytes.
    const int values = bytes_[kHead - 1];
    size_t at = kHead;
    const size_t end = bytes_.size();
    auto has = [&](size_t n) { return at + n <= end; };
    auto u16 = [&] {
        size_t v = (size_t(bytes_[at]) << 8) | bytes_[at + 1];
        at += 2;
        return v;
    };
    // One text at `at`: its length, then its bytes; false when it is cut short.
    size_t bad = std::string::npos;
    auto text = [&] {
        if (!has(2)) return false;
        const size_t length = u16();
        if (!has(length)) return false;
        std::string_view view(reinterpret_cast<const char*>(bytes_.data()) + at, length);
        if (!pq::isValidUtf8(view)) bad = at - 2;
        at += length;
        return true;
    };
    for (int v = 0; v < values && bad == std::string::npos && has(1); ++v) {
        const uint8_t tag = bytes_[at++];
        size_t width = 0;
        switch (tag) {
        case 1:
        case 2: width = 1; break;
        case 3: width = 2; break;
        case 4:
        case 7: width = 4; break;
        case 5: width = 8; break;
        case 6:
            if (!text()) return bad;
            continue;
        case 129: {
            // This array alone has a 32-bit count; the ones below use a signed 16-bit count.
            if (!has(4)) return bad;
            const int32_t count = static_cast<int32_t>(
                (uint32_t(bytes_[at]) << 24) | (uint32_t(bytes_[at + 1]) << 16) |
                (uint32_t(bytes_[at + 2]) << 8) | bytes_[at + 3]);
            at += 4;
            width = count > 0 ? size_t(count) : 0;
            break;
        }
        case 130:
        case 131:
        case 132:
        case 133:
        case 134:
        case 135: {
            if (!has(2)) return bad;
            const int count = static_cast<int16_t>(u16());
            if (tag == 134) {
                for (int i = 0; i < count && bad == std::string::npos; ++i)
                    if (!text()) return bad;
                // text() has already moved past each string, so no width is left to skip.
                continue;
            }
            // Tag 133 with a count of 3 gives 24 bytes; a negative count gives none.
            const size_t element = tag == 130 ? 1 : tag == 131 ? 2 : tag == 133 ? 8 : 4;
            width = count > 0 ? element * size_t(count) : 0;
            break;
        }
        default: return bad;
        }
        if (!has(width)) return bad;
        at += width;
    }
    return bad;
}

// Head fields carry no tags, so this must run before the typed reads. message must not be null.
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
    // Copying the bits keeps the float's pattern as sent, with no numeric conversion.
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
    // The reserve is bounded by the bytes left, rounded up: 1000 announced with 5 left reserves
    // for 2, the second being a partial element.
    into.reserve(into.size() + std::min<size_t>(count, (remaining() + 3) / 4));
    for (int i = 0; i < count && remaining() > 0; ++i)
        into.push_back(static_cast<int32_t>(raw32()));
}

void ProtocolReader::readLongs(std::vector<int32_t>& into) {
    skipTag();
    int count = static_cast<int16_t>(raw16());
    for (int i = 0; i < count && remaining() > 0; ++i) {
        // Elements are 8 bytes wide; the high half is read and dropped, so 00 00 00 01 00 00 00 05
        // is stored as 5.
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
    // Ill-formed bytes come out as '?' here too, through rawString().
    for (int i = 0; i < count && remaining() > 0; ++i)
        into.push_back(rawString());
}
