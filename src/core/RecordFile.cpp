/*
 * The reader checks the bytes left before each access and moves its position only on success; the
 * writer appends the same layouts to its own buffer. Fields carry no tags, so they must be read in
 * the order they were written.
 */
#include "core/RecordFile.h"

namespace pq {

bool RecordReader::readInt(int32_t& value) {
    if (remaining() < 4) return false;
    const uint8_t* p = bytes_.data() + pos_;
    value = static_cast<int32_t>((uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) |
                                 (uint32_t(p[2]) << 8) | uint32_t(p[3]));
    pos_ += 4;
    return true;
}

bool RecordReader::readBool(bool& value) {
    if (remaining() < 1) return false;
    // Any byte but zero reads as true, though the writer produces only 1 and 0.
    value = bytes_[pos_++] != 0;
    return true;
}

bool RecordReader::readUtf(std::string& text) {
    if (remaining() < 2) return false;
    size_t length = (size_t(bytes_[pos_]) << 8) | bytes_[pos_ + 1];
    // The test above ensures two bytes are left, so this subtraction cannot wrap.
    if (remaining() - 2 < length) return false;
    const uint8_t* start = bytes_.data() + pos_ + 2;
    text.assign(reinterpret_cast<const char*>(start), length);
    pos_ += 2 + length;
    return true;
}

bool RecordReader::readBlock(int64_t count, std::vector<uint8_t>& block) {
    // Compared at 64 bits before narrowing, so a huge count cannot shrink into a valid one.
    if (count < 0 || static_cast<uint64_t>(count) > remaining()) return false;
    auto size = static_cast<size_t>(count);
    block.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                 bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + size));
    pos_ += size;
    return true;
}

void RecordWriter::writeInt(int32_t value) {
    auto u = static_cast<uint32_t>(value);
    bytes_.insert(bytes_.end(), {uint8_t(u >> 24), uint8_t(u >> 16), uint8_t(u >> 8), uint8_t(u)});
}

void RecordWriter::writeBool(bool value) {
    bytes_.push_back(value ? 1 : 0);
}

bool RecordWriter::writeUtf(std::string_view text) {
    if (text.size() > kMaxUtfBytes) return false;
    // High byte first: a text of 300 bytes starts with 01 2C.
    bytes_.push_back(static_cast<uint8_t>(text.size() >> 8));
    bytes_.push_back(static_cast<uint8_t>(text.size()));
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return true;
}

void RecordWriter::writeBlock(std::span<const uint8_t> block) {
    bytes_.insert(bytes_.end(), block.begin(), block.end());
}

} // namespace pq
