/*
 * Turns a received byte stream into packets and a packet into message readers. feed() appends at
 * the back, next() checks the header at start_ and hands out a view, and splitPacket() copies each
 * message out of that view into a reader of its own. The view must therefore be used up before
 * feed() is called again. A bad magic or total sets broken_, after which feed() ignores input.
 */
#include "net/PacketAssembler.h"

#include "base/Log.h"
#include "net/AbstractData.h"
#include "net/ProtocolReader.h"

#include <cstring>

namespace pq {
namespace {

constexpr int kAckOffset = 4;
constexpr int kTotalOffset = 12;
constexpr int kCountOffset = 16;
constexpr int kMessageLengthOffset = 3;
// Consumed bytes are dropped from the front once they outweigh what is left.
constexpr size_t kCompactAt = 64 * 1024;

} // namespace

void PacketAssembler::feed(const uint8_t* data, size_t size) {
    if (broken_ || size == 0) return;
    // Erasing moves the remaining bytes, so it waits until 64 KiB are consumed or nothing is left
    // to move.
    if (start_ > 0 && (start_ >= kCompactAt || start_ == data_.size())) {
        data_.erase(data_.begin(), data_.begin() + static_cast<ptrdiff_t>(start_));
        start_ = 0;
    }
    data_.insert(data_.end(), data, data + size);
}

PacketAssembler::Result PacketAssembler::next(std::span<const uint8_t>& packet) {
    if (broken_) return Result::Broken;
    size_t have = data_.size() - start_;
    if (have < static_cast<size_t>(kPacketHeaderSize)) return Result::NeedMore;
    const uint8_t* head = data_.data() + start_;
    if (std::memcmp(head, kPacketMagic, sizeof kPacketMagic) != 0) {
        logWarn("net", "packet refused: bad magic");
        broken_ = true;
        return Result::Broken;
    }
    int32_t total = readI32(head + kTotalOffset);
    // Tested before waiting for the body, so a bad length fails at once instead of holding more
    // data.
    if (total < kPacketHeaderSize || total > kMaxPacketLength) {
        logWarn("net", "packet refused: total length ", total, " outside ", kPacketHeaderSize, "..",
                kMaxPacketLength);
        broken_ = true;
        return Result::Broken;
    }
    acknowledgement_ = readI32(head + kAckOffset);
    // The checksum byte must be there too, so that it is never taken for the next header.
    if (have < static_cast<size_t>(total) + 1) return Result::NeedMore;
    packet = std::span<const uint8_t>(head, static_cast<size_t>(total));
    // For a total of 30, 31 bytes must be present; the view covers 30 and start_ moves by 31.
    start_ += static_cast<size_t>(total) + 1;
    return Result::Packet;
}

bool splitPacket(const uint8_t* packet, size_t size,
                 std::vector<std::unique_ptr<ProtocolReader>>& out) {
    if (size < static_cast<size_t>(kPacketHeaderSize)) {
        logWarn("net", "packet refused: shorter than its header");
        return false;
    }
    int count = readI16(packet + kCountOffset);
    if (count < 0) {
        logWarn("net", "packet refused: negative message count ", count);
        return false;
    }
    size_t pos = kPacketHeaderSize;
    for (int i = 0; i < count; ++i) {
        size_t left = size - pos;
        if (left < static_cast<size_t>(kMessageHeadSize)) {
            logWarn("net", "packet refused: message ", i + 1, " of ", count, " is cut");
            return false;
        }
        const uint8_t* message = packet + pos;
        int32_t length = readI32(message + kMessageLengthOffset);
        // length is signed: the first test turns away negatives before the cast to size_t.
        if (length < kMessageHeadSize || static_cast<size_t>(length) > left) {
            logWarn("net", "packet refused: message ", int(message[1]), "/", int(message[2]),
                    " has length ", length, " with ", left, " bytes left");
            return false;
        }
        auto reader =
            std::make_unique<ProtocolReader>(std::vector<uint8_t>(message, message + length));
        reader->status = message[0];
        reader->main = message[1];
        reader->sub = message[2];
        out.push_back(std::move(reader));
        pos += static_cast<size_t>(length);
    }
    // Leftover bytes do not fail the packet: a size of 50 with messages ending at 46 logs 4 and
    // still answers true.
    if (pos != size) logDebug("net", size - pos, " bytes after the last message ignored");
    return true;
}

} // namespace pq
