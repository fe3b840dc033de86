/*
 * Answers the download scene's questions with functions that depend on their arguments alone and
 * keep no state. One group names the pack and its versioned folder, another turns byte counts into
 * texts, and the last maps a failure state to its notice.
 */
#include "hub/DownloadRules.h"

#include "base/Format.h"

namespace pq::download {

namespace {
constexpr int64_t kKiB = 1024;
constexpr int64_t kMiB = 1048576;
// A divisor, not a percentage: total / 20 is the added twentieth.
constexpr int64_t kExtraShare = 20;

std::string versionedFolder(std::string_view parent) {
    std::string dir(parent);
    // "/data" and "/data/" both give "/data/.pelloquin1_8_0/"; an empty parent gives a relative
    // path.
    if (!dir.empty() && dir.back() != '/') dir += '/';
    dir += kVersionedDirectory;
    dir += '/';
    return dir;
}
} // namespace

std::string packLanguageTag(std::string_view language) {
    if (language == "ko") return "KO";
    if (language == "en") return "EN";
    if (language == "ja") return "JA";
    return "CNS";
}

std::string packName(std::string_view language) {
    return packLanguageTag(language) + "_ST";
}

bool isCurrentDirectory(std::string_view resourcePath) {
    // The name may stand anywhere in the path, not just at its end.
    return resourcePath.find(kVersionedDirectory) != std::string_view::npos;
}

std::string chooseDownloadDirectory(std::string_view externalDir, int64_t externalFree,
                                    std::string_view writableDir) {
    // No external storage at all counts as a full one.
    if (!externalDir.empty() && externalFree > kExternalSpaceNeeded)
        return versionedFolder(externalDir);
    return versionedFolder(writableDir);
}

std::string speedText(int64_t speed) {
    // Exactly 1 MiB still takes this branch and reads "1024.00KB/S".
    if (speed <= kMiB) return Format("%.2fKB/S", double(speed) / kKiB);
    return Format("%.2fMB/S", double(speed) / kMiB);
}

std::string sizeText(int64_t current, int64_t total) {
    if (total <= kMiB) return Format("%dB/%dB", current, total);
    // The total has chosen MB by now, so each side takes its own unit: 524288 of 2097152 reads
    // "512.00KB/2.00MB".
    if (current <= kMiB)
        return Format("%.2fKB/%.2fMB", double(current) / kKiB, double(total) / kMiB);
    return Format("%.2fMB/%.2fMB", double(current) / kMiB, double(total) / kMiB);
}

std::string percentText(int64_t current, int64_t total) {
    // A total of zero or less counts as finished, which also avoids dividing by zero.
    const double percent = total < 1 ? 100.0 : double(current) * 100.0 / double(total);
    return Format("%.2f%%", percent);
}

Shown shownDownloadProgress(int64_t current, int64_t total) {
    // For a total of 1000 the extra is 50, so the display runs from 50/1050 to 1050/1050. Integer
    // division makes it 0 for totals below 20.
    const int64_t extra = total / kExtraShare;
    return {current + extra, total + extra};
}

FailureNotice failureNotice(int state) {
    switch (state) {
    case kStateUnpackFailed: return {"E_G_NOTIFY_SYS_UNPACK_FAILED", false};
    case kStateNoSpace: return {"E_G_NOTIFY_SYS_SPACE_NOT_ENOUGH", false};
    // Takes kStateFailed and every state without a case of its own.
    default: return {"E_G_NOTIFY_SYS_NETUNENABLE", true};
    }
}

} // namespace pq::download
