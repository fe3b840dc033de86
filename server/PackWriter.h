#pragma once
/// Writes resource packs the client's updater takes: a zip archive of the files, cut into
/// pieces, each piece scrambled and stored as a chunk with its CRC-32 after the pack head.
/// The build uses it (through `pelloquin-pack`) to make the pack the resource service offers.
#include <string>
#include <vector>

namespace pq::server {

struct PackFile {
    /// Path below the unpack target, "/"-separated ("gameResources/update/notes.txt").
    std::string name;
    std::string bytes;
};

/// Bytes of the archive in one chunk of a written pack.
inline constexpr size_t kPackPiece = 16 * 1024;

/// A stamp that changes with the files: 8 hexadecimal digits of a CRC-32 over names and bytes.
std::string packStamp(const std::vector<PackFile>& files);
/// Writes the pack to `path` (atomically); false with a reason in `error`.
bool writePack(const std::vector<PackFile>& files, const std::string& stamp,
               const std::string& path, std::string& error);
/// Every regular file below `folder`, by path, in name order.
std::vector<PackFile> filesBelow(const std::string& folder, std::string& error);
/// The pack folder the resource service serves: `packName` holding every file below
/// `sourceFolder`, and "stamp.txt" with its stamp, written last.
bool writePackFolder(const std::string& sourceFolder, const std::string& outFolder,
                     const std::string& packName, std::string& error);

} // namespace pq::server
