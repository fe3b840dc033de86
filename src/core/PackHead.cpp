/*
 * Decodes the head of a pack file and measures how far the chunks behind it are intact.
 * verifiedPackLength joins the two steps: readHead loads the start of the file and parse decodes
 * it, the decoded text lengths give the offset of the first chunk, and goodChunksEnd walks on from
 * there. Damage shows as a shorter length or a result code.
 */
#include "core/PackHead.h"

#include "base/Crc32.h"
#include "base/Log.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace pq {

// The top byte is widened to unsigned before its shift, since a value of 0x80 or more would reach
// the sign bit of an int. Bytes 78 56 34 12 give 0x12345678.
uint32_t readU32le(const uint8_t* b) {
    return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
}

uint16_t readU16le(const uint8_t* b) {
    return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

// The offset moves only after a checksum matches, so every early return gives the end of the last
// good chunk. With a head of 60 bytes and one good chunk of 100, the result is 60 + 8 + 100 = 168,
// even if a cut chunk follows.
int64_t goodChunksEnd(FILE* pack, int64_t offset, int64_t size) {
    constexpr size_t kPiece = 64 * 1024;
    std::vector<uint8_t> piece(kPiece);
    if (std::fseek(pack, static_cast<long>(offset), SEEK_SET) != 0) return offset;
    while (size - offset >= static_cast<int64_t>(PackHead::kChunkHeadSize)) {
        uint8_t head[PackHead::kChunkHeadSize];
        if (std::fread(head, 1, sizeof head, pack) != sizeof head) return offset;
        uint32_t stored = readU32le(head);
        // Read as signed, so a length with its top bit set turns negative and is refused below.
        auto length = static_cast<int32_t>(readU32le(head + 4));
        int64_t left = size - offset - static_cast<int64_t>(PackHead::kChunkHeadSize);
        // An empty chunk is none that the unpacking takes; zeros after a good chunk read as
        // a run of them.
        if (length <= 0 || length > left) return offset;
        uint32_t crc = 0;
        for (int64_t done = 0; done < length;) {
            size_t n = static_cast<size_t>(std::min<int64_t>(kPiece, length - done));
            if (std::fread(piece.data(), 1, n, pack) != n) return offset;
            // The running value is fed back in, so one checksum covers the whole chunk: 150000
            // bytes are read as 65536, 65536 and 18928.
            crc = crc32(crc, piece.data(), n);
            done += static_cast<int64_t>(n);
        }
        if (crc != stored) return offset;
        offset += static_cast<int64_t>(PackHead::kChunkHeadSize) + length;
    }
    return offset;
}

int64_t verifiedPackLength(const std::string& path, int64_t size) {
    PackHead head;
    if (PackHead::readHead(path, head) != 0) return 0;
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) return 0;
    // A failed ftell gives -1, which the head size test below turns into 0.
    const int64_t length = std::min<int64_t>(std::ftell(file.get()), size);
    const auto headSize = static_cast<int64_t>(head.getHeadSize());
    if (length < headSize) return 0;
    return goodChunksEnd(file.get(), headSize, length);
}

} // namespace pq

// Each length is checked before it is used to reach further. Incomplete means that more bytes
// could still help, Bad that none would. The head is filled only after the last check, so a failed
// parse leaves it untouched. With texts of 5 and 3 bytes, 55 bytes are needed and the i32 lies at
// offset 19.
PackHead::Parse PackHead::parse(std::span<const uint8_t> bytes, PackHead& head) {
    if (bytes.size() < kMagicSize + 2) return Parse::Incomplete;
    if (std::memcmp(bytes.data(), kMagic, kMagicSize) != 0) return Parse::Bad;
    size_t a = pq::readU16le(bytes.data() + kMagicSize);
    if (a > kMaxText) return Parse::Bad;
    size_t at = kMagicSize + 2;
    if (bytes.size() < at + a + 2) return Parse::Incomplete;
    size_t b = pq::readU16le(bytes.data() + at + a);
    if (b > kMaxText) return Parse::Bad;
    if (bytes.size() < a + b + kFixedSize) return Parse::Incomplete;
    head.magic.assign(kMagic, kMagicSize);
    head.versionStamp.assign(reinterpret_cast<const char*>(bytes.data() + at), a);
    at += a + 2;
    head.resourcePath.assign(reinterpret_cast<const char*>(bytes.data() + at), b);
    at += b;
    head.value = static_cast<int32_t>(pq::readU32le(bytes.data() + at));
    return Parse::Good;
}

int PackHead::readHead(const std::string& path, PackHead& head) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        pq::logWarn("updater", "file ", path, " not exist!");
        return -1;
    }
    // The longest head there can be is small: read that much and parse it.
    std::vector<uint8_t> bytes(2 * kMaxText + kFixedSize);
    // A short file shrinks the buffer to what was read, so parse never takes the zero filling for
    // file content.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
    return parse(bytes, head) == Parse::Good ? 0 : -1;
}
