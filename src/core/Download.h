#pragma once
/// The resource updater's client object. It asks the resource service for the current version
/// stamp, fetches the file list "info.xml" when the stored one is out of date, and downloads
/// the packs the list names into the download directory, resuming each from what is on disk.
/// Every step runs as a task on the task worker, one at a time; the download scene queues the
/// steps, polls the flags every frame and hears progress and failures through the delegate,
/// on the worker. A failed step reports its code and never raises the flag that moves the
/// scene on. Destroying the updater cancels the request in flight and waits for the running
/// task; tasks still queued then do nothing.
#include "net/WThread.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace pq {
template <typename Owner>
class UpdaterLink;
}
class DownLoadTask;
class XmlParser;

/// The driver's receiver. The tasks always pass id 0. Sizes beyond the int range are shown
/// as the largest int.
class DownLoadDelegate {
public:
    virtual ~DownLoadDelegate() = default;
    virtual void downLoadStart(int id) = 0;
    virtual void downLoadEnd(int id) = 0;
    virtual void downLoadFail(int id, int code) = 0;
    virtual void updateDownLoadStatus(int id, int current, int total, int speed,
                                      const std::string& name) = 0;
    virtual void respondCheckStaus(int) {}
};

class Download : public WRunnable {
public:
    /// A file list that cannot be used, and any failed download.
    static constexpr int GET_FILE_STRUCT_FAILED = 1;
    static constexpr int DISK_SPACE_FULL = 2;
    /// Free space must exceed three times the packs plus this.
    static constexpr int64_t kSpareBytes = 1048576;
    static constexpr int64_t kSpaceFactor = 3;

    using FreeSpaceProbe = int64_t (*)(const std::string& path);
    using Link = pq::UpdaterLink<Download>;

    Download(std::string baseUrl, std::string passKey, std::string clientVersion,
             std::string packVersion, bool checksumMode);
    ~Download() override;
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;

    void setDelegate(DownLoadDelegate* delegate) { delegate_.store(delegate); }
    DownLoadDelegate* delegate() const { return delegate_.load(); }
    /// The download directory, ending in "/".
    void setTempFilePath(const std::string& dir) { tempPath_ = dir; }
    const std::string& tempFilePath() const { return tempPath_; }

    /// Queues the version check.
    void startCheckNeedDownload();
    /// Whether the list or a pack must still be fetched; UI thread, after the check ended.
    bool checkIsNeedDownLoad(const std::string& listPath);
    /// Deletes the stored list and queues its download from url + "?path=" + P.
    void startDownloadXmlFile(int id, const std::string& url, const std::string& listPath);
    /// Queues the pack downloads when the list exists.
    void startDownLoadWithFileList(int id, const std::string& listPath);

    bool isVersionStampEqual() const;
    void addInitVersionStamp(const std::string& stamp);
    /// pass key + "_" + client version + "_" + pack version.
    std::string connectVersion() const;
    /// The request parameter P: the scrambled connectVersion as hexadecimal pairs; different
    /// every time.
    std::string requestParameter() const;
    const std::string& getUrl() const { return baseUrl_; }
    void setPackVersion(const std::string& v) { packVersion_ = v; }
    void setClientVersion(const std::string& v) { clientVersion_ = v; }
    void setClientPassKey(const std::string& v) { passKey_ = v; }
    bool checksumMode() const { return checksumMode_; }
    std::string versionStamp() const;

    /// The version request's callbacks (user: the updater).
    static void downloadXmlSuccessedCallback(const std::string& body, void* updater);
    static void downloadXmlFailedCallback(void* updater);
    /// The download tasks' HTTP callbacks (user: the task).
    static void downloadFileSuccessedCallback(void* task);
    static void downloadFileFailedCallback(void* task);
    static void downloadFileProgressSize(long long bytes, void* task);
    static void downloadFileTotalSizeCallback(long long bytes, void* task);
    static void downloadSpeedCallback(int speed, void* task);

    /// Free space where the packs go (a test may install its own probe).
    int64_t freeSpace(const std::string& dir) const;
    void setFreeSpaceProbe(FreeSpaceProbe probe) { freeSpaceProbe_ = probe; }

    /// A direct path that the start flow does not use: `run`, on the updater's own worker,
    /// requests every missing or short pack of the stored list as an asynchronous download.
    void startDirectDownload();
    void run() override;
    void startSynchronousDownLoad(int id, const std::string& url, const std::string& path);
    void startDownLoad(int id, const std::string& url, const std::string& path);
    /// Stops the worker and the downloads it started, and waits for them.
    void stopDownLoad();

    /// Written once by the worker, polled by the UI thread.
    std::atomic<bool> m_isXmlDownloaded{false};
    std::atomic<bool> m_isPackDownloaded{false};
    std::atomic<bool> m_isCheckFinished{false};
    std::atomic<bool> m_isCheckFailed{false};

private:
    void setVersionStamp(std::string stamp);

    std::string baseUrl_;
    std::string passKey_;
    std::string clientVersion_;
    std::string packVersion_;
    std::string tempPath_;
    bool checksumMode_;
    std::atomic<DownLoadDelegate*> delegate_{nullptr};
    FreeSpaceProbe freeSpaceProbe_ = nullptr;
    std::vector<std::string> initVersionStamps_;

    mutable std::mutex stampLock_;
    std::string m_versionStamp;

    std::unique_ptr<XmlParser> fileList_;
    std::unique_ptr<WThread> worker_;
    std::atomic<bool> stopDirect_{false};
    std::mutex directLock_;
    std::vector<std::unique_ptr<DownLoadTask>> directDownloads_;

    std::shared_ptr<Link> link_;
};
