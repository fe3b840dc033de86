/*
 * Stores an actor name and an actor count in one small document file. Saving encodes them with
 * build, and loading decodes them with parse, which also serves as the test for a usable copy.
 * When no copy is usable, loading writes an empty configuration, so even the getters can write to
 * disk. Only the file name is held in memory; each getter reads the file anew.
 */
#include "hub/AccountConfig.h"

#include "base/Log.h"
#include "base/Random.h"
#include "core/IFileManager.h"
#include "core/LocalFile.h"
#include "core/RecordFile.h"

namespace {

constexpr const char* kArea = "startflow";
/// Larger files are not configurations.
constexpr size_t kMaxConfigBytes = 4096;

} // namespace

std::string AccountConfig::path() const {
    return IFileManager::GetAllFilePathInDocument(name_);
}

// The order is name, true, count, true, noise, and parse must read the same order. A name that
// cannot be written gives no bytes, which SaveConfig treats as a failure.
std::vector<uint8_t> AccountConfig::build(const std::string& actorName, int count, int32_t noise) {
    pq::RecordWriter out;
    if (!out.writeUtf(actorName)) return {};
    out.writeBool(true);
    out.writeInt(count);
    out.writeBool(true);
    out.writeInt(noise);
    return out.bytes();
}

bool AccountConfig::parse(std::span<const uint8_t> bytes, std::string& actorName, int& count) {
    pq::RecordReader in(bytes);
    std::string name;
    bool first = false, second = false;
    int32_t number = 0, noise = 0;
    // Decoding goes into locals, so a short file leaves the caller's values untouched.
    if (!in.readUtf(name) || !in.readBool(first) || !in.readInt(number) || !in.readBool(second) ||
        !in.readInt(noise))
        return false;
    actorName = std::move(name);
    count = number;
    return true;
}

bool AccountConfig::SaveConfig(const std::string& actorName, int count) {
    const auto noise = static_cast<int32_t>(pq::random().lrand48());
    const std::vector<uint8_t> bytes = build(actorName, count, noise);
    if (!bytes.empty() && pq::writeKeptFile(path(), bytes)) return true;
    pq::logWarn(kArea, "cannot write the account configuration ", name_);
    return false;
}

void AccountConfig::LoadConfig(std::string& actorName, int& count) {
    // A broken file gives way to the copy before the last save, when that one is whole.
    auto usable = [](std::span<const uint8_t> bytes) {
        std::string name;
        int number = 0;
        return parse(bytes, name, number);
    };
    if (auto bytes = pq::readKeptFile(path(), kMaxConfigBytes, usable)) {
        if (parse(*bytes, actorName, count)) return;
    }
    actorName.clear();
    count = 0;
    // The result is ignored: the caller gets "" and 0 even if the write fails.
    SaveConfig(actorName, count);
}

std::string AccountConfig::getID() {
    std::string name;
    int count = 0;
    LoadConfig(name, count);
    return name;
}

// Despite the name, this is the stored actor count.
int AccountConfig::getLoginStatus() {
    std::string name;
    int count = 0;
    LoadConfig(name, count);
    return count;
}
