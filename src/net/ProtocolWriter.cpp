#include "net/ProtocolWriter.h"

#include "net/AbstractData.h"

ProtocolWriter::ProtocolWriter() : bytes_(32), out_(&bytes_, false) {
    static constexpr uint8_t kPlaceholder[kMessageHeadSize] = {};
    bytes_.write(kPlaceholder, 0, kMessageHeadSize);
}

bool ProtocolWriter::begin(ValueTag tag) {
    if (failed_) return false;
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
    if (v.size() > static_cast<size_t>(INT32_MAX)) failed_ = true;
    if (!begin(ValueTag::Bytes)) return;
    out_.writeInt(static_cast<int32_t>(v.size()));
    out_.write(v.data(), 0, static_cast<int>(v.size()));
}

void ProtocolWriter::writeBooleans(const std::vector<bool>& v) {
    if (!arrayFits(v.size()) || !begin(ValueTag::Bools)) return;
    out_.writeShort(static_cast<int>(v.size()));
    for (bool b : v)
        out_.writeBoolean(b);
}

void ProtocolWriter::writeShorts(const std::vector<int16_t>& v) {
    if (!arrayFits(v.size()) || !begin(ValueTag::Shorts)) return;
    out_.writeShort(static_cast<int>(v.size()));
    for (int16_t s : v)
        out_.writeShort(s);
}

void ProtocolWriter::writeInts(const std::vector<int32_t>& v) {
    if (!arrayFits(v.size()) || !begin(ValueTag::Ints)) return;
    out_.writeShort(static_cast<int>(v.size()));
    for (int32_t i : v)
        out_.writeInt(i);
}

void ProtocolWriter::writeLongs(const std::vector<int32_t>& v) {
    if (!arrayFits(v.size()) || !begin(ValueTag::Longs)) return;
    out_.writeShort(static_cast<int>(v.size()));
    for (int32_t i : v)
        out_.writeLong(i);
}

void ProtocolWriter::writeFloats(const std::vector<float>& v) {
    if (!arrayFits(v.size()) || !begin(ValueTag::Floats)) return;
    out_.writeShort(static_cast<int>(v.size()));
    for (float f : v)
        out_.writeFloat(f);
}

void ProtocolWriter::writeStrings(const std::vector<std::string>& v) {
    if (!arrayFits(v.size()) || !begin(ValueTag::Strings)) return;
    out_.writeShort(static_cast<int>(v.size()));
    for (const std::string& s : v)
        rawString(s);
}
