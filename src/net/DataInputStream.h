#pragma once
/// Big-endian typed reads over any input stream. A byte that is not there enters the value as
/// -1, so past the end `readInt` gives -1, `readByte` 255 and `readBoolean` true; texts and
/// blocks give what was there. Nothing is allocated beyond what the stream still holds.
#include "net/InputStream.h"

#include <string>

class DataInputStream {
public:
    /// Reads `stream`; when `owns` is set, `close` also closes and deletes it.
    explicit DataInputStream(InputStream* stream, bool owns = false) : in_(stream), owns_(owns) {}
    ~DataInputStream() { close(); }
    DataInputStream(const DataInputStream&) = delete;
    DataInputStream& operator=(const DataInputStream&) = delete;

    int readByte() { return raw() & 0xFF; }
    int readUnsignedByte() { return raw(); }
    bool readBoolean() { return raw() != 0; }
    int16_t readShort() { return static_cast<int16_t>(readUnsignedShort()); }
    int readUnsignedShort();
    int readChar() { return readUnsignedShort(); }
    int32_t readInt();
    float readfloat();
    int64_t readLong();
    std::string readUTF();
    /// Block reads until `count` bytes are in or the stream gives nothing; -1 when none came.
    int read(uint8_t* buffer, int offset, int count);
    /// Block reads until `count` bytes are in; -1 when the stream ends or gives nothing first,
    /// also after a part of them came.
    int readFully(uint8_t* buffer, int offset, int count);
    int64_t skip(int64_t n) { return in_ != nullptr ? in_->skip(n) : 0; }
    int64_t skipBytes(int64_t n);
    int64_t available() { return in_ != nullptr ? in_->available() : 0; }
    int SeekStart() { return in_ != nullptr ? in_->SeekStart() : 0; }
    void close();

private:
    int raw() { return in_ != nullptr ? in_->read() : -1; }
    InputStream* in_;
    bool owns_;
};
