/*
 * A pack passes through three steps: decompressPack turns its scrambled body into a zip archive,
 * unzipFile puts the archive's entries in place, and unpackFile adds the pack's name to a record
 * that isUnpack later searches. These steps are static and share no object state, so the order is
 * up to the caller, and the name belongs in the record only after the first two returned 0. The
 * object itself holds the settings and a link through which a queued task reaches it. Results are
 * 0 for success, with other values telling a full disk and a damaged pack from other failures.
 */
#include "core/Decompression.h"

#include "base/Log.h"
#include "core/DecompressionTask.h"
#include "core/IFileManager.h"
#include "core/LocalFile.h"
#include "core/PackHead.h"
#include "core/ProgressCount.h"
#include "core/UpdaterLink.h"
#include "core/XmlParser.h"
#include "net/HttpConnection.h"
#include "net/Scrambler.h"
#include "net/TaskThread.h"

#include <unzip.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace {

constexpr const char* kArea = "unpack";
constexpr size_t kMaxEntryName = 260;
constexpr size_t kCopyPiece = 64 * 1024;
// The smallest scrambled piece: one byte of data and the position byte.
constexpr int kMinPiece = 2;

// A used-up quota or an exceeded file size limit counts as a full disk too, so the caller sees
// `DISK_SPACE_FULL` rather than -1.
bool outOfSpace(int error) {
    return error == ENOSPC || error == EDQUOT || error == EFBIG;
}

int writeFailure(const std::string& path) {
    // Taken first, because logging may overwrite errno before it is examined.
    int error = errno;
    pq::logWarn(kArea, "cannot write ", path, ": ", std::strerror(error));
    return outOfSpace(error) ? DecompressionDelegate::DISK_SPACE_FULL : -1;
}

struct FileCloser {
    void operator()(FILE* file) const {
        if (file) std::fclose(file);
    }
};
using File = std::unique_ptr<FILE, FileCloser>;

// Closes a file that was written; false when buffered bytes could not be written.
bool closeWritten(File& file) {
    bool good = std::fflush(file.get()) == 0;
    // The close stands on the left of `&&` so that it runs even when the flush failed. `release`
    // gives up ownership, which keeps FileCloser from closing the file a second time.
    good = std::fclose(file.release()) == 0 && good;
    return good;
}

struct ZipCloser {
    void operator()(void* zip) const {
        if (zip) unzClose(zip);
    }
};

} // namespace

Decompression::Decompression(std::string packDir, std::string targetRoot,
                             DecompressionDelegate* delegate, bool checksumMode, int chunkSize)
    : packDir_(std::move(packDir)), targetRoot_(std::move(targetRoot)), delegate_(delegate),
      checksumMode_(checksumMode), chunkSize_(chunkSize), link_(std::make_shared<Link>(this)) {}

Decompression::~Decompression() {
    link_->close([](HttpConnection&) {});
}

void Decompression::StartDecompressionWithXml(const std::string& listPath) {
    // The task is given the link instead of a bare pointer to this object, so a task that starts
    // after the destructor has run meets a closed link.
    TaskThread::getInstance()->execute(std::make_unique<DecompressionTask>(link_, listPath));
}

// ---- the archive of a pack ----------------------------------------------------------------------

int Decompression::decompressPack(const std::string& pack, const std::string& zipPath,
                                  const PackHead& head, int chunkSize, UnzipDelegate* progress,
                                  bool checksumMode) {
    File in(std::fopen(pack.c_str(), "rb"));
    if (!in) return -1;
    if (std::fseek(in.get(), 0, SEEK_END) != 0) return -1;
    int64_t size = std::ftell(in.get());
    auto headSize = static_cast<int64_t>(head.getHeadSize());
    // A file shorter than its own head cannot be a pack, and the size of the body below relies on
    // this check to stay non-negative.
    if (size < headSize || std::fseek(in.get(), static_cast<long>(headSize), SEEK_SET) != 0)
        return DecompressionDelegate::BAD_PACK_FILE;
    File out(std::fopen(zipPath.c_str(), "wb"));
    if (!out) return writeFailure(zipPath);

    const int64_t body = size - headSize;
    const std::string key = pq::scramblerKey();
    std::vector<uint8_t> piece, plain;
    int64_t done = 0;
    // `done` counts the consumed bytes of the body, chunk heads included, so the loop ends exactly
    // at the end of the file as measured above.
    while (done < body) {
        int64_t left = body - done;
        // Without chunk heads, pieces have a fixed size and the last takes the rest: a body of
        // 2500 bytes with a chunk size of 1000 gives 1000, 1000 and 500. A chunk size of 0 or less
        // makes the whole body one piece.
        int64_t length = chunkSize > 0 ? std::min<int64_t>(chunkSize, left) : left;
        if (checksumMode) {
            uint8_t chunkHead[PackHead::kChunkHeadSize];
            if (left < static_cast<int64_t>(sizeof chunkHead) ||
                std::fread(chunkHead, 1, sizeof chunkHead, in.get()) != sizeof chunkHead)
                return DecompressionDelegate::BAD_PACK_FILE;
            done += static_cast<int64_t>(sizeof chunkHead);
            // In this mode the length comes from the chunk head, as a little-endian number at
            // offset 4, and replaces the one computed above. A value with the top bit set turns
            // negative, so 0xFFFFFFFF becomes -1 and is refused on the next line.
            length = static_cast<int32_t>(pq::readU32le(chunkHead + 4));
            if (length < 0 || length > body - done) return DecompressionDelegate::BAD_PACK_FILE;
        }
        // The bound is checked before the buffer is resized, so a length read from the file cannot
        // ask for an arbitrary amount of memory.
        if (length < kMinPiece || length > PackHead::kMaxChunk) {
            pq::logWarn(kArea, pack, ": a piece of ", length, " bytes");
            return DecompressionDelegate::BAD_PACK_FILE;
        }
        piece.resize(static_cast<size_t>(length));
        if (std::fread(piece.data(), 1, piece.size(), in.get()) != piece.size())
            return DecompressionDelegate::BAD_PACK_FILE;
        done += length;
        if (progress) {
            auto [unpacked, all] = pq::intProgress(done, body);
            progress->updateUnPack(unpacked, all);
        }
        // Every piece is scrambled on its own and comes out two bytes shorter, 1000 bytes becoming
        // 998, so the archive is smaller than the body it came from.
        if (!DeCrypt(piece.data(), static_cast<int>(piece.size()), plain, key)) {
            pq::logWarn(kArea, pack, ": a piece that does not descramble");
            return DecompressionDelegate::BAD_PACK_FILE;
        }
        if (std::fwrite(plain.data(), 1, plain.size(), out.get()) != plain.size())
            return writeFailure(zipPath);
    }
    // Closing explicitly brings out write errors that were still hidden in the buffer; the
    // destructor would drop them and the result would be 0. After any failure, what was already
    // written stays at zipPath, so the archive may be used only when the result is 0.
    if (!closeWritten(out)) return writeFailure(zipPath);
    return 0;
}

// ---- the archive's entries ----------------------------------------------------------------------

namespace {

// Streams the current entry into dest beside its place, then renames it there.
int writeEntry(void* zip, const std::string& dest) {
    // The partial file lies in the same directory as its destination, so the rename stays within
    // one file system and needs no copying.
    std::string part = dest + ".unpacking";
    File out(std::fopen(part.c_str(), "wb"));
    if (!out) return writeFailure(part);
    std::vector<uint8_t> buffer(kCopyPiece);
    int result = 0;
    for (;;) {
        int got = unzReadCurrentFile(zip, buffer.data(), static_cast<unsigned>(buffer.size()));
        if (got == 0) break;
        if (got < 0) {
            pq::logWarn(kArea, "entry ", dest, " cannot be read (", got, ")");
            result = DecompressionDelegate::BAD_PACK_FILE;
            break;
        }
        if (std::fwrite(buffer.data(), 1, static_cast<size_t>(got), out.get()) !=
            static_cast<size_t>(got)) {
            result = writeFailure(part);
            break;
        }
    }
    // Closing the entry checks its CRC-32 against what was read.
    int closed = unzCloseCurrentFile(zip);
    // The entry is closed whatever happened before, but its status counts only if nothing failed
    // earlier, so the first failure is the one reported.
    if (result == 0 && closed != UNZ_OK) {
        pq::logWarn(kArea, "entry ", dest, " does not match its checksum");
        result = DecompressionDelegate::BAD_PACK_FILE;
    }
    // The file is closed before the rename, so a late write error still keeps an incomplete file
    // from taking the place of the old one.
    if (result == 0 && !closeWritten(out)) result = writeFailure(part);
    std::error_code error;
    if (result == 0) std::filesystem::rename(part, dest, error);
    if (result == 0 && error) {
        pq::logWarn(kArea, "cannot put ", dest, " in place: ", error.message());
        result = -1;
    }
    if (result != 0) {
        // Closed before it is removed, since some systems refuse to delete an open file. If
        // closeWritten has already released it, this does nothing.
        out.reset();
        std::filesystem::remove(part, error);
    }
    return result;
}

} // namespace

int Decompression::unzipFile(const std::string& zipPath, const std::string& targetDir,
                             UnzipDelegate* progress, FreeSpaceProbe freeSpace) {
    if (!IFileManager::IsFileExist(zipPath)) return -1;
    IFileManager::mkdir(targetDir);
    std::unique_ptr<void, ZipCloser> zip(unzOpen64(zipPath.c_str()));
    if (!zip) return -1;
    unz_global_info64 global{};
    if (int status = unzGetGlobalInfo64(zip.get(), &global); status != UNZ_OK) return status;

    // Counting starts at 1 but progress tells the entries already finished: an archive of four
    // reports 0, 1, 2 and 3 of 4.
    for (ZPOS64_T i = 1; i <= global.number_entry; ++i) {
        if (progress) {
            auto [unzipped, all] = pq::intProgress(static_cast<int64_t>(i - 1),
                                                   static_cast<int64_t>(global.number_entry));
            progress->updateUnzip(unzipped, all);
        }
        int status = i == 1 ? unzGoToFirstFile(zip.get()) : unzGoToNextFile(zip.get());
        if (status != UNZ_OK) return status;
        unz_file_info64 info{};
        // The buffer is one byte longer than the size passed to the reader and starts zeroed, so a
        // name that fills all 260 bytes still ends in a zero.
        char name[kMaxEntryName + 1] = {};
        status =
            unzGetCurrentFileInfo64(zip.get(), &info, name, kMaxEntryName, nullptr, 0, nullptr, 0);
        if (status != UNZ_OK) return status;
        // The stored length is compared with the C string: a name with a zero inside would look
        // shorter to the path check than it is in the archive.
        if (info.size_filename > kMaxEntryName || std::strlen(name) != info.size_filename) {
            pq::logWarn(kArea, zipPath, ": an entry name that is too long or holds a zero");
            return DecompressionDelegate::BAD_PACK_FILE;
        }
        std::string entry = containedPath(name);
        if (entry.empty()) {
            pq::logWarn(kArea, zipPath, ": entry \"", name, "\" would leave its directory");
            return DecompressionDelegate::BAD_PACK_FILE;
        }
        // An entry ending in a slash is a directory. It is not created here, as directories come
        // into being as parents of the files in them, so an empty one does not appear in the
        // target.
        if (entry.back() == '/') continue;
        if (status = unzOpenCurrentFile(zip.get()); status != UNZ_OK) return status;
        // Measured again for each entry, because those before it have used up space.
        int64_t free = freeSpace ? freeSpace(targetDir) : IFileManager::getFreeSpace(targetDir);
        // The reserve is subtracted from the free space, so an entry of 3000000 bytes needs at
        // least 4048576 free.
        if (free - kSpareBytes < static_cast<int64_t>(info.uncompressed_size)) {
            unzCloseCurrentFile(zip.get());
            pq::logWarn(kArea, "no space for ", entry);
            return DecompressionDelegate::DISK_SPACE_FULL;
        }
        std::string dest = targetDir + "/" + entry;
        std::string parent = IFileManager::GetParentPath(dest);
        if (!parent.empty() && !IFileManager::mkdir(parent)) {
            unzCloseCurrentFile(zip.get());
            return writeFailure(parent);
        }
        // Entries placed before a failure stay where they are; a later run writes them again over
        // the old ones.
        if (int result = writeEntry(zip.get(), dest); result != 0) return result;
    }
    return 0;
}

// ---- the record of unpacked packs
// -----------------------------------------------------------------

bool Decompression::isUnpack(const std::string& recordPath, const std::string& name) {
    auto record = pq::readLocalFile(recordPath);
    if (!record) return false;
    std::string_view text(reinterpret_cast<const char*>(record->data()), record->size());
    const std::string key = pq::scramblerKey();
    std::vector<uint8_t> bytes, plain;
    // The record holds one line of hex digits per pack. The last line is read even without a
    // newline after it.
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // A line that does not decode is passed over, so one damaged line does not hide the names
        // recorded after it.
        if (line.empty() || !transStr2Byte(line, bytes)) continue;
        if (DeCrypt(bytes.data(), static_cast<int>(bytes.size()), plain, key) &&
            std::string_view(reinterpret_cast<const char*>(plain.data()), plain.size()) == name)
            return true;
    }
    return false;
}

bool Decompression::unpackFile(const std::string& recordPath, const std::string& name) {
    auto record = pq::readLocalFile(recordPath);
    // A missing record counts as empty, so the first pack creates it. Existing names are not
    // looked for: recording a name twice adds a second line, which leaves the answer of isUnpack
    // unchanged.
    std::vector<uint8_t> text = record ? std::move(*record) : std::vector<uint8_t>();
    std::string line = transByte2Str(pq::scramble(
                           std::span(reinterpret_cast<const uint8_t*>(name.data()), name.size()),
                           pq::scramblerKey())) +
                       "\n";
    text.insert(text.end(), line.begin(), line.end());
    return pq::writeFileAtomically(recordPath, text);
}

// ---- helpers
// ---------------------------------------------------------------------------------------

bool Decompression::DeCrypt(const uint8_t* bytes, int n, std::vector<uint8_t>& out,
                            std::string_view key) {
    // Cleared before any check, so a refused piece leaves no bytes of an earlier one behind in a
    // reused buffer.
    out.clear();
    if (!bytes || n < kMinPiece) return false;
    // For a piece of 10 bytes the position byte may be 0 to 8; 9 would point at the position byte
    // itself. The two extra bytes are dropped, which leaves 8.
    std::span<const uint8_t> piece(bytes, static_cast<size_t>(n));
    // The last byte is the position of the inserted byte, which must lie before it.
    if (piece.back() >= piece.size() - 1) return false;
    out = pq::unscramble(piece, key);
    return out.size() == piece.size() - 2;
}

int64_t Decompression::readBufferFromFile(std::vector<uint8_t>& buffer, const std::string& path) {
    auto bytes = pq::readLocalFile(path);
    if (!bytes) return -1;
    buffer = std::move(*bytes);
    // The added zero lets the buffer be read as a C string, and the returned length leaves it out:
    // a file holding `abc` gives 3 with a buffer of 4.
    buffer.push_back(0);
    return static_cast<int64_t>(buffer.size()) - 1;
}

bool Decompression::writeBufferToFile(std::span<const uint8_t> bytes, const std::string& path) {
    return pq::writeFileAtomically(path, bytes);
}

std::string Decompression::transByte2Str(std::span<const uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (uint8_t b : bytes) {
        // High half first, so the byte 47 becomes `2F`; transStr2Byte reads the pair back in the
        // same order.
        text += kDigits[b >> 4];
        text += kDigits[b & 0xF];
    }
    return text;
}

bool Decompression::transStr2Byte(std::string_view text, std::vector<uint8_t>& bytes) {
    bytes.clear();
    if (text.size() % 2 != 0) return false;
    auto digit = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    for (size_t i = 0; i < text.size(); i += 2) {
        int high = digit(text[i]), low = digit(text[i + 1]);
        // On a bad digit the bytes decoded so far remain in the output, so it is meaningful only
        // when the result is true.
        if (high < 0 || low < 0) return false;
        bytes.push_back(static_cast<uint8_t>(high << 4 | low));
    }
    return true;
}

std::string Decompression::replaceAll(std::string text, std::string_view from,
                                      std::string_view to) {
    // An empty pattern is found at position 0 every time, so without this return the loop would
    // never end.
    if (from.empty()) return text;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from))
        text.replace(at, from.size(), to);
    return text;
}

std::string Decompression::getParentPath(std::string_view path) {
    // Either kind of slash separates: `a/b/c.txt` gives `a/b`. A name without one gives the empty
    // string, and so does `/c`, whose only slash comes first.
    size_t at = path.find_last_of("/\\");
    return at == std::string_view::npos ? "" : std::string(path.substr(0, at));
}

std::string Decompression::getKey(std::string_view text) {
    std::string key(text);
    // The length is kept, one `0` for each byte replaced: `a-b.1` becomes `a0b01`. Different texts
    // can therefore share a key.
    for (char& c : key)
        if (!isAlpha(c) && !isNumber(c)) c = '0';
    return key;
}

bool Decompression::isAlpha(char c) {
    // Plain ASCII ranges, so the answer does not depend on the locale, and each byte of a
    // multi-byte character counts as no letter.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool Decompression::isNumber(char c) {
    return c >= '0' && c <= '9';
}

int16_t Decompression::readShort(const uint8_t* bytes) {
    // The cast gives the upper half of the range its sign: the bytes FE FF read as 65534 and come
    // back as -2.
    return static_cast<int16_t>(pq::readU16le(bytes));
}

int32_t Decompression::readInt(const uint8_t* bytes) {
    return static_cast<int32_t>(pq::readU32le(bytes));
}
