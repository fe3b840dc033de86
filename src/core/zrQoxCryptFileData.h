#pragma once
/// The reader through which every image file is loaded. A scrambled image starts with a
/// 68-byte header: "jovkvt", 26 unused bytes, the file's name with each byte inverted (32 bytes,
/// ended by a zero byte or by the field's end), and the payload's length (big-endian u32);
/// when the requested path contains that name, the payload that follows is restored and handed
/// to the decoder. Anything else is handed over whole. A header whose length does not fit the
/// file makes the load fail.
#include "core/BuildSettings.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class zrQoxCryptFileData {
public:
    static constexpr size_t kHeaderBytes = 68;
    static constexpr std::string_view kMagic = "jovkvt";
    static constexpr size_t kNameOffset = 32;
    static constexpr size_t kNameBytes = 32;
    static constexpr size_t kLengthOffset = 64;

    /// Loads the (already resolved) path with the whole-file reader and checks the header.
    zrQoxCryptFileData(const std::string& path, const char* mode = "rb");
    /// Checks bytes already in memory as if they were read from path.
    zrQoxCryptFileData(std::string_view path, std::vector<uint8_t> bytes);

    bool isCrypt() const { return crypt_; }
    /// The image bytes: the restored payload when scrambled, else the whole file; null when
    /// nothing was read or the header was damaged.
    const uint8_t* getBuffer() const;
    size_t getSize() const;

    /// Builds a scrambled image file from a plain one (the resource tools' direction).
    static std::vector<uint8_t> scramble(std::span<const uint8_t> image, std::string_view name,
                                         pq::ImagePayloadOrder order);
    /// Rearranges the first length payload bytes into (or out of) their stored order; both
    /// orders are their own inverse.
    static void rearrange(std::span<uint8_t> payload, uint32_t length, pq::ImagePayloadOrder order);

private:
    void check(std::string_view path);

    std::vector<uint8_t> bytes_;
    bool crypt_ = false;
    bool failed_ = false;
};
