#pragma once
/// What an HTTP request reports while and after it runs. Every report has an empty default.
class HttpRequestHelp;

class IHttpDelegate {
public:
    virtual ~IHttpDelegate() = default;
    /// The request ended with 200, 206 (or a redirect the engine did not follow).
    virtual void connectSucceed(HttpRequestHelp*) {}
    /// One report per failed request.
    virtual void connectFailed() {}
    virtual void setProgress(float) {}
    virtual void didReceiveBytes(long long) {}
    virtual void downloadSpeed(int) {}
    /// The reply's Content-Length.
    virtual void downloadFileTotalSize(int) {}
    virtual void incrementDownloadSizeBy(long long) {}
};
