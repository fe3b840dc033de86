/*
 * Builds a packet in memory: packetHeader() lays down the 18 header bytes and packetOf() adds the
 * messages and the trailing byte.
 */
#include "net/PacketBuilder.h"

#include "net/PacketAssembler.h"

namespace pq {
namespace {
// The highest byte goes first: 300 becomes 0, 0, 1, 44.
void putI32(std::vector<uint8_t>& out, int32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(v >> shift));
}
} // namespace

std::vector<uint8_t> packetHeader(int32_t total, int16_t count) {
    std::vector<uint8_t> out(kPacketMagic, kPacketMagic + 4);
    putI32(out, 0);
    putI32(out, 0);
    putI32(out, total);
    out.push_back(static_cast<uint8_t>(count >> 8));
    out.push_back(static_cast<uint8_t>(count));
    return out;
}

std::vector<uint8_t> packetOf(const std::vector<std::vector<uint8_t>>& messages) {
    size_t body = 0;
    for (const auto& m : messages)
        body += m.size();
    // The total leaves out the checksum byte: messages of 10 and 12 bytes give 40 in a vector of
    // 41.
    std::vector<uint8_t> packet = packetHeader(static_cast<int32_t>(kPacketHeaderSize + body),
                                               static_cast<int16_t>(messages.size()));
    for (const auto& m : messages)
        packet.insert(packet.end(), m.begin(), m.end());
    packet.push_back(0);
    return packet;
}

} // namespace pq
