#include "core/Download.h"

#include "base/Log.h"
#include "core/DownloadHelper.h"
#include "core/DownloadTasks.h"
#include "core/IFileManager.h"
#include "core/PackHead.h"
#include "core/UpdaterLink.h"
#include "core/WGameCmUtil.h"
#include "core/XmlParser.h"
#include "net/HttpConnection.h"
#include "net/Scrambler.h"
#include "net/TaskThread.h"
#include "net/UrlText.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
constexpr const char* kArea = "updater";
constexpr size_t kMagicSize = 7;
constexpr int kDirectId = 0;
} // namespace

Download::Download(std::string baseUrl, std::string passKey, std::string clientVersion,
                   std::string packVersion, bool checksumMode)
    : baseUrl_(std::move(baseUrl)), passKey_(std::move(passKey)),
      clientVersion_(std::move(clientVersion)), packVersion_(std::move(packVersion)),
      checksumMode_(checksumMode), fileList_(std::make_unique<XmlParser>()),
      link_(std::make_shared<Link>(this)) {}

Download::~Download() {
    stopDownLoad();
    link_->close([](HttpConnection& request) { request.cancelConnect(); });
}

void Download::startCheckNeedDownload() {
    TaskThread::getInstance()->execute(std::make_unique<CheckVersionStampTask>(link_, baseUrl_));
}

bool Download::checkIsNeedDownLoad(const std::string& listPath) {
    bool failed = m_isCheckFailed.load();
    if (failed && !initVersionStamps_.empty()) return false;
    if (isVersionStampEqual()) return false;
    if (!DownloadHelper::IsFileExist(listPath)) return true;
    XmlParser list;
    list.parseXmlFile(listPath);
    if (list.getVersionstamp().empty()) return true;
    if (failed) return false;
    if (list.getVersionstamp() != versionStamp()) return true;
    for (const FileStruct& entry : list.files()) {
        std::string local = tempPath_ + entry.fileName;
        if (!DownloadHelper::IsFileExist(local)) return true;
        int64_t length = DownloadHelper::FileLength(local);
        if (length < static_cast<int64_t>(kMagicSize)) return true;
        char magic[kMagicSize] = {};
        FILE* file = std::fopen(local.c_str(), "rb");
        size_t got = file ? std::fread(magic, 1, kMagicSize, file) : 0;
        if (file) std::fclose(file);
        if (got != kMagicSize || std::memcmp(magic, "jovpack", kMagicSize) != 0) {
            pq::logInfo(kArea, local, " is no pack; it is fetched again");
            IFileManager::deleteFile(local);
            return true;
        }
        if (length < entry.size) return true;
        // A pack counts as there only once verified: a kill can leave one that is long
        // enough but not whole, which the unpacking would refuse.
        if (checksumMode_ &&
            (length != entry.size || pq::verifiedPackLength(local, entry.size) != entry.size)) {
            pq::logInfo(kArea, local, " is not whole; its good part is resumed");
            return true;
        }
    }
    return false;
}

void Download::startDownloadXmlFile(int, const std::string& url, const std::string& listPath) {
    IFileManager::deleteFile(listPath);
    TaskThread::getInstance()->execute(
        std::make_unique<DownloadXmlTask>(link_, url + "?path=" + requestParameter(), listPath));
}

void Download::startDownLoadWithFileList(int, const std::string& listPath) {
    if (!DownloadHelper::IsFileExist(listPath)) return;
    TaskThread::getInstance()->execute(
        std::make_unique<DownloadPackTask>(link_, listPath, tempPath_, baseUrl_, checksumMode_));
}

bool Download::isVersionStampEqual() const {
    std::string stamp = versionStamp();
    return std::find(initVersionStamps_.begin(), initVersionStamps_.end(), stamp) !=
           initVersionStamps_.end();
}

void Download::addInitVersionStamp(const std::string& stamp) {
    initVersionStamps_.push_back(stamp);
}

std::string Download::connectVersion() const {
    return passKey_ + "_" + clientVersion_ + "_" + packVersion_;
}

std::string Download::requestParameter() const {
    return WGameCmUtil::transformBytesToString(
        WGameCmUtil::EnCrypt(connectVersion(), pq::scramblerKey()));
}

std::string Download::versionStamp() const {
    std::lock_guard<std::mutex> hold(stampLock_);
    return m_versionStamp;
}

void Download::setVersionStamp(std::string stamp) {
    std::lock_guard<std::mutex> hold(stampLock_);
    m_versionStamp = std::move(stamp);
}

int64_t Download::freeSpace(const std::string& dir) const {
    return freeSpaceProbe_ ? freeSpaceProbe_(dir) : IFileManager::getFreeSpace(dir);
}

void Download::downloadXmlSuccessedCallback(const std::string& body, void* user) {
    auto* updater = static_cast<Download*>(user);
    updater->m_isCheckFailed.store(false);
    updater->setVersionStamp(body);
    updater->m_isCheckFinished.store(true);
}

void Download::downloadXmlFailedCallback(void* user) {
    auto* updater = static_cast<Download*>(user);
    updater->m_isCheckFailed.store(true);
    updater->m_isCheckFinished.store(true);
}

void Download::downloadFileSuccessedCallback(void* task) {
    static_cast<DownloadFileTask*>(task)->successDownloadFile();
}

void Download::downloadFileFailedCallback(void* task) {
    static_cast<DownloadFileTask*>(task)->failedDownloadFile();
}

void Download::downloadFileProgressSize(long long bytes, void* task) {
    static_cast<DownloadFileTask*>(task)->progressSize(bytes);
}

void Download::downloadFileTotalSizeCallback(long long bytes, void* task) {
    static_cast<DownloadFileTask*>(task)->totalFileSize(bytes);
}

void Download::downloadSpeedCallback(int speed, void* task) {
    static_cast<DownloadFileTask*>(task)->downloadSpeed(speed);
}

// ---- the direct path --------------------------------------------------------------------------

void Download::startDirectDownload() {
    stopDownLoad();
    stopDirect_.store(false);
    worker_ = std::make_unique<WThread>(this, "Download");
    worker_->start();
}

void Download::run() {
    if (!fileList_->parseXmlFile(tempPath_ + "info.xml")) {
        link_->report([](Download& updater) {
            if (DownLoadDelegate* delegate = updater.delegate())
                delegate->downLoadFail(kDirectId, GET_FILE_STRUCT_FAILED);
        });
        return;
    }
    for (const FileStruct& entry : fileList_->files()) {
        if (stopDirect_.load()) return;
        std::string local = tempPath_ + entry.fileName;
        int64_t have = DownloadHelper::IsFileExist(local) ? DownloadHelper::FileLength(local) : 0;
        if (have >= entry.size && DownloadHelper::IsFileExist(local)) continue;
        startSynchronousDownLoad(kDirectId,
                                 baseUrl_ + "pack?path=" + requestParameter() +
                                     "&filename=" + pq::percentEncode(entry.fileName) +
                                     "&beginbyte=" + std::to_string(have) +
                                     "&endbyte=" + std::to_string(entry.size),
                                 local);
    }
}

void Download::startSynchronousDownLoad(int id, const std::string& url, const std::string& path) {
    link_->report([id](Download& updater) {
        if (DownLoadDelegate* delegate = updater.delegate()) delegate->downLoadStart(id);
    });
    std::lock_guard<std::mutex> hold(directLock_);
    if (stopDirect_.load()) return;
    directDownloads_.push_back(std::make_unique<DownLoadTask>(link_, id, url, path));
    directDownloads_.back()->start();
}

void Download::startDownLoad(int id, const std::string& url, const std::string& path) {
    startSynchronousDownLoad(id, url + "&path=" + requestParameter(), path);
}

void Download::stopDownLoad() {
    stopDirect_.store(true);
    if (worker_) worker_->join();
    worker_.reset();
    std::lock_guard<std::mutex> hold(directLock_);
    for (auto& download : directDownloads_)
        download->cancel();
    directDownloads_.clear(); // each waits for its request's thread
}
