#include "core/zrQoxApk.h"

#include "base/Log.h"
#include "core/FileData.h"
#include "core/LocalFile.h"

#include <map>
#include <unzip.h>

namespace jovcommon {

int unzLocateAllFile_zrQox(void* reader, ZipWalkCallback callback, void* user) {
    constexpr size_t kNameBytes = 256;
    if (!reader) return UNZ_PARAMERROR;
    unzFile file = static_cast<unzFile>(reader);
    unz64_file_pos remembered{};
    bool hadCurrent = unzGetFilePos64(file, &remembered) == UNZ_OK;
    int status = unzGoToFirstFile(file);
    if (status != UNZ_OK) return status;
    while (status == UNZ_OK) {
        char name[kNameBytes] = {};
        unz_file_info64 info{};
        status = unzGetCurrentFileInfo64(file, &info, name, kNameBytes - 1, nullptr, 0, nullptr, 0);
        if (status != UNZ_OK) break;
        unz64_file_pos pos{};
        status = unzGetFilePos64(file, &pos);
        if (status != UNZ_OK) break;
        callback(user, zrQoxApkSingleFile{pos.pos_in_zip_directory, pos.num_of_file}, name);
        status = unzGoToNextFile(file);
    }
    if (hadCurrent) unzGoToFilePos64(file, &remembered);
    return status;
}

} // namespace jovcommon

namespace {

// All indexes of an archive share its one open reader, so every entry read is serialised.
std::mutex& entryReadLock() {
    static std::mutex lock;
    return lock;
}

struct Registry {
    std::mutex lock;
    std::map<std::string, std::unique_ptr<zrQoxApk>> indexes;
};

Registry& registry() {
    static Registry* instance = new Registry; // lives until the process ends, like its archives
    return *instance;
}

} // namespace

zrQoxApk* zrQoxApk::sharedZip(const std::string& archivePath) {
    Registry& reg = registry();
    std::lock_guard guard(reg.lock);
    if (auto it = reg.indexes.find(archivePath); it != reg.indexes.end()) return it->second.get();
    if (archivePath.empty() || !pq::isRegularFile(archivePath)) return nullptr;
    auto index = std::make_unique<zrQoxApk>(archivePath);
    if (!index->analyseApk()) return nullptr;
    zrQoxApk* result = index.get();
    reg.indexes.emplace(archivePath, std::move(index));
    return result;
}

zrQoxApk* zrQoxApk::sharedApk() {
    return sharedZip(jovcommon::FileData::getResourcePath());
}

zrQoxApk::zrQoxApk(std::string archivePath) : archivePath_(std::move(archivePath)) {}

zrQoxApk::~zrQoxApk() {
    if (reader_) unzClose(static_cast<unzFile>(reader_));
}

void zrQoxApk::analyseCBackFunc(void* user, const zrQoxApkSingleFile& entry, const char* name) {
    static_cast<zrQoxApk*>(user)->index_.insert_or_assign(name, entry);
}

bool zrQoxApk::analyseApk() {
    if (ready_) return true;
    if (!reader_) reader_ = unzOpen64(archivePath_.c_str());
    if (!reader_) {
        pq::logWarn("files", "cannot open archive ", archivePath_);
        return false;
    }
    int status = jovcommon::unzLocateAllFile_zrQox(reader_, &zrQoxApk::analyseCBackFunc, this);
    if (status != UNZ_OK && status != UNZ_END_OF_LIST_OF_FILE) {
        pq::logWarn("files", "archive ", archivePath_, " unreadable (", status, ")");
        return false;
    }
    ready_ = true;
    pq::logDebug("files", "indexed ", index_.size(), " entries of ", archivePath_);
    return true;
}

std::optional<std::vector<uint8_t>> zrQoxApk::getFileDataFromZip(std::string_view entry) {
    std::lock_guard guard(entryReadLock());
    if (!ready_) return std::nullopt;
    auto it = index_.find(std::string(entry));
    if (it == index_.end()) return std::nullopt;
    unzFile file = static_cast<unzFile>(reader_);
    unz64_file_pos pos{it->second.directoryOffset, it->second.entryNumber};
    unz_file_info64 info{};
    if (unzGoToFilePos64(file, &pos) != UNZ_OK ||
        unzGetCurrentFileInfo64(file, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return std::nullopt;
    if (info.uncompressed_size > kMaxEntryBytes) {
        pq::logWarn("files", "entry ", entry, " too large (", info.uncompressed_size, ")");
        return std::nullopt;
    }
    if (unzOpenCurrentFile(file) != UNZ_OK) return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(info.uncompressed_size));
    int got = bytes.empty() ? 0 : unzReadCurrentFile(file, bytes.data(), bytes.size());
    // Closing checks the entry's CRC; a short or damaged entry reads as absent.
    int closed = unzCloseCurrentFile(file);
    if (got < 0 || static_cast<size_t>(got) != bytes.size() || closed != UNZ_OK) {
        pq::logWarn("files", "entry ", entry, " of ", archivePath_, " is damaged");
        return std::nullopt;
    }
    return bytes;
}
