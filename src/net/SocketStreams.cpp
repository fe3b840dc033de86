/*
 * Moves bytes between memory and a socket without waiting for it. Received bytes go straight into
 * the caller's buffer, while written ones collect in buffer_ until flush() offers them to the
 * socket. A socket that is not ready just ends the call; a real error, or the peer's close when
 * receiving, sets a flag that stays set.
 */
#include "net/SocketStreams.h"

#include "net/DataOutputStream.h"

#include <cerrno>
#include <sys/socket.h>

namespace {
bool wouldBlock(int error) {
    return error == EAGAIN || error == EWOULDBLOCK || error == EINTR;
}
} // namespace

SocketInputStream::SocketInputStream(SocketInputStreamHelp* help) : help_(help) {}

SocketInputStream::~SocketInputStream() {
    // The shutdown needs the descriptor in help_, so it comes before the delete.
    close();
    delete help_;
}

int SocketInputStream::read() {
    uint8_t b = 0;
    return read(&b, 0, 1) == 1 ? b : -1;
}

int SocketInputStream::read(uint8_t* buffer, int offset, int count) {
    // A count of 0 must not reach recv: its result of 0 would be taken for the peer's close.
    if (help_ == nullptr || help_->fd < 0 || buffer == nullptr || offset < 0 || count <= 0)
        return 0;
    int got = 0;
    while (got < count) {
        ssize_t n = ::recv(help_->fd, buffer + offset + got, count - got, MSG_DONTWAIT);
        if (n > 0) {
            got += static_cast<int>(n);
            continue;
        }
        // errno is meaningful only after a negative result, so 0 is tested first. Bytes received
        // before the end are still returned.
        if (n == 0 || !wouldBlock(errno)) ended_ = true;
        break;
    }
    return got;
}

void SocketInputStream::close() {
    if (help_ != nullptr && help_->fd >= 0) ::shutdown(help_->fd, SHUT_RD);
}

SocketOutputStream::SocketOutputStream(SocketOutputStreamHelp* help) : help_(help) {
    buffer_.reserve(32);
}

SocketOutputStream::~SocketOutputStream() {
    close();
    delete help_;
}

void SocketOutputStream::write(int byte) {
    buffer_.push_back(static_cast<uint8_t>(byte));
}

void SocketOutputStream::write(const uint8_t* buffer, int offset, int count) {
    if (buffer == nullptr || offset < 0 || count <= 0) return;
    buffer_.insert(buffer_.end(), buffer + offset, buffer + offset + count);
}

bool SocketOutputStream::flush() {
    if (help_ == nullptr || help_->fd < 0) {
        failed_ = true;
        return false;
    }
    // If 60 of 100 bytes are accepted, sent_ becomes 60 and the next flush starts there; the
    // buffer is cleared once all are out.
    while (sent_ < buffer_.size()) {
        // MSG_NOSIGNAL makes a send to a closed peer return an error; SIGPIPE would by default end
        // the process.
        ssize_t n = ::send(help_->fd, buffer_.data() + sent_, buffer_.size() - sent_, MSG_NOSIGNAL);
        if (n > 0) {
            sent_ += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && wouldBlock(errno)) break;
        failed_ = true;
        break;
    }
    if (sent_ == buffer_.size()) {
        buffer_.clear();
        sent_ = 0;
        return !failed_;
    }
    return false;
}

void SocketOutputStream::close() {
    if (help_ != nullptr && help_->fd >= 0) ::shutdown(help_->fd, SHUT_WR);
}

// The typed writes buffer the encodings of the data writer.
void SocketOutputStream::writeShort(int v) {
    DataOutputStream(this, false).writeShort(v);
}

void SocketOutputStream::writeInt(int32_t v) {
    DataOutputStream(this, false).writeInt(v);
}

void SocketOutputStream::writeLong(int64_t v) {
    DataOutputStream(this, false).writeLong(v);
}

void SocketOutputStream::writeFloat(float v) {
    DataOutputStream(this, false).writeFloat(v);
}
