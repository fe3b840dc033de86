/*
 * Keeps the list of unconfirmed receipts by reading the whole file into memory, changing the list
 * there and writing all of it back; adding and removing both take this path through readArchive
 * and writeArchive. Parsing keeps whatever is complete, while encoding gives up as a whole on the
 * first thing that does not fit. Nothing is locked between the read and the write, so changes to
 * one path must come one after another.
 */
#include "economy/recharge/PurchaseArchive.h"

#include "base/Log.h"
#include "core/LocalFile.h"
#include "core/RecordFile.h"

#include <algorithm>

namespace pq::purchase {

namespace {

constexpr const char* kArea = "purchase";
constexpr size_t kMaxRecords = 0xFFFF;

// High byte first: the bytes 1 and 2 give 1 * 256 + 2 = 258. On a short read count stays as it
// was.
bool readCount(RecordReader& in, size_t& count) {
    std::vector<uint8_t> two;
    if (!in.readBlock(2, two)) return false;
    count = static_cast<size_t>(two[0]) << 8 | two[1];
    return true;
}

} // namespace

std::vector<ArchiveRecord> parseArchive(std::span<const uint8_t> bytes) {
    std::vector<ArchiveRecord> records;
    RecordReader in(bytes);
    std::string marker;
    size_t count = 0;
    if (!in.readUtf(marker) || marker.empty() || !readCount(in, count)) return records;
    // Each record takes at least 10 bytes, so a count the bytes cannot hold reserves no more.
    records.reserve(std::min(count, in.remaining() / 10));
    for (size_t i = 0; i < count; ++i) {
        // Filled apart from the list and moved in only after all four fields were read, so a
        // half-read record never reaches the caller.
        ArchiveRecord record;
        if (!in.readUtf(record.transactionId) || !in.readUtf(record.receipt) ||
            !in.readInt(record.serverId) || !in.readUtf(record.serverName)) {
            logWarn(kArea, "the purchase archive is cut after ", records.size(), " of ", count,
                    " records; the complete ones are kept");
            // Records carry no separator, so after a failed read there is no way to find where the
            // next one starts.
            break;
        }
        records.push_back(std::move(record));
    }
    return records;
}

std::optional<std::vector<uint8_t>> encodeArchive(const std::vector<ArchiveRecord>& records) {
    // Checked before the count is written: 65,536 would be stored in two bytes as 0.
    if (records.size() > kMaxRecords) return std::nullopt;
    RecordWriter out;
    out.writeUtf(kArchiveMarker);
    const uint8_t count[2] = {static_cast<uint8_t>(records.size() >> 8),
                              static_cast<uint8_t>(records.size() & 0xFF)};
    out.writeBlock(count);
    for (const ArchiveRecord& record : records) {
        if (!out.writeUtf(record.transactionId) || !out.writeUtf(record.receipt))
            return std::nullopt;
        out.writeInt(record.serverId);
        if (!out.writeUtf(record.serverName)) return std::nullopt;
    }
    return out.bytes();
}

std::vector<ArchiveRecord> readArchive(const std::string& path) {
    if (!pathExists(path)) return {};
    std::optional<std::vector<uint8_t>> bytes = readLocalFile(path, kMaxArchiveBytes);
    if (!bytes) {
        logWarn(kArea, "the purchase archive cannot be read; it counts as empty");
        return {};
    }
    return parseArchive(*bytes);
}

bool writeArchive(const std::string& path, const std::vector<ArchiveRecord>& records) {
    // Encoding comes first, so a refused list never touches the file.
    std::optional<std::vector<uint8_t>> bytes = encodeArchive(records);
    if (!bytes) {
        logWarn(kArea, "a purchase record is too long for the archive; the file is kept as it was");
        return false;
    }
    return writeFileAtomically(path, *bytes);
}

bool addRecord(const std::string& path, ArchiveRecord record) {
    std::vector<ArchiveRecord> records = readArchive(path);
    records.push_back(std::move(record));
    return writeArchive(path, records);
}

bool removeRecord(const std::string& path, const std::string& transactionId) {
    std::vector<ArchiveRecord> records = readArchive(path);
    auto found = std::find_if(records.begin(), records.end(), [&](const ArchiveRecord& record) {
        return record.transactionId == transactionId;
    });
    if (found != records.end()) records.erase(found);
    // The result tells whether the write succeeded, not whether a record was found.
    return writeArchive(path, records);
}

} // namespace pq::purchase
