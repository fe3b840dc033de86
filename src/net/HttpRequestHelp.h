#pragma once
/// Where an HTTP reply goes: the head lines and the body kept in memory as text, or, through
/// `HttpFileRequestHelp`, the body appended to a file. Only the body of a 200 or 206 reply is
/// handed to a sink; redirect and error bodies never reach it.
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

class HttpRequestHelp {
public:
    /// The largest text body kept in memory; a longer one is an error.
    static constexpr size_t kMaxTextBody = 64u << 20;

    HttpRequestHelp() = default;
    virtual ~HttpRequestHelp() = default;
    HttpRequestHelp(const HttpRequestHelp&) = delete;
    HttpRequestHelp& operator=(const HttpRequestHelp&) = delete;

    /// Appends a part of the body, as text up to its first zero byte.
    virtual void AppendBody(const char* data, size_t count);
    virtual void PushHead(std::string line) { lines_.push_back(std::move(line)); }
    /// The reply ended normally.
    virtual void Complete() {}
    virtual void Error() { error_ = true; }
    /// A 200 reply to a request that asked for a range: the body starts over.
    virtual void RestartBody() { body_.clear(); }
    bool hasError() const { return error_; }
    /// Empties the sink for another request (a redirect).
    virtual void reset();

    const std::vector<std::string>& headLines() const { return lines_; }
    const std::string& body() const { return body_; }
    /// The status code of the status line, -1 when there is none or it is malformed.
    int statusCode() const;
    /// The value of the first head line with this name (any case), trimmed; empty when absent.
    std::string headValue(std::string_view name) const;
    /// No error, a status line, and 200, 206 or a redirect.
    bool succeeded() const;

protected:
    std::vector<std::string> lines_;
    std::string body_;
    bool error_ = false;
};

/// Appends the body to a file opened for appending when the sink is made and on `reset`.
class HttpFileRequestHelp : public HttpRequestHelp {
public:
    explicit HttpFileRequestHelp(std::string path);
    ~HttpFileRequestHelp() override;

    void AppendBody(const char* data, size_t count) override;
    void Complete() override { closeFile(); }
    void Error() override;
    void RestartBody() override;
    void reset() override;
    const std::string& path() const { return path_; }

protected:
    bool openFile(const char* mode);
    void closeFile();
    /// Writes all bytes; false (and the sink in error) when the file takes fewer.
    bool writeFile(const char* data, size_t count);

    std::string path_;
    FILE* file_ = nullptr;
};

/// Redirect codes whose Location the engine follows.
bool isHttpRedirect(int status);
