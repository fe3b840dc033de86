#pragma once
/// Receives a resource pack and writes it to its file only in verified pieces: the pack head
/// once its fields check out, then each chunk whose CRC-32 matches. A failed check leaves the
/// good pieces in the file, so a later request with a Range from the file's length resumes
/// after the last good chunk.
#include "net/HttpRequestHelp.h"

#include <vector>

class HttpFileChecksumResponse : public HttpFileRequestHelp {
public:
    /// The most bytes held back while a piece is incomplete.
    static constexpr size_t kMaxBuffered = 64u << 20;
    static constexpr size_t kMaxHeadText = 10240;

    explicit HttpFileChecksumResponse(std::string path);

    void AppendBody(const char* data, size_t count) override;
    void RestartBody() override;
    void reset() override;
    bool headExpected() const { return headExpected_; }

private:
    static constexpr size_t kFirstBuffer = 512;

    void refuse(const char* reason);
    /// Writes the head at `start` when it is whole and moves past it; false when it is still
    /// incomplete or bad.
    bool takeHead(size_t& start);
    /// The same for one chunk.
    bool takeChunk(size_t& start);
    void checkWhetherHeadExpected();

    std::vector<char> buffer_;
    size_t fill_ = 0;
    bool headExpected_ = true;
};
