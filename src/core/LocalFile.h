#pragma once
/// Reading and replacing the client's own small files. A file that is missing, cut or larger
/// than its caller allows reads as absent; a file is replaced by writing a copy beside it,
/// flushing that copy to the disk and renaming it over the old one, so an interruption leaves
/// either the old good copy or the new one, never a mixture.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pq {

/// True when something (a file, a directory) exists at path.
bool pathExists(const std::string& path);
/// True when path names a regular file.
bool isRegularFile(const std::string& path);

/// Files larger than this are not read whole by default (a guard against a runaway file).
inline constexpr size_t kMaxWholeFileBytes = 256u * 1024u * 1024u;

/// The whole file, or nullopt when it cannot be opened or read or is larger than maxBytes.
std::optional<std::vector<uint8_t>> readLocalFile(const std::string& path,
                                                  size_t maxBytes = kMaxWholeFileBytes);

/// Replaces path with bytes atomically (temporary file beside it, flush, fsync, rename).
/// On failure the previous file is untouched, the temporary is removed and false is returned.
bool writeFileAtomically(const std::string& path, std::span<const uint8_t> bytes);
bool writeFileAtomically(const std::string& path, std::string_view text);

/// A kept file is one whose loss would cost the player (the remembered account, the chosen
/// server, the start flow's last actor, the tutorial record, the sound switches): each
/// replacement keeps the copy it replaces as PATH.prev, and a copy that its reader refuses is
/// moved aside as PATH.damaged and the previous copy put back in its place.
inline constexpr const char* kPreviousSuffix = ".prev";
inline constexpr const char* kDamagedSuffix = ".damaged";
/// Whether a reader takes the bytes of a kept file.
using FileCheck = bool (*)(std::span<const uint8_t> bytes);

/// Replaces the kept file atomically; the copy it replaces becomes its previous copy.
bool writeKeptFile(const std::string& path, std::span<const uint8_t> bytes);
/// The kept file when `usable` takes it. A copy that is there but cut, too large or refused is
/// moved aside, logged, and the previous copy is used (and put back) when `usable` takes that
/// one; nullopt when neither is there and usable.
std::optional<std::vector<uint8_t>> readKeptFile(const std::string& path, size_t maxBytes,
                                                 FileCheck usable);
/// Removes the kept file with its previous copy (a deliberate forgetting).
void removeKeptFile(const std::string& path);

} // namespace pq
