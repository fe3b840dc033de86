// Feeds arbitrary bytes to the readers of the game state's own files and of the address
// directory's reply: the remembered account, the chosen server, the error log's records and the
// comma-separated directory reply. The first byte picks the reader.
#include "base/Log.h"
#include "core/Account.h"
#include "core/DeviceServices.h"
#include "core/FileHelper.h"
#include "core/GameIPDConnect.h"
#include "core/WErrorlog.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pq::setLogThreshold(pq::LogLevel::Error); // bad input is logged as a warning, expected here
    // A reply may write "server.dat": into a scratch directory, never the player's.
    static pq::DesktopDevice scratch(
        (std::filesystem::temp_directory_path() / ("pq-fuzz-" + std::to_string(::getpid())))
            .string());
    std::filesystem::create_directories(*scratch.writeablePath() + "/document");
    pq::setDeviceServices(&scratch);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(*scratch.writeablePath(), ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    std::span<const uint8_t> rest(data + 1, size - 1);
    switch (data[0] % 4) {
    case 0: {
        std::string name, password;
        Account::parseAccountFile(rest, name, password);
        break;
    }
    case 1: {
        int32_t id = 0;
        std::string name;
        FileHelper::parseServerData(rest, id, name);
        break;
    }
    case 2: {
        WErrorlog::parseRecords(rest);
        break;
    }
    case 3: {
        GameIPDConnect directory;
        directory.takeReply(
            std::string_view(reinterpret_cast<const char*>(rest.data()), rest.size()));
        break;
    }
    }
    return 0;
}
