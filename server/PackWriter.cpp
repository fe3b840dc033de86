/*
 * Builds a resource pack in memory and puts it on disk through a temporary file. writePackFolder
 * drives the whole path: filesBelow gathers and sorts the files, packStamp sums them, and
 * writePack zips them, then frames the archive as a head followed by scrambled chunks. The order
 * of the files matters throughout, since both the stamp and the archive bytes depend on it.
 * Failures come back as false or an empty list, with the reason in the error string.
 */
#include "server/PackWriter.h"

#include "base/Crc32.h"
#include "net/Scrambler.h"

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace pq::server {
namespace {

constexpr const char* kMagic = "jovpack";
constexpr const char* kResourcePath = "gameResources";
/// Bytes after the texts of the head that the client does not examine.
constexpr size_t kReservedHeadBytes = 32;

// Appends the lowest bytes first: 0x0102 in 2 bytes becomes 02 01. Higher bytes that do not fit
// are dropped.
void putLe(std::string& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// An empty file still counts as read and leaves bytes empty; only a file that cannot be opened
// gives false.
bool readFile(const std::filesystem::path& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    bytes = s.str();
    return true;
}

// The temporary file lies beside the target, so the rename stays within one file system and a
// reader meets either the old file or the new one.
bool replaceFile(const std::string& path, const std::string& bytes, std::string& error) {
    const std::string temp = path + ".new";
    FILE* f = std::fopen(temp.c_str(), "wb");
    bool ok = f != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first in the condition so that it runs even after a failed write; it also
    // reports errors from the last buffered bytes.
    if (f != nullptr) ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        error = "cannot write " + path;
        return false;
    }
    return true;
}

/// The files as a zip archive (deflated, no dates, so that the same files give the same
/// bytes), through a file beside `near`.
bool zipOf(const std::vector<PackFile>& files, const std::string& near, std::string& archive,
           std::string& error) {
    const std::string temp = near + ".zip.new";
    zipFile zip = zipOpen64(temp.c_str(), APPEND_STATUS_CREATE);
    if (zip == nullptr) {
        error = "cannot write " + temp;
        return false;
    }
    bool ok = true;
    for (const PackFile& file : files) {
        zip_fileinfo info{};
        // After one failure the remaining files are skipped, but the loop still ends at zipClose,
        // which must release the handle.
        ok = ok &&
             zipOpenNewFileInZip64(zip, file.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                   Z_DEFLATED, Z_BEST_COMPRESSION, 0) == ZIP_OK &&
             zipWriteInFileInZip(zip, file.bytes.data(),
                                 static_cast<unsigned>(file.bytes.size())) == ZIP_OK &&
             zipCloseFileInZip(zip) == ZIP_OK;
    }
    // The zip directory is written on closing, so the archive can only be read back after this.
    ok = zipClose(zip, nullptr) == ZIP_OK && ok;
    ok = ok && readFile(temp, archive);
    std::remove(temp.c_str());
    if (!ok) error = "cannot make the archive " + temp;
    return ok;
}

} // namespace

std::string packStamp(const std::vector<PackFile>& files) {
    uint32_t crc = 0;
    for (const PackFile& file : files) {
        // The extra byte takes in the name's terminator, so that name "ab" with bytes "c" and name
        // "a" with bytes "bc" are summed differently.
        crc = pq::crc32(crc, file.name.data(), file.name.size() + 1);
        crc = pq::crc32(crc, file.bytes.data(), file.bytes.size());
    }
    char text[9];
    std::snprintf(text, sizeof text, "%08x", crc);
    return text;
}

bool writePack(const std::vector<PackFile>& files, const std::string& stamp,
               const std::string& path, std::string& error) {
    std::string archive;
    if (!zipOf(files, path, archive, error)) return false;
    // The head is the magic without a length, two texts each after a 2-byte length, a 4-byte zero
    // and the reserved bytes. With an 8-digit stamp that makes 7 + 2 + 8 + 2 + 13 + 4 + 32 = 68
    // bytes.
    std::string pack = kMagic;
    putLe(pack, stamp.size(), 2);
    pack += stamp;
    putLe(pack, std::strlen(kResourcePath), 2);
    pack += kResourcePath;
    putLe(pack, 0, 4);
    pack += std::string(kReservedHeadBytes, '\0');
    // An archive of 40000 bytes gives chunks of 16384, 16384 and 7232 bytes.
    for (size_t at = 0; at < archive.size(); at += kPackPiece) {
        const size_t n = std::min(kPackPiece, archive.size() - at);
        std::vector<uint8_t> piece =
            pq::scramble(std::span(reinterpret_cast<const uint8_t*>(archive.data()) + at, n),
                         pq::scramblerKey());
        // The CRC covers the scrambled bytes, so a reader must check a chunk before it unscrambles
        // it.
        putLe(pack, pq::crc32(0, piece.data(), piece.size()), 4);
        putLe(pack, piece.size(), 4);
        pack.append(piece.begin(), piece.end());
    }
    return replaceFile(path, pack, error);
}

std::vector<PackFile> filesBelow(const std::string& folder, std::string& error) {
    std::vector<PackFile> files;
    std::error_code fsError;
    const std::filesystem::path root(folder);
    for (auto it = std::filesystem::recursive_directory_iterator(root, fsError);
         !fsError && it != std::filesystem::recursive_directory_iterator(); it.increment(fsError)) {
        if (!it->is_regular_file()) continue;
        PackFile file;
        file.name = std::filesystem::relative(it->path(), root).generic_string();
        if (!readFile(it->path(), file.bytes)) {
            error = "cannot read " + it->path().string();
            return {};
        }
        files.push_back(std::move(file));
    }
    if (fsError) error = "cannot list " + folder + ": " + fsError.message();
    // Directory iteration has no set order; without the sort the same folder could give different
    // stamps.
    std::sort(files.begin(), files.end(),
              [](const PackFile& a, const PackFile& b) { return a.name < b.name; });
    return files;
}

bool writePackFolder(const std::string& sourceFolder, const std::string& outFolder,
                     const std::string& packName, std::string& error) {
    std::vector<PackFile> files = filesBelow(sourceFolder, error);
    if (files.empty()) {
        if (error.empty()) error = sourceFolder + " holds no file";
        return false;
    }
    std::error_code fsError;
    std::filesystem::create_directories(outFolder, fsError);
    const std::string stamp = packStamp(files);
    const std::filesystem::path out(outFolder);
    // The stamp is written only if the pack was, so a failed pack leaves the earlier stamp.txt in
    // place.
    return writePack(files, stamp, (out / packName).string(), error) &&
           replaceFile((out / "stamp.txt").string(), stamp + "\n", error);
}

} // namespace pq::server
