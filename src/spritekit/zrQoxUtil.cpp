/*
 * Opens resource files as in-memory streams and offers the clock and the UTF-8 text helpers. The
 * text loops walk a string by lead byte: utf8SequenceLength gives the step, which is cut at the
 * end of the text, so each pass moves on by at least one byte and stops exactly at the end. The
 * timer pair shares one value, pushedTime, among all its callers.
 */
#include "spritekit/zrQoxUtil.h"

#include "core/IFileManager.h"
#include "core/zrQoxApk.h"
#include "engine/Platform.h"

#include <algorithm>

namespace {

constexpr uint8_t kLead4 = 0xF0, kLead3 = 0xE0, kLead2 = 0xC0;
constexpr uint32_t kPlaneMask = 0xFFFF;
constexpr uint32_t kWideFrom = 256;
constexpr std::string_view kIdeographicSpace = "\xE3\x80\x80";

double pushedTime = 0;

} // namespace

std::unique_ptr<pq::KitStream> zrQoxUtil::getDataInputStream(std::string_view path) {
    auto bytes = pq::readResolvedResource(path);
    if (!bytes || bytes->empty()) return nullptr;
    return std::make_unique<pq::KitStream>(std::move(*bytes));
}

bool zrQoxUtil::disSeek(pq::KitStream& stream, int64_t offset, int whence) {
    int64_t base = 0;
    // At position 40 of a 100-byte file, offset 5 leads to 5 for whence 0, to 45 for 1 and to 65
    // for any other value.
    if (whence == 1)
        base = static_cast<int64_t>(stream.position());
    else if (whence != 0)
        base = static_cast<int64_t>(stream.remaining());
    return stream.seek(base + offset);
}

void zrQoxUtil::androidOptimize() {
    zrQoxApk::sharedApk();
}

double zrQoxUtil::getCurrentTime() {
    return static_cast<double>(eng::nowMs());
}

void zrQoxUtil::useTimePush() {
    pushedTime = getCurrentTime();
}

double zrQoxUtil::useTimePop() {
    // The slot is kept, so later calls measure from the same push; a second push replaces the
    // first instead of nesting.
    return getCurrentTime() - pushedTime;
}

size_t zrQoxUtil::utf8SequenceLength(uint8_t lead) {
    if (lead >= kLead4) return 4;
    if (lead >= kLead3) return 3;
    if (lead >= kLead2) return 2;
    return 1;
}

size_t zrQoxUtil::utf8StepAt(std::string_view text, size_t index) {
    if (index >= text.size()) return 0;
    size_t n = utf8SequenceLength(static_cast<uint8_t>(text[index]));
    return std::min(n, text.size() - index);
}

int zrQoxUtil::utf8GetMutibyteLength(std::string_view text) {
    static constexpr uint8_t kLeadBits[5] = {0, 0xFF, 0x1F, 0x0F, 0x07};
    int width = 0;
    for (size_t i = 0; i < text.size();) {
        size_t n = utf8SequenceLength(static_cast<uint8_t>(text[i]));
        uint32_t code = static_cast<uint8_t>(text[i]) & kLeadBits[n];
        for (size_t k = 1; k < n; ++k) {
            uint8_t next = i + k < text.size() ? static_cast<uint8_t>(text[i + k]) : 0x80;
            code = code << 6 | (next & 0x3F);
        }
        // The bytes E4 B8 AD decode to 0x4E2D and count 2; C3 A9 decodes to 0xE9, below 256, and
        // counts 1.
        width += (code & kPlaneMask) >= kWideFrom ? 2 : 1;
        i += std::min(n, text.size() - i);
    }
    return width;
}

std::string zrQoxUtil::utf8StringReplaceSpace(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t n = utf8StepAt(text, i);
        if (n == 1 && text[i] == ' ')
            out += kIdeographicSpace;
        else
            out.append(text.substr(i, n));
        i += n;
    }
    return out;
}

std::string zrQoxUtil::fileNameToFrameName(std::string_view path) {
    size_t cut = path.rfind('/');
    if (cut == std::string_view::npos) cut = path.rfind('\\');
    return std::string(cut == std::string_view::npos ? path : path.substr(cut + 1));
}
