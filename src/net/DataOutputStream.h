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
    /// u16 byte length, then the bytes. A text over 65,535 bytes, whose length the prefix
    /// cannot hold, is refused: nothing is written and `failed` turns true.
    void writeUTF(std::string_view text);
    void write(const uint8_t* buffer, int offset, int count) { out_->write(buffer, offset, count); }
    bool flush() { return out_->flush(); }
    void close();
    /// True once a value was refused or the wrapped stream failed; what was written since is
    /// not to be trusted.
    bool failed() const { return refused_ || (out_ != nullptr && out_->failed()); }

private:
    OutputStream* out_;
    bool owns_;
    bool refused_ = false;
};
