#include "net/HttpConnectionHelp.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "net/HttpRequestHelp.h"
#include "net/HttpResponseReader.h"
#include "net/UrlText.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// How often a waiting request looks at the clock and the cancel flag.
constexpr int kPollSliceMs = 20;

std::string_view dropScheme(std::string_view url) {
    for (std::string_view scheme : {"http://", "https://"}) {
        if (pq::startsWithIgnoringCase(url, scheme)) return url.substr(scheme.size());
    }
    return url;
}

} // namespace

HttpConnectionHelp::HttpConnectionHelp(std::string url) : url_(std::move(url)) {}

HttpConnectionHelp::~HttpConnectionHelp() {
    cancel();
    join();
    closeSocket();
}

bool HttpConnectionHelp::splitUrl(std::string_view url, HttpUrlParts& parts) {
    while (!url.empty() && url.front() == ' ')
        url.remove_prefix(1);
    url = dropScheme(url);
    size_t slash = url.find('/');
    std::string_view hostPart = url.substr(0, slash);
    std::string_view path = slash == std::string_view::npos ? "" : url.substr(slash + 1);
    int port = kDefaultPort;
    if (size_t colon = hostPart.find(':'); colon != std::string_view::npos) {
        std::string_view digits = hostPart.substr(colon + 1);
        hostPart = hostPart.substr(0, colon);
        if (digits.empty() || digits.size() > 5) return false;
        port = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return false;
            port = port * 10 + (c - '0');
        }
        if (port < 1 || port > 65535) return false;
    }
    if (hostPart.empty() || hostPart.size() > kMaxHostLength || path.size() > kMaxPathLength) {
        return false;
    }
    parts.host = std::string(hostPart);
    parts.port = port;
    parts.path = std::string(path);
    return true;
}

void HttpConnectionHelp::setUrl(std::string url) {
    std::lock_guard<std::mutex> guard(stateLock_);
    url_ = std::move(url);
}

std::string HttpConnectionHelp::url() const {
    std::lock_guard<std::mutex> guard(stateLock_);
    return url_;
}

void HttpConnectionHelp::setHead(const std::string& name, const std::string& value) {
    std::lock_guard<std::mutex> guard(stateLock_);
    headers_[name] = value;
}

void HttpConnectionHelp::clearHeads() {
    std::lock_guard<std::mutex> guard(stateLock_);
    headers_.clear();
}

void HttpConnectionHelp::setSink(HttpRequestHelp* sink, bool owned) {
    ownedSink_.reset(owned ? sink : nullptr);
    sink_ = sink;
}

void HttpConnectionHelp::SynConnectUrl() {
    cancelled_.store(false);
    perform();
}

void HttpConnectionHelp::perform() {
    HttpRequestHelp* sink = sink_;
    if (sink == nullptr) return;
    redirects_ = 0;
    for (;;) {
        failed_.store(false);
        redirectPending_ = false;
        Outcome outcome = requestOnce(*sink);
        if (outcome == Outcome::Cancelled || cancelled_.load()) break;
        if (outcome == Outcome::Failed || failed_.load() || !sink->succeeded()) {
            if (delegate_ != nullptr) delegate_->connectFailed();
            break;
        }
        connectSucceed(sink);
        if (!redirectPending_) break;
    }
    sink_ = nullptr;
    ownedSink_.reset();
}

bool HttpConnectionHelp::AsynConnectUrl() {
    join();
    cancelled_.store(false);
    worker_ = std::make_unique<WThread>(this, "AsynConnectUrl");
    return worker_->start();
}

void HttpConnectionHelp::join() {
    if (worker_ != nullptr) worker_->join();
}

void HttpConnectionHelp::cancel() {
    cancelled_.store(true);
    std::lock_guard<std::mutex> guard(socketLock_);
    if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
}

void HttpConnectionHelp::closeSocket() {
    std::lock_guard<std::mutex> guard(socketLock_);
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    connected_.store(false);
}

void HttpConnectionHelp::connectSucceed(HttpRequestHelp* sink) {
    int status = sink->statusCode();
    if (!isHttpRedirect(status)) {
        if (delegate_ != nullptr) delegate_->connectSucceed(sink);
        return;
    }
    std::string location = sink->headValue("Location");
    if (location.empty()) {
        pq::logWarn("http", "redirect without a Location");
        if (delegate_ != nullptr) delegate_->connectFailed();
        return;
    }
    if (++redirects_ > kMaxRedirects) {
        pq::logWarn("http", "more than ", kMaxRedirects, " redirects");
        if (delegate_ != nullptr) delegate_->connectFailed();
        return;
    }
    if (location.front() == '/') {
        // A target on the same server.
        HttpUrlParts parts;
        if (splitUrl(url(), parts)) {
            location = parts.host + ":" + std::to_string(parts.port) + location;
        }
    }
    setUrl(location);
    sink->reset();
    redirectPending_ = true;
}

void HttpConnectionHelp::downloadFileTotalSize(int size) {
    if (delegate_ != nullptr) delegate_->downloadFileTotalSize(size);
}

void HttpConnectionHelp::didReceiveBytes(long long n) {
    if (delegate_ != nullptr) delegate_->didReceiveBytes(n);
}

std::string HttpConnectionHelp::buildRequest(const HttpUrlParts& parts, const std::string& target) {
    std::lock_guard<std::mutex> guard(stateLock_);
    headers_["Host"] = parts.host + ":" + std::to_string(parts.port);
    std::string text = "GET /" + target + " HTTP/1.0\r\n";
    for (const auto& [name, value] : headers_)
        text += name + ": " + value + "\r\n";
    text += "\r\n";
    return text;
}

HttpConnectionHelp::Outcome HttpConnectionHelp::requestOnce(HttpRequestHelp& sink) {
    HttpUrlParts parts;
    std::string target;
    if (!splitUrl(url(), parts)) {
        pq::logWarn("http", "URL refused: no host, or host, port or path out of bounds");
        return Outcome::Failed;
    }
    if (!pq::encodeRequestTarget(parts.path, target)) {
        pq::logWarn("http", "URL refused: control character in its path");
        return Outcome::Failed;
    }
    std::string request = buildRequest(parts, target);
    for (char c : request) {
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\r' && c != '\n') || c == 0x7F) {
            pq::logWarn("http", "request refused: control character in a header");
            return Outcome::Failed;
        }
    }
    bool rangeRequested;
    {
        std::lock_guard<std::mutex> guard(stateLock_);
        rangeRequested = headers_.count("Range") != 0;
    }
    Outcome outcome = Outcome::Failed;
    if (connectTo(parts)) {
        if (sendAll(request))
            outcome = readReply(sink, rangeRequested);
        else if (!cancelled_.load())
            pq::logWarn("http", "request could not be sent to ", parts.host);
    }
    closeSocket();
    if (cancelled_.load()) return Outcome::Cancelled;
    return outcome;
}

bool HttpConnectionHelp::connectTo(const HttpUrlParts& parts) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(parts.host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) {
        pq::logWarn("http", "host does not resolve: ", parts.host);
        return false;
    }
    sockaddr_in address = *reinterpret_cast<sockaddr_in*>(found->ai_addr);
    ::freeaddrinfo(found);
    address.sin_port = htons(static_cast<uint16_t>(parts.port));

    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        pq::logWarn("http", "no socket: ", std::strerror(errno));
        return false;
    }
    {
        std::lock_guard<std::mutex> guard(socketLock_);
        fd_ = fd;
    }
    if (cancelled_.load()) return false;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        if (errno != EINPROGRESS) {
            pq::logWarn("http", "connect to ", parts.host, ":", parts.port,
                        " failed: ", std::strerror(errno));
            return false;
        }
        if (!waitFor(POLLOUT, pq::clock().nowMs() + kConnectTimeoutMs)) {
            if (!cancelled_.load()) {
                pq::logWarn("http", "connect to ", parts.host, ":", parts.port, " timed out");
            }
            return false;
        }
        int error = 0;
        socklen_t size = sizeof error;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
            pq::logWarn("http", "connect to ", parts.host, ":", parts.port,
                        " failed: ", std::strerror(error));
            return false;
        }
    }
    connected_.store(true);
    return true;
}

bool HttpConnectionHelp::waitFor(short events, int64_t deadlineMs) {
    for (;;) {
        if (cancelled_.load()) return false;
        pollfd p{fd_, events, 0};
        int ready = ::poll(&p, 1, kPollSliceMs);
        if (ready > 0) return true; // readiness, hang-up or error: the next call tells which
        if (ready < 0 && errno != EINTR) return false;
        if (pq::clock().nowMs() >= deadlineMs) return false;
    }
}

bool HttpConnectionHelp::sendAll(const std::string& text) {
    size_t sent = 0;
    while (sent < text.size()) {
        ssize_t n = ::send(fd_, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<size_t>(n);
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            if (!waitFor(POLLOUT, pq::clock().nowMs() + receiveTimeoutMs_.load())) return false;
            continue;
        }
        return false;
    }
    return true;
}

HttpConnectionHelp::Outcome HttpConnectionHelp::readReply(HttpRequestHelp& sink,
                                                          bool rangeRequested) {
    pq::HttpResponseReader reader(sink, this, rangeRequested);
    char piece[kBodyPiece];
    while (!sink.hasError()) {
        size_t want = reader.headComplete() ? kBodyPiece : kHeadPiece;
        if (!waitFor(POLLIN, pq::clock().nowMs() + receiveTimeoutMs_.load())) {
            if (cancelled_.load()) return Outcome::Cancelled;
            reader.fail("no reply within the receive time-out");
            break;
        }
        ssize_t n = ::recv(fd_, piece, want, 0);
        if (cancelled_.load()) return Outcome::Cancelled;
        if (n > 0) {
            if (!reader.feed(piece, static_cast<size_t>(n))) break;
        } else if (n == 0) {
            reader.finish();
            break;
        } else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            reader.fail("receive failed");
            break;
        }
    }
    return Outcome::Finished;
}
