/*
 * Opens one blocking IPv4 connection in the constructor and afterwards only peeks at it, turning
 * what the kernel says into one delegate call. The descriptor ties the steps together: it stays -1
 * until every connect step has worked, and peeking and opening streams both test it first. The
 * delegate is set after construction, so a connect failure is only logged at that point.
 */
#include "net/WSocketConnection.h"

#include "base/Log.h"
#include "net/SocketStreams.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

WSocketConnection::WSocketConnection(std::string host, int port) : host_(std::move(host)) {
    connectToServer(host_, port);
}

WSocketConnection::~WSocketConnection() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    delegate_ = nullptr;
}

void WSocketConnection::connectToServer(const std::string& host, int port) {
    // Checked before the cast to 16 bits below, where 65537 would wrap round to port 1.
    if (port < 1 || port > 65535) {
        pq::logWarn("net", "game server port ", port, " out of range");
        return;
    }
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) {
        pq::logWarn("net", "game server host does not resolve: ", host);
        return;
    }
    // Copied out because freeing the result list also frees the address it points to. The lookup
    // was given no service name, so the port is filled in by hand, in network byte order.
    sockaddr_in address = *reinterpret_cast<sockaddr_in*>(found->ai_addr);
    ::freeaddrinfo(found);
    address.sin_port = htons(static_cast<uint16_t>(port));
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        pq::logWarn("net", "no socket: ", std::strerror(errno));
        return;
    }
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        // Logged before the close, which could overwrite errno.
        pq::logWarn("net", "connect to ", host, ":", port, " failed: ", std::strerror(errno));
        ::close(fd);
        return;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    // Stored last, so the member never holds a descriptor that failed to connect.
    fd_ = fd;
}

void WSocketConnection::listenSockEven() {
    if (delegate_ == nullptr) return;
    if (fd_ < 0) return delegate_->connectError();
    char byte;
    // Peeking leaves the byte in the kernel's queue, so the input stream still reads the packet
    // from its first byte.
    ssize_t n = ::recv(fd_, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    if (n > 0) return delegate_->receiveData();
    // No data yet, or a call interrupted by a signal, says nothing about the link, so the next
    // peek simply tries again.
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
    if (n == 0)
        pq::logInfo("net", "the game server closed the connection");
    else
        pq::logWarn("net", "game connection failed: ", std::strerror(errno));
    delegate_->connectionClosed();
}

SocketInputStream* WSocketConnection::openInputStream() {
    return fd_ >= 0 ? new SocketInputStream(new SocketInputStreamHelp(fd_)) : nullptr;
}

SocketOutputStream* WSocketConnection::openOutputStream() {
    return fd_ >= 0 ? new SocketOutputStream(new SocketOutputStreamHelp(fd_)) : nullptr;
}
