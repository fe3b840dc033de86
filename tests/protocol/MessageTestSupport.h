#pragma once
// Helpers of the message tests: a builder of received messages that follows the wire format
// on its own (not through our writer), the field shape of a message in each direction, and a
// recorder of the hooks that some messages call.
#include "net/ProtocolReader.h"
#include "net/Scrambler.h"
#include "protocol/Message.h"
#include "protocol/MessageFactory.h"
#include "protocol/MessageHooks.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pqtest {

using Bytes = std::vector<uint8_t>;

/// Tagged values one after the other, big-endian, as the server puts them on the wire.
struct Wire {
    Bytes body;
    int values = 0;

    Wire& tag(uint8_t t) {
        body.push_back(t);
        ++values;
        return *this;
    }
    void be(uint32_t v, int n) {
        for (int i = n - 1; i >= 0; --i)
            body.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void text(const std::string& s) {
        be(static_cast<uint32_t>(s.size()), 2);
        body.insert(body.end(), s.begin(), s.end());
    }
    Wire& byte(uint8_t v) {
        tag(1);
        body.push_back(v);
        return *this;
    }
    Wire& boolean(bool v) {
        tag(2);
        body.push_back(v ? 1 : 0);
        return *this;
    }
    Wire& i32(int32_t v) {
        tag(4);
        be(static_cast<uint32_t>(v), 4);
        return *this;
    }
    Wire& str(const std::string& s) {
        tag(6);
        text(s);
        return *this;
    }
    Wire& bytes(const Bytes& v) {
        tag(129);
        be(static_cast<uint32_t>(v.size()), 4);
        body.insert(body.end(), v.begin(), v.end());
        return *this;
    }
    Wire& bools(const std::vector<bool>& v) {
        tag(130);
        be(static_cast<uint32_t>(v.size()), 2);
        for (bool b : v)
            body.push_back(b ? 1 : 0);
        return *this;
    }
    Wire& ints(const std::vector<int32_t>& v) {
        tag(132);
        be(static_cast<uint32_t>(v.size()), 2);
        for (int32_t x : v)
            be(static_cast<uint32_t>(x), 4);
        return *this;
    }
    Wire& strs(const std::vector<std::string>& v) {
        tag(134);
        be(static_cast<uint32_t>(v.size()), 2);
        for (const auto& s : v)
            text(s);
        return *this;
    }
    /// The whole message: the 8-byte head, then the values.
    Bytes message(uint8_t main, uint8_t sub, uint8_t status = 0) const {
        Bytes out{status, main, sub};
        uint32_t length = static_cast<uint32_t>(body.size() + 8);
        for (int i = 3; i >= 0; --i)
            out.push_back(static_cast<uint8_t>(length >> (8 * i)));
        out.push_back(static_cast<uint8_t>(values));
        out.insert(out.end(), body.begin(), body.end());
        return out;
    }
};

/// Decodes a received message through the factory as the client does; fails the test when the
/// factory has no class, bytes are left over or the head's length is not the message's.
template <typename T>
std::unique_ptr<T> decode(const Bytes& message) {
    ProtocolReader reader(message);
    auto made = MessageFactory::CreateProtocol(message.at(1), message.at(2));
    EXPECT_NE(made, nullptr);
    if (!made) return nullptr;
    made->protocolReaderToAbstractData(&reader);
    EXPECT_EQ(reader.remaining(), 0u);
    EXPECT_EQ(made->length, static_cast<int32_t>(message.size()));
    auto* typed = dynamic_cast<T*>(made.get());
    EXPECT_NE(typed, nullptr);
    if (!typed) return nullptr;
    return std::unique_ptr<T>(static_cast<T*>(made.release()));
}

/// What the client puts on the wire for a message, descrambled: head and values.
inline Bytes sent(AbstractData& message) {
    return pq::unscramble(message.abstractDataToBytes(), pq::scramblerKey());
}

/// One letter a field: y byte, b bool, i int, s string, Y bytes, B bool[], I int[], S string[].
struct Shape final : pq::codec::FieldVisitor {
    std::string letters;
    void one(uint8_t&) override { letters += 'y'; }
    void one(bool&) override { letters += 'b'; }
    void one(int16_t&) override { letters += 'h'; }
    void one(int32_t&) override { letters += 'i'; }
    void one(int64_t&) override { letters += 'l'; }
    void one(float&) override { letters += 'f'; }
    void one(std::string&) override { letters += 's'; }
    void one(std::vector<uint8_t>&) override { letters += 'Y'; }
    void one(std::vector<bool>&) override { letters += 'B'; }
    void one(std::vector<int16_t>&) override { letters += 'H'; }
    void one(std::vector<int32_t>&) override { letters += 'I'; }
    void one(LongArray&) override { letters += 'L'; }
    void one(std::vector<float>&) override { letters += 'F'; }
    void one(std::vector<std::string>&) override { letters += 'S'; }
};

inline std::string shapeOf(AbstractData& message, bool sentByClient) {
    Shape shape;
    message.visitFields(shape, sentByClient);
    return shape.letters;
}

/// A class, the pair its constructor stores, and its fields in each direction.
struct ShapeRow {
    std::function<std::unique_ptr<AbstractData>()> make;
    int main;
    int sub;
    std::string received;
    std::string sentByClient;
};

/// A row for the class that the factory gives for the pair, which its constructor stores.
inline ShapeRow byPair(int main, int sub, std::string received, std::string sentByClient) {
    return {[=] { return MessageFactory::CreateProtocol(uint8_t(main), uint8_t(sub)); }, main, sub,
            std::move(received), std::move(sentByClient)};
}

/// A row for a class built by its own constructor.
template <typename T>
ShapeRow ofClass(int main, int sub, std::string received, std::string sentByClient) {
    return {[] { return std::make_unique<T>(); }, main, sub, std::move(received),
            std::move(sentByClient)};
}

inline void expectShapes(const std::vector<ShapeRow>& rows) {
    for (const ShapeRow& row : rows) {
        SCOPED_TRACE(testing::Message() << row.main << "/" << row.sub);
        auto message = row.make();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->main, row.main);
        EXPECT_EQ(message->sub, row.sub);
        EXPECT_EQ(shapeOf(*message, false), row.received);
        EXPECT_EQ(shapeOf(*message, true), row.sentByClient);
    }
}

/// Records what messages ask of the hooks, and installs itself while it lives.
struct RecordingHooks : pq::MessageHooks {
    int32_t channel = 0;
    bool hasServer = false;
    int32_t serverId = 0;
    std::string serverName;
    int32_t level = 0;
    struct Login {
        std::string account;
        int32_t level;
        std::string gameServer;
    };
    std::vector<Login> logins;
    std::vector<std::unique_ptr<AbstractData>> sentMessages;

    RecordingHooks() { pq::setMessageHooks(this); }
    ~RecordingHooks() override { pq::setMessageHooks(nullptr); }

    int32_t channelId() override { return channel; }
    bool readServerData(int32_t& id, std::string& name) override {
        if (!hasServer) return false;
        id = serverId;
        name = serverName;
        return true;
    }
    void reportActorLogin(const std::string& account, int32_t lvl,
                          const std::string& gameServer) override {
        logins.push_back({account, lvl, gameServer});
    }
    int32_t loggedInPlayerLevel() override { return level; }
    void send(std::unique_ptr<AbstractData> message) override {
        sentMessages.push_back(std::move(message));
    }
};

} // namespace pqtest
