#pragma once
/// A growable memory sink. When a write does not fit, the capacity doubles, or grows to exactly
/// the needed size when doubling is not enough.
#include "net/OutputStream.h"

#include <memory>
#include <vector>

class ByteArrayOutputStream final : public OutputStream {
public:
    explicit ByteArrayOutputStream(int capacity = 32);

    void write(int byte) override;
    void write(const uint8_t* buffer, int offset, int count) override;
    /// A copy of the bytes written.
    std::vector<uint8_t> toByteArray() const;
    const uint8_t* data() const { return buffer_.get(); }
    int size() const { return size_; }
    int capacity() const { return capacity_; }
    void reset() { size_ = 0; }
    /// Overwrites already written bytes; nothing when the range is not inside.
    void overwrite(int offset, const uint8_t* bytes, int count);

private:
    void reserveFor(int64_t extra);
    std::unique_ptr<uint8_t[]> buffer_;
    int size_ = 0;
    int capacity_ = 0;
};
