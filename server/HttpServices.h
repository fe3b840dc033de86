#pragma once
/// The local server's HTTP side: the address directory the client asks at start-up, the server
/// list, and the resource service that offers downloadable resource packs: the version stamp,
/// the file list and the packs, resumable by range, of one folder (see server/README.md).
#include "server/ServerOptions.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Response;
} // namespace httplib

namespace pq::server {

class DeviceLanguages;

class HttpServices {
public:
    HttpServices(ServerOptions options, DeviceLanguages& languages);
    ~HttpServices();

    /// Listens on the options' address and port; `gamePort` is what the directory announces.
    bool start(int gamePort);
    void stop();
    int port() const { return port_; }

    /// The directory's answer for a client version and the server id and area it names (empty:
    /// none); exposed for tests.
    std::string directoryAnswer(const std::string& version, const std::string& serverId,
                                const std::string& area) const;
    /// The resource service's file list: the pack folder's stamp and its packs.
    std::string fileList() const;

    /// Offers the packs of another folder from now on.
    void setPackDir(std::string folder);
    /// The next pack transfer stops after that many bytes, as a dropped line would; later
    /// transfers are whole again.
    void cutNextTransfer(int64_t bytes) { cutAfter_.store(bytes); }
    /// The client version the directory announces from now on.
    void setLatestVersion(std::string version);
    /// Packs go out at most this fast (0: as fast as the line takes them).
    void setTransferRate(int64_t bytesPerSecond) { rate_.store(bytesPerSecond); }

private:
    std::string packDir() const;
    void servePack(httplib::Response& response, std::string bytes);

    ServerOptions options_;
    DeviceLanguages& languages_;
    mutable std::mutex packLock_;
    std::atomic<int64_t> cutAfter_{-1};
    std::atomic<int64_t> rate_{0};
    int gamePort_ = 0;
    int port_ = 0;
    std::unique_ptr<httplib::Server> http_;
    std::thread thread_;
};

} // namespace pq::server
