#pragma once
/// Streams over a connected, non-blocking TCP socket. They never block: a receive that would
/// block counts as no data, and bytes that a send cannot deliver at once stay buffered and go
/// out first on the next flush. The socket itself belongs to its connection; closing a stream
/// only shuts down its direction.
#include "net/InputStream.h"
#include "net/OutputStream.h"

#include <vector>

/// Holds the descriptor for the receiving side; does not own it.
struct SocketInputStreamHelp {
    explicit SocketInputStreamHelp(int socket) : fd(socket) {}
    int fd = -1;
};

/// Holds the descriptor for the sending side; does not own it.
struct SocketOutputStreamHelp {
    explicit SocketOutputStreamHelp(int socket) : fd(socket) {}
    int fd = -1;
};

class SocketInputStream final : public InputStream {
public:
    explicit SocketInputStream(SocketInputStreamHelp* help);
    ~SocketInputStream() override;

    /// One byte, or -1 when none is there now, on an error or when the peer closed.
    int read() override;
    /// Receives until `count` bytes came or the socket has no more now; 0 when none.
    int read(uint8_t* buffer, int offset, int count) override;
    int64_t available() override { return help_ != nullptr && help_->fd >= 0 ? 1 : 0; }
    void close() override;
    /// True once the peer closed its side or the socket reported an error.
    bool ended() const { return ended_; }

private:
    SocketInputStreamHelp* help_;
    bool ended_ = false;
};

class SocketOutputStream final : public OutputStream {
public:
    explicit SocketOutputStream(SocketOutputStreamHelp* help);
    ~SocketOutputStream() override;

    void write(int byte) override;
    void write(const uint8_t* buffer, int offset, int count) override;
    /// Sends what is buffered; true when all of it went out. What the socket did not accept
    /// stays at the front of the buffer.
    bool flush() override;
    void close() override;
    bool failed() const override { return failed_; }
    /// Bytes still waiting to be sent.
    size_t pending() const { return buffer_.size() - sent_; }

    void writeByte(int v) { write(v); }
    void writeShort(int v);
    void writeInt(int32_t v);
    void writeLong(int64_t v);
    void writeFloat(float v);

private:
    SocketOutputStreamHelp* help_;
    std::vector<uint8_t> buffer_;
    size_t sent_ = 0;
    bool failed_ = false;
};
