/*
 * Turns a message into wire bytes and back. Both send paths share encode, which writes the fields
 * first and fills in the head last; only the client's path scrambles the result.
 */
#include "net/AbstractData.h"

#include "base/Log.h"
#include "net/ProtocolReader.h"
#include "net/ProtocolWriter.h"
#include "net/Scrambler.h"

namespace {

std::vector<uint8_t> encode(AbstractData& message, bool peer) {
    ProtocolWriter writer;
    if (peer)
        message.writePeerData(&writer);
    else
        message.writeProtocolData(&writer);
    // An empty result stands for failure, and both callers pass it on.
    if (writer.failed()) {
        pq::logError("codec", "message ", int(message.main), "/", int(message.sub),
                     " breaks the limits of the wire format; not sent");
        return {};
    }
    // Count and length are known only after writing, so the head is patched in afterwards. The
    // length includes the 8 head bytes.
    message.valueCount = static_cast<uint8_t>(writer.count());
    std::vector<uint8_t> bytes = writer.toByteArray();
    message.length = static_cast<int32_t>(bytes.size());
    message.rewriteProtocolHeader(bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

} // namespace

void AbstractData::initial() {
    status = 0;
    main = 255;
    sub = 255;
    length = 0;
    valueCount = 0;
    autoDelete = true;
}

std::vector<uint8_t> AbstractData::abstractDataToBytes() {
    std::vector<uint8_t> plain = encode(*this, false);
    if (plain.empty()) return {};
    return pq::scramble(plain, pq::scramblerKey());
}

std::vector<uint8_t> AbstractData::peerDataToBytes() {
    return encode(*this, true);
}

void AbstractData::protocolReaderToAbstractData(ProtocolReader* reader) {
    // The head comes first on the wire, so it must be read before the fields.
    reader->readProtocolHead(this);
    readProtocolData(reader);
}

void AbstractData::rewriteProtocolHeader(uint8_t* bytes, int size) const {
    // A null or too short buffer is left untouched.
    if (bytes == nullptr || size < kMessageHeadSize) return;
    setNumber(status, bytes, 0, 1);
    setNumber(main, bytes, 1, 1);
    setNumber(sub, bytes, 2, 1);
    setNumber(length, bytes, 3, 4);
    setNumber(valueCount, bytes, 7, 1);
}

// Highest byte first: 258 in 4 bytes becomes 0, 0, 1, 2. A count above 8 would shift past the 64
// bits of the value.
void setNumber(int64_t value, uint8_t* buffer, int offset, int count) {
    for (int i = 0; i < count; ++i)
        buffer[offset + i] = static_cast<uint8_t>(value >> (8 * (count - 1 - i)));
}
