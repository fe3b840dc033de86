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
/// A whole packet of the given messages.
std::vector<uint8_t> packetOf(const std::vector<std::vector<uint8_t>>& messages);

} // namespace pq
