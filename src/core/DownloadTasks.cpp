/*
 * Carries out the updater's steps over HTTP: the version request, the file list, and then the
 * listed packs one after another. A queued task first enters the link's scope and does nothing if
 * that fails, then gives its request to the link so that the blocking call can be cancelled.
 * Callbacks registered with the task as user pointer feed its counters and its success flag, which
 * is read once the call has returned. The updater's flags are raised last, after the files on disk
 * have been checked. The direct path at the end works apart from this, with asynchronous
 * connections that are cancelled one by one.
 */
#include "core/DownloadTasks.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "core/DownloadHelper.h"
#include "core/IFileManager.h"
#include "core/PackHead.h"
#include "core/ProgressCount.h"
#include "core/UpdaterLink.h"
#include "core/XmlParser.h"
#include "net/HttpConnection.h"
#include "net/HttpFileChecksumResponse.h"
#include "net/UrlText.h"

#include <cstdio>
#include <filesystem>

namespace {

constexpr const char* kArea = "updater";
constexpr int kTaskId = 0;

// The parameter is hexadecimal and goes in as it is, but the file name comes from the list and may
// hold characters with a meaning in a URL, so it is encoded. The base is joined without a
// separator and must bring its own closing slash.
std::string packUrl(const std::string& base, const std::string& parameter,
                    const std::string& fileName) {
    return base + "pack?path=" + parameter + "&filename=" + pq::percentEncode(fileName);
}

} // namespace

// ---- the version check --------------------------------------------------------------------

CheckVersionStampTask::CheckVersionStampTask(std::shared_ptr<Download::Link> link,
                                             std::string baseUrl)
    : link_(std::move(link)), baseUrl_(std::move(baseUrl)) {}

void CheckVersionStampTask::execute() {
    Download::Link::Scope scope(*link_);
    if (!scope) return;
    Download& updater = scope.owner();
    HttpConnection request(baseUrl_ + "version?path=" + updater.requestParameter());
    request.registerConnectSucceedCallback(&Download::downloadXmlSuccessedCallback, &updater);
    request.registerConnectFailedCallback(&Download::downloadXmlFailedCallback, &updater);
    // The callbacks are registered before this, since the link may cancel the request from here
    // on. If the link refuses it, nothing is sent.
    if (!link_->setRequest(&request)) return;
    request.synConnectUrl();
    // The request is a local object, so the link must drop its address before the function
    // returns.
    link_->setRequest(nullptr);
}

// ---- reports --------------------------------------------------------------------------------

DownloadFileTask::DownloadFileTask(std::shared_ptr<Download::Link> link)
    : link_(std::move(link)), lastReportMs_(pq::clock().nowMs()) {}

// Reports the end of one transfer, not of the whole step; execute checks the file afterwards and
// raises the flag itself.
void DownloadFileTask::successDownloadFile() {
    link_->report([](Download& updater) {
        if (DownLoadDelegate* delegate = updater.delegate()) delegate->downLoadEnd(kTaskId);
    });
}

// Clearing success_ is what stops execute after run returns. Errors found outside a transfer call
// reportFailure directly, because no later step reads the flag there.
void DownloadFileTask::failedDownloadFile() {
    success_ = false;
    reportFailure(Download::GET_FILE_STRUCT_FAILED);
}

void DownloadFileTask::reportFailure(int code) {
    pq::logWarn(kArea, "download failed (", code, ") at ", name_);
    link_->report([code](Download& updater) {
        if (DownLoadDelegate* delegate = updater.delegate()) delegate->downLoadFail(kTaskId, code);
    });
}

void DownloadFileTask::totalFileSize(long long bytes) {
    total_ = bytes;
}

// Speed is in bytes per second: 5000 bytes arriving 20 ms after the last report give 5000 * 1000 /
// 20 = 250000. A call within the same millisecond still adds to received_ but is not reported,
// which also keeps the division away from zero.
void DownloadFileTask::progressSize(long long bytes) {
    received_ += bytes;
    int64_t now = pq::clock().nowMs();
    int64_t elapsed = now - lastReportMs_;
    if (elapsed < 1) return;
    lastSpeed_ = bytes * 1000 / elapsed;
    lastReportMs_ = now;
    link_->report([this](Download& updater) {
        if (DownLoadDelegate* delegate = updater.delegate())
            delegate->updateDownLoadStatus(kTaskId, pq::clampToInt(received_),
                                           pq::clampToInt(total_), pq::clampToInt(lastSpeed_),
                                           name_);
    });
}

void DownloadFileTask::registerAll(DownloadFileTask* task, HttpConnection& connection) {
    connection.registerDownloadSucceedCallback(&Download::downloadFileSuccessedCallback, task);
    connection.registerDownloadFailedCallback(&Download::downloadFileFailedCallback, task);
    connection.registerDidReceiveBytesCallback(&Download::downloadFileProgressSize, task);
    connection.registerDownloadFileTotalSizeCallback(&Download::downloadFileTotalSizeCallback,
                                                     task);
    connection.registerDownloadSpeedCallback(&Download::downloadSpeedCallback, task);
}

// The result tells only whether the updater closed the link, before or during the transfer. A
// transfer that failed by itself still returns true, so callers must read success_ as well.
bool DownloadFileTask::run(HttpConnection& request, const std::string& path,
                           HttpRequestHelp* sink) {
    registerAll(this, request);
    if (!link_->setRequest(&request)) return false;
    request.downloadFileSynchronous(path, sink);
    link_->setRequest(nullptr);
    return !link_->closed();
}

// ---- the file list ------------------------------------------------------------------------

DownloadXmlTask::DownloadXmlTask(std::shared_ptr<Download::Link> link, std::string url,
                                 std::string target)
    : DownloadFileTask(std::move(link)), url_(std::move(url)), target_(std::move(target)) {}

void DownloadXmlTask::execute() {
    Download::Link::Scope scope(*link_);
    if (!scope) return;
    // The reported name keeps its slash: "/data/info.xml" gives "/info.xml".
    size_t slash = target_.rfind('/');
    name_ = slash == std::string::npos ? target_ : target_.substr(slash);
    // The list arrives beside its place and takes it only once it reads as a whole list, so
    // a cut or broken download never stands as the stored list.
    std::string part = target_ + ".part";
    // A part left by an earlier run must not mix with the bytes of this download.
    IFileManager::deleteFile(part);
    HttpConnection request(url_);
    bool ran = run(request, part, nullptr);
    if (ran && success_) {
        XmlParser list;
        std::error_code error;
        // Parsing comes before the rename, so a list that cannot be read leaves the target path
        // untouched.
        if (!list.parseXmlFile(part)) {
            failedDownloadFile();
        } else if (std::filesystem::rename(part, target_, error); error) {
            pq::logWarn(kArea, "cannot store the file list: ", error.message());
            failedDownloadFile();
        } else {
            // Raised after the rename, so a thread that sees the flag finds the list in its place.
            scope.owner().m_isXmlDownloaded.store(true);
            return;
        }
    }
    // Reached by every outcome but success, a cancel included, so no part stays behind.
    IFileManager::deleteFile(part);
}

// ---- the packs ------------------------------------------------------------------------------

DownloadPackTask::DownloadPackTask(std::shared_ptr<Download::Link> link, std::string listPath,
                                   std::string directory, std::string baseUrl, bool checksumMode)
    : DownloadFileTask(std::move(link)), m_xmlPath(std::move(listPath)),
      directory_(std::move(directory)), baseUrl_(std::move(baseUrl)), checksumMode_(checksumMode) {}

// The total stays the sum of the whole list; the size of a single response counts only when that
// sum is 0.
void DownloadPackTask::totalFileSize(long long bytes) {
    if (m_allPackSize == 0) total_ = bytes;
}

void DownloadPackTask::execute() {
    Download::Link::Scope scope(*link_);
    if (!scope) return;
    Download& updater = scope.owner();
    XmlParser list;
    if (!list.parseXmlFile(m_xmlPath)) return reportFailure(Download::GET_FILE_STRUCT_FAILED);
    m_allPackSize = list.totalSize();
    total_ = m_allPackSize;
    received_ = 0;

    // The list bounds every size, so three times the sum cannot overflow.
    int64_t free = updater.freeSpace(directory_);
    // The sum includes packs already on disk. For packs of 10485760 bytes together, free space
    // must be at least 3 * 10485760 + 1048576 = 32505856.
    if (free - Download::kSpareBytes < Download::kSpaceFactor * m_allPackSize) {
        pq::logWarn(kArea, "free space ", free, " is short of three times ", m_allPackSize);
        return reportFailure(Download::DISK_SPACE_FULL);
    }
    // The first entry that fails ends the task. downloadEntry has then already reported the
    // failure, or was cancelled, so the plain return avoids a second report.
    while (!list.empty()) {
        FileStruct entry;
        if (list.pop(entry) != 0) return reportFailure(Download::GET_FILE_STRUCT_FAILED);
        if (!downloadEntry(updater, entry)) return;
    }
    updater.m_isPackDownloaded.store(true);
}

// Without checksum mode the length on disk is taken as it is, and may exceed size. With it, a file
// of 5000 bytes whose first 4096 are verified is cut to 4096, and the download goes on from there.
int64_t DownloadPackTask::prepareResume(const std::string& local, int64_t size) {
    int64_t length = DownloadHelper::FileLength(local);
    if (!checksumMode_) return length;
    // Only the verified start of the file is kept, also of one as long as the pack or longer.
    const int64_t good = pq::verifiedPackLength(local, size);
    if (good == 0) {
        // A file shorter than the magic was merely cut off early, so only a longer one is logged
        // as having a bad head.
        if (length >= static_cast<int64_t>(PackHead::kMagicSize))
            pq::logInfo(kArea, "read bad head: ", local, " starts again");
        IFileManager::deleteFile(local);
        return 0;
    }
    // If the unverified tail cannot be cut off, the whole file goes, since resuming would put new
    // bytes behind bad ones.
    if (good < length && IFileManager::truncate(local, static_cast<long>(good)) != 0) {
        IFileManager::deleteFile(local);
        return 0;
    }
    return good;
}

bool DownloadPackTask::downloadEntry(Download& updater, const FileStruct& entry) {
    // Set before anything is reported, because progress and failure reports carry this name.
    name_ = entry.fileName;
    std::string local = directory_ + entry.fileName;
    int64_t have = 0;
    if (DownloadHelper::IsFileExist(local)) {
        have = prepareResume(local, entry.size);
        if (have >= entry.size) {
            // Bytes already on disk count as progress, or received_ could not reach the total of
            // the list. With 400 of 1000 bytes present, 400 are reported first and the request
            // starts at offset 400.
            progressSize(have);
            return true;
        }
        if (have > 0) progressSize(have);
    }
    HttpConnection request(packUrl(baseUrl_, updater.requestParameter(), entry.fileName));
    request.setRange(have, entry.size);
    // The flag belongs to the task and is shared by its packs, so it is set anew for each request.
    success_ = true;
    std::unique_ptr<HttpRequestHelp> sink;
    if (checksumMode_) sink = std::make_unique<HttpFileChecksumResponse>(local);
    if (!run(request, local, sink.get())) return false;
    // The check below reads the file and may cut or delete it, so the sink must be finished with
    // it first.
    sink.reset(); // closes the file
    if (!success_) return false;
    // A transfer that ended well is still measured on disk. In checksum mode this also trims a bad
    // tail, so a later attempt resumes from verified bytes.
    if (checksumMode_ ? prepareResume(local, entry.size) >= entry.size
                      : DownloadHelper::FileLength(local) >= entry.size)
        return true;
    failedDownloadFile();
    return false;
}

// ---- the direct path --------------------------------------------------------------------------

DownLoadTask::DownLoadTask(std::shared_ptr<Download::Link> link, int id, const std::string& url,
                           std::string path)
    : link_(std::move(link)), id_(id), fileName_(DownloadHelper::FileName(path)),
      path_(std::move(path)), connection_(std::make_unique<HttpConnection>(url)) {
    // The connection keeps the bare address of this task, so the task must stay where it is for as
    // long as the connection lives.
    connection_->registerDownloadSucceedCallback(&ended, this);
    connection_->registerDownloadFailedCallback(&failed, this);
    connection_->registerDidReceiveBytesCallback(&bytes, this);
}

DownLoadTask::~DownLoadTask() {
    // Ends the connection while the other members still exist. finished_ is declared after
    // connection_ and would otherwise be destroyed before it, although a late callback may still
    // write to it.
    connection_.reset();
}

void DownLoadTask::start() {
    connection_->downloadFileAsynchronous(path_);
}

void DownLoadTask::cancel() {
    connection_->cancelConnect();
}

void DownLoadTask::ended(void* user) {
    auto* task = static_cast<DownLoadTask*>(user);
    task->link_->report([task](Download& updater) {
        if (DownLoadDelegate* delegate = updater.delegate()) delegate->downLoadEnd(task->id_);
    });
    // Set last, because the report above still uses the task, and an owner that sees finished()
    // may discard it.
    task->finished_.store(true);
}

void DownLoadTask::failed(void* user) {
    auto* task = static_cast<DownLoadTask*>(user);
    task->link_->report([task](Download& updater) {
        if (DownLoadDelegate* delegate = updater.delegate()) delegate->downLoadFail(task->id_, -1);
    });
    task->finished_.store(true);
}

void DownLoadTask::bytes(long long n, void* user) {
    static_cast<DownLoadTask*>(user)->total_ += n;
}
