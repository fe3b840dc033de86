#pragma once
/// The receiving half of the packet frame. Bytes come in pieces of any size; complete packets
/// come out in order, each with its 18-byte header and without the checksum byte that follows
/// it. A header with a wrong magic or a total length outside the frame's bounds stops the
/// stream, since nothing after it can be trusted. Memory grows only with the bytes received.
///
/// Packet: "QZMT", i32 acknowledgement, i32 sequence, i32 total (header and body), i16 message
/// count, the body, then one checksum byte outside the total. All big-endian.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class ProtocolReader;

namespace pq {

inline constexpr uint8_t kPacketMagic[4] = {'Q', 'Z', 'M', 'T'};
inline constexpr int kPacketHeaderSize = 18;
/// The largest total length accepted; a bigger one is a broken or hostile peer.
inline constexpr int kMaxPacketLength = 16 << 20;

/// Big-endian reads from a buffer the caller has checked.
inline int32_t readI32(const uint8_t* p) {
    return static_cast<int32_t>((uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) |
                                (uint32_t(p[2]) << 8) | uint32_t(p[3]));
}
inline int16_t readI16(const uint8_t* p) {
    return static_cast<int16_t>((p[0] << 8) | p[1]);
}

class PacketAssembler {
public:
    enum class Result { NeedMore, Packet, Broken };

    /// Appends received bytes.
    void feed(const uint8_t* data, size_t size);
    /// The next complete packet, if one is there, as a view that stays valid until the next
    /// `feed`. After `Broken` every call answers `Broken`.
    Result next(std::span<const uint8_t>& packet);

    /// The acknowledgement of the last whole header, also one whose body is still to come (0
    /// before any).
    int32_t acknowledgement() const { return acknowledgement_; }
    /// Bytes held for a packet not yet complete.
    size_t buffered() const { return data_.size() - start_; }
    bool broken() const { return broken_; }

private:
    std::vector<uint8_t> data_;
    size_t start_ = 0;
    int32_t acknowledgement_ = 0;
    bool broken_ = false;
};

/// Splits one packet into one reader a message, in body order. False, with a logged reason,
/// when a message's length is below its head or runs past the packet, or the count cannot be
/// met; readers of the messages before the fault are kept in `out`.
bool splitPacket(const uint8_t* packet, size_t size,
                 std::vector<std::unique_ptr<ProtocolReader>>& out);

} // namespace pq
