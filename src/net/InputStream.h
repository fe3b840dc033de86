#pragma once
/// The source side of the byte streams that every binary format of the client is read through.
#include <cstdint>
#include <memory>

class InputStream {
public:
    virtual ~InputStream() = default;
    /// The next byte as 0..255, or -1 when there is none.
    virtual int read() = 0;
    /// Copies up to `count` bytes to `buffer + offset`; the number copied, -1 at the end.
    virtual int read(uint8_t* buffer, int offset, int count);
    /// Skips up to `n` bytes and answers how many; 0 for n of 0 or less.
    virtual int64_t skip(int64_t n);
    /// Bytes that can still be read.
    virtual int64_t available() = 0;
    /// Back to the first byte; 1 on success, 0 when the source cannot rewind.
    virtual int SeekStart() { return 0; }
    /// Releases the source.
    virtual void close() {}

private:
    std::unique_ptr<uint8_t[]> scratch_;
};
