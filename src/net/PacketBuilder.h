#pragma once
/// The sending half of the packet frame as the server writes it: one header and the messages as
/// they stand, with a zero checksum byte, which the client reads and ignores. Tools and tests
/// forge packets with the same pieces.
#include <cstdint>
#include <vector>

namespace pq {

/// A packet header: magic, acknowledgement 0, sequence 0, the total and the message count as
/// given (a forged header may give any).
std::vector<uint8_t> packetHeader(int32_t total, int16_t count);
/// The sequence that follows `sequence` on a connection: one more, and 0 after a negative one.
/// The step past the largest int wraps to the smallest, as the peer's counter does, which the
/// next packet then turns into 0.
constexpr int32_t nextSequence(int32_t sequence) {
    return sequence < 0 ? 0 : static_cast<int32_t>(static_cast<uint32_t>(sequence) + 1u);
}

/// A whole packet of the given messages.
std::vector<uint8_t> packetOf(const std::vector<std::vector<uint8_t>>& messages);

} // namespace pq
