// Feeds arbitrary bytes to the purchase archive's reader. Whatever it keeps must write back to
// a file that reads as the same records, so a damaged archive never turns into a different one.
#include "base/Log.h"
#include "economy/recharge/PurchaseArchive.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pq::setLogThreshold(pq::LogLevel::Error); // a cut archive is logged as a warning
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto records = pq::purchase::parseArchive({data, size});
    const auto bytes = pq::purchase::encodeArchive(records);
    if (!bytes || pq::purchase::parseArchive(*bytes) != records) std::abort();
    return 0;
}
