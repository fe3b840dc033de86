#pragma once
/// Reads a stretch of a memory buffer. The buffer is either borrowed or owned.
#include "net/InputStream.h"

#include <vector>

class ByteArrayInputStream final : public InputStream {
public:
    /// Borrows `buffer` from `offset` to `offset + length`; negative arguments read as empty.
    ByteArrayInputStream(const uint8_t* buffer, int64_t offset, int64_t length);
    /// Owns the bytes.
    explicit ByteArrayInputStream(std::vector<uint8_t> bytes);

    int read() override;
    int read(uint8_t* buffer, int offset, int count) override;
    int64_t skip(int64_t n) override;
    int64_t available() override { return end_ - pos_; }
    int SeekStart() override {
        pos_ = start_;
        return 1;
    }
    int64_t position() const { return pos_ - start_; }

private:
    std::vector<uint8_t> owned_;
    const uint8_t* data_ = nullptr;
    int64_t start_ = 0;
    int64_t pos_ = 0;
    int64_t end_ = 0;
};
