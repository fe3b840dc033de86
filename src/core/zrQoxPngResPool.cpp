/*
 * Looks up an image's designed size in a packed big-endian table and turns it into a scale factor.
 * The table is loaded on the first lookup that needs it and then shared by later ones through the
 * single pool. A lookup scans the entries in order, using byte sum and length as a cheap filter
 * before it compares the name itself. The read helpers move the caller's position forward, so
 * fields must be read in their stored order.
 */
#include "core/zrQoxPngResPool.h"

#include "base/Log.h"
#include "core/FileData.h"
#include "core/IFileManager.h"

#include <algorithm>

namespace {
constexpr std::string_view kResourceRoot = "gameResources";
constexpr size_t kEntryBytes = 12;
constexpr size_t kIntBytes = 4;
} // namespace

zrQoxPngResPool& zrQoxPngResPool::sharedPngResPool() {
    static zrQoxPngResPool pool;
    return pool;
}

int32_t zrQoxPngResPool::bigEndingReadInt(std::span<const uint8_t> bytes, size_t& position) {
    // Testing the position first keeps the unsigned difference from wrapping. A short read yields
    // 0 and moves to the end, so further reads there yield 0 as well.
    if (position > bytes.size() || bytes.size() - position < kIntBytes) {
        position = bytes.size();
        return 0;
    }
    uint32_t value = 0;
    for (size_t i = 0; i < kIntBytes; ++i)
        value = (value << 8) | bytes[position + i];
    position += kIntBytes;
    return static_cast<int32_t>(value);
}

int16_t zrQoxPngResPool::bigEndingReadShort(std::span<const uint8_t> bytes, size_t& position) {
    if (position > bytes.size() || bytes.size() - position < 2) {
        position = bytes.size();
        return 0;
    }
    auto value = static_cast<uint16_t>((bytes[position] << 8) | bytes[position + 1]);
    position += 2;
    return static_cast<int16_t>(value);
}

uint8_t zrQoxPngResPool::bigEndingReadByte(std::span<const uint8_t> bytes, size_t& position) {
    if (position >= bytes.size()) return 0;
    return bytes[position++];
}

bool zrQoxPngResPool::bigEndingRead(std::span<const uint8_t> bytes, size_t& position, uint8_t* out,
                                    size_t length) {
    if (position > bytes.size() || bytes.size() - position < length) return false;
    std::copy_n(bytes.begin() + static_cast<long>(position), length, out);
    position += length;
    return true;
}

void zrQoxPngResPool::setTable(std::optional<std::vector<uint8_t>> table) {
    table_ = std::move(table);
}

bool zrQoxPngResPool::loadTable() {
    if (table_) return true;
    std::string path = IFileManager::GetAllFilePathFirstInDocument(kTableName);
    if (!IFileManager::IsFileExist(path)) return false;
    auto bytes = jovcommon::FileData::getFileData(path, "rb");
    if (!bytes) pq::logWarn("images", "size table unreadable; counted as empty");
    // An unreadable file is kept as an empty table, so it is not read again; a file that does not
    // exist leaves table_ unset and is looked for at the next lookup.
    table_ = bytes ? std::move(*bytes) : std::vector<uint8_t>{};
    return true;
}

bool zrQoxPngResPool::findPng(std::string_view path, int& width, int& height) {
    size_t root = path.find(kResourceRoot);
    if (root == std::string_view::npos) return false;
    // The extra 1 skips the separator: for "gameResources/ui/a.png" the name starts at 14 and is
    // "ui/a.png".
    size_t nameStart = root + kResourceRoot.size() + 1;
    std::string_view name = nameStart <= path.size() ? path.substr(nameStart) : std::string_view{};
    if (!loadTable()) return false;

    std::span<const uint8_t> table(*table_);
    int64_t sum = 0;
    // The cast makes bytes above 127 add as positive values where char is signed.
    for (char c : name)
        sum += static_cast<uint8_t>(c);

    size_t position = 0;
    int32_t count = bigEndingReadInt(table, position);
    for (int32_t i = 0; i < count; ++i) {
        // Entry 2 starts at 4 + 12 * 2 = 28; the three reads below then move entry through its
        // fields.
        size_t entry = kIntBytes + kEntryBytes * static_cast<size_t>(i);
        if (entry > table.size() || table.size() - entry < kEntryBytes) break;
        int32_t entrySum = bigEndingReadInt(table, entry);
        int32_t entryLength = bigEndingReadInt(table, entry);
        int32_t offset = bigEndingReadInt(table, entry);
        if (entrySum != sum || entryLength < 0 || static_cast<size_t>(entryLength) != name.size())
            continue;
        if (offset < 0 || static_cast<size_t>(offset) > table.size() ||
            table.size() - static_cast<size_t>(offset) < name.size())
            continue;
        size_t record = static_cast<size_t>(offset);
        // Different names can share sum and length, such as "ab" and "ba" with 195, so the bytes
        // decide.
        if (std::string_view(reinterpret_cast<const char*>(table.data() + record), name.size()) !=
            name)
            continue;
        record += name.size();
        if (table.size() - record < 2 * kIntBytes) {
            pq::logWarn("images", "size table entry of ", name, " is cut");
            return false;
        }
        width = bigEndingReadInt(table, record);
        height = bigEndingReadInt(table, record);
        return true;
    }
    return false;
}

std::optional<float> zrQoxPngResPool::scaleFactorFor(std::string_view path, int decodedWidth) {
    if (path.find(".jpg") != std::string_view::npos || path.find(".jpeg") != std::string_view::npos)
        return std::nullopt;
    int width = 0, height = 0;
    // The width test comes first and keeps zero out of the division; a designed width of 200
    // decoded at 100 gives 2.0.
    if (decodedWidth <= 0 || !findPng(path, width, height)) return std::nullopt;
    return static_cast<float>(width) / static_cast<float>(decodedWidth);
}
