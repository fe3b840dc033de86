#pragma once
/// How a message class declares its fields: once, in wire order, in `fields(io)`. The client's
/// reader and writer and the server's opposite directions all come from that one list.
///
///     struct RoomSelectRoom : Message<RoomSelectRoom, Family::Room, 14> {
///         int32_t roomId = 0;
///         std::string password = "-1";
///         void fields(auto& io) { io(roomId, password); }
///     };
///
/// Where the two directions differ, a class lists `receiveFields(io)` (what the client reads)
/// and `sendFields(io)` (what the client writes) instead; either one falls back to `fields`.
/// A class derived from another message reuses its base's list unless it declares its own,
/// passing the base as the last template argument.
#include "net/AbstractData.h"
#include "net/ProtocolReader.h"
#include "net/ProtocolWriter.h"
#include "protocol/Family.h"
#include "protocol/MessageList.h"

#include <string>
#include <vector>

/// The in-memory type of a long[] field: 32-bit elements that travel as 64-bit values.
struct LongArray {
    std::vector<int32_t> values;
    bool operator==(const LongArray&) const = default;
};

namespace pq::codec {

/// Reads fields from a reader, one value per field.
struct FieldReader {
    ProtocolReader& in;
    void one(uint8_t& v) { v = in.readByte(); }
    void one(bool& v) { v = in.readBoolean(); }
    void one(int16_t& v) { v = in.readShort(); }
    void one(int32_t& v) { v = in.readInt(); }
    void one(int64_t& v) { v = in.readLong(); }
    void one(float& v) { v = in.readFloat(); }
    void one(std::string& v) { v = in.readString(); }
    void one(std::vector<uint8_t>& v) { in.readBytes(v); }
    void one(std::vector<bool>& v) { in.readBooleans(v); }
    void one(std::vector<int16_t>& v) { in.readShorts(v); }
    void one(std::vector<int32_t>& v) { in.readInts(v); }
    void one(LongArray& v) { in.readLongs(v.values); }
    void one(std::vector<float>& v) { in.readFloats(v); }
    void one(std::vector<std::string>& v) { in.readStrings(v); }
    template <typename... F>
    void operator()(F&... f) {
        (one(f), ...);
    }
};

/// Writes fields to a writer, one value per field.
struct FieldWriter {
    ProtocolWriter& out;
    void one(const uint8_t& v) { out.writeByte(v); }
    void one(const bool& v) { out.writeBoolean(v); }
    void one(const int16_t& v) { out.writeShort(v); }
    void one(const int32_t& v) { out.writeInt(v); }
    void one(const int64_t& v) { out.writeLong(v); }
    void one(const float& v) { out.writeFloat(v); }
    void one(const std::string& v) { out.writeString(v); }
    void one(const std::vector<uint8_t>& v) { out.writeBytes(v); }
    void one(const std::vector<bool>& v) { out.writeBooleans(v); }
    void one(const std::vector<int16_t>& v) { out.writeShorts(v); }
    void one(const std::vector<int32_t>& v) { out.writeInts(v); }
    void one(const LongArray& v) { out.writeLongs(v.values); }
    void one(const std::vector<float>& v) { out.writeFloats(v); }
    void one(const std::vector<std::string>& v) { out.writeStrings(v); }
    template <typename... F>
    void operator()(F&... f) {
        (one(f), ...);
    }
};

/// Sees every field of a message through its dynamic type (tests, the server's tracing).
struct FieldVisitor {
    virtual ~FieldVisitor() = default;
    virtual void one(uint8_t& v) = 0;
    virtual void one(bool& v) = 0;
    virtual void one(int16_t& v) = 0;
    virtual void one(int32_t& v) = 0;
    virtual void one(int64_t& v) = 0;
    virtual void one(float& v) = 0;
    virtual void one(std::string& v) = 0;
    virtual void one(std::vector<uint8_t>& v) = 0;
    virtual void one(std::vector<bool>& v) = 0;
    virtual void one(std::vector<int16_t>& v) = 0;
    virtual void one(std::vector<int32_t>& v) = 0;
    virtual void one(LongArray& v) = 0;
    virtual void one(std::vector<float>& v) = 0;
    virtual void one(std::vector<std::string>& v) = 0;
};

struct VisitorIo {
    FieldVisitor& visitor;
    template <typename... F>
    void operator()(F&... f) {
        (visitor.one(f), ...);
    }
};

template <typename T, typename Io>
concept HasReceiveFields = requires(T& t, Io& io) {
    t.receiveFields(io);
};
template <typename T, typename Io>
concept HasSendFields = requires(T& t, Io& io) {
    t.sendFields(io);
};
template <typename T, typename Io>
concept HasFields = requires(T& t, Io& io) {
    t.fields(io);
};

/// The list of what the client receives.
template <typename T, typename Io>
void receiveList(T& message, Io& io) {
    if constexpr (HasReceiveFields<T, Io>)
        message.receiveFields(io);
    else if constexpr (HasFields<T, Io>)
        message.fields(io);
}

/// The list of what the client sends.
template <typename T, typename Io>
void sendList(T& message, Io& io) {
    if constexpr (HasSendFields<T, Io>)
        message.sendFields(io);
    else if constexpr (HasFields<T, Io>)
        message.fields(io);
}

} // namespace pq::codec

/// The codec of a message class `Self` over `Base` (AbstractData or another message class).
template <typename Self, typename Base = AbstractData>
class MessageCodec : public Base {
public:
    /// Walks the fields the client receives (or, with `sent`, those it sends).
    void visitFields(pq::codec::FieldVisitor& visitor, bool sent) override {
        pq::codec::VisitorIo io{visitor};
        if (sent)
            pq::codec::sendList(self(), io);
        else
            pq::codec::receiveList(self(), io);
    }
    void readProtocolData(ProtocolReader* reader) override {
        pq::codec::FieldReader io{*reader};
        pq::codec::receiveList(self(), io);
    }
    void writeProtocolData(ProtocolWriter* writer) override {
        pq::codec::FieldWriter io{*writer};
        pq::codec::sendList(self(), io);
    }
    void readPeerData(ProtocolReader* reader) override {
        pq::codec::FieldReader io{*reader};
        pq::codec::sendList(self(), io);
    }
    void writePeerData(ProtocolWriter* writer) override {
        pq::codec::FieldWriter io{*writer};
        pq::codec::receiveList(self(), io);
    }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

/// A message class of family `F` with sub id `Sub`; see the top of this file.
template <typename Self, Family F, uint8_t Sub, typename Base = AbstractData>
class Message : public MessageCodec<Self, Base> {
public:
    static constexpr Family kFamily = F;
    static constexpr uint8_t kMain = static_cast<uint8_t>(F);
    static constexpr uint8_t kSub = Sub;
    Message() {
        this->main = kMain;
        this->sub = kSub;
    }
};

/// A received message class whose constructor stores no pair (255/255 until a head is read). The
/// class names its family with `kFamily` for the family's list.
template <typename Self, typename Base = AbstractData>
class UnpairedMessage : public MessageCodec<Self, Base> {};
