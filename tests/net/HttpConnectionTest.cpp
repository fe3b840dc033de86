// The HTTP client over loopback sockets: a real server for the ordinary paths, a scripted one
// for split, stalled, cut and cancelled replies.
#include "net/HttpConnection.h"
#include "ScriptedServer.h"
#include "base/Clock.h"
#include "base/Crc32.h"
#include "net/HttpFileChecksumResponse.h"
#include "net/UrlText.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

using pqtest::ScriptedServer;

namespace {

// What the callbacks of one connection saw.
struct Seen {
    // Guards body, which the callback may write on a request's own thread.
    std::mutex lock;
    std::string body;
    std::atomic<int> succeeded{0}, failed{0}, downloaded{0};
    // -1 means that no total has been reported, which a reported 0 could not be told from
    // otherwise.
    std::atomic<long long> bytes{0}, total{-1};

    static void onText(const std::string& body, void* user) {
        auto* s = static_cast<Seen*>(user);
        std::lock_guard<std::mutex> g(s->lock);
        s->body = body;
        // Counted after the body is stored, so a count of 1 means the text is in place.
        s->succeeded.fetch_add(1);
    }
    static void onFailed(void* user) { static_cast<Seen*>(user)->failed.fetch_add(1); }
    static void onDownloaded(void* user) { static_cast<Seen*>(user)->downloaded.fetch_add(1); }
    // Receives the size of each piece, so the pieces are added up, while onTotal gets one whole
    // figure and stores it.
    static void onBytes(long long n, void* user) { static_cast<Seen*>(user)->bytes.fetch_add(n); }
    static void onTotal(long long n, void* user) { static_cast<Seen*>(user)->total.store(n); }

    // Hands out this as the user pointer, so a Seen has to outlive the connection. The tests
    // declare it first for that reason.
    void watchText(HttpConnection& c) {
        c.registerConnectSucceedCallback(&Seen::onText, this);
        c.registerConnectFailedCallback(&Seen::onFailed, this);
        c.registerDidReceiveBytesCallback(&Seen::onBytes, this);
        c.registerDownloadFileTotalSizeCallback(&Seen::onTotal, this);
    }
    void watchDownload(HttpConnection& c) {
        c.registerDownloadSucceedCallback(&Seen::onDownloaded, this);
        c.registerDownloadFailedCallback(&Seen::onFailed, this);
    }
    // Every way a request can report its end, added up: 1 after a finished request, 0 after a
    // cancelled one.
    int reports() const { return succeeded.load() + failed.load() + downloaded.load(); }
};

// A real HTTP server on a loopback port, stopped with the test.
class LocalServer {
public:
    // Binding comes first so that the port is known at once. Listening blocks, hence the thread,
    // and the constructor returns when the server is running.
    LocalServer() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // stop() makes the listening call return. Without the join, destroying a thread that is still
    // joinable would end the program.
    ~LocalServer() {
        server_.stop();
        thread_.join();
    }
    httplib::Server& operator*() { return server_; }
    httplib::Server* operator->() { return &server_; }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int port() const { return port_; }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The process id keeps test programs running at the same time apart. A leftover file is removed,
// because downloads append to what is there.
std::string tempPath(const char* name) {
    auto p = std::filesystem::temp_directory_path() /
             (std::string("pq_httpc_") + name + "_" + std::to_string(::getpid()));
    std::filesystem::remove(p);
    return p.string();
}

// Carries no Content-Length, so the body ends where the server closes the connection.
const char kOk[] = "HTTP/1.0 200 OK\r\n\r\nok";

} // namespace

// The scheme may be absent or in capitals, leading blanks are skipped, and the path comes back
// without its first slash. The port is 80 unless the URL names one from 1 to 65535; an empty port
// or one with trailing letters is refused.
TEST(HttpUrl, SplitsHostPortAndPath) {
    struct {
        const char* url;
        bool ok;
        const char* host;
        int port;
        const char* path;
    } cases[] = {
        {"h:8080/a/b?x=1", true, "h", 8080, "a/b?x=1"},
        {"  http://example.test", true, "example.test", 80, ""},
        {"https://h/p", true, "h", 80, "p"},
        {"HTTP://h:1/", true, "h", 1, ""},
        {"h:0/p", false, "", 0, ""},
        {"h:65536", false, "", 0, ""},
        {"h:/p", false, "", 0, ""},
        {"h:8x", false, "", 0, ""},
        {"/path-only", false, "", 0, ""},
        {"", false, "", 0, ""},
    };
    for (const auto& c : cases) {
        HttpUrlParts parts;
        ASSERT_EQ(HttpConnectionHelp::splitUrl(c.url, parts), c.ok) << c.url;
        // After a refusal the parts are not looked at.
        if (!c.ok) continue;
        EXPECT_EQ(parts.host, c.host);
        EXPECT_EQ(parts.port, c.port);
        EXPECT_EQ(parts.path, c.path);
    }
    HttpUrlParts parts;
    // The limits at their edges: a host of 255 characters passes and 256 does not, and a path of
    // 1024 is too long.
    EXPECT_FALSE(HttpConnectionHelp::splitUrl(std::string(256, 'h') + "/p", parts));
    EXPECT_TRUE(HttpConnectionHelp::splitUrl(std::string(255, 'h') + "/p", parts));
    EXPECT_FALSE(HttpConnectionHelp::splitUrl("h/" + std::string(1024, 'p'), parts));
}

TEST(HttpUrl, PercentEncodesNamesAndRefusesControlCharacters) {
    // A name is encoded whole, so its slash becomes %2F. The two bytes of ü in UTF-8 are encoded
    // one by one.
    EXPECT_EQ(pq::percentEncode("pack 1/ü.zip"), "pack%201%2F%C3%BC.zip");
    std::string out;
    ASSERT_TRUE(pq::encodeRequestTarget("res/my pack ü.zip?v=1&x=%41", out));
    // A request target keeps its slashes, its query marks and an escape already present: %41 does
    // not turn into %2541.
    EXPECT_EQ(out, "res/my%20pack%20%C3%BC.zip?v=1&x=%41");
    EXPECT_FALSE(pq::encodeRequestTarget("a\r\nX-Evil: 1", out));
    // The explicit length of 3 keeps the zero byte in the string; a plain literal would end at
    // "a".
    EXPECT_FALSE(pq::encodeRequestTarget(std::string("a\0b", 3), out));
}

TEST(HttpConnection, SendsTheRequestLineAndHeadersInNameOrder) {
    ScriptedServer server(
        [](int fd, ScriptedServer& s) {
            s.readRequest(fd);
            ScriptedServer::sendAll(fd, kOk);
        },
        3);
    Seen seen;
    HttpConnection c(server.url("a/b?x=1"));
    seen.watchText(c);
    // Set in the opposite order to the one expected in the request, so the test can tell name
    // order from call order.
    c.setUserAgent("pelloquin");
    c.setAccept("*/*");
    c.synConnectUrl();
    // Without a path the request line still needs one, and a lone slash is expected.
    HttpConnection bare("127.0.0.1:" + std::to_string(server.port()));
    bare.synConnectUrl();
    HttpConnection spaced(server.url("dir/my file.zip"));
    spaced.synConnectUrl();
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    std::string host = "127.0.0.1:" + std::to_string(server.port());
    EXPECT_EQ(requests[0], "GET /a/b?x=1 HTTP/1.0\r\nAccept: */*\r\nHost: " + host +
                               "\r\nUser-Agent: pelloquin\r\n\r\n");
    EXPECT_EQ(requests[1], "GET / HTTP/1.0\r\nHost: " + host + "\r\n\r\n");
    // 35 characters reach just into the Host line, which is enough to show the encoded blank and
    // the line break after the version.
    EXPECT_EQ(requests[2].substr(0, 35), "GET /dir/my%20file.zip HTTP/1.0\r\nHo");
    EXPECT_EQ(seen.succeeded.load(), 1);
    EXPECT_EQ(seen.body, "ok");

    // A path with a control character never reaches the network.
    Seen refused;
    HttpConnection evil(server.url("x\r\nX: y"));
    refused.watchText(evil);
    evil.synConnectUrl();
    EXPECT_EQ(refused.failed.load(), 1);
}

// The redirect leads to another server under another host name, so the client has to take the new
// URL apart and connect again.
TEST(HttpConnection, FollowsRedirectsAndReportsOnlyTheFinalResult) {
    LocalServer target, origin;
    target->Get("/final/page", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("the end", "text/plain");
    });
    origin->Get("/start", [&](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("http://localhost:" + std::to_string(target.port()) + "/final/page");
    });
    // Redirects to itself without end, by a target that has no host. The client has to give up by
    // itself.
    origin->Get("/loop",
                [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    // A redirect status without a Location leaves nowhere to go, which counts as a failure.
    origin->Get("/nowhere",
                [](const httplib::Request&, httplib::Response& res) { res.status = 302; });

    Seen seen;
    HttpConnection c(origin.url("/start"));
    seen.watchText(c);
    c.synConnectUrl();
    EXPECT_EQ(seen.succeeded.load(), 1);
    EXPECT_EQ(seen.failed.load(), 0);
    EXPECT_EQ(seen.body, "the end");
    // The length of "the end", so the total reported last belongs to the final reply.
    EXPECT_EQ(seen.total.load(), 7);

    for (const char* path : {"/loop", "/nowhere", "/missing"}) {
        Seen failing;
        HttpConnection f(origin.url(path));
        failing.watchText(f);
        f.synConnectUrl();
        EXPECT_EQ(failing.failed.load(), 1) << path;
        // Together with the line before, this shows one report in all, however many replies came
        // on the way.
        EXPECT_EQ(failing.reports(), 1) << path;
    }
}

TEST(HttpConnection, DownloadsToAFileAndResumesWithARange) {
    LocalServer server;
    const std::string content = "0123456789abcdefghij";
    server->Get("/pack.bin", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(content, "application/octet-stream"); // the server honours Range
    });
    std::string path = tempPath("resume");
    { std::ofstream(path, std::ios::binary) << content.substr(0, 8); }
    Seen seen;
    HttpConnection c(server.url("/pack.bin"));
    seen.watchDownload(c);
    // The offset has to equal the size of the file. With 8 bytes on disk the server sends the 12
    // from "8" on, and appending them gives the full 20.
    c.setRange(8);
    c.downloadFileSynchronous(path);
    EXPECT_EQ(seen.downloaded.load(), 1);
    EXPECT_EQ(readFile(path), content);

    Seen missing;
    HttpConnection m(server.url("/nothing.bin"));
    missing.watchDownload(m);
    // Uses the finished file again, so any byte of the error page written to it would show.
    m.downloadFileSynchronous(path);
    EXPECT_EQ(missing.failed.load(), 1);
    EXPECT_EQ(readFile(path), content) << "an error body is not appended";
    std::filesystem::remove(path);
}

TEST(HttpConnection, VerifiedPackDownloadKeepsTheGoodPiecesOfABadReply) {
    // Head and first chunk good, the second chunk's checksum wrong.
    std::string pack = std::string("jovpack") + '\0' + '\0' + '\0' + '\0' +
                       std::string("\x01\0\0\0", 4) + std::string(32, 'z');
    // A chunk is its CRC-32, low byte first, then its length in four bytes and the data. The
    // explicit length of 8 is needed because the literal contains zero bytes.
    std::string good = std::string("\x47\xdd\xdc\x79\x02\0\0\0", 8) + "ok";
    // The same layout with a checksum of 0, which does not match "no".
    std::string bad = std::string("\0\0\0\0\x02\0\0\0", 8) + "no";
    ASSERT_EQ(pq::crc32(0, "ok", 2), 0x79DCDD47u) << "the standard CRC-32 of \"ok\"";
    ScriptedServer server([&](int fd, ScriptedServer& s) {
        s.readRequest(fd);
        ScriptedServer::sendSlowly(fd, "HTTP/1.0 200 OK\r\n\r\n" + pack + good + bad, 7, 1);
    });
    std::string path = tempPath("verified");
    Seen seen;
    HttpConnection c(server.url("p.pack"));
    seen.watchDownload(c);
    // The sink writes to the same path that is handed to the download, and takes the place of the
    // plain file output.
    HttpFileChecksumResponse sink(path);
    c.downloadFileSynchronous(path, &sink);
    EXPECT_EQ(seen.failed.load(), 1);
    EXPECT_EQ(seen.downloaded.load(), 0);
    // The head of 47 bytes and the good chunk of 10 stay, 57 in all. Of the bad chunk not even its
    // 8 leading bytes are written, so the file ends on a chunk boundary.
    EXPECT_EQ(readFile(path), pack + good);
    std::filesystem::remove(path);
}

// A body shorter than its Content-Length fails, unlike a reply without one, where the close is the
// normal end. The third reply stops in the middle of a header line and fails as well.
TEST(HttpConnection, HeadLinesSplitAcrossReceivesAndCutBodies) {
    const std::string whole = "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nabcde";
    const std::string cut = "HTTP/1.0 200 OK\r\nContent-Length: 50\r\n\r\nabcde";
    struct {
        std::string reply;
        bool ok;
    } cases[] = {{whole, true}, {cut, false}, {"HTTP/1.0 200 OK\r\nConte", false}};
    for (const auto& k : cases) {
        // Captures the case by reference, which holds because the server is destroyed at the end
        // of the same pass.
        ScriptedServer server([&](int fd, ScriptedServer& s) {
            s.readRequest(fd);
            ScriptedServer::sendSlowly(fd, k.reply, 1, 1);
        });
        Seen seen;
        HttpConnection c(server.url("x"));
        seen.watchText(c);
        c.synConnectUrl();
        EXPECT_EQ(seen.succeeded.load(), k.ok ? 1 : 0) << k.reply;
        EXPECT_EQ(seen.failed.load(), k.ok ? 0 : 1) << k.reply;
        if (k.ok) EXPECT_EQ(seen.body, "abcde");
    }
}

// Covers a refused connection and a name that cannot be resolved; the .invalid domain is reserved
// for that. The port comes from a server that is already gone, so nothing should be listening
// there.
TEST(HttpConnection, ConnectFailuresReportOnce) {
    int port;
    {
        ScriptedServer closed([](int, ScriptedServer&) {}, 0);
        port = closed.port();
    }
    for (std::string url :
         {"127.0.0.1:" + std::to_string(port) + "/x", std::string("no-such-host.invalid/x")}) {
        Seen seen;
        HttpConnection c(url);
        seen.watchText(c);
        c.synConnectUrl();
        EXPECT_EQ(seen.failed.load(), 1) << url;
        EXPECT_EQ(seen.reports(), 1) << url;
    }
}

// The receive timeout follows the injected clock, so five seconds pass without waiting for them.
TEST(HttpConnection, AStalledServerTimesOutOnTheInjectedClock) {
    pq::ManualClock clock(1000);
    pq::setClock(&clock);
    ScriptedServer server([](int fd, ScriptedServer& s) {
        s.readRequest(fd);
        s.waitForRelease();
    });
    Seen seen;
    HttpConnection c(server.url("slow"));
    seen.watchText(c);
    c.setReceiveTimeoutMs(5000);
    // Runs on its own thread, because this one has to move the clock while the request waits.
    c.asynConnectUrl();
    // Waiting for the request makes sure that the client has connected and sent before time moves,
    // so it is the wait for the reply that runs out.
    while (server.requests().empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_EQ(seen.reports(), 0) << "no time has passed on the clock";
    // One millisecond more than the timeout set above.
    clock.advance(5001);
    // The request's thread uses the clock, so it has to end before the clock is taken out below.
    // Releasing the server then lets its handler return.
    c.join();
    server.release();
    pq::setClock(nullptr);
    EXPECT_EQ(seen.failed.load(), 1);
}

TEST(HttpConnection, CancelStopsATransferWithoutAReport) {
    // Declared before the server, whose handler holds a reference to it.
    std::atomic<bool> clientClosed{false};
    ScriptedServer server([&](int fd, ScriptedServer& s) {
        s.readRequest(fd);
        ScriptedServer::sendAll(fd, "HTTP/1.0 200 OK\r\n\r\npartial");
        s.drain(fd, 5000); // ends when the client's socket goes away
        clientClosed.store(true);
    });
    Seen seen;
    HttpConnection c(server.url("big"));
    seen.watchText(c);
    c.asynConnectUrl();
    // The cancel should hit a transfer under way, so it waits for the first body bytes.
    while (seen.bytes.load() == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    c.cancelConnect();
    c.join();
    EXPECT_EQ(seen.reports(), 0);
    // Waits about 2 seconds, less than the 5000 given to drain(), so the flag shows the client
    // closing and not the drain running out.
    for (int i = 0; i < 1000 && !clientClosed.load(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_TRUE(clientClosed.load());
}

TEST(HttpConnection, AsynchronousRequestsReportOnTheirOwnThread) {
    LocalServer server;
    server->Get("/t", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("async body", "text/plain");
    });
    Seen seen;
    {
        HttpConnection c(server.url("/t"));
        seen.watchText(c);
        c.asynConnectUrl();
        c.join();
        // Read without the lock, which the join before it makes possible: the request's thread has
        // ended.
        EXPECT_EQ(seen.body, "async body");
        c.asynConnectUrl(); // the same object may run another request after the first
        c.join();
        EXPECT_EQ(seen.succeeded.load(), 2);
        c.asynConnectUrl();
    } // deleting it stops the third and waits for its thread
    // The third request may have finished before it was stopped, so both 2 and 3 are right. Seen
    // lives outside the block, so a late callback still finds it.
    EXPECT_LE(seen.succeeded.load(), 3);
}
