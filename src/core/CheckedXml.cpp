#include "core/CheckedXml.h"

#include "engine/Utf8.h"

#include <tinyxml.h>

namespace pq {

bool parseCheckedXml(TiXmlDocument& document, std::string_view text, std::string& why) {
    size_t bad = 0;
    if (!eng::isValidUtf8(text, &bad)) {
        why = "invalid UTF-8 at byte " + std::to_string(bad);
        return false;
    }
    // The parser reads up to the first NUL; one inside would hide the rest of the text.
    if (text.find('\0') != std::string_view::npos) {
        why = "a NUL byte inside the text";
        return false;
    }
    const std::string terminated(text);
    document.Parse(terminated.c_str(), nullptr, TIXML_ENCODING_UTF8);
    if (document.Error()) {
        why = document.ErrorDesc();
        return false;
    }
    return true;
}

} // namespace pq
