// Feeds arbitrary bytes to the property-list reader (sprite sheets, particle files, settings),
// writes what it read and reads that again, and takes the sheet geometry texts apart.
#include "engine/PropertyList.h"

#include "base/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {
void walk(const eng::PlistValue& v) {
    (void)v.asInt();
    (void)v.asFloat();
    (void)v.asBool();
    float x, y, w, h;
    eng::parsePlistRect(v.asString(), x, y, w, h);
    eng::parsePlistPoint(v.asString(), x, y);
    for (const auto& e : v.asArray())
        walk(e);
    for (const auto& [key, e] : v.asDict())
        walk(e);
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pq::setLogThreshold(pq::LogLevel::Error); // bad input is logged as a warning, expected here
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto value = eng::parsePropertyList(text);
    if (!value) return 0;
    walk(*value);
    // What we write we must read back.
    if (!eng::parsePropertyList(eng::writePropertyList(*value))) std::abort();
    return 0;
}
