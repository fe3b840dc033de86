#include "hub/AccountConfig.h"

#include "base/Log.h"
#include "base/Random.h"
#include "core/IFileManager.h"
#include "core/LocalFile.h"

#include <optional>

namespace {

constexpr const char* kArea = "startflow";
/// Larger files are not configurations.
constexpr size_t kMaxConfigBytes = 4096;

void putInt(std::vector<uint8_t>& out, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(u >> shift));
}

void putText(std::vector<uint8_t>& out, const std::string& text) {
    const size_t n = std::min<size_t>(text.size(), 0xffff);
    out.push_back(static_cast<uint8_t>(n >> 8));
    out.push_back(static_cast<uint8_t>(n));
    out.insert(out.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n));
}

/// A bounds-checked reader over the file's bytes.
struct Reader {
    std::span<const uint8_t> bytes;
    size_t at = 0;

    bool has(size_t n) const { return bytes.size() - at >= n; }
    std::optional<int32_t> readInt() {
        if (!has(4)) return std::nullopt;
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v = (v << 8) | bytes[at++];
        return static_cast<int32_t>(v);
    }
    std::optional<bool> readBool() {
        if (!has(1)) return std::nullopt;
        return bytes[at++] != 0;
    }
    std::optional<std::string> readText() {
        if (!has(2)) return std::nullopt;
        const size_t n = (size_t{bytes[at]} << 8) | bytes[at + 1];
        at += 2;
        if (!has(n)) return std::nullopt;
        std::string text(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                         bytes.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
        return text;
    }
};

} // namespace

std::string AccountConfig::path() const {
    return IFileManager::GetAllFilePathInDocument(name_);
}

std::vector<uint8_t> AccountConfig::build(const std::string& actorName, int count, int32_t noise) {
    std::vector<uint8_t> out;
    putText(out, actorName);
    out.push_back(1);
    putInt(out, count);
    out.push_back(1);
    putInt(out, noise);
    return out;
}

bool AccountConfig::parse(std::span<const uint8_t> bytes, std::string& actorName, int& count) {
    Reader in{bytes};
    auto name = in.readText();
    auto first = in.readBool();
    auto number = in.readInt();
    auto second = in.readBool();
    auto noise = in.readInt();
    if (!name || !first || !number || !second || !noise) return false;
    actorName = std::move(*name);
    count = *number;
    return true;
}

bool AccountConfig::SaveConfig(const std::string& actorName, int count) {
    const auto noise = static_cast<int32_t>(pq::random().lrand48());
    if (pq::writeFileAtomically(path(), build(actorName, count, noise))) return true;
    pq::logWarn(kArea, "cannot write the account configuration ", name_);
    return false;
}

void AccountConfig::LoadConfig(std::string& actorName, int& count) {
    if (auto bytes = pq::readLocalFile(path(), kMaxConfigBytes)) {
        if (parse(*bytes, actorName, count)) return;
        pq::logWarn(kArea, "the account configuration ", name_, " is broken; written anew");
    }
    actorName.clear();
    count = 0;
    SaveConfig(actorName, count);
}

std::string AccountConfig::getID() {
    std::string name;
    int count = 0;
    LoadConfig(name, count);
    return name;
}

int AccountConfig::getLoginStatus() {
    std::string name;
    int count = 0;
    LoadConfig(name, count);
    return count;
}

namespace pq {

bool readTeachData(int& value) {
    auto bytes = readLocalFile(IFileManager::GetAllFilePathInDocument(kTeachFile), 64);
    if (!bytes) return false;
    Reader in{*bytes};
    auto v = in.readInt();
    if (!v) return false;
    value = *v;
    return true;
}

bool writeTeachData(int value) {
    std::vector<uint8_t> out;
    putInt(out, value);
    return writeFileAtomically(IFileManager::GetAllFilePathInDocument(kTeachFile), out);
}

} // namespace pq
