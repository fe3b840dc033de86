#pragma once
/// The HTTP/1.0 engine behind `HttpConnection`: one GET for one URL over a plain TCP socket,
/// the reply read until the server closes, redirects followed a bounded number of times, and
/// every stage bounded in time. It runs on the calling thread or on a worker of its own.
#include "net/IHttpDelegate.h"
#include "net/WThread.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

class HttpRequestHelp;

/// Host, port and path of a URL as the engine splits it.
struct HttpUrlParts {
    std::string host;
    int port = 80;
    std::string path; // without its leading "/"
};

class HttpConnectionHelp : public IHttpDelegate, public WRunnable {
public:
    static constexpr int kDefaultPort = 80;
    static constexpr size_t kMaxHostLength = 255;
    static constexpr size_t kMaxPathLength = 1023;
    static constexpr int kConnectTimeoutMs = 10000;
    static constexpr int kDefaultReceiveTimeoutMs = 30000;
    static constexpr int kMaxRedirects = 5;
    static constexpr size_t kHeadPiece = 1024;
    static constexpr size_t kBodyPiece = 10240;

    explicit HttpConnectionHelp(std::string url);
    ~HttpConnectionHelp() override;
    HttpConnectionHelp(const HttpConnectionHelp&) = delete;
    HttpConnectionHelp& operator=(const HttpConnectionHelp&) = delete;

    /// Splits a URL; false when it has no host or its host, port or path is out of bounds.
    static bool splitUrl(std::string_view url, HttpUrlParts& parts);

    void setUrl(std::string url);
    std::string url() const;
    void setHead(const std::string& name, const std::string& value);
    void clearHeads();
    /// The delegate that hears the final result (normally the `HttpConnection`).
    void setDelegate(IHttpDelegate* delegate) { delegate_ = delegate; }
    /// The sink for the next request; owned ones are deleted when that request ends.
    void setSink(HttpRequestHelp* sink, bool owned);
    /// Time without a received byte after which a request fails (measured on `pq::clock()`).
    void setReceiveTimeoutMs(int ms) { receiveTimeoutMs_.store(ms); }

    /// Runs the request on the calling thread.
    void SynConnectUrl();
    /// Runs the request on a new thread named "AsynConnectUrl"; returns at once.
    bool AsynConnectUrl();
    /// Stops a running request without a report: shuts the socket down, whose owner closes it.
    void cancel();
    /// Waits for the worker of an asynchronous request.
    void join();

    bool isConnected() const { return connected_.load(); }
    bool isFailed() const { return failed_.load(); }
    void run() override { perform(); }

    // Its own delegate: a redirect starts the request again, anything else goes on.
    void connectSucceed(HttpRequestHelp* sink) override;
    void connectFailed() override { failed_.store(true); }
    void downloadFileTotalSize(int size) override;
    void didReceiveBytes(long long n) override;

private:
    enum class Outcome { Finished, Failed, Cancelled };

    void perform();
    Outcome requestOnce(HttpRequestHelp& sink);
    bool connectTo(const HttpUrlParts& parts);
    bool sendAll(const std::string& text);
    Outcome readReply(HttpRequestHelp& sink, bool rangeRequested);
    /// Waits until the socket is ready for `events`; false on time-out, error or cancel.
    bool waitFor(short events, int64_t deadlineMs);
    void closeSocket();
    std::string buildRequest(const HttpUrlParts& parts, const std::string& target);

    mutable std::mutex stateLock_; // url, headers
    std::string url_;
    std::map<std::string, std::string> headers_;

    std::mutex socketLock_; // the descriptor: closed by its owner, shut down by a cancel
    int fd_ = -1;
    std::atomic<bool> connected_{false};
    std::atomic<bool> failed_{false};
    std::atomic<bool> cancelled_{false};
    std::atomic<int> receiveTimeoutMs_{kDefaultReceiveTimeoutMs};

    HttpRequestHelp* sink_ = nullptr;
    std::unique_ptr<HttpRequestHelp> ownedSink_;
    IHttpDelegate* delegate_ = nullptr;
    std::unique_ptr<WThread> worker_;
    int redirects_ = 0;
    bool redirectPending_ = false;
};
