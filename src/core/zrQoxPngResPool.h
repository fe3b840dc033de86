#pragma once
/// The packed table of the full, designed sizes of images that ship smaller
/// ("gameResources/qoxPngFilePool.bin", big-endian i32s): an entry count, then for each entry
/// the byte sum and length of its name and the offset of its record, which holds the name
/// (the path below "gameResources/") followed by the width and the height. Every field is
/// checked against the table's length; an entry that does not fit is not found.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

class zrQoxPngResPool {
public:
    static constexpr const char* kTableName = "gameResources/qoxPngFilePool.bin";

    static zrQoxPngResPool& sharedPngResPool();

    /// The full size of the image at path (a path containing "gameResources"); false, with
    /// width and height unchanged, when the table does not know it.
    bool findPng(std::string_view path, int& width, int& height);

    /// The texture scale factor for the image at path decoded decodedWidth pixels wide: the
    /// table's width over the decoded one; nullopt when the table does not know the image, and
    /// for a JPEG picture, which keeps the factor in force.
    std::optional<float> scaleFactorFor(std::string_view path, int decodedWidth);

    /// Installs table bytes directly (for tests); nullopt forgets the table, so the next lookup
    /// loads it again.
    void setTable(std::optional<std::vector<uint8_t>> table);

    static int32_t bigEndingReadInt(std::span<const uint8_t> bytes, size_t& position);
    static int16_t bigEndingReadShort(std::span<const uint8_t> bytes, size_t& position);
    static uint8_t bigEndingReadByte(std::span<const uint8_t> bytes, size_t& position);
    /// Copies length bytes from position when they lie within the bytes; false otherwise.
    static bool bigEndingRead(std::span<const uint8_t> bytes, size_t& position, uint8_t* out,
                              size_t length);

private:
    bool loadTable();
    std::optional<std::vector<uint8_t>> table_;
};
