#include "core/FileHelper.h"

#include "base/Log.h"
#include "core/IFileManager.h"
#include "core/LocalFile.h"
#include "core/RecordFile.h"

namespace {
// A server file is a few dozen bytes; anything far larger is not one.
constexpr size_t kMaxServerFileBytes = 64 * 1024;
} // namespace

std::string FileHelper::serverFilePath() {
    return IFileManager::GetAllFilePathInDocument(kServerFile);
}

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
    auto bytes = pq::readLocalFile(serverFilePath(), kMaxServerFileBytes);
    if (!bytes) return 0;
    if (!parseServerData(*bytes, serverId, serverName)) {
        pq::logWarn("files", "server.dat is cut or damaged; read as absent");
        return 0;
    }
    return 1;
}

bool FileHelper::writeServerData(int32_t serverId, const std::string& serverName) {
    pq::RecordWriter out;
    out.writeInt(kLeadNumber);
    out.writeUtf(kLeadText);
    out.writeInt(serverId);
    if (!out.writeUtf(serverName)) {
        pq::logWarn("files", "server name too long for server.dat; not written");
        return false;
    }
    return pq::writeFileAtomically(serverFilePath(), out.bytes());
}

bool FileHelper::readTeachData(int& value) {
    constexpr size_t kMaxTeachBytes = 64;
    auto bytes =
        pq::readLocalFile(IFileManager::GetAllFilePathInDocument(kTeachFile), kMaxTeachBytes);
    if (!bytes) return false;
    pq::RecordReader in(*bytes);
    int32_t v = 0;
    if (!in.readInt(v)) return false;
    value = v;
    return true;
}

bool FileHelper::writeTeachData(int value) {
    pq::RecordWriter out;
    out.writeInt(value);
    return pq::writeFileAtomically(IFileManager::GetAllFilePathInDocument(kTeachFile), out.bytes());
}
