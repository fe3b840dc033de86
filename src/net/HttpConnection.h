#pragma once
/// An HTTP GET as callers use it: a URL, request headers, and callbacks for the body text,
/// a finished download, failure and progress. A request runs on the calling thread or on a
/// thread of its own, whose callbacks run on that thread and should only set fields that the
/// UI thread polls. The object must outlive its asynchronous request (deleting it cancels and
/// waits).
#include "net/HttpConnectionHelp.h"

#include <memory>
#include <mutex>
#include <string>

class HttpConnection : public IHttpDelegate {
public:
    using ConnectSucceedFn = void (*)(const std::string& body, void* user);
    using UserFn = void (*)(void* user);
    using ProgressFn = void (*)(float progress, void* user);
    using SizeFn = void (*)(long long size, void* user);
    using SpeedFn = void (*)(int speed, void* user);

    explicit HttpConnection(std::string url);
    ~HttpConnection() override;

    void setHead(const std::string& name, const std::string& value);
    void setConnection(const std::string& v) { setHead("Connection", v); }
    void setHost(const std::string& v) { setHead("Host", v); }
    void setAcceptLanguage(const std::string& v) { setHead("Accept-Language", v); }
    void setAcceptEncoding(const std::string& v) { setHead("Accept-Encoding", v); }
    void setAcceptCharSet(const std::string& v) { setHead("Accept-Charset", v); }
    void setAccept(const std::string& v) { setHead("Accept", v); }
    void setUserAgent(const std::string& v) { setHead("User-Agent", v); }
    void setRange(long long from);
    void setRange(long long from, long long to);
    void setReceiveTimeoutMs(int ms) { help_->setReceiveTimeoutMs(ms); }

    /// The text-body and download callbacks exclude each other, and so do the two failures.
    void registerConnectSucceedCallback(ConnectSucceedFn fn, void* user);
    void registerDownloadSucceedCallback(UserFn fn, void* user);
    void registerConnectFailedCallback(UserFn fn, void* user);
    void registerDownloadFailedCallback(UserFn fn, void* user);
    void registerSetProgressCallback(ProgressFn fn, void* user);
    void registerDidReceiveBytesCallback(SizeFn fn, void* user);
    void registerDownloadFileTotalSizeCallback(SizeFn fn, void* user);
    void registerDownloadSpeedCallback(SpeedFn fn, void* user);

    /// The GET into a text sink, on the calling thread; the callbacks run before it returns.
    void synConnectUrl();
    /// The same on a new thread; returns at once.
    void asynConnectUrl();
    /// The GET into `sink`, or into a file sink for `path` when `sink` is null.
    void downloadFileSynchronous(const std::string& path, HttpRequestHelp* sink = nullptr);
    void downloadFileAsynchronous(const std::string& path);
    /// Stops a running transfer without a report and clears every callback.
    void cancelConnect();
    /// Waits for an asynchronous request to end.
    void join() { help_->join(); }

    void connectSucceed(HttpRequestHelp* sink) override;
    void connectFailed() override;
    void setProgress(float progress) override;
    void didReceiveBytes(long long n) override;
    void downloadSpeed(int speed) override;
    void downloadFileTotalSize(int size) override;

private:
    template <typename Fn>
    struct Callback {
        Fn fn = nullptr;
        void* user = nullptr;
        bool set() const { return fn != nullptr && user != nullptr; }
    };

    void clearCallbacks();

    // Callbacks are set on the caller's thread and called on the request's; a cancel must not
    // return while one of them is still running.
    std::recursive_mutex callbackLock_;
    Callback<ConnectSucceedFn> connectSucceed_;
    Callback<UserFn> connectFailed_, downloadSucceed_, downloadFailed_;
    Callback<ProgressFn> progress_;
    Callback<SizeFn> receivedBytes_, totalSize_;
    Callback<SpeedFn> speed_;
    std::unique_ptr<HttpConnectionHelp> help_;
};
