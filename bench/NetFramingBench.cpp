// Framing plus decoding of a large list reply: the bytes of one packet arrive in socket-sized
// pieces, are assembled, split into messages and decoded through the factory's class.
#include "net/PacketAssembler.h"
#include "net/ProtocolReader.h"
#include "protocol/MessageFactory.h"
#include "protocol/friend/FriendMessages.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr size_t kReadPiece = 64 * 1024;
constexpr int kEntriesPerMessage = 30000;

// A packet of friend lists holding `entries` players in all.
std::vector<uint8_t> listPacket(int entries) {
    // The body is built first because the header carries its length and the number of messages in
    // it.
    std::vector<uint8_t> body;
    int16_t count = 0;
    // 120000 entries take four passes and leave count at 4, while 1000 entries make one short
    // message because the inner bound is clipped to entries.
    for (int done = 0; done < entries; done += kEntriesPerMessage, ++count) {
        FriendSendFriendList list;
        for (int i = done; i < std::min(entries, done + kEntriesPerMessage); ++i) {
            // The index runs on across messages, so ids and names stay distinct within the whole
            // packet.
            list.playerIds.push_back(100000 + i);
            list.playerNames.push_back("player_" + std::to_string(i));
            list.levels.push_back(i % 80);
            list.sexes.push_back(i % 2 == 0);
            list.online.push_back(i % 3 == 0);
            list.rebirthRanks.push_back(i % 5);
        }
        std::vector<uint8_t> message = list.peerDataToBytes();
        body.insert(body.end(), message.begin(), message.end());
    }
    auto total = static_cast<int32_t>(pq::kPacketHeaderSize + body.size());
    // The length sits in bytes 12 to 15 and the message count in bytes 16 and 17, high byte first:
    // a total of 70000 is written as 0, 1, 17, 112.
    std::vector<uint8_t> packet = {'Q',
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
    packet.insert(packet.end(), body.begin(), body.end());
    // This byte is appended after total was computed from the body, so adding to the body here
    // would leave the length field stale.
    packet.push_back(0);
    return packet;
}

void FramingAndDecodingOfAListReply(benchmark::State& state) {
    // Built before the loop, so the cost of encoding stays out of the timing.
    const std::vector<uint8_t> wire = listPacket(static_cast<int>(state.range(0)));
    size_t players = 0;
    for (auto _ : state) {
        // A new assembler and reader list each iteration keep bytes and messages of the previous
        // pass from carrying over.
        pq::PacketAssembler assembler;
        std::vector<std::unique_ptr<ProtocolReader>> readers;
        std::span<const uint8_t> packet;
        for (size_t at = 0; at < wire.size(); at += kReadPiece) {
            // The last piece is usually shorter than kReadPiece, hence the clipping to what
            // remains.
            assembler.feed(wire.data() + at, std::min(kReadPiece, wire.size() - at));
            // Drained after every feed, since a piece may complete no packet or several.
            while (assembler.next(packet) == pq::PacketAssembler::Result::Packet) {
                pq::splitPacket(packet.data(), packet.size(), readers);
            }
        }
        for (auto& reader : readers) {
            auto message = MessageFactory::CreateProtocol(reader->main, reader->sub);
            message->protocolReaderToAbstractData(reader.get());
            // The cast is unchecked and holds because listPacket writes only FriendSendFriendList
            // messages.
            players += static_cast<FriendSendFriendList&>(*message).playerIds.size();
            benchmark::DoNotOptimize(message);
        }
    }
    benchmark::DoNotOptimize(players);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(wire.size()));
    state.counters["packet_bytes"] = static_cast<double>(wire.size());
}

} // namespace

// Args: players in the packet, giving 1, 1, 4 and 16 messages.
BENCHMARK(FramingAndDecodingOfAListReply)
    ->Arg(1000)
    ->Arg(30000)
    ->Arg(120000)
    ->Arg(480000)
    ->Unit(benchmark::kMicrosecond);
