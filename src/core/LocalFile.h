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

} // namespace pq
