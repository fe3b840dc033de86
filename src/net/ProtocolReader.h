#pragma once
/// Reads the tagged values of one received message. Every read skips the tag byte unchecked and
/// decodes what the message class asks for. Reading past the end does not fail: a missing byte
/// reads as -1, so an int is -1, a byte 255, a bool true, a text empty and an array has no
/// elements. Array counts are trusted only as far as the bytes left can hold elements. A text
/// that is not well-formed UTF-8 reads with each bad byte as '?' and marks the reader, so that
/// the receiver can refuse the message instead of keeping or showing a peer's broken text.
#include <cstdint>
#include <string>
#include <vector>

class AbstractData;

class ProtocolReader {
public:
    /// A reader over one plain message (head included); it owns the bytes.
    explicit ProtocolReader(std::vector<uint8_t> message);
    /// A reader over `length` bytes from `offset` of `buffer` (copied).
    ProtocolReader(const uint8_t* buffer, int offset, int length);
    virtual ~ProtocolReader() = default;

    /// Reads status, main, sub, length and value count into the message and records them here.
    void readProtocolHead(AbstractData* message);
    /// Back to the first byte of the head, so that the next handler decodes from the start.
    void reset() { pos_ = 0; }

    uint8_t readByte();
    bool readBoolean();
    uint16_t readChar();
    int16_t readShort();
    int32_t readInt();
    int64_t readLong();
    float readFloat();
    std::string readString();

    /// Array reads append to the vector; nothing is read after a count below 1.
    void readBytes(std::vector<uint8_t>& into);
    void readBooleans(std::vector<bool>& into);
    void readShorts(std::vector<int16_t>& into);
    void readInts(std::vector<int32_t>& into);
    /// 64-bit elements, of which the low 32 bits are kept.
    void readLongs(std::vector<int32_t>& into);
    void readFloats(std::vector<float>& into);
    void readStrings(std::vector<std::string>& into);

    /// True once a text read from this message was not well-formed UTF-8.
    bool readInvalidText() const { return invalidText_; }
    /// Walks the message's tagged values and answers the offset of the first text (a string or
    /// an element of a string array) that is not well-formed UTF-8; npos when there is none.
    /// The walk stops, finding nothing more, at a tag it does not know or a value cut short.
    size_t findInvalidText() const;

    size_t remaining() const { return pos_ < bytes_.size() ? bytes_.size() - pos_ : 0; }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

    uint8_t status = 0;
    uint8_t main = 0;
    uint8_t sub = 0;

private:
    int next() { return pos_ < bytes_.size() ? bytes_[pos_++] : -1; }
    void skipTag() { ++pos_; }
    uint32_t raw16();
    uint32_t raw32();
    std::string rawString();
    std::vector<uint8_t> bytes_;
    size_t pos_ = 0;
    bool invalidText_ = false;
};
