#pragma once
/// Big-endian typed writes over any output stream.
#include "net/OutputStream.h"

#include <string_view>

class DataOutputStream {
public:
    /// Writes to `stream`; when `owns` is set (the default), `close` also closes and deletes it.
    explicit DataOutputStream(OutputStream* stream, bool owns = true) : out_(stream), owns_(owns) {}
    DataOutputStream(const DataOutputStream&) = delete;
    DataOutputStream& operator=(const DataOutputStream&) = delete;

    void writeByte(int v) { out_->write(v & 0xFF); }
    void writeBoolean(bool v) { out_->write(v ? 1 : 0); }
    void writeShort(int v);
    void writeInt(int32_t v);
    void writeFloat(float v);
    void writeLong(int64_t v);
    /// u16 byte length, then the bytes. The caller refuses texts over 65,535 bytes; this
    /// writer would keep only the low 16 bits of the length.
    void writeUTF(std::string_view text);
    void write(const uint8_t* buffer, int offset, int count) { out_->write(buffer, offset, count); }
    bool flush() { return out_->flush(); }
    void close();

private:
    OutputStream* out_;
    bool owns_;
};
