#pragma once
/// The rules of the resource download scene, apart from the screen: which pack the client asks
/// for, where the packs go, how the progress reads, and which notice a failure state shows.
#include <cstdint>
#include <string>
#include <string_view>

namespace pq::download {

/// The folder name the packs of this client version live in; a stored download directory
/// without it belongs to an older version and is dropped.
inline constexpr std::string_view kVersionedDirectory = ".pelloquin1_8_0";
/// The client version the resource service is asked about.
inline constexpr std::string_view kClientVersion = "1_8_0";
/// Free space the external storage needs before the packs go there.
inline constexpr int64_t kExternalSpaceNeeded = 104857600;

/// "KO", "EN", "JA" or, for every other language code, "CNS".
std::string packLanguageTag(std::string_view language);
/// The pack asked for: the language tag and the standard quality, "CNS_ST".
std::string packName(std::string_view language);

/// Whether a stored download directory may be kept.
bool isCurrentDirectory(std::string_view resourcePath);
/// Where the packs go when none is stored: the external files folder when it exists and has
/// more than 100 MiB free, else the writable folder; both end in the versioned name and "/".
std::string chooseDownloadDirectory(std::string_view externalDir, int64_t externalFree,
                                    std::string_view writableDir);

/// The three progress texts, from 64-bit counts so that large packs read right.
std::string speedText(int64_t bytesPerSecond);
std::string sizeText(int64_t current, int64_t total);
std::string percentText(int64_t current, int64_t total);

/// What the bar and texts show for the updater's download progress: a twentieth of the total
/// is added to both, so that the bar starts near 5 % and ends full.
struct Shown {
    int64_t current = 0;
    int64_t total = 0;
};
Shown shownDownloadProgress(int64_t current, int64_t total);

/// The failure states of the scene and the box each shows.
inline constexpr int kStateFailed = 101;
inline constexpr int kStateNoSpace = 102;
inline constexpr int kStateUnpackFailed = 103;
inline constexpr int kFirstFailure = 100;
inline constexpr int kFailureShown = 400;

struct FailureNotice {
    const char* textKey;
    /// The notice kind: a box with OK, or with OK and Cancel.
    bool withCancel;
};
FailureNotice failureNotice(int state);

} // namespace pq::download
