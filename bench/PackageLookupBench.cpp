// Reading one entry of the application package through its index costs the same whatever the
// package's size: the index is built once, then a read is one lookup and one decompression.
// The unindexed read, which locates the entry by walking the central directory, is shown for
// comparison. The packages are built at run time.
#include "core/FileData.h"
#include "core/zrQoxApk.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <unzip.h>
#include <zip.h>

namespace {

constexpr size_t kEntryBytes = 1024;

std::string entryName(int i) {
    return "assets/gameResources/ui/item_" + std::to_string(i) + ".png";
}

// The packages built so far, removed when the program ends.
struct Packages {
    std::map<int, std::string> paths;
    ~Packages() {
        for (const auto& [count, path] : paths)
            std::filesystem::remove(path);
    }
};

// The path of a package of that many entries, built on first use.
const std::string& package(int entries) {
    static Packages built;
    auto it = built.paths.find(entries);
    if (it != built.paths.end()) return it->second;
    std::string path =
        (std::filesystem::temp_directory_path() /
         ("pq-bench-" + std::to_string(::getpid()) + "-" + std::to_string(entries) + ".apk"))
            .string();
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    std::string content(kEntryBytes, 'p');
    for (int i = 0; i < entries; ++i) {
        zip_fileinfo info{};
        std::string name = entryName(i);
        content[0] = static_cast<char>(i);
        zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                              Z_DEFAULT_COMPRESSION, 0);
        zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    return built.paths.emplace(entries, path).first->second;
}

void IndexedLookup(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    const std::string& archive = package(entries);
    zrQoxApk::sharedZip(archive); // the index is built once, outside the timing
    int i = 0;
    for (auto _ : state) {
        auto data = jovcommon::FileData::getFileDataFromZip(archive, entryName(i));
        benchmark::DoNotOptimize(data);
        i = (i + 37) % entries;
    }
}
BENCHMARK(IndexedLookup)->Arg(100)->Arg(10000);

void UnindexedLookup(benchmark::State& state) {
    const int entries = static_cast<int>(state.range(0));
    unzFile zip = unzOpen64(package(entries).c_str());
    std::vector<char> buffer(kEntryBytes);
    int i = 0;
    for (auto _ : state) {
        unzLocateFile(zip, entryName(i).c_str(), 1);
        unzOpenCurrentFile(zip);
        benchmark::DoNotOptimize(unzReadCurrentFile(zip, buffer.data(), kEntryBytes));
        unzCloseCurrentFile(zip);
        i = (i + 37) % entries;
    }
    unzClose(zip);
}
BENCHMARK(UnindexedLookup)->Arg(100)->Arg(10000);

} // namespace
