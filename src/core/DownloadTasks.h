#pragma once
/// The updater's steps as tasks of the task worker: the version check, the file-list
/// download and the pack downloads, and the asynchronous download of the direct path. Each
/// task enters the updater's link while it runs and reports only through it.
#include "core/Download.h"
#include "net/TaskThread.h"

#include <cstdint>
#include <memory>
#include <string>

class HttpConnection;
class HttpRequestHelp;
struct FileStruct;

class CheckVersionStampTask : public Task {
public:
    CheckVersionStampTask(std::shared_ptr<Download::Link> link, std::string baseUrl);
    void execute() override;

private:
    std::shared_ptr<Download::Link> link_;
    std::string baseUrl_;
};

/// What a download reports, and the progress it keeps.
class DownloadFileTask : public Task {
public:
    explicit DownloadFileTask(std::shared_ptr<Download::Link> link);

    virtual void successDownloadFile();
    virtual void failedDownloadFile();
    virtual void totalFileSize(long long bytes);
    virtual void progressSize(long long bytes);
    virtual void downloadSpeed(long long) {}

    /// Registers the five HTTP callbacks of the task with the connection.
    static void registerAll(DownloadFileTask* task, HttpConnection& connection);

protected:
    /// Runs the request, cancellable by the updater; false when it was cancelled.
    bool run(HttpConnection& request, const std::string& path, HttpRequestHelp* sink);
    void reportFailure(int code);

    std::shared_ptr<Download::Link> link_;
    std::string name_;
    int64_t total_ = 0;
    int64_t received_ = 0;
    int64_t lastReportMs_ = 0;
    int64_t lastSpeed_ = 0;
    bool success_ = true;
};

class DownloadXmlTask : public DownloadFileTask {
public:
    DownloadXmlTask(std::shared_ptr<Download::Link> link, std::string url, std::string target);
    void execute() override;

private:
    std::string url_;
    std::string target_;
};

class DownloadPackTask : public DownloadFileTask {
public:
    DownloadPackTask(std::shared_ptr<Download::Link> link, std::string listPath,
                     std::string directory, std::string baseUrl, bool checksumMode);
    void execute() override;
    void totalFileSize(long long bytes) override;

private:
    /// Cuts a partial pack back to what can be resumed; its length afterwards.
    int64_t prepareResume(const std::string& local, int64_t size);
    /// Downloads one entry; false after a reported failure or a cancel.
    bool downloadEntry(Download& updater, const FileStruct& entry);

    std::string m_xmlPath;
    std::string directory_;
    std::string baseUrl_;
    int64_t m_allPackSize = 0;
    bool checksumMode_;
};

/// One asynchronous download of the direct path: reports its end or failure (-1) with its
/// process id. Owned by the updater, which waits for it.
class DownLoadTask {
public:
    DownLoadTask(std::shared_ptr<Download::Link> link, int id, const std::string& url,
                 std::string path);
    ~DownLoadTask();
    void start();
    void cancel();
    bool finished() const { return finished_.load(); }

private:
    static void ended(void* task);
    static void failed(void* task);
    static void bytes(long long n, void* task);

    std::shared_ptr<Download::Link> link_;
    int id_;
    std::string fileName_;
    std::string path_;
    int64_t total_ = 0;
    std::unique_ptr<HttpConnection> connection_;
    std::atomic<bool> finished_{false};
};
