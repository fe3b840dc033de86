/*
 * Encodes typed values into a memory buffer, each as a tag byte followed by its data. begin()
 * counts a value and emits its tag, then the data goes through out_ into bytes_. A broken limit
 * sets failed_, which stays set and makes begin() refuse later values. The buffer may then end in
 * a half-written value, so check failed() before using the bytes.
 */
#include "net/ProtocolWriter.h"

#include "net/AbstractData.h"

ProtocolWriter::ProtocolWriter() : bytes_(32), out_(&bytes_, false) {
    static constexpr uint8_t kPlaceholder[kMessageHeadSize] = {};
    bytes_.write(kPlaceholder, 0, kMessageHeadSize);
}

bool ProtocolWriter::begin(ValueTag tag) {
    if (failed_) return false;
    // The 255th value still passes; the 256th fails the writer and leaves no tag behind.
    if (count_ >= kMaxValueCount) {
        failed_ = true;
        return false;
    }
    ++count_;
    out_.writeByte(static_cast<int>(tag));
    return true;
}

bool ProtocolWriter::arrayFits(size_t n) {
    if (n > kMaxArrayElements) failed_ = true;
    return !failed_;
}

template <typename T, typename WriteOne>
void ProtocolWriter::writeArray(ValueTag tag, const std::vector<T>& v, WriteOne writeOne) {
    // The size is checked before begin(), so an oversized array writes neither tag nor count.
    if (!arrayFits(v.size()) || !begin(tag)) return;
    out_.writeShort(static_cast<int>(v.size()));
    for (const auto& e : v)
        writeOne(e);
}

// The tag is already out when this runs. An overlong text in an array is left out while the
// elements after it are still written, so the bytes then no longer match the count.
void ProtocolWriter::rawString(std::string_view v) {
    if (v.size() > kMaxStringBytes) {
        failed_ = true;
        return;
    }
    out_.writeUTF(v);
}

void ProtocolWriter::writeByte(uint8_t v) {
    if (begin(ValueTag::Byte)) out_.writeByte(v);
}

void ProtocolWriter::writeBoolean(bool v) {
    if (begin(ValueTag::Bool)) out_.writeBoolean(v);
}

void ProtocolWriter::writeShort(int16_t v) {
    if (begin(ValueTag::Short)) out_.writeShort(v);
}

void ProtocolWriter::writeInt(int32_t v) {
    if (begin(ValueTag::Int)) out_.writeInt(v);
}

void ProtocolWriter::writeLong(int64_t v) {
    if (begin(ValueTag::Long)) out_.writeLong(v);
}

void ProtocolWriter::writeFloat(float v) {
    if (begin(ValueTag::Float)) out_.writeFloat(v);
}

void ProtocolWriter::writeString(std::string_view v) {
    if (begin(ValueTag::String)) rawString(v);
}

void ProtocolWriter::writeBytes(const std::vector<uint8_t>& v) {
    // The length goes out as 32 bits, so kMaxArrayElements does not apply: 40,000 bytes are fine.
    // Setting failed_ first makes begin() refuse before a tag is written.
    if (v.size() > static_cast<size_t>(INT32_MAX)) failed_ = true;
    if (!begin(ValueTag::Bytes)) return;
    out_.writeInt(static_cast<int32_t>(v.size()));
    out_.write(v.data(), 0, static_cast<int>(v.size()));
}

void ProtocolWriter::writeBooleans(const std::vector<bool>& v) {
    writeArray(ValueTag::Bools, v, [this](bool b) { out_.writeBoolean(b); });
}

void ProtocolWriter::writeShorts(const std::vector<int16_t>& v) {
    writeArray(ValueTag::Shorts, v, [this](int16_t e) { out_.writeShort(e); });
}

void ProtocolWriter::writeInts(const std::vector<int32_t>& v) {
    writeArray(ValueTag::Ints, v, [this](int32_t e) { out_.writeInt(e); });
}

void ProtocolWriter::writeLongs(const std::vector<int32_t>& v) {
    writeArray(ValueTag::Longs, v, [this](int32_t e) { out_.writeLong(e); });
}

void ProtocolWriter::writeFloats(const std::vector<float>& v) {
    writeArray(ValueTag::Floats, v, [this](float e) { out_.writeFloat(e); });
}

void ProtocolWriter::writeStrings(const std::vector<std::string>& v) {
    writeArray(ValueTag::Strings, v, [this](const std::string& e) { rawString(e); });
}
