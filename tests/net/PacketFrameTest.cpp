// The packet frame from bytes worked out by hand: assembling at every split point, splitting
// into messages, and the refusal of broken frames.
#include "net/AbstractData.h"
#include "net/PacketAssembler.h"
#include "net/PacketBuilder.h"
#include "net/ProtocolReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Three plain messages as a server sends them.
const Bytes kIntMessage = {0x00, 0x0A, 0x15, 0x00, 0x00, 0x00, 0x0D, 0x01,    // 10/21, 13 bytes
                           0x04, 0x00, 0x00, 0x01, 0x02};                     // int 258
const Bytes kErrorMessage = {0xFF, 0x0A, 0x14, 0x00, 0x00, 0x00, 0x08, 0x00}; // error 10/20
const Bytes kTextMessage = {0x00, 0x50, 0x08, 0x00, 0x00, 0x00, 0x0E, 0x01,   // 80/8, 14 bytes
                            0x06, 0x00, 0x03, 'a',  'b',  'c'};               // "abc"

// 18 + 35 = 53 bytes, then a checksum byte that the client ignores.
const Bytes kHeader = {'Q',  'Z',  'M',  'T',  0x00, 0x00, 0x00, 0x07, // acknowledgement 7
                       0x00, 0x00, 0x00, 0x63,                         // sequence 99 (ignored)
                       0x00, 0x00, 0x00, 0x35, 0x00, 0x03};            // total 53, 3 messages
const Bytes kPacket = concat({kHeader, kIntMessage, kErrorMessage, kTextMessage, {0xAB}});

Bytes header(int32_t total, int16_t count, uint8_t firstMagicByte = 'Q') {
    return {firstMagicByte,
            'Z',
            'M',
            'T',
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            uint8_t(total >> 24),
            uint8_t(total >> 16),
            uint8_t(total >> 8),
            uint8_t(total),
            uint8_t(count >> 8),
            uint8_t(count)};
}

} // namespace

TEST(PacketFrame, AssemblesAPacketSplitAtAnyByte) {
    ASSERT_EQ(kPacket.size(), 54u);
    Bytes twice = concat({kPacket, kPacket});
    for (size_t split = 0; split <= twice.size(); ++split) {
        pq::PacketAssembler assembler;
        std::vector<Bytes> packets;
        std::span<const uint8_t> packet;
        for (auto [from, to] : {std::pair{size_t{0}, split}, std::pair{split, twice.size()}}) {
            assembler.feed(twice.data() + from, to - from);
            while (assembler.next(packet) == pq::PacketAssembler::Result::Packet) {
                packets.emplace_back(packet.begin(), packet.end());
            }
        }
        ASSERT_EQ(packets.size(), 2u) << "split at " << split;
        for (const auto& p : packets)
            ASSERT_EQ(p, Bytes(kPacket.begin(), kPacket.end() - 1));
        EXPECT_EQ(assembler.acknowledgement(), 7);
        EXPECT_EQ(assembler.buffered(), 0u);
    }
}

TEST(PacketFrame, SplitsAPacketIntoReadersInBodyOrder) {
    std::vector<std::unique_ptr<ProtocolReader>> readers;
    ASSERT_TRUE(pq::splitPacket(kPacket.data(), kPacket.size() - 1, readers));
    ASSERT_EQ(readers.size(), 3u);
    EXPECT_EQ(readers[0]->bytes(), kIntMessage);
    EXPECT_EQ(readers[1]->bytes(), kErrorMessage);
    EXPECT_EQ(readers[2]->bytes(), kTextMessage);
    EXPECT_EQ(readers[0]->main, 10);
    EXPECT_EQ(readers[0]->sub, 21);
    EXPECT_EQ(readers[1]->status, kErrorStatus);
    AbstractData head;
    readers[0]->readProtocolHead(&head);
    EXPECT_EQ(head.length, 13);
    EXPECT_EQ(readers[0]->readInt(), 258);
    readers[2]->readProtocolHead(&head);
    EXPECT_EQ(readers[2]->readString(), "abc");

    // A packet without messages is valid and yields none.
    readers.clear();
    Bytes empty = header(18, 0);
    EXPECT_TRUE(pq::splitPacket(empty.data(), empty.size(), readers));
    EXPECT_TRUE(readers.empty());
}

TEST(PacketFrame, RefusesBrokenFrames) {
    struct {
        const char* name;
        Bytes bytes;
    } frames[] = {
        {"bad magic", concat({header(26, 1, 'X'), kErrorMessage, {0}})},
        {"total below the header", concat({header(17, 0), {0, 0}})},
        {"negative total", header(-1, 0)},
        {"total over the bound", header(pq::kMaxPacketLength + 1, 0)},
    };
    for (const auto& f : frames) {
        pq::PacketAssembler assembler;
        assembler.feed(f.bytes.data(), f.bytes.size());
        std::span<const uint8_t> packet;
        EXPECT_EQ(assembler.next(packet), pq::PacketAssembler::Result::Broken) << f.name;
        assembler.feed(kPacket.data(), kPacket.size());
        EXPECT_EQ(assembler.next(packet), pq::PacketAssembler::Result::Broken)
            << f.name << ": nothing after a broken header is trusted";
    }
    // A huge total is refused from the header alone; nothing is allocated for it.
    pq::PacketAssembler assembler;
    Bytes big = header(pq::kMaxPacketLength, 0);
    assembler.feed(big.data(), big.size());
    std::span<const uint8_t> packet;
    EXPECT_EQ(assembler.next(packet), pq::PacketAssembler::Result::NeedMore);
    EXPECT_EQ(assembler.buffered(), big.size());

    Bytes cutLength = kIntMessage;
    cutLength[6] = 0x0E; // one byte longer than the packet holds
    Bytes shortLength = kErrorMessage;
    shortLength[6] = 0x07; // below the 8-byte head
    struct {
        const char* name;
        Bytes packet;
    } bodies[] = {
        {"message past the packet", concat({header(31, 1), cutLength})},
        {"message below its head", concat({header(26, 1), shortLength})},
        {"more messages than the body holds", concat({header(26, 2), kErrorMessage})},
        {"negative count", concat({header(26, -1), kErrorMessage})},
        {"cut message head", concat({header(22, 1), {0, 1, 2, 0}})},
    };
    for (const auto& b : bodies) {
        std::vector<std::unique_ptr<ProtocolReader>> readers;
        EXPECT_FALSE(pq::splitPacket(b.packet.data(), b.packet.size(), readers)) << b.name;
    }
}

// The sent sequence counts up from 0 and restarts at 0 after a negative value, including the
// one the counter wraps to past the largest int (a step that must not overflow).
TEST(PacketFrame, SequenceStepsAndRestarts) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    const struct {
        int32_t now, next;
    } steps[] = {{0, 1}, {1, 2}, {kMax - 1, kMax}, {kMax, kMin}, {kMin, 0}, {-1, 0}};
    for (const auto& s : steps)
        EXPECT_EQ(pq::nextSequence(s.now), s.next) << s.now;
}
