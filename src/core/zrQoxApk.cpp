/*
 * Reads files out of zip archives through an index that maps each entry name to its place in the
 * archive's directory. `sharedZip` builds one index per path on first request, walking the
 * directory once and storing each entry through a callback; `getFileDataFromZip` then jumps
 * straight to an entry. The reader opened for the walk stays open for those reads, which share one
 * lock. `verifyArchive` stands apart: it opens the archive itself and reads every entry to prove
 * it whole.
 */
#include "core/zrQoxApk.h"

#include "base/Log.h"
#include "core/FileData.h"
#include "core/LocalFile.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <unzip.h>

namespace jovcommon {

// Walks the directory and reports each entry, then puts the reader back on the entry it stood on.
// A complete walk returns UNZ_END_OF_LIST_OF_FILE, not UNZ_OK, and callers have to accept that as
// success. The callback must not move the reader, since the next step goes on from the current
// entry.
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
        // One byte less than the buffer is offered, so the zeroed last byte ends the name even
        // when it fills the space. A name longer than 255 bytes arrives cut.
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

// The registry lock is held through the whole indexing, so two threads asking for the same path
// cannot build it twice. A failed archive is not recorded, and a later call tries it again. The
// returned pointer belongs to the registry, which does not remove entries.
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

namespace {

// Whether the archive ends with a whole end record: its signature, 18 further bytes and the
// comment it announces. The zip reader takes a record that is cut short.
bool endsWithWholeEndRecord(const std::string& path) {
    constexpr long kRecord = 22;
    constexpr long kMaxComment = 0xFFFF;
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) return false;
    const long size = std::ftell(file.get());
    // Also catches the -1 that `ftell` returns on failure.
    if (size < kRecord) return false;
    // The record can start no earlier than its 22 bytes plus the longest comment, 65535, before
    // the end, so at most 65557 bytes are read. A shorter file is read whole.
    const long from = std::max(0L, size - kRecord - kMaxComment);
    std::vector<uint8_t> b(static_cast<size_t>(size - from));
    if (std::fseek(file.get(), from, SEEK_SET) != 0 ||
        std::fread(b.data(), 1, b.size(), file.get()) != b.size())
        return false;
    // Searches backwards from the last place where a whole record fits. The test lowers `at`
    // before the body runs: with 100 bytes it starts at 79 and the first place looked at is 78,
    // whose last byte is 99.
    for (size_t at = b.size() - kRecord + 1; at-- > 0;) {
        if (b[at] != 'P' || b[at + 1] != 'K' || b[at + 2] != 5 || b[at + 3] != 6) continue;
        // The comment length is stored low byte first: bytes 5 and 1 mean 5 + 256 = 261.
        const size_t comment = size_t(b[at + 20]) | size_t(b[at + 21]) << 8;
        // The signature nearest the end decides. In 100 bytes, a record at 68 has to announce a
        // comment of 10, because 68 + 22 + 10 = 100.
        return at + kRecord + comment == b.size();
    }
    return false;
}

} // namespace

// Goes from the cheap test to the costly one: the end record, then the directory, then the
// contents of every entry. `why` is written only when the answer is false.
bool zrQoxApk::verifyArchive(const std::string& archivePath, std::string& why) {
    if (!endsWithWholeEndRecord(archivePath)) {
        why = "its end record is missing or cut";
        return false;
    }
    unzFile file = unzOpen64(archivePath.c_str());
    if (!file) {
        why = "its central directory cannot be read";
        return false;
    }
    std::unique_ptr<void, int (*)(unzFile)> closing(file, &unzClose);
    unz_global_info64 global{};
    if (unzGetGlobalInfo64(file, &global) != UNZ_OK) {
        why = "its central directory cannot be read";
        return false;
    }
    std::vector<uint8_t> buffer(256 * 1024);
    uint64_t walked = 0;
    int status = unzGoToFirstFile(file);
    while (status == UNZ_OK) {
        char name[256] = {};
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(file, &info, name, sizeof name - 1, nullptr, 0, nullptr, 0) !=
            UNZ_OK) {
            why = "its central directory is damaged after entry " + std::to_string(walked);
            return false;
        }
        ++walked;
        uint64_t read = 0;
        int got = 0;
        if (unzOpenCurrentFile(file) == UNZ_OK) {
            // Adds up the blocks until the entry ends, fails, or passes its declared size, so an
            // entry that unpacks to more than it announced is not read to its end. A sound entry
            // of 300000 bytes gives 262144, then 37856, then 0.
            while ((got = unzReadCurrentFile(file, buffer.data(), unsigned(buffer.size()))) > 0 &&
                   read <= info.uncompressed_size)
                read += static_cast<uint64_t>(got);
            // Closing compares the checksum of what was read with the directory's.
            if (unzCloseCurrentFile(file) != UNZ_OK) got = -1;
        } else {
            got = -1;
        }
        if (got < 0 || read != info.uncompressed_size) {
            why = std::string("entry ") + name + " is damaged";
            return false;
        }
        status = unzGoToNextFile(file);
    }
    // The walk must reach the end of the list and meet as many entries as the archive announces; 9
    // walked out of 10 is a damaged directory.
    if (status != UNZ_END_OF_LIST_OF_FILE || walked != global.number_entry) {
        why = "its central directory is damaged (" + std::to_string(walked) + " of " +
              std::to_string(global.number_entry) + " entries readable)";
        return false;
    }
    return true;
}

zrQoxApk::zrQoxApk(std::string archivePath) : archivePath_(std::move(archivePath)) {}

zrQoxApk::~zrQoxApk() {
    if (reader_) unzClose(static_cast<unzFile>(reader_));
}

// When a name occurs twice, the later entry replaces the earlier one. This also lets a repeated
// walk after a failed one refill the index without harm.
void zrQoxApk::analyseCBackFunc(void* user, const zrQoxApkSingleFile& entry, const char* name) {
    static_cast<zrQoxApk*>(user)->index_.insert_or_assign(name, entry);
}

// Takes no lock itself; `sharedZip` calls it under the registry lock, before others can get the
// pointer. After a failed walk the open reader is kept and used again by the next attempt.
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
    // Set only after a complete walk, so entries are not served from a partial index.
    ready_ = true;
    pq::logDebug("files", "indexed ", index_.size(), " entries of ", archivePath_);
    return true;
}

// The lock covers everything from the jump to the close, because a reader has only one current
// entry and another thread's jump would change it midway. An empty entry gives an empty vector,
// while null means absent, too large or damaged.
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
    // Checked before the buffer is made, so the size claimed by the archive cannot force a huge
    // allocation.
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
