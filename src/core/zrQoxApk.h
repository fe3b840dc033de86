#pragma once
/// The index of one zip archive (the application package, the expansion file): every entry's
/// place in the archive, found in one walk of its central directory when the archive is first
/// read, so that reading an entry later is one lookup and one decompression. Indexes live in a
/// process-wide registry keyed by archive path and are never dropped; their archives stay open.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// One entry of an index: the zip reader's place for it (its record's offset in the central
/// directory and its number), taken while it was the reader's current entry. Reading the entry
/// goes back to that place, so the directory is never walked again.
struct zrQoxApkSingleFile {
    uint64_t directoryOffset = 0;
    uint64_t entryNumber = 0;
};

namespace jovcommon {

using ZipWalkCallback = void (*)(void* user, const zrQoxApkSingleFile& entry, const char* name);

/// Walks every entry of an open zip reader in central-directory order and calls back with its
/// place and name (at most 255 bytes); restores the reader's current entry afterwards.
/// Returns the reader's status: -102 for a null reader, -100 for an archive without entries.
int unzLocateAllFile_zrQox(void* reader, ZipWalkCallback callback, void* user);

} // namespace jovcommon

class zrQoxApk {
public:
    /// Entries larger than this are not read (a guard against a damaged header).
    static constexpr uint64_t kMaxEntryBytes = 256u * 1024u * 1024u;

    /// The index of that archive, built on first request; null when the file does not exist
    /// or is not a readable zip archive (it is tried again at the next request).
    static zrQoxApk* sharedZip(const std::string& archivePath);
    /// The index of the application package.
    static zrQoxApk* sharedApk();
    /// Reads the whole archive once: its central directory must list as many entries as its
    /// end record counts, and every entry must have its local header and inflate to its size
    /// and checksum. False with what is wrong (naming the first bad entry) in `why`.
    static bool verifyArchive(const std::string& archivePath, std::string& why);

    explicit zrQoxApk(std::string archivePath);
    ~zrQoxApk();
    zrQoxApk(const zrQoxApk&) = delete;
    zrQoxApk& operator=(const zrQoxApk&) = delete;

    /// Opens the archive and walks its entries once; true when the index is ready.
    bool analyseApk();
    /// One whole entry by its exact (case-sensitive) name; nullopt when absent or unreadable.
    std::optional<std::vector<uint8_t>> getFileDataFromZip(std::string_view entry);
    bool isReady() const { return ready_; }
    size_t entryCount() const { return index_.size(); }
    const std::string& archivePath() const { return archivePath_; }

private:
    static void analyseCBackFunc(void* user, const zrQoxApkSingleFile& entry, const char* name);

    std::string archivePath_;
    void* reader_ = nullptr;
    bool ready_ = false;
    std::unordered_map<std::string, zrQoxApkSingleFile> index_;
};
