#include "net/HttpResponseReader.h"

#include "base/Log.h"
#include "net/HttpRequestHelp.h"
#include "net/IHttpDelegate.h"
#include "net/UrlText.h"

#include <cstring>
#include <limits>

namespace pq {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A Content-Length value: digits only, at most what an int can report.
bool parseLength(std::string_view value, int64_t& out) {
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
        value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
        value.remove_suffix(1);
    if (value.empty() || value.size() > 10) return false;
    int64_t n = 0;
    for (char c : value) {
        if (!isDigit(c)) return false;
        n = n * 10 + (c - '0');
    }
    if (n > std::numeric_limits<int32_t>::max()) return false;
    out = n;
    return true;
}

} // namespace

int parseHttpStatusLine(std::string_view line) {
    // "HTTP/" digit "." digit SP code [SP reason]
    if (line.size() < 12 || line.substr(0, 5) != "HTTP/") return -1;
    size_t space = line.find(' ');
    if (space == std::string_view::npos || space < 6 || line.size() < space + 4) return -1;
    std::string_view code = line.substr(space + 1, 3);
    if (!isDigit(code[0]) || !isDigit(code[1]) || !isDigit(code[2])) return -1;
    if (line.size() > space + 4 && line[space + 4] != ' ') return -1;
    return (code[0] - '0') * 100 + (code[1] - '0') * 10 + (code[2] - '0');
}

HttpResponseReader::HttpResponseReader(HttpRequestHelp& sink, IHttpDelegate* listener,
                                       bool rangeRequested)
    : sink_(sink), listener_(listener), rangeRequested_(rangeRequested) {}

void HttpResponseReader::refuse(const char* reason) {
    logWarn("http", "reply refused: ", reason);
    sink_.Error();
    state_ = State::Done;
}

bool HttpResponseReader::feed(const char* data, size_t size) {
    if (state_ == State::Done || sink_.hasError()) return false;
    if (state_ == State::Body) {
        deliver(data, size);
        return state_ != State::Done && !sink_.hasError();
    }
    size_t pos = 0;
    while (pos < size && state_ == State::Head) {
        const char* nl = static_cast<const char*>(std::memchr(data + pos, '\n', size - pos));
        size_t end = nl != nullptr ? static_cast<size_t>(nl - data) : size;
        if (headBytes_ + (end - pos) > kMaxHeadBytes) {
            refuse("head too long");
            return false;
        }
        headBytes_ += end - pos + (nl != nullptr ? 1 : 0);
        if (nl == nullptr) {
            partial_.append(data + pos, size - pos);
            break;
        }
        partial_.append(data + pos, end - pos);
        pos = end + 1;
        std::string line = std::move(partial_);
        partial_.clear();
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!takeLine(line)) return false;
    }
    if (state_ == State::Body && pos < size) deliver(data + pos, size - pos);
    return state_ != State::Done && !sink_.hasError();
}

bool HttpResponseReader::takeLine(std::string_view line) {
    if (line.empty()) {
        if (headLines_ == 0) {
            refuse("no status line");
            return false;
        }
        if (status_ != 200 && status_ != 206) {
            // Redirects and errors are decided by the head; their bodies are not kept.
            sink_.Complete();
            state_ = State::Done;
            return false;
        }
        if (status_ == 200 && rangeRequested_) sink_.RestartBody();
        state_ = State::Body;
        if (contentLength_ == 0) {
            sink_.Complete();
            state_ = State::Done;
            return false;
        }
        return true;
    }
    if (++headLines_ > kMaxHeadLines) {
        refuse("too many head lines");
        return false;
    }
    if (headLines_ == 1) {
        status_ = parseHttpStatusLine(line);
        if (status_ < 0) {
            refuse("malformed status line");
            return false;
        }
    } else if (startsWithIgnoringCase(line, "content-length:")) {
        int64_t length = 0;
        if (!parseLength(line.substr(15), length) ||
            (contentLength_ >= 0 && contentLength_ != length)) {
            refuse("bad Content-Length");
            return false;
        }
        contentLength_ = length;
        if (listener_ != nullptr) listener_->downloadFileTotalSize(static_cast<int>(length));
    }
    sink_.PushHead(std::string(line));
    return true;
}

void HttpResponseReader::deliver(const char* data, size_t size) {
    if (size == 0) return;
    sink_.AppendBody(data, size);
    bodyReceived_ += static_cast<int64_t>(size);
    if (listener_ != nullptr) listener_->didReceiveBytes(static_cast<long long>(size));
}

void HttpResponseReader::finish() {
    if (state_ == State::Done) return;
    if (state_ == State::Head) return refuse("reply ended inside its head");
    if (contentLength_ >= 0 && bodyReceived_ < contentLength_) {
        logWarn("http", "reply cut: ", bodyReceived_, " of ", contentLength_, " body bytes");
        sink_.Error();
        state_ = State::Done;
        return;
    }
    sink_.Complete();
    state_ = State::Done;
}

void HttpResponseReader::fail(const char* reason) {
    if (state_ == State::Done) return;
    refuse(reason);
}

} // namespace pq
