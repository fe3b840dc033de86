#pragma once
/// Reads an HTTP/1.0 reply from the pieces the socket gives: head lines are kept across pieces
/// and pushed to the sink once whole, the status line and Content-Length are checked, and only
/// the body of a 200 or 206 reply reaches the sink. A reply that ends inside its head or
/// before its Content-Length is an error.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class HttpRequestHelp;
class IHttpDelegate;

namespace pq {

/// The code of a status line "HTTP/x.y NNN reason"; -1 when the line is not one.
int parseHttpStatusLine(std::string_view line);

class HttpResponseReader {
public:
    static constexpr size_t kMaxHeadBytes = 64 * 1024;
    static constexpr size_t kMaxHeadLines = 128;

    /// `listener` (may be null) hears the Content-Length and the body bytes received.
    /// `rangeRequested`: a 200 reply then restarts the sink's body.
    HttpResponseReader(HttpRequestHelp& sink, IHttpDelegate* listener, bool rangeRequested);

    /// Takes one received piece; false once nothing more is wanted (the reply is complete,
    /// refused, or needs no body).
    bool feed(const char* data, size_t size);
    /// The peer closed the connection: completes the sink, or marks it in error.
    void finish();
    /// The receive failed or timed out.
    void fail(const char* reason);

    bool headComplete() const { return state_ != State::Head; }
    bool done() const { return state_ == State::Done; }
    int status() const { return status_; }
    int64_t contentLength() const { return contentLength_; }
    int64_t bodyReceived() const { return bodyReceived_; }

private:
    enum class State { Head, Body, Done };

    bool takeLine(std::string_view line);
    void refuse(const char* reason);
    void deliver(const char* data, size_t size);

    HttpRequestHelp& sink_;
    IHttpDelegate* listener_;
    bool rangeRequested_;
    State state_ = State::Head;
    std::string partial_;
    size_t headBytes_ = 0;
    size_t headLines_ = 0;
    int status_ = -1;
    int64_t contentLength_ = -1;
    int64_t bodyReceived_ = 0;
};

} // namespace pq
