#pragma once
/// The resource pack file: a head ("jovpack", the version stamp and the resource path, each
/// text after a little-endian u16 length of at most 10240, an i32 and 32 further bytes), then
/// the body. In checksum mode the body is a run of chunks, each a u32 CRC-32 of its data, an
/// i32 length and the data; every piece of data is a scrambled piece of a zip archive. Nothing
/// in the format proves where a pack came from: the checksums catch damage in transit, not a
/// hostile service, which is why every name a pack carries is checked before it is written.
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

struct PackHead {
    static constexpr const char* kMagic = "jovpack";
    static constexpr size_t kMagicSize = 7;
    static constexpr size_t kMaxText = 10240;
    /// Magic, both lengths, the i32 and the 32 bytes that are not examined.
    static constexpr size_t kFixedSize = 47;
    static constexpr size_t kChunkHeadSize = 8;
    /// No chunk or piece of a pack is longer (the download refuses longer ones too).
    static constexpr int64_t kMaxChunk = int64_t{64} << 20;

    /// Results of reading a head from memory.
    enum class Parse { Good, Incomplete, Bad };

    std::string magic;
    std::string versionStamp;
    std::string resourcePath;
    int32_t value = 0;

    /// The head's length in the file.
    size_t getHeadSize() const {
        return magic.size() + versionStamp.size() + resourcePath.size() + 40;
    }

    /// 0 when the file exists and starts with a well-formed head, which is filled; else -1.
    static int readHead(const std::string& path, PackHead& head);
    /// The head at the start of bytes.
    static Parse parse(std::span<const uint8_t> bytes, PackHead& head);
};

namespace pq {

/// The end of the last whole chunk whose CRC-32 matches, walking the chunks of an open pack
/// from `offset` (the head's end) up to `size`, the file's length. Reads in pieces; allocates
/// no chunk.
int64_t goodChunksEnd(FILE* pack, int64_t offset, int64_t size);

/// The length of the verified start of a pack file of checksum mode, at most `size` (the
/// length its file list gives): its head when that is well formed, then every whole chunk
/// whose CRC-32 matches. 0 for a file that is missing or has no good head. A pack is complete
/// only when this is its whole length and that length is `size`.
int64_t verifiedPackLength(const std::string& path, int64_t size);

uint32_t readU32le(const uint8_t* bytes);
uint16_t readU16le(const uint8_t* bytes);

} // namespace pq
