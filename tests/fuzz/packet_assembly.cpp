// Packet assembly and decoding: the input arrives in pieces of a size the input chooses, each
// complete packet is split into messages, and each message is decoded through the factory's
// class for its pair and once more value by value by its tags.
#include "base/Log.h"
#include "net/AbstractData.h"
#include "net/PacketAssembler.h"
#include "net/ProtocolReader.h"
#include "protocol/ErrorProtocol.h"
#include "protocol/MessageFactory.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Reads the head, then at most valueCount values, looking at each value's tag to pick the matching
// read call. The remaining() test must come before the body, since with nothing left the tag index
// would be one past the end of the bytes.
void readByTags(ProtocolReader& reader) {
    AbstractData head;
    reader.readProtocolHead(&head);
    for (int i = 0; i < head.valueCount && reader.remaining() > 0; ++i) {
        // The first unread byte, looked at through bytes() rather than through a read call: with
        // 20 bytes and 8 remaining it is index 12.
        int tag = reader.bytes()[reader.bytes().size() - reader.remaining()];
        switch (tag) {
        case 1: reader.readByte(); break;
        case 2: reader.readBoolean(); break;
        case 3: reader.readShort(); break;
        case 4: reader.readInt(); break;
        case 5: reader.readLong(); break;
        case 6: reader.readString(); break;
        case 7: reader.readFloat(); break;
        case 129: {
            std::vector<uint8_t> v;
            reader.readBytes(v);
            break;
        }
        case 130: {
            std::vector<bool> v;
            reader.readBooleans(v);
            break;
        }
        case 131: {
            std::vector<int16_t> v;
            reader.readShorts(v);
            break;
        }
        case 132: {
            std::vector<int32_t> v;
            reader.readInts(v);
            break;
        }
        case 133: {
            std::vector<int32_t> v;
            reader.readLongs(v);
            break;
        }
        case 134: {
            std::vector<std::string> v;
            reader.readStrings(v);
            break;
        }
        case 135: {
            std::vector<float> v;
            reader.readFloats(v);
            break;
        }
        // Every tag not listed above goes to readChar, so unknown tags are exercised too.
        default: reader.readChar(); break;
        }
    }
}

// Decodes one message twice. An error status selects ErrorProtocol whatever the main and sub pair
// says; otherwise the factory may return null, and then only the pass by tags runs.
void decode(ProtocolReader& reader) {
    std::unique_ptr<AbstractData> message;
    if (reader.status == kErrorStatus)
        message = std::make_unique<ErrorProtocol>();
    else
        message = MessageFactory::CreateProtocol(reader.main, reader.sub);
    if (message != nullptr) {
        message->protocolReaderToAbstractData(&reader);
        // Back to the start, because the class has already read from this reader and the second
        // pass begins with the head again.
        reader.reset();
    }
    readByTags(reader);
}

} // namespace

// Refusals are logged as warnings; a fuzzing run would spend its time writing them.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pq::setLogThreshold(pq::LogLevel::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // From 1 to 64, so a first byte of 130 gives 3. The added 1 keeps the feeding loop advancing.
    const size_t piece = 1 + data[0] % 64;
    ++data, --size;
    pq::PacketAssembler assembler;
    for (size_t at = 0; at < size; at += piece) {
        // The last piece may be shorter: 10 bytes in pieces of 4 arrive as 4, 4 and 2.
        assembler.feed(data + at, std::min(piece, size - at));
        std::span<const uint8_t> packet;
        // One piece can complete several packets or none, so everything ready is taken before more
        // is fed.
        while (assembler.next(packet) == pq::PacketAssembler::Result::Packet) {
            std::vector<std::unique_ptr<ProtocolReader>> readers;
            pq::splitPacket(packet.data(), packet.size(), readers);
            for (auto& reader : readers)
                decode(*reader);
        }
        if (assembler.broken()) break;
    }
    return 0;
}
