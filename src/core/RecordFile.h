#pragma once
/// Checked big-endian reads and writes for the client's own small files (the remembered
/// account, the chosen server, the error log and its upload control): 32-bit ints, one-byte
/// booleans, texts with a u16 byte length and blocks whose length the caller gives. A read that
/// the bytes left cannot satisfy fails and consumes nothing, so a cut or damaged file is found
/// before anything is taken from it.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pq {

class RecordReader {
public:
    explicit RecordReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    bool readInt(int32_t& value);
    bool readBool(bool& value);
    /// A u16 byte length, then that many bytes.
    bool readUtf(std::string& text);
    /// Exactly `count` bytes; fails for a negative count or one beyond the bytes left.
    bool readBlock(int64_t count, std::vector<uint8_t>& block);

    size_t remaining() const { return bytes_.size() - pos_; }
    bool atEnd() const { return pos_ == bytes_.size(); }

private:
    std::span<const uint8_t> bytes_;
    size_t pos_ = 0;
};

class RecordWriter {
public:
    static constexpr size_t kMaxUtfBytes = 0xFFFF;

    void writeInt(int32_t value);
    void writeBool(bool value);
    /// False, writing nothing, for a text longer than a u16 length can say.
    bool writeUtf(std::string_view text);
    void writeBlock(std::span<const uint8_t> block);

    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

} // namespace pq
