#pragma once
/// Writes the tagged values of one message after an 8-byte head placeholder. A value that breaks
/// the limits of the format (a text over 65,535 bytes, an array over 32,767 elements, more than
/// 255 values) marks the writer failed instead of corrupting the message.
#include "net/ByteArrayOutputStream.h"
#include "net/DataOutputStream.h"

#include <string>
#include <string_view>
#include <vector>

/// Value tags of the wire format; an array's tag is its element's plus 128.
enum class ValueTag : uint8_t {
    Byte = 1,
    Bool = 2,
    Short = 3,
    Int = 4,
    Long = 5,
    String = 6,
    Float = 7,
    Bytes = 129,
    Bools = 130,
    Shorts = 131,
    Ints = 132,
    Longs = 133,
    Strings = 134,
    Floats = 135,
};

inline constexpr size_t kMaxStringBytes = 65535;
inline constexpr size_t kMaxArrayElements = 32767;
inline constexpr int kMaxValueCount = 255;

class ProtocolWriter {
public:
    ProtocolWriter();

    void writeByte(uint8_t v);
    void writeBoolean(bool v);
    void writeShort(int16_t v);
    void writeInt(int32_t v);
    void writeLong(int64_t v);
    void writeFloat(float v);
    void writeString(std::string_view v);
    void writeBytes(const std::vector<uint8_t>& v);
    void writeBooleans(const std::vector<bool>& v);
    void writeShorts(const std::vector<int16_t>& v);
    void writeInts(const std::vector<int32_t>& v);
    /// Elements are 32-bit in memory and go out sign-extended to 64 bits.
    void writeLongs(const std::vector<int32_t>& v);
    void writeFloats(const std::vector<float>& v);
    void writeStrings(const std::vector<std::string>& v);

    int count() const { return count_; }
    bool failed() const { return failed_; }
    /// All bytes written, head placeholder included.
    std::vector<uint8_t> toByteArray() const { return bytes_.toByteArray(); }
    ByteArrayOutputStream& bytes() { return bytes_; }

private:
    bool begin(ValueTag tag);
    bool arrayFits(size_t n);
    /// An array other than bytes: tag, i16 count, the elements.
    template <typename T, typename WriteOne>
    void writeArray(ValueTag tag, const std::vector<T>& v, WriteOne writeOne);
    void rawString(std::string_view v);
    ByteArrayOutputStream bytes_;
    DataOutputStream out_;
    int count_ = 0;
    bool failed_ = false;
};
