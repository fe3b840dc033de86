// The HTTP reply reader: the input arrives in pieces of a size the input chooses, into the
// text sink and into the verified pack sink (which writes nowhere).
#include "base/Log.h"
#include "net/HttpFileChecksumResponse.h"
#include "net/HttpRequestHelp.h"
#include "net/HttpResponseReader.h"

#include <cstddef>
#include <cstdint>

namespace {

void run(HttpRequestHelp& sink, const uint8_t* data, size_t size, size_t piece, bool range) {
    pq::HttpResponseReader reader(sink, nullptr, range);
    bool more = true;
    for (size_t at = 0; at < size && more; at += piece) {
        more = reader.feed(reinterpret_cast<const char*>(data + at), std::min(piece, size - at));
    }
    reader.finish();
    (void)sink.succeeded();
    (void)sink.headValue("Location");
}

} // namespace

// Refusals are logged as warnings; a fuzzing run would spend its time writing them.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pq::setLogThreshold(pq::LogLevel::Error);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t piece = 1 + data[0] % 128;
    const bool range = (data[0] & 0x80) != 0;
    ++data, --size;
    HttpRequestHelp text;
    run(text, data, size, piece, range);
    HttpFileChecksumResponse pack("/dev/null");
    run(pack, data, size, piece, range);
    return 0;
}
