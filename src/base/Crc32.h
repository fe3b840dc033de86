#pragma once
/// The CRC-32 of IEEE 802.3 (reflected polynomial 0xEDB88320), the checksum that guards the
/// chunks of downloaded resource packs.
#include <cstddef>
#include <cstdint>

namespace pq {

/// Continues `crc` (0 to start) over `size` bytes.
uint32_t crc32(uint32_t crc, const void* data, size_t size);

} // namespace pq
