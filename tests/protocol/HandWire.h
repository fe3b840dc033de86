#pragma once
/// Message bytes spelled out value by value from the wire rules (tag byte, then big-endian
/// numbers, u16-length texts, i16 array counts, an i32 count for bytes), for tests that check the
/// message classes against the format rather than against our own writer. It shares no code with
/// the codec; `HandWireTest` pins it to literal bytes.
#include "net/AbstractData.h"
#include "net/ProtocolReader.h"
#include "net/Scrambler.h"
#include "protocol/MessageFactory.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

using Bytes = std::vector<uint8_t>;

class HandWire {
public:
    HandWire& byte(uint8_t v) { return tag(1).raw(v, 1); }
    HandWire& boolean(bool v) { return tag(2).raw(v ? 1 : 0, 1); }
    HandWire& i32(int32_t v) { return tag(4).raw(static_cast<uint32_t>(v), 4); }
    HandWire& str(std::string_view v) {
        tag(6);
        return text(v);
    }
    HandWire& bytes(std::initializer_list<uint8_t> v) {
        tag(129).raw(static_cast<uint32_t>(v.size()), 4);
        for (uint8_t e : v)
            raw(e, 1);
        return *this;
    }
    HandWire& bools(std::initializer_list<bool> v) {
        tag(130).raw(static_cast<uint32_t>(v.size()), 2);
        for (bool e : v)
            raw(e ? 1 : 0, 1);
        return *this;
    }
    HandWire& ints(std::initializer_list<int32_t> v) {
        tag(132).raw(static_cast<uint32_t>(v.size()), 2);
        for (int32_t e : v)
            raw(static_cast<uint32_t>(e), 4);
        return *this;
    }
    HandWire& strs(std::initializer_list<std::string_view> v) {
        tag(134).raw(static_cast<uint32_t>(v.size()), 2);
        for (std::string_view e : v)
            text(e);
        return *this;
    }

    /// The whole plain message: the 8-byte head (status, main, sub, i32 length, value count),
    /// then the values.
    Bytes message(uint8_t main, uint8_t sub, uint8_t status = 0) const {
        const uint32_t length = static_cast<uint32_t>(8 + body_.size());
        Bytes out = {status,
                     main,
                     sub,
                     uint8_t(length >> 24),
                     uint8_t(length >> 16),
                     uint8_t(length >> 8),
                     uint8_t(length),
                     uint8_t(values_)};
        out.insert(out.end(), body_.begin(), body_.end());
        return out;
    }

private:
    HandWire& tag(uint8_t t) {
        ++values_;
        body_.push_back(t);
        return *this;
    }
    HandWire& raw(uint32_t v, int width) {
        for (int i = width - 1; i >= 0; --i)
            body_.push_back(uint8_t(v >> (8 * i)));
        return *this;
    }
    HandWire& text(std::string_view v) {
        raw(static_cast<uint32_t>(v.size()), 2);
        body_.insert(body_.end(), v.begin(), v.end());
        return *this;
    }
    Bytes body_;
    int values_ = 0;
};

/// Decodes a received message through the factory, as the screen frame does, and returns it as
/// the expected class (null when the factory gives another class or none).
template <typename T>
std::unique_ptr<T> receive(const Bytes& bytes) {
    ProtocolReader reader(bytes);
    auto message = MessageFactory::CreateProtocol(bytes.at(1), bytes.at(2));
    if (!message) return nullptr;
    message->protocolReaderToAbstractData(&reader);
    auto* typed = dynamic_cast<T*>(message.get());
    if (!typed) return nullptr;
    message.release();
    return std::unique_ptr<T>(typed);
}

/// The plain bytes of a message as the client sends it (unscrambled again).
inline Bytes sentBytes(AbstractData& message) {
    return pq::unscramble(message.abstractDataToBytes(), pq::scramblerKey());
}
