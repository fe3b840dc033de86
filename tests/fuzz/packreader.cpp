// Feeds arbitrary bytes to the pack reader as a downloaded pack file: the head, the chunk walk
// that decides where a download resumes, the descrambling into an archive and the unpacking of
// that archive. The first byte picks checksum mode and the piece size. Whatever the bytes,
// nothing may be written outside the target directory.
#include "base/Log.h"
#include "core/Decompression.h"
#include "core/PackHead.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {
std::filesystem::path root;
constexpr int kPieceStep = 8;

int64_t plentyOfSpace(const std::string&) {
    return int64_t{1} << 40;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pq::setLogThreshold(pq::LogLevel::Error); // bad input is logged as a warning, expected here
    root = std::filesystem::temp_directory_path() / ("pq_fuzz_pack_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "a" / "b");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const bool checksumMode = (data[0] & 1) != 0;
    const int pieceSize = (data[0] >> 1) * kPieceStep;
    const std::string dir = (root / "a" / "b").string() + "/";
    const std::string pack = dir + "in.pack", archive = pack + ".zip", target = dir + "target";
    if (FILE* file = std::fopen(pack.c_str(), "wb")) {
        std::fwrite(data + 1, 1, size - 1, file);
        std::fclose(file);
    }
    PackHead head;
    if (PackHead::readHead(pack, head) == 0) {
        const auto length = static_cast<int64_t>(size - 1);
        if (FILE* file = std::fopen(pack.c_str(), "rb")) {
            int64_t good =
                pq::goodChunksEnd(file, static_cast<int64_t>(head.getHeadSize()), length);
            std::fclose(file);
            if (good > length) __builtin_trap();
        }
        if (Decompression::decompressPack(pack, archive, head, pieceSize, nullptr, checksumMode) ==
            0)
            Decompression::unzipFile(archive, target, nullptr, &plentyOfSpace);
    }
    // Only the pack, its archive and the target may exist.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string path = entry.path().string();
        if (path == (root / "a").string() || path == (root / "a" / "b").string() || path == pack ||
            path == archive || path.starts_with(target + "/") || path == target)
            continue;
        __builtin_trap();
    }
    std::filesystem::remove_all(target);
    std::filesystem::remove(archive);
    return 0;
}
