/*
 * Reads the system's memory figures from the text of /proc/meminfo, picking lines by their
 * position and not by their label. The figures keep the unit the text uses.
 */
#include "spritekit/zrQoxMemInfo.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr int kSwapTotalLine = 12, kSwapFreeLine = 13;

/// The first decimal number after the label (the text up to the first ':').
uint64_t numberOf(std::string_view line) {
    // Skipping the label keeps its digits out of the result: "DirectMap4k: 100" gives 100, not 4.
    // A line without a digit after the colon gives 0.
    size_t colon = line.find(':');
    size_t i = colon == std::string_view::npos ? 0 : colon + 1;
    while (i < line.size() && !std::isdigit(static_cast<unsigned char>(line[i])))
        ++i;
    uint64_t v = 0;
    for (; i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])); ++i)
        v = v * 10 + static_cast<uint64_t>(line[i] - '0');
    return v;
}

} // namespace

bool zrQoxMemData::getCurrentData() {
    std::ifstream in("/proc/meminfo");
    if (!in) return false;
    std::ostringstream text;
    // Copied until the stream ends, since files under /proc report a size of 0.
    text << in.rdbuf();
    parse(text.str());
    return true;
}

void zrQoxMemData::parse(std::string_view meminfo) {
    int number = 0;
    while (!meminfo.empty()) {
        size_t end = meminfo.find('\n');
        std::string_view line = meminfo.substr(0, end);
        // A last line without a newline takes the whole rest, which ends the loop.
        meminfo.remove_prefix(end == std::string_view::npos ? meminfo.size() : end + 1);
        switch (++number) {
        case 1: total_ = numberOf(line); break;
        case 2: free_ = numberOf(line); break;
        case 3: buffers_ = numberOf(line); break;
        case 4: cached_ = numberOf(line); break;
        case kSwapTotalLine: swapTotal_ = numberOf(line); break;
        case kSwapFreeLine: swapFree_ = numberOf(line); break;
        default: break;
        }
    }
}

zrQoxMemInfo& zrQoxMemInfo::sharedMemInfo() {
    static zrQoxMemInfo info;
    return info;
}
