/*
 * Sends every message the factory can build through its own encoder and decoder, once as a reply
 * and once as a request. Filler puts recognisable values into the fields, the message is written
 * to bytes, a second object reads them, and Dump turns both objects into text for comparison. The
 * remaining tests cover pairs that override the sub, pairs that build nothing, and the error
 * reply, which takes its pair from the bytes.
 */
#include "net/Scrambler.h"
#include "protocol/ErrorProtocol.h"
#include "protocol/Message.h"
#include "protocol/MessageFactory.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>

namespace {

/// Gives every field a value of its own, different per field position.
struct Filler final : pq::codec::FieldVisitor {
    // Shared by all overloads and raised once per field, so two neighbouring fields of one type
    // get different values and a swap shows in the dump.
    int n = 1;
    void one(uint8_t& v) override { v = static_cast<uint8_t>(n++); }
    void one(bool& v) override { v = (n++ % 2) == 0; }
    void one(int16_t& v) override { v = static_cast<int16_t>(-(n++)); }
    void one(int32_t& v) override { v = 1000 * n++ + 7; }
    // Lies below -2^40, so a path that kept only 32 bits would change it.
    void one(int64_t& v) override { v = -(int64_t{1} << 40) - n++; }
    void one(float& v) override { v = 0.5f * static_cast<float>(n++); }
    // The last character takes several bytes in UTF-8, so a length counted in characters would cut
    // the text short.
    void one(std::string& v) override { v = "text" + std::to_string(n++) + "文"; }
    void one(std::vector<uint8_t>& v) override { v = {uint8_t(n++), 0, 255}; }
    void one(std::vector<bool>& v) override { v = {true, false, (n++ % 2) == 1}; }
    void one(std::vector<int16_t>& v) override { v = {int16_t(n++), -1}; }
    void one(std::vector<int32_t>& v) override { v = {n++, -2, 3}; }
    void one(LongArray& v) override { v.values = {n++, -5}; }
    void one(std::vector<float>& v) override { v = {float(n++), -0.25f}; }
    // The empty second string has to keep its place in the list.
    void one(std::vector<std::string>& v) override { v = {"a" + std::to_string(n++), ""}; }
};

/// Writes every field as text, to compare two messages.
struct Dump final : pq::codec::FieldVisitor {
    std::ostringstream out;
    template <typename T>
    void list(const std::vector<T>& v) {
        out << '[';
        for (const auto& e : v)
            out << e << ',';
        out << ']';
    }
    // Streamed as a uint8_t the value would print as a character; the cast prints its number.
    void one(uint8_t& v) override { out << int(v) << ';'; }
    void one(bool& v) override { out << v << ';'; }
    void one(int16_t& v) override { out << v << ';'; }
    void one(int32_t& v) override { out << v << ';'; }
    void one(int64_t& v) override { out << v << ';'; }
    void one(float& v) override { out << v << ';'; }
    void one(std::string& v) override { out << '"' << v << "\";"; }
    void one(std::vector<uint8_t>& v) override {
        out << '[';
        for (int e : v)
            out << e << ',';
        out << ']';
    }
    void one(std::vector<bool>& v) override {
        out << '[';
        for (bool e : v)
            out << e << ',';
        out << ']';
    }
    void one(std::vector<int16_t>& v) override { list(v); }
    void one(std::vector<int32_t>& v) override { list(v); }
    void one(LongArray& v) override { list(v.values); }
    void one(std::vector<float>& v) override { list(v); }
    void one(std::vector<std::string>& v) override { list(v); }
};

// The flag picks the direction whose fields are visited: false for server to client, true for
// client to server. Both sides of a comparison need the same one.
std::string dump(AbstractData& m, bool sent) {
    Dump d;
    m.visitFields(d, sent);
    return d.out.str();
}

/// Replies the client builds but deliberately reads nothing of: whatever arrives, the screen
/// acts on the pair alone.
bool readsNothing(int main, int sub) {
    return main == 89 && sub == 8;
}

TEST(MessageFactory, EveryPairRoundTripsInBothDirections) {
    int pairs = 0;
    std::set<int> mains;
    for (int main = 0; main < 256; ++main) {
        for (int sub = 0; sub < 256; ++sub) {
            auto sent = MessageFactory::CreateProtocol(uint8_t(main), uint8_t(sub));
            if (!sent) continue;
            ++pairs;
            mains.insert(main);
            SCOPED_TRACE(testing::Message() << main << "/" << sub);
            EXPECT_TRUE(sent->autoDelete);
            EXPECT_EQ(sent->status, 0);

            // Server to client: plain, decoded by the client's reader.
            Filler fill;
            sent->visitFields(fill, false);
            ProtocolReader toClient(sent->peerDataToBytes());
            auto received = MessageFactory::CreateProtocol(uint8_t(main), uint8_t(sub));
            received->protocolReaderToAbstractData(&toClient);
            if (readsNothing(main, sub)) {
                // A fresh object is the yardstick here: the filled bytes arrive, yet every field
                // must still hold its initial value.
                auto untouched = MessageFactory::CreateProtocol(uint8_t(main), uint8_t(sub));
                EXPECT_EQ(dump(*received, false), dump(*untouched, false));
            } else {
                EXPECT_EQ(dump(*received, false), dump(*sent, false));
                // Equal dumps would not reveal bytes left over at the end, so the reader must also
                // be used up.
                EXPECT_EQ(toClient.remaining(), 0u);
            }

            // Client to server: scrambled, decoded by the server's reader.
            Filler fillSent;
            // Fills the same object again for the other direction, whose field list may differ.
            sent->visitFields(fillSent, true);
            std::vector<uint8_t> wire = sent->abstractDataToBytes();
            ProtocolReader toServer(pq::unscramble(wire, pq::scramblerKey()));
            auto atServer = MessageFactory::CreateProtocol(uint8_t(main), uint8_t(sub));
            // The head has to be taken off first, because readPeerData starts at the values. On
            // the client's path protocolReaderToAbstractData does both.
            toServer.readProtocolHead(atServer.get());
            atServer->readPeerData(&toServer);
            EXPECT_EQ(dump(*atServer, true), dump(*sent, true));
            // The scrambled form is two bytes longer than the length the message records.
            EXPECT_EQ(static_cast<int>(wire.size()), sent->length + 2);
        }
    }
    // FactoryTableTest.cpp expects the same two totals, so a new message changes both files.
    EXPECT_EQ(pairs, 555);
    EXPECT_EQ(mains.size(), 37u);
}

// 27/14 and 27/16 build the class of 27/2, and 61/9 that of 61/3. The sub must follow the request,
// or these replies could not be told apart.
TEST(MessageFactory, MarkedEntriesOverrideTheSub) {
    auto a = MessageFactory::CreateProtocol(27, 14);
    auto b = MessageFactory::CreateProtocol(27, 16);
    auto c = MessageFactory::CreateProtocol(27, 2);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->sub, 14);
    EXPECT_EQ(b->sub, 16);
    EXPECT_EQ(c->sub, 2);
    EXPECT_EQ(MessageFactory::CreateProtocol(61, 9)->sub, 9);
    EXPECT_EQ(MessageFactory::CreateProtocol(61, 3)->sub, 3);
}

TEST(MessageFactory, UnknownPairsGiveNull) {
    // Covers gaps inside a family (70/7), the edges of one (89/0 and 89/9 around 1 to 8) and main
    // ids with no family at all (99/1).
    const std::pair<int, int> none[] = {{89, 0}, {89, 9}, {10, 4}, {9, 1},    {99, 1},
                                        {70, 7}, {71, 4}, {71, 7}, {255, 255}};
    for (auto [main, sub] : none)
        EXPECT_EQ(MessageFactory::CreateProtocol(uint8_t(main), uint8_t(sub)), nullptr)
            << main << "/" << sub;
}

TEST(ErrorProtocol, DecodesCodeAndTextUnderTheRequestPair) {
    ErrorProtocol sent;
    sent.status = kErrorStatus;
    sent.main = 60;
    sent.sub = 14;
    sent.errorCode = 3;
    sent.errorText = "room is full";
    ProtocolReader r(sent.peerDataToBytes());
    ErrorProtocol got;
    // Before decoding the object holds 255, so the 60 found afterwards can only come from the
    // bytes.
    EXPECT_EQ(got.main, 255);
    got.protocolReaderToAbstractData(&r);
    EXPECT_EQ(got.status, kErrorStatus);
    EXPECT_EQ(got.main, 60);
    EXPECT_EQ(got.sub, 14);
    EXPECT_EQ(got.errorCode, 3);
    EXPECT_EQ(got.errorText, "room is full");
}

} // namespace
