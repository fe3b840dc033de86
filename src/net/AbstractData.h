#pragma once
/// The base of every message of the game protocol: the 8-byte head (status, main, sub, length,
/// value count) and the hooks through which a message class reads and writes its fields.
///
/// A message class lists its fields once (see protocol/Message.h); from that list come the
/// client's reader and writer and the opposite directions that the local server uses.
#include <cstdint>
#include <vector>

class ProtocolReader;
class ProtocolWriter;
namespace pq::codec {
struct FieldVisitor;
}

/// The head status of an error reply.
inline constexpr uint8_t kErrorStatus = 0xFF;
/// Bytes of the message head.
inline constexpr int kMessageHeadSize = 8;

class AbstractData {
public:
    AbstractData() { initial(); }
    AbstractData(uint8_t main, uint8_t sub) : AbstractData() {
        this->main = main;
        this->sub = sub;
    }
    virtual ~AbstractData() = default;
    AbstractData(const AbstractData&) = default;
    AbstractData& operator=(const AbstractData&) = default;

    /// The message as the client sends it: head and fields, scrambled with the client scrambler.
    /// Empty when a field breaks the limits of the format (the message cannot be sent).
    std::vector<uint8_t> abstractDataToBytes();
    /// The message as the server sends it: head and the fields the client reads, plain.
    std::vector<uint8_t> peerDataToBytes();

    /// Reads the head into this message, then its fields.
    virtual void protocolReaderToAbstractData(ProtocolReader* reader);
    /// The fields the client receives, in wire order.
    virtual void readProtocolData(ProtocolReader*) {}
    /// The fields the client sends, in wire order.
    virtual void writeProtocolData(ProtocolWriter*) {}
    /// The opposite directions, for the server: it reads what the client writes...
    virtual void readPeerData(ProtocolReader*) {}
    /// ...and writes what the client reads.
    virtual void writePeerData(ProtocolWriter*) {}
    /// Shows every field the client receives (or, with `sent`, sends) to a visitor.
    virtual void visitFields(pq::codec::FieldVisitor&, bool /*sent*/) {}

    /// Resets the head to its defaults (status 0, pair 255/255, length and count 0, auto delete).
    void initial();
    /// Writes status, main, sub, length and value count into the first 8 bytes of `bytes`.
    void rewriteProtocolHeader(uint8_t* bytes, int length) const;
    bool isError() const { return status == kErrorStatus; }

    uint8_t status;
    uint8_t main;
    uint8_t sub;
    int32_t length;
    uint8_t valueCount;
    /// Whether the receiving side deletes the message after its handler ran.
    bool autoDelete;
};

/// Stores the low `count` bytes of `value` big-endian at `buffer + offset`.
void setNumber(int64_t value, uint8_t* buffer, int offset, int count);
