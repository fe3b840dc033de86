#pragma once
/// The sink side of the byte streams.
#include <cstdint>

class OutputStream {
public:
    virtual ~OutputStream() = default;
    virtual void write(int byte) = 0;
    /// Writes `count` bytes from `buffer + offset`; nothing for a null buffer, a negative offset
    /// or a count of 0 or less.
    virtual void write(const uint8_t* buffer, int offset, int count);
    /// Pushes buffered bytes to the sink; false when they could not all be delivered.
    virtual bool flush() { return true; }
    virtual void close() {}
    /// True once a write or flush failed; the bytes since then are not in the sink.
    virtual bool failed() const { return false; }
};
