/*
 * Steps through the text one character at a time; the lead byte decides the length and the range
 * allowed for the second byte. Any failure returns the lead byte's index.
 */
#include "base/Utf8Check.h"

#include <cstdint>

namespace pq {

size_t firstInvalidUtf8(std::string_view text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t size = text.size();
    for (size_t i = 0; i < size;) {
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        size_t length = 0;
        // The first continuation byte's range excludes overlong forms, surrogates and code
        // points past U+10FFFF; later continuation bytes are 0x80..0xBF.
        unsigned char low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            // E0 9F BF would encode U+07FF, which fits in two bytes.
            if (lead == 0xE0) low = 0xA0;
            // ED A0 80 would encode the surrogate U+D800.
            if (lead == 0xED) high = 0x9F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;
            if (lead == 0xF4) high = 0x8F;
        } else {
            return i;
        }
        // This must come before the continuation bytes are read: a three-byte lead at index 2 of a
        // four-byte text returns 2.
        if (i + length > size) return i;
        if (bytes[i + 1] < low || bytes[i + 1] > high) return i;
        for (size_t k = 2; k < length; ++k)
            if ((bytes[i + k] & 0xC0) != 0x80) return i;
        i += length;
    }
    return std::string_view::npos;
}

} // namespace pq
