#pragma once
/// The purchase archive "purchase.arc": every store receipt the server has not confirmed yet,
/// kept so that a receipt outlives a crash or a lost connection and is sent again after the
/// next log-in. Big-endian: a marker text, a u16 record count, then per record the transaction
/// id, the receipt, the server id (i32) and the server name, texts with a u16 byte length.
///
/// The file is replaced whole and atomically, readable by its owner only. A cut or damaged file
/// yields the complete records before the damage; receipts are never logged.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace pq::purchase {

struct ArchiveRecord {
    std::string transactionId;
    std::string receipt;
    int32_t serverId = 0;
    std::string serverName;
    bool operator==(const ArchiveRecord&) const = default;
};

/// The record under the name the archive's format gives it.
using _ArchiveData = ArchiveRecord;

inline constexpr const char* kArchiveFile = "purchase.arc";
/// 25 printable characters at the head of the file; a reader only asks that it is there.
inline constexpr const char* kArchiveMarker = "PelloQuin record archive1";
/// Larger files are not read (the count allows 65,535 records of a few hundred bytes).
inline constexpr size_t kMaxArchiveBytes = 64u << 20;

/// The complete records in the bytes, in file order; none when the marker is missing or empty.
std::vector<ArchiveRecord> parseArchive(std::span<const uint8_t> bytes);
/// The file's bytes; empty when a text exceeds 65,535 bytes or there are more than 65,535
/// records (nothing is cut).
std::optional<std::vector<uint8_t>> encodeArchive(const std::vector<ArchiveRecord>& records);

/// The archive at a path: its records (none for a missing file), and replacing it.
std::vector<ArchiveRecord> readArchive(const std::string& path);
bool writeArchive(const std::string& path, const std::vector<ArchiveRecord>& records);
/// Appends a record and writes the file.
bool addRecord(const std::string& path, ArchiveRecord record);
/// Removes the first record with the transaction id (the others keep their order) and writes
/// the file, also when none matched.
bool removeRecord(const std::string& path, const std::string& transactionId);

} // namespace pq::purchase
