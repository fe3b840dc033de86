// The map's resource packs: reading one, unpacking it into the cache directory and removing
// what was unpacked. Nothing in the battle calls these; they keep to plain names so that a pack
// can never write or delete outside its own directory.
#include "base/Log.h"
#include "battle/sim/BattleUtil.h"
#include "battle/sim/WMap.h"
#include "core/WUtil.h"

#include <filesystem>
#include <fstream>

namespace {

constexpr const char* kArea = "map";
constexpr std::string_view kExplodeFolder = "gameResources/battle/explode/";

/// A file name with no folder in it: not empty, no separator, not "." or "..".
bool plainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

uint32_t bigEndian(std::span<const uint8_t> bytes, size_t at) {
    return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 |
           uint32_t(bytes[at + 2]) << 8 | uint32_t(bytes[at + 3]);
}

bool writeAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::path beside = path;
    beside += ".part";
    {
        std::ofstream out(beside, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        out.flush();
        if (!out) return false;
    }
    std::error_code error;
    std::filesystem::rename(beside, path, error);
    return !error;
}

bool extract(const std::string& packPath, const std::string& cacheName) {
    std::optional<std::vector<uint8_t>> bytes = BattleUtil::read_buffer(packPath);
    if (!bytes) return false;
    std::optional<std::vector<WMap::PackEntry>> entries = WMap::parsePack(*bytes);
    if (!entries) {
        pq::logWarn(kArea, "pack refused: ", packPath);
        return false;
    }
    const std::filesystem::path target = WUtil::GetAllFilePathInCache(cacheName);
    std::error_code error;
    std::filesystem::create_directories(target, error);
    if (error) return false;
    for (const WMap::PackEntry& entry : *entries)
        if (!writeAtomically(target / entry.name, entry.bytes)) return false;
    return true;
}

} // namespace

std::optional<std::vector<WMap::PackEntry>> WMap::parsePack(std::span<const uint8_t> pack) {
    if (pack.size() < 12) return std::nullopt;
    const uint32_t count = bigEndian(pack, 8);
    size_t at = 12;
    std::vector<PackEntry> entries;
    // Every entry takes at least 6 bytes, so the count cannot promise more than the pack holds.
    if (count > (pack.size() - at) / 6) return std::nullopt;
    for (uint32_t i = 0; i < count; ++i) {
        if (pack.size() - at < 2) return std::nullopt;
        const size_t n = size_t(pack[at]) << 8 | pack[at + 1];
        at += 2;
        if (pack.size() - at < n + 4) return std::nullopt;
        PackEntry entry;
        entry.name.assign(reinterpret_cast<const char*>(pack.data() + at), n);
        at += n;
        if (!plainName(entry.name)) return std::nullopt;
        const size_t a = bigEndian(pack, at);
        at += 4;
        if (pack.size() - at < a) return std::nullopt;
        // Stored as the last a - a/2 bytes, then the first a/2.
        const size_t first = a / 2, last = a - first;
        entry.bytes.assign(pack.begin() + long(at + last), pack.begin() + long(at + a));
        entry.bytes.insert(entry.bytes.end(), pack.begin() + long(at),
                           pack.begin() + long(at + last));
        at += a;
        entries.push_back(std::move(entry));
    }
    return entries;
}

bool WMap::extractMapPack(std::string_view name) {
    if (!plainName(name)) return false;
    const std::string folder = std::string(kFolder) + std::string(name);
    return extract(folder + ".pack", folder);
}

bool WMap::extractExplodePack(std::string_view name) {
    if (!plainName(name)) return false;
    return extract(std::string(kExplodeFolder) + std::string(name) + ".pack",
                   std::string(kExplodeFolder.substr(0, kExplodeFolder.size() - 1)));
}

void WMap::deleteMapImgs(std::string_view name) {
    if (!plainName(name)) return;
    std::error_code error;
    std::filesystem::remove_all(
        WUtil::GetAllFilePathInCache(std::string(kFolder) + std::string(name)), error);
}

void WMap::deleteExplodeImgs(std::string_view) {
    std::error_code error;
    std::filesystem::remove_all(
        WUtil::GetAllFilePathInCache(kExplodeFolder.substr(0, kExplodeFolder.size() - 1)), error);
}
