#pragma once
// The listening socket of the tests' servers, peers and relays, on a free loopback port. A
// helper without its port would leave the test that uses it waiting on nothing, so a failure
// throws and fails the test at once.
#include <netinet/in.h>
#include <sys/socket.h>

#include <stdexcept>

namespace pqtest {

/// Binds `fd` to a free loopback port, listens with `backlog` and returns the port.
inline int listenOnLoopback(int fd, int backlog) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        ::listen(fd, backlog) != 0)
        throw std::runtime_error("a test server got no loopback port");
    return ntohs(address.sin_port);
}

} // namespace pqtest
