/*
 * Trims strings in place and cuts text at a literal separator of one or more characters.
 */
#include "ui/StrUtil.h"

namespace StrUtil {

void TrimSpaceL(std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    // A text of spaces alone finds no other character, so its whole length goes.
    text.erase(0, first == std::string::npos ? text.size() : first);
}

void TrimSpaceR(std::string& text) {
    const size_t last = text.find_last_not_of(' ');
    text.erase(last == std::string::npos ? 0 : last + 1);
}

void TrimSpace(std::string& text) {
    TrimSpaceL(text);
    TrimSpaceR(text);
}

void Split(std::string_view text, std::string_view separator, std::vector<std::string>& pieces) {
    // An empty separator would match without moving start forward, and the loop would never end.
    if (separator.empty()) {
        if (!text.empty()) pieces.emplace_back(text);
        return;
    }
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        pieces.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    // So "a,,b" gives "a", "" and "b", while "a," gives just "a".
    if (start < text.size()) pieces.emplace_back(text.substr(start));
}

} // namespace StrUtil
