#pragma once
/// A whole file in memory read as big-endian values, with every read checked against the end.
/// A read that does not fit gives 0 (or an empty text) and marks the stream as failed, so a
/// reader can run through a record and test `ok()` once; counts read from a file are checked
/// with `fits` before anything is allocated for them. All the kit's file formats go through it.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace pq {

class KitStream {
public:
    KitStream() = default;
    /// Owns the bytes.
    explicit KitStream(std::vector<uint8_t> bytes) : owned_(std::move(bytes)), bytes_(owned_) {}
    /// Reads bytes that the caller keeps alive.
    static KitStream view(std::span<const uint8_t> bytes) {
        KitStream s;
        s.bytes_ = bytes;
        return s;
    }
    KitStream(KitStream&&) = default;
    KitStream& operator=(KitStream&&) = default;
    KitStream(const KitStream&) = delete;
    KitStream& operator=(const KitStream&) = delete;

    /// False once any read, skip or seek went past the end.
    bool ok() const { return ok_; }
    size_t size() const { return bytes_.size(); }
    size_t position() const { return pos_; }
    size_t remaining() const { return bytes_.size() - pos_; }
    std::span<const uint8_t> bytes() const { return bytes_; }

    /// Moves to an offset from the start; false (and failed) beyond the end.
    bool seek(int64_t offset);
    bool skip(int64_t count) { return seek(static_cast<int64_t>(pos_) + count); }

    uint8_t u8();
    bool boolean() { return u8() != 0; }
    int16_t i16();
    int32_t i32();
    /// A fixed-width text field padded with NUL bytes; a field without NUL is read whole.
    std::string name(size_t width);
    /// The next `count` bytes as text.
    std::string text(size_t count);

    /// Whether `count` entries of at least `bytesEach` bytes can still be there (a negative
    /// count never fits). Marks the stream as failed when they cannot.
    bool fits(int64_t count, size_t bytesEach);

private:
    bool take(size_t count);

    std::vector<uint8_t> owned_;
    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
    bool ok_ = true;
};

} // namespace pq
