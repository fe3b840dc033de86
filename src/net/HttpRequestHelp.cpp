#include "net/HttpRequestHelp.h"

#include "base/Log.h"
#include "net/HttpResponseReader.h"
#include "net/UrlText.h"

#include <cstring>

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

} // namespace

bool isHttpRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307;
}

void HttpRequestHelp::AppendBody(const char* data, size_t count) {
    if (error_) return;
    const void* zero = std::memchr(data, 0, count);
    size_t n = zero != nullptr ? static_cast<size_t>(static_cast<const char*>(zero) - data) : count;
    if (body_.size() + n > kMaxTextBody) {
        pq::logWarn("http", "text body over ", kMaxTextBody, " bytes refused");
        Error();
        return;
    }
    body_.append(data, n);
}

void HttpRequestHelp::reset() {
    lines_.clear();
    body_.clear();
    error_ = false;
}

int HttpRequestHelp::statusCode() const {
    return lines_.empty() ? -1 : pq::parseHttpStatusLine(lines_.front());
}

std::string HttpRequestHelp::headValue(std::string_view name) const {
    for (size_t i = 1; i < lines_.size(); ++i) {
        std::string_view line = lines_[i];
        size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        if (pq::equalsIgnoringCase(trimmed(line.substr(0, colon)), name)) {
            return std::string(trimmed(line.substr(colon + 1)));
        }
    }
    return {};
}

bool HttpRequestHelp::succeeded() const {
    int status = statusCode();
    return !error_ && !lines_.empty() && (status == 200 || status == 206 || isHttpRedirect(status));
}

HttpFileRequestHelp::HttpFileRequestHelp(std::string path) : path_(std::move(path)) {
    openFile("ab");
}

HttpFileRequestHelp::~HttpFileRequestHelp() {
    closeFile();
}

bool HttpFileRequestHelp::openFile(const char* mode) {
    closeFile();
    file_ = std::fopen(path_.c_str(), mode);
    if (file_ == nullptr) {
        pq::logWarn("http", "cannot open the download file ", path_);
        error_ = true;
        return false;
    }
    return true;
}

void HttpFileRequestHelp::closeFile() {
    if (file_ == nullptr) return;
    if (std::fclose(file_) != 0 && !error_) {
        pq::logWarn("http", "cannot finish the download file ", path_);
        error_ = true;
    }
    file_ = nullptr;
}

bool HttpFileRequestHelp::writeFile(const char* data, size_t count) {
    if (file_ == nullptr || std::fwrite(data, 1, count, file_) != count) {
        pq::logWarn("http", "cannot write the download file ", path_);
        Error();
        return false;
    }
    return true;
}

void HttpFileRequestHelp::AppendBody(const char* data, size_t count) {
    if (error_) return;
    writeFile(data, count);
}

void HttpFileRequestHelp::Error() {
    error_ = true;
    closeFile();
}

void HttpFileRequestHelp::RestartBody() {
    pq::logInfo("http", "whole file sent for a range request; ", path_, " starts over");
    openFile("wb");
}

void HttpFileRequestHelp::reset() {
    HttpRequestHelp::reset();
    openFile("ab");
}
