#include "engine/Utf8.h"

#include "base/Utf8Check.h"

namespace eng {

namespace {
constexpr uint32_t kLastCodePoint = 0x10FFFF;

bool isContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// Bytes of a sequence from its lead byte; 0 for a byte that cannot start one.
int sequenceLength(unsigned char b) {
    if (b < 0x80) return 1;
    if ((b >> 5) == 0x6) return 2;
    if ((b >> 4) == 0xE) return 3;
    if ((b >> 3) == 0x1E) return 4;
    return 0;
}
// Decodes the sequence at `i`: its length and code point, false when it is cut or its lead
// or continuation bytes are wrong.
bool decodeAt(std::string_view s, size_t i, int& len, uint32_t& cp) {
    auto b = static_cast<unsigned char>(s[i]);
    len = sequenceLength(b);
    bool ok = len > 0 && i + size_t(len) <= s.size();
    cp = len == 1 ? b : len == 2 ? b & 0x1Fu : len == 3 ? b & 0x0Fu : b & 0x07u;
    for (int k = 1; ok && k < len; ++k) {
        auto cb = static_cast<unsigned char>(s[i + size_t(k)]);
        ok = isContinuation(cb);
        cp = (cp << 6) | (cb & 0x3Fu);
    }
    return ok;
}
} // namespace

bool isValidUtf8(std::string_view s, size_t* bad) {
    const size_t first = pq::firstInvalidUtf8(s);
    if (first == std::string_view::npos) return true;
    if (bad != nullptr) *bad = first;
    return false;
}

std::vector<uint32_t> decodeUtf8(std::string_view s) {
    std::vector<uint32_t> out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        int len = 0;
        uint32_t cp = 0;
        bool ok = decodeAt(s, i, len, cp);
        if (!ok || cp > kLastCodePoint) {
            out.push_back(kReplacementCharacter);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(len);
    }
    return out;
}

void appendUtf8(std::string& out, uint32_t c) {
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else if (c <= kLastCodePoint) {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

size_t lastCharacterBytes(std::string_view s) {
    if (s.empty()) return 0;
    // Step back over at most three continuation bytes to a lead byte that claims them all.
    size_t back = 1;
    while (back < s.size() && back < 4 &&
           isContinuation(static_cast<unsigned char>(s[s.size() - back])))
        ++back;
    auto lead = static_cast<unsigned char>(s[s.size() - back]);
    if (sequenceLength(lead) == int(back)) return back;
    return 1;
}

} // namespace eng
