// The resource service of the local server against the client's own updater: the pack the
// build writes is found, downloaded and unpacked; a pack download cut in the middle resumes
// with a range from the last good chunk; requests are refused outside what the list offers.
#include "../net/LoopbackListener.h"
#include "ServerTestSupport.h"
#include "core/PackMaker.h"
#include "core/UpdaterSupport.h"

#include "server/PackWriter.h"

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <atomic>
#include <list>
#include <mutex>

using namespace pqtest;

namespace {

/// A loopback relay in front of the server that can cut the first pack reply after some bytes,
/// as a dropped network would, and keeps the request heads it passed on.
class Relay {
public:
    // The thread starts in the constructor's body, when all members exist. In the initialiser list
    // it could run before pipes_, lock_ and heads_, which are declared after acceptor_.
    explicit Relay(int target) : target_(target) {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        port_ = listenOnLoopback(listener_, 8);
        acceptor_ = std::thread([this] { accept(); });
    }
    // The acceptor is joined first, so that pipes_ can no longer grow while its threads are
    // joined. The listener is closed last, when nothing polls it any more.
    ~Relay() {
        stopping_.store(true);
        acceptor_.join();
        for (auto& t : pipes_)
            t.join();
        ::close(listener_);
    }
    std::string baseUrl() const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/jovresource/";
    }
    /// The next pack reply stops after `bytes` bytes.
    void cutNextPack(int64_t bytes) { cutAfter_.store(bytes); }
    // Returns a copy made under the lock, since the connection threads may still be adding heads.
    std::vector<std::string> heads() {
        std::lock_guard<std::mutex> hold(lock_);
        return heads_;
    }

private:
    static sockaddr_in loopback(int port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        return address;
    }
    void accept() {
        while (!stopping_.load()) {
            pollfd p{listener_, POLLIN, 0};
            // The wait is limited to 20 ms so that the loop notices stopping_ even when nobody
            // connects; the destructor depends on this to finish.
            if (::poll(&p, 1, 20) <= 0) continue;
            int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) pipes_.emplace_back([this, client] { pipe(client); });
        }
    }
    // Carries one connection both ways until either side closes, the cut is reached or the relay
    // stops. If the server cannot be reached, the client's socket is simply closed. The budget is
    // the number of reply bytes still allowed, and -1 means no limit.
    void pipe(int client) {
        int server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address = loopback(target_);
        if (::connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
            int64_t budget = -1;
            bool first = true;
            char buffer[8192];
            for (bool open = true; open && !stopping_.load();) {
                pollfd p[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
                if (::poll(p, 2, 20) <= 0) continue;
                for (int side = 0; side < 2 && open; ++side) {
                    // A hang-up or an error also leads to recv, which then returns zero or less
                    // and ends the connection in the branch below.
                    if (!(p[side].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                    ssize_t n = ::recv(p[side].fd, buffer, sizeof buffer, 0);
                    if (n <= 0) {
                        open = false;
                        break;
                    }
                    // The first read from the client is taken as the request head. Later requests
                    // on the same connection are passed on without being recorded or checked for a
                    // cut.
                    if (side == 0 && first) {
                        first = false;
                        std::string head(buffer, static_cast<size_t>(n));
                        // The exchange takes the pending cut and clears it in one step, so a
                        // single connection gets it and the resumed download runs through.
                        if (head.find("/jovresource/pack") != std::string::npos)
                            budget = cutAfter_.exchange(-1);
                        std::lock_guard<std::mutex> hold(lock_);
                        heads_.push_back(head);
                    }
                    // Counts everything the server sends, HTTP headers included. With a budget of
                    // 10000, a first read of 8192 passes whole and the next is trimmed to 1808.
                    // That clears open, but the send below still delivers those last bytes before
                    // the loop ends.
                    if (side == 1 && budget >= 0) {
                        n = std::min<ssize_t>(n, budget);
                        budget -= n;
                        if (budget == 0) open = false;
                    }
                    ::send(p[side].fd == client ? server : client, buffer, static_cast<size_t>(n),
                           MSG_NOSIGNAL);
                }
            }
        }
        ::close(server);
        ::close(client);
    }

    int target_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    // Set by the test's thread and taken by a connection's thread, hence atomic; -1 means that no
    // cut is waiting.
    std::atomic<int64_t> cutAfter_{-1};
    std::thread acceptor_;
    // Added to by the acceptor thread alone, and read by the destructor once that thread has been
    // joined.
    std::list<std::thread> pipes_;
    std::mutex lock_;
    std::vector<std::string> heads_;
};

// Bytes that do not compress, so that a pack has many chunks.
std::string noise(size_t size) {
    std::string bytes(size, '\0');
    uint32_t seed = 7;
    for (char& c : bytes) {
        // Unsigned arithmetic wraps on overflow by definition, so the sequence is the same
        // everywhere. The top byte of each step is used.
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>(seed >> 24);
    }
    return bytes;
}

// The updaters in a test share one download folder and one recorder. That is how a later one finds
// what an earlier one left behind, as a second launch of the client would.
class LocalServerResources : public ServerFixture {
protected:
    // The updater is given a plain pointer to the recorder, so it must not be used after the
    // fixture's members are gone.
    std::unique_ptr<Download> updater(const std::string& base) {
        // What the download scene gives: product, client version, pack language and quality.
        auto made = std::make_unique<Download>(base, "KVTB", "1_8_0", "EN_ST", true);
        made->setDelegate(&recorder);
        made->setTempFilePath(downloads.path());
        return made;
    }
    std::string resourceBase() const {
        return "http://127.0.0.1:" + std::to_string(server->httpPort()) + "/jovresource/";
    }

    Recorder recorder;
    TempDir downloads;
};

TEST_F(LocalServerResources, ThePackTheBuildWroteIsDownloadedAndUnpacked) {
    start(); // the default pack folder is the build's
    auto first = updater(resourceBase());
    ASSERT_EQ(runDownload(*first, recorder, downloads.path()), Outcome::Done);
    Decompression unpacker(downloads.path(), downloads.path(), &recorder, true, 1024);
    ASSERT_TRUE(runUnpack(unpacker, recorder, downloads.path()));
    const std::string source = readWhole(std::string(PQ_SOURCE_DIR) +
                                         "/resources/server/pack/gameResources/update/notes.txt");
    // Without this, a file that could not be read might match an equally empty download.
    ASSERT_FALSE(source.empty());
    EXPECT_EQ(readWhole(downloads + "gameResources/update/notes.txt"), source);

    // The next launch finds everything in place.
    auto second = updater(resourceBase());
    EXPECT_EQ(runDownload(*second, recorder, downloads.path()), Outcome::NotNeeded);
}

TEST_F(LocalServerResources, APackCutInTheMiddleResumesFromItsLastGoodChunk) {
    const auto source = dir / "source";
    std::filesystem::create_directories(source / "gameResources");
    // Noise keeps the pack about as large as the file, so half of its size falls well inside the
    // data and leaves chunks on both sides of the cut.
    writeWhole((source / "gameResources/big.bin").string(), noise(200 * 1024));
    writeWhole((source / "gameResources/small.txt").string(), "small");
    const auto packs = dir / "packs";
    std::string error;
    ASSERT_TRUE(pq::server::writePackFolder(source.string(), packs.string(), "big.pack", error))
        << error;
    const int64_t packSize = static_cast<int64_t>(std::filesystem::file_size(packs / "big.pack"));
    ServerOptions o = options();
    o.packDir = packs.string();
    start(o);

    Relay relay(server->httpPort());
    // Has to be set before the download begins, because the cut is taken when the pack request
    // arrives.
    relay.cutNextPack(packSize / 2);
    auto cut = updater(relay.baseUrl());
    EXPECT_EQ(runDownload(*cut, recorder, downloads.path()), Outcome::Failed);
    // What remains on disk after the cut is the point to resume from, so its size is read before
    // the second updater adds to the file.
    const int64_t partial =
        static_cast<int64_t>(std::filesystem::file_size(downloads + "big.pack"));
    EXPECT_GT(partial, 0);
    EXPECT_LT(partial, packSize);

    auto resumed = updater(relay.baseUrl());
    ASSERT_EQ(runDownload(*resumed, recorder, downloads.path()), Outcome::Done);
    // The pack request is the last connection of the resumed run. Its range must start exactly at
    // the partial size: a lower start would repeat bytes, a higher one would leave a gap.
    const std::string lastHead = relay.heads().back();
    EXPECT_NE(lastHead.find("Range: bytes=" + std::to_string(partial) + "-"), std::string::npos)
        << lastHead;
    // Equal bytes show that the two parts join without a gap or an overlap; unpacking then checks
    // the contents as the client would see them.
    EXPECT_EQ(readWhole(downloads + "big.pack"), readWhole((packs / "big.pack").string()));
    Decompression unpacker(downloads.path(), downloads.path(), &recorder, true, 1024);
    ASSERT_TRUE(runUnpack(unpacker, recorder, downloads.path()));
    EXPECT_EQ(readWhole(downloads + "gameResources/big.bin"), noise(200 * 1024));
    EXPECT_EQ(readWhole(downloads + "gameResources/small.txt"), "small");
}

TEST_F(LocalServerResources, OnlyListedPacksAreServedAndOnlyToIdentifiedClients) {
    const auto packs = dir / "packs";
    std::filesystem::create_directories(packs);
    writeWhole((packs / "one.pack").string(), makePack(makeZip({{"a.txt", "a"}})));
    // The stamp is served as the version without its line end: "s42\n" in the file, "s42" in the
    // answer.
    writeWhole((packs / "stamp.txt").string(), "s42\n");
    writeWhole((packs / "secret.txt").string(), "not a pack");
    ServerOptions o = options();
    o.packDir = packs.string();
    start(o);

    // Downloads nothing; it supplies the identifying parameter that a real client would send.
    auto probe = updater(resourceBase());
    const std::string p = "path=" + probe->requestParameter();
    httplib::Client http("127.0.0.1", server->httpPort());
    auto version = http.Get(("/jovresource/version?" + p).c_str());
    ASSERT_TRUE(version);
    EXPECT_EQ(version->body, "s42");
    auto list = http.Get(("/jovresource/xml?" + p).c_str());
    ASSERT_TRUE(list);
    EXPECT_NE(list->body.find("<filename>one.pack</filename>"), std::string::npos);
    EXPECT_EQ(list->body.find("secret"), std::string::npos);
    // Two names exist in the folder but are not packs, one would decode to ../seed.json outside
    // it, and one does not exist. All get the same 404, so the answer does not tell which files
    // are there.
    for (const std::string name : {"secret.txt", "stamp.txt", "..%2Fseed.json", "missing.pack"}) {
        auto refused = http.Get(("/jovresource/pack?" + p + "&filename=" + name).c_str());
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 404) << name;
    }
    // A missing path, one that cannot be read and one too short to identify a client are all
    // refused with 400, before any version is given.
    for (const std::string query : {"", "path=zz", "path=01"}) {
        auto anonymous = http.Get(("/jovresource/version?" + query).c_str());
        ASSERT_TRUE(anonymous);
        EXPECT_EQ(anonymous->status, 400) << query;
    }
}

} // namespace

TEST_F(LocalServerResources, TheServiceItselfCutsATransferAndComesBackOnItsPort) {
    const auto source = dir / "source";
    std::filesystem::create_directories(source / "gameResources");
    writeWhole((source / "gameResources/big.bin").string(), noise(100 * 1024));
    const auto packs = dir / "packs";
    std::string error;
    ASSERT_TRUE(pq::server::writePackFolder(source.string(), packs.string(), "big.pack", error))
        << error;
    const int64_t packSize = static_cast<int64_t>(std::filesystem::file_size(packs / "big.pack"));
    // The server starts with its default pack folder and is switched to the test's one while
    // running, so the change has to take effect without a restart.
    start();
    server->setPackDir(packs.string());
    // Here the service cuts its own transfer and no relay is involved, so the updater talks to the
    // server's real port throughout.
    server->cutNextTransfer(packSize / 2);
    auto cut = updater(resourceBase());
    EXPECT_EQ(runDownload(*cut, recorder, downloads.path()), Outcome::Failed);
    EXPECT_LT(static_cast<int64_t>(std::filesystem::file_size(downloads + "big.pack")), packSize);

    // Down and up again: the same address answers, and the rest of the pack comes by range.
    const std::string base = resourceBase();
    server->stopHttp();
    auto down = updater(base);
    // With the service down the run already fails at the check, a different outcome from a broken
    // transfer. The partial pack has to survive this attempt for the last updater to continue it.
    EXPECT_EQ(runDownload(*down, recorder, downloads.path()), Outcome::CheckFailed);
    ASSERT_TRUE(server->startHttp());
    // The port must be unchanged after the restart, since a client goes on using the address it
    // was given.
    EXPECT_EQ(resourceBase(), base);
    auto resumed = updater(base);
    ASSERT_EQ(runDownload(*resumed, recorder, downloads.path()), Outcome::Done);
    EXPECT_EQ(readWhole(downloads + "big.pack"), readWhole((packs / "big.pack").string()));
}
