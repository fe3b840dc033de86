#pragma once
/// The local server's HTTP side: the address directory the client asks at start-up, the server
/// list, and the resource service that offers downloadable resource packs.
#include "server/ServerOptions.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace pq::server {

class HttpServices {
public:
    explicit HttpServices(ServerOptions options);
    ~HttpServices();

    /// Listens on the options' address and port; `gamePort` is what the directory announces.
    bool start(int gamePort);
    void stop();
    int port() const { return port_; }

    /// The directory's answer for a request's query values (exposed for tests).
    std::string directoryAnswer(const std::string& version) const;

private:
    ServerOptions options_;
    int gamePort_ = 0;
    int port_ = 0;
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
};

} // namespace pq::server
