#pragma once
/// Resource-pack unpacking: each downloaded pack's body is descrambled into a zip archive,
/// the archive is unpacked into the pack's target directory, and the pack's name is recorded
/// in "unpack_info.bin" so that it is not unpacked again. The work runs as one task on the
/// task worker and reports to the delegate there. Every entry is written beside its place and
/// renamed into it once it is whole and its checksum matched, and a pack is recorded only
/// after all its entries are in place, so an interruption at any moment leaves either the old
/// files or the new ones and the pack still unrecorded. No entry name can leave its target.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pq {
template <typename Owner>
class UpdaterLink;
}
struct PackHead;

class DecompressionDelegate {
public:
    static constexpr int BAD_PACK_FILE = 1;
    static constexpr int PACK_FILE_NOT_EXIST = 2;
    static constexpr int XML_FILE_NOT_EXIST = 3;
    static constexpr int GET_FILE_STRUCT_FAILE = 4;
    static constexpr int DISK_SPACE_FULL = 5;

    virtual ~DecompressionDelegate() = default;
    virtual void DecompressionStart() = 0;
    virtual void DecompressionEnd() = 0;
    virtual void DecompressionFail(int code) = 0;
    /// The task passes id 0 and kind 1.
    virtual void UpdateDecompressionStatus(int id, int current, int total, int kind,
                                           const std::string& name) = 0;
};

/// Progress within one pack: bytes of its body descrambled, entries of its archive unpacked.
/// Counts beyond the int range arrive scaled down, their ratio kept.
class UnzipDelegate {
public:
    virtual ~UnzipDelegate() = default;
    virtual void updateUnzip(int done, int total) = 0;
    virtual void updateUnPack(int done, int total) = 0;
};

class Decompression {
public:
    using FreeSpaceProbe = int64_t (*)(const std::string& path);
    using Link = pq::UpdaterLink<Decompression>;
    /// Space that must stay free beside an entry.
    static constexpr int64_t kSpareBytes = 1048576;
    static constexpr const char* kRecordName = "unpack_info.bin";

    Decompression(std::string packDir, std::string targetRoot, DecompressionDelegate* delegate,
                  bool checksumMode, int chunkSize);
    /// Waits for a running unpacking task; queued ones then do nothing.
    virtual ~Decompression();
    Decompression(const Decompression&) = delete;
    Decompression& operator=(const Decompression&) = delete;

    /// Queues the unpacking of every pack of the list.
    virtual void StartDecompressionWithXml(const std::string& listPath);

    /// Writes the archive of a pack: 0; -1 for a missing pack; 1 for a damaged body;
    /// `DISK_SPACE_FULL` when the archive cannot be written for want of space.
    static int decompressPack(const std::string& pack, const std::string& zipPath,
                              const PackHead& head, int chunkSize, UnzipDelegate* progress,
                              bool checksumMode);
    /// Unpacks the archive into targetDir: 0; -1 when it is missing or cannot be opened;
    /// `DISK_SPACE_FULL`; `BAD_PACK_FILE` for an entry whose name would leave targetDir or
    /// whose data does not match its checksum; or the zip reader's status.
    static int unzipFile(const std::string& zipPath, const std::string& targetDir,
                         UnzipDelegate* progress, FreeSpaceProbe freeSpace = nullptr);

    /// Whether the record holds a line that descrambles to name.
    static bool isUnpack(const std::string& recordPath, const std::string& name);
    /// Adds the line for name to the record, replacing the record atomically; false when it
    /// could not be written.
    static bool unpackFile(const std::string& recordPath, const std::string& name);

    /// The client scrambler's inverse over n bytes into n - 2; false when the piece is not a
    /// scrambled piece (shorter than 2 bytes, or its position byte points outside it).
    static bool DeCrypt(const uint8_t* bytes, int n, std::vector<uint8_t>& out,
                        std::string_view key);
    /// The whole file (at most maxBytes); -1 when it does not exist or cannot be read.
    static int64_t readBufferFromFile(std::vector<uint8_t>& buffer, const std::string& path);
    static bool writeBufferToFile(std::span<const uint8_t> bytes, const std::string& path);
    static std::string transByte2Str(std::span<const uint8_t> bytes);
    /// False for an odd length or a character that is not 0-9 or A-F.
    static bool transStr2Byte(std::string_view text, std::vector<uint8_t>& bytes);
    static std::string replaceAll(std::string text, std::string_view from, std::string_view to);
    static std::string getParentPath(std::string_view path);
    static std::string getKey(std::string_view text);
    static bool isAlpha(char c);
    static bool isNumber(char c);
    static int16_t readShort(const uint8_t* bytes);
    static int32_t readInt(const uint8_t* bytes);

    const std::string& packDir() const { return packDir_; }
    const std::string& targetRoot() const { return targetRoot_; }
    DecompressionDelegate* delegate() const { return delegate_; }
    bool checksumMode() const { return checksumMode_; }
    int chunkSize() const { return chunkSize_; }
    void setFreeSpaceProbe(FreeSpaceProbe probe) { freeSpaceProbe_ = probe; }
    FreeSpaceProbe freeSpaceProbe() const { return freeSpaceProbe_; }

private:
    std::string packDir_;
    std::string targetRoot_;
    DecompressionDelegate* delegate_;
    bool checksumMode_;
    int chunkSize_;
    FreeSpaceProbe freeSpaceProbe_ = nullptr;
    std::shared_ptr<Link> link_;
};
