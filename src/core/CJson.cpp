/*
 * Parsing scans the text once from left to right, taking a key and then its value in turn until
 * one of the two steps fails or the text runs out. Both steps share one position, and each leaves
 * it just past what it consumed, so they have to alternate. Values are stored as text, and the
 * typed getters convert them anew at each call. A missing key reads as the empty string, 0, 0.0 or
 * false, the same as a stored value of that kind.
 */
#include "core/CJson.h"

#include <cstdlib>
#include <strings.h>

namespace {

constexpr size_t npos = std::string_view::npos;

std::string_view trimSpaces(std::string_view text) {
    size_t first = text.find_first_not_of(' ');
    if (first == npos) return {};
    size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

// The position of the bracket that closes the one at open, counting only brackets of its kind.
size_t matchingBracket(std::string_view text, size_t open) {
    char opener = text[open];
    char closer = opener == '{' ? '}' : ']';
    int depth = 0;
    // The scan starts on the opener itself: for `{"a":{}}` the depth runs 1, 2, 1, 0, and the last
    // brace is the match.
    for (size_t i = open; i < text.size(); ++i) {
        if (text[i] == opener) ++depth;
        if (text[i] == closer && --depth == 0) return i;
    }
    return npos;
}

} // namespace

bool CJson::parseKey(std::string_view text, size_t& pos, std::string& key) {
    size_t open = text.find('"', pos);
    if (open == npos) return false;
    size_t close = text.find('"', open + 1);
    if (close == npos) close = text.size();
    key = text.substr(open + 1, close - open - 1);
    pos = close + 1;
    // A key that uses up the text leaves no room for a value, so the reading stops there.
    return pos < text.size();
}

bool CJson::parseValue(std::string_view text, size_t& pos, std::string& value) {
    const size_t n = text.size();
    size_t colon = text.find(':', pos);
    if (colon == npos) return false;
    pos = text.find_first_not_of("\n\r ", colon + 1);
    if (pos == npos) pos = n;
    if (pos < n && text[pos] == '"') {
        size_t end = text.find('"', pos + 1);
        if (end == npos) end = n;
        value = text.substr(pos + 1, end - pos - 1);
        // The comma that follows needs no step of its own, because parseKey searches ahead for the
        // next quote.
        pos = end + 1;
    } else if (pos < n && (text[pos] == '{' || text[pos] == '[')) {
        size_t end = matchingBracket(text, pos);
        if (end == npos) return false;
        value = text.substr(pos, end - pos + 1);
        pos = end + 1;
    } else {
        // A bare value runs to the next comma, or for the last pair to the closing bracket:
        // `{"a":1,"b":2}` yields `1` and `2`. Spaces before that end stay in the value.
        size_t end = text.find(',', pos);
        if (end == npos) end = text.find('}', pos);
        if (end == npos) end = text.find(']', pos);
        if (end == npos) end = n;
        value = text.substr(pos, end - pos);
        pos = end + 1;
    }
    return true;
}

void CJson::parse(std::string_view input) {
    values_.clear();
    std::string_view text = trimSpaces(input);
    size_t pos = 0;
    while (pos < text.size()) {
        std::string key, value;
        // Pairs stored before a failed step are kept; only the unfinished one is lost.
        if (!parseKey(text, pos, key) || !parseValue(text, pos, value)) return;
        // When a key occurs twice, the later value replaces the earlier one.
        values_[key] = std::move(value);
    }
}

std::string CJson::getStringValue(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? "" : it->second;
}

int CJson::getIntValue(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : std::atoi(it->second.c_str());
}

float CJson::getFloatValue(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? 0.0f : std::strtof(it->second.c_str(), nullptr);
}

bool CJson::getBoolValue(const std::string& key) const {
    auto it = values_.find(key);
    return it != values_.end() && strcasecmp(it->second.c_str(), "true") == 0;
}

void CJson::SetValue(const std::string& key, const std::string& value) {
    values_[key] = value;
}

std::string CJson::GetJsonString() const {
    std::string out = "{";
    bool first = true;
    // The map iterates in key order, so the output is sorted by key whatever the order of the
    // input.
    for (const auto& [key, value] : values_) {
        if (!first) out += ',';
        first = false;
        out += '"' + key + "\":\"" + value + '"';
    }
    return out + "}";
}
