/*
 * Runs GET requests through help_ and turns the events it reports into calls of registered
 * function pointers. Each start waits for the previous request, installs a fresh or given sink,
 * then runs on the calling thread or a new one. Registration, reporting and cancelling share
 * callbackLock_, so a callback is never swapped or cleared by another thread while it runs.
 */
#include "net/HttpConnection.h"

#include "net/HttpRequestHelp.h"

namespace {
constexpr int kNotFound = 404;
}

HttpConnection::HttpConnection(std::string url)
    : help_(std::make_unique<HttpConnectionHelp>(std::move(url))) {
    help_->setDelegate(this);
}

HttpConnection::~HttpConnection() {
    // Cleared first so that a request still winding down finds nothing to call. The lock is free
    // again before the reset, so the request's thread can take it and finish while it is being
    // joined.
    clearCallbacks();
    help_.reset(); // cancels and joins a running request
}

void HttpConnection::setHead(const std::string& name, const std::string& value) {
    help_->setHead(name, value);
}

void HttpConnection::setRange(long long from) {
    setHead("Range", "bytes=" + std::to_string(from) + "-");
}

void HttpConnection::setRange(long long from, long long to) {
    // HTTP ranges include both ends: 0 and 499 ask for 500 bytes.
    setHead("Range", "bytes=" + std::to_string(from) + "-" + std::to_string(to));
}

void HttpConnection::registerConnectSucceedCallback(ConnectSucceedFn fn, void* user) {
    std::lock_guard<std::recursive_mutex> guard(callbackLock_);
    // A null user leaves the callback unset, as set() wants both pointers; callers with no context
    // must still pass some non-null value.
    connectSucceed_ = {fn, user};
    downloadSucceed_ = {};
}

void HttpConnection::registerDownloadSucceedCallback(UserFn fn, void* user) {
    std::lock_guard<std::recursive_mutex> guard(callbackLock_);
    downloadSucceed_ = {fn, user};
    // connectSucceed tests the text callback first, so one left registered would keep the download
    // callback from ever running.
    connectSucceed_ = {};
}

void HttpConnection::registerConnectFailedCallback(UserFn fn, void* user) {
    std::lock_guard<std::recursive_mutex> guard(callbackLock_);
    connectFailed_ = {fn, user};
    downloadFailed_ = {};
}

void HttpConnection::registerDownloadFailedCallback(UserFn fn, void* user) {
    std::lock_guard<std::recursive_mutex> guard(callbackLock_);
    downloadFailed_ = {fn, user};
    connectFailed_ = {};
}

void HttpConnection::registerSetProgressCallback(ProgressFn fn, void* user) {
    std::lock_guard<std::recursive_mutex> guard(callbackLock_);
    progress_ = {fn, user};
}

void HttpConnection::registerDidReceiveBytesCallback(SizeFn fn, void* user) {
    std::lock_guard<std::recursive_mutex> guard(callbackLock_);
    receivedBytes_ = {fn, user};
}

void HttpConnection::registerDownloadFileTotalSizeCallback(SizeFn fn, void* user) {
    std::lock_guard<std::recursive_mutex> guard(callbackLock_);
    totalSize_ = {fn, user};
}

void HttpConnection::registerDownloadSpeedCallback(SpeedFn fn, void* user) {
    std::lock_guard<std::recursive_mutex> guard(callbackLock_);
    speed_ = {fn, user};
}

void HttpConnection::clearCallbacks() {
    std::lock_guard<std::recursive_mutex> guard(callbackLock_);
    connectSucceed_ = {};
    connectFailed_ = downloadSucceed_ = downloadFailed_ = {};
    progress_ = {};
    receivedBytes_ = totalSize_ = {};
    speed_ = {};
}

void HttpConnection::synConnectUrl() {
    // The join must come before setSink, because a request still running may be writing to the
    // present sink.
    help_->join();
    help_->setSink(new HttpRequestHelp, true);
    help_->SynConnectUrl();
}

void HttpConnection::asynConnectUrl() {
    help_->join();
    help_->setSink(new HttpRequestHelp, true);
    help_->AsynConnectUrl();
}

void HttpConnection::downloadFileSynchronous(const std::string& path, HttpRequestHelp* sink) {
    help_->join();
    // The flag tells the two cases apart: false for the caller's sink, true for one created here.
    if (sink != nullptr)
        help_->setSink(sink, false);
    else
        help_->setSink(new HttpFileRequestHelp(path), true);
    help_->SynConnectUrl();
}

void HttpConnection::downloadFileAsynchronous(const std::string& path) {
    help_->join();
    help_->setSink(new HttpFileRequestHelp(path), true);
    help_->AsynConnectUrl();
}

void HttpConnection::cancelConnect() {
    // Taking the lock waits for a callback running on another thread, and holding it across both
    // steps lets no new one start in between. The mutex is recursive because clearCallbacks locks
    // it again and a callback may itself cancel.
    std::lock_guard<std::recursive_mutex> guard(callbackLock_);
    help_->cancel();
    clearCallbacks();
}

void HttpConnection::connectSucceed(HttpRequestHelp* sink) {
    std::lock_guard<std::recursive_mutex> guard(callbackLock_);
    if (connectSucceed_.set()) {
        connectSucceed_.fn(sink->body(), connectSucceed_.user);
    } else if (downloadSucceed_.set()) {
        // A download that ends in 404 is reported as a failure, since the sink then holds an error
        // answer and not the wanted file. The text branch above makes no such test and passes the
        // body on whatever the status.
        if (sink->statusCode() == kNotFound)
            connectFailed();
        else
            downloadSucceed_.fn(downloadSucceed_.user);
    }
}

void HttpConnection::connectFailed() {
    std::lock_guard<std::recursive_mutex> guard(callbackLock_);
    // At most one failure callback runs, and registering either kind clears the other.
    if (connectFailed_.set())
        connectFailed_.fn(connectFailed_.user);
    else if (downloadFailed_.set())
        downloadFailed_.fn(downloadFailed_.user);
}

void HttpConnection::setProgress(float progress) {
    std::lock_guard<std::recursive_mutex> guard(callbackLock_);
    // The test and the call share one lock, so a cancel cannot clear the pointer between them.
    if (progress_.set()) progress_.fn(progress, progress_.user);
}

void HttpConnection::didReceiveBytes(long long n) {
    std::lock_guard<std::recursive_mutex> guard(callbackLock_);
    if (receivedBytes_.set()) receivedBytes_.fn(n, receivedBytes_.user);
}

void HttpConnection::downloadSpeed(int speed) {
    std::lock_guard<std::recursive_mutex> guard(callbackLock_);
    if (speed_.set()) speed_.fn(speed, speed_.user);
}

void HttpConnection::downloadFileTotalSize(int size) {
    std::lock_guard<std::recursive_mutex> guard(callbackLock_);
    if (totalSize_.set()) totalSize_.fn(size, totalSize_.user);
}
