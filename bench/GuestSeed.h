#pragma once
// A seed file whose guest account is the one the client of a given data folder logs in with,
// so that a benchmark's launch finds its actor and goes straight through the start flow.
#include "core/DeviceServices.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace bench {

/// Writes `seed` with one guest account, the device's own for `dataDir`, holding `actor` (a JSON
/// object). The client names its guest account by the machine and the data folder together.
inline void writeGuestSeed(const std::filesystem::path& seed, const std::filesystem::path& dataDir,
                           const std::string& actor) {
    std::string machine;
    std::ifstream("/etc/machine-id") >> machine;
    std::error_code error;
    std::filesystem::path folder = std::filesystem::absolute(dataDir, error);
    if (!error) folder = std::filesystem::weakly_canonical(folder, error);
    const std::string device =
        pq::DesktopDevice::makeDeviceId(machine, error ? dataDir.string() : folder.string());
    std::ofstream(seed) << R"({"accounts": [{"account": ")" << device << R"(", "password": ")"
                        << device << R"(", "guest": true, "actors": [)" << actor << "]}]}";
}

} // namespace bench
