#pragma once
// Messages spelled out byte by byte from the wire format, independent of our writer: an 8-byte
// head (status, main, sub, length, value count), then per value its tag and its big-endian
// encoding. Also the functions that push such bytes through the factory and that show what a
// message object puts on the wire in each direction.
#include "net/ProtocolReader.h"
#include "net/Scrambler.h"
#include "protocol/Message.h"
#include "protocol/MessageFactory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace handwire {

using Bytes = std::vector<uint8_t>;

class Wire {
public:
    Wire(uint8_t main, uint8_t sub, uint8_t status = 0)
        : bytes_{status, main, sub, 0, 0, 0, 0, 0} {}

    Wire& byte(uint8_t v) { return tag(1).raw8(v); }
    Wire& boolean(bool v) { return tag(2).raw8(v ? 1 : 0); }
    Wire& i32(int32_t v) { return tag(4).raw32(static_cast<uint32_t>(v)); }
    Wire& str(std::string_view s) { return tag(6).rawStr(s); }
    Wire& bytes(const Bytes& v) {
        tag(129).raw32(static_cast<uint32_t>(v.size()));
        bytes_.insert(bytes_.end(), v.begin(), v.end());
        return *this;
    }
    Wire& bools(std::initializer_list<bool> v) {
        tag(130).raw16(v.size());
        for (bool b : v)
            raw8(b ? 1 : 0);
        return *this;
    }
    Wire& ints(std::initializer_list<int32_t> v) {
        tag(132).raw16(v.size());
        for (int32_t i : v)
            raw32(static_cast<uint32_t>(i));
        return *this;
    }
    Wire& strs(std::initializer_list<std::string_view> v) {
        tag(134).raw16(v.size());
        for (std::string_view s : v)
            rawStr(s);
        return *this;
    }

    /// The finished message: length and value count written into the head.
    Bytes done() const {
        Bytes out = bytes_;
        const uint32_t n = static_cast<uint32_t>(out.size());
        out[3] = uint8_t(n >> 24);
        out[4] = uint8_t(n >> 16);
        out[5] = uint8_t(n >> 8);
        out[6] = uint8_t(n);
        out[7] = uint8_t(values_);
        return out;
    }

private:
    Wire& tag(uint8_t t) {
        ++values_;
        return raw8(t);
    }
    Wire& raw8(uint8_t v) {
        bytes_.push_back(v);
        return *this;
    }
    Wire& raw16(size_t v) { return raw8(uint8_t(v >> 8)).raw8(uint8_t(v)); }
    Wire& raw32(uint32_t v) {
        return raw8(uint8_t(v >> 24)).raw8(uint8_t(v >> 16)).raw8(uint8_t(v >> 8)).raw8(uint8_t(v));
    }
    Wire& rawStr(std::string_view s) {
        raw16(s.size());
        bytes_.insert(bytes_.end(), s.begin(), s.end());
        return *this;
    }
    Bytes bytes_;
    int values_ = 0;
};

/// A received message decoded through the factory, as the screen frame does; null (and a failed
/// expectation) when the pair has no class or the class is not `T`. `leftover` receives the
/// bytes the class did not read.
template <typename T>
std::unique_ptr<T> received(const Bytes& message, size_t* leftover = nullptr) {
    ProtocolReader reader(message);
    auto object = MessageFactory::CreateProtocol(message.at(1), message.at(2));
    EXPECT_NE(object, nullptr) << int(message.at(1)) << "/" << int(message.at(2));
    if (!object) return nullptr;
    object->protocolReaderToAbstractData(&reader);
    if (leftover)
        *leftover = reader.remaining();
    else
        EXPECT_EQ(reader.remaining(), 0u) << "the class read fewer fields than were sent";
    T* typed = dynamic_cast<T*>(object.get());
    EXPECT_NE(typed, nullptr) << "the factory gave another class";
    if (!typed) return nullptr;
    return std::unique_ptr<T>(static_cast<T*>(object.release()));
}

/// What the client puts on the wire for a message, unscrambled (head included).
inline Bytes clientSends(AbstractData& message) {
    return pq::unscramble(message.abstractDataToBytes(), pq::scramblerKey());
}

/// What the server puts on the wire for a message the client receives (head included).
inline Bytes serverSends(AbstractData& message) {
    return message.peerDataToBytes();
}

/// Values that each direction of a fresh message of a pair carries.
struct ValueCounts {
    int sent = 0;
    int received = 0;
};

inline ValueCounts valueCounts(uint8_t main, uint8_t sub) {
    auto message = MessageFactory::CreateProtocol(main, sub);
    EXPECT_NE(message, nullptr) << int(main) << "/" << int(sub);
    if (!message) return {};
    ValueCounts counts;
    counts.sent = clientSends(*message).at(7);
    counts.received = serverSends(*message).at(7);
    return counts;
}

/// The fields of a message in order (those it receives, or, with `sent`, sends): an int field
/// as its value, any other as `kNotInt`. Shows the defaults a constructor set.
inline constexpr int64_t kNotInt = INT64_MIN;

inline std::vector<int64_t> fieldInts(AbstractData& message, bool sent) {
    struct Ints final : pq::codec::FieldVisitor {
        std::vector<int64_t> seen;
        void other() { seen.push_back(kNotInt); }
        void one(uint8_t&) override { other(); }
        void one(bool&) override { other(); }
        void one(int16_t&) override { other(); }
        void one(int32_t& v) override { seen.push_back(v); }
        void one(int64_t&) override { other(); }
        void one(float&) override { other(); }
        void one(std::string&) override { other(); }
        void one(std::vector<uint8_t>&) override { other(); }
        void one(std::vector<bool>&) override { other(); }
        void one(std::vector<int16_t>&) override { other(); }
        void one(std::vector<int32_t>&) override { other(); }
        void one(LongArray&) override { other(); }
        void one(std::vector<float>&) override { other(); }
        void one(std::vector<std::string>&) override { other(); }
    } ints;
    message.visitFields(ints, sent);
    return ints.seen;
}

/// How many leading fields of a fresh message of the pair are ints set to -1 (fields it
/// receives, or those it sends when it receives none).
inline int leadingMinusOnes(uint8_t main, uint8_t sub) {
    auto message = MessageFactory::CreateProtocol(main, sub);
    EXPECT_NE(message, nullptr) << int(main) << "/" << int(sub);
    if (!message) return 0;
    int n = 0;
    std::vector<int64_t> ints = fieldInts(*message, false);
    if (ints.empty()) ints = fieldInts(*message, true);
    for (int64_t v : ints) {
        if (v != -1) break;
        ++n;
    }
    return n;
}

} // namespace handwire
