/*
 * Keeps two small records on disk, with pq's record classes for the layout and its kept-file
 * functions for storage. Each read passes a check that accepts only bytes that parse, then parses
 * the accepted bytes again for the caller. Output arguments are assigned only after a full parse.
 */
#include "core/FileHelper.h"

#include "base/Log.h"
#include "core/IFileManager.h"
#include "core/LocalFile.h"
#include "core/RecordFile.h"

namespace {
// A server file is a few dozen bytes; anything far larger is not one.
constexpr size_t kMaxServerFileBytes = 64 * 1024;

bool readTeachValue(std::span<const uint8_t> bytes, int32_t& value) {
    pq::RecordReader in(bytes);
    return in.readInt(value);
}
} // namespace

std::string FileHelper::serverFilePath() {
    return IFileManager::GetAllFilePathInDocument(kServerFile);
}

// Reads into locals first, so a file cut in the middle changes neither output. For the name "A1"
// the record takes 4 + (2 + 15) + 4 + (2 + 2) = 29 bytes.
bool FileHelper::parseServerData(std::span<const uint8_t> bytes, int32_t& serverId,
                                 std::string& serverName) {
    pq::RecordReader in(bytes);
    int32_t lead = 0, id = 0;
    std::string leadText, name;
    if (!in.readInt(lead) || !in.readUtf(leadText) || !in.readInt(id) || !in.readUtf(name))
        return false;
    serverId = id;
    serverName = std::move(name);
    return true;
}

int FileHelper::readServerData(int32_t& serverId, std::string& serverName) {
    auto usable = [](std::span<const uint8_t> bytes) {
        int32_t id = 0;
        std::string name;
        return parseServerData(bytes, id, name);
    };
    auto bytes = pq::readKeptFile(serverFilePath(), kMaxServerFileBytes, usable);
    if (!bytes) return 0;
    // The result needs no check, because usable has already parsed these same bytes.
    parseServerData(*bytes, serverId, serverName);
    return 1;
}

bool FileHelper::writeServerData(int32_t serverId, const std::string& serverName) {
    pq::RecordWriter out;
    out.writeInt(kLeadNumber);
    out.writeUtf(kLeadText);
    out.writeInt(serverId);
    // Only this text varies in length. Returning here, before any file is touched, keeps the old
    // one.
    if (!out.writeUtf(serverName)) {
        pq::logWarn("files", "server name too long for server.dat; not written");
        return false;
    }
    return pq::writeKeptFile(serverFilePath(), out.bytes());
}

bool FileHelper::readTeachData(int& value) {
    constexpr size_t kMaxTeachBytes = 64;
    auto usable = [](std::span<const uint8_t> bytes) {
        int32_t v = 0;
        // The file must be exactly four bytes long; one with bytes after the int is refused as
        // well.
        return bytes.size() == sizeof v && readTeachValue(bytes, v);
    };
    auto bytes = pq::readKeptFile(IFileManager::GetAllFilePathInDocument(kTeachFile),
                                  kMaxTeachBytes, usable);
    int32_t v = 0;
    if (!bytes || !readTeachValue(*bytes, v)) return false;
    value = v;
    return true;
}

bool FileHelper::writeTeachData(int value) {
    pq::RecordWriter out;
    out.writeInt(value);
    return pq::writeKeptFile(IFileManager::GetAllFilePathInDocument(kTeachFile), out.bytes());
}
