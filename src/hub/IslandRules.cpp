/*
 * Both bulletin routes copy their text and end in one helper that appends the padded breaks, so
 * even an empty bulletin comes back as breaks alone.
 */
#include "hub/IslandRules.h"

namespace pq::island {

namespace {
constexpr std::string_view kPaddedBreak = "  \n";

std::string withBreaks(std::string text, int count) {
    for (int i = 0; i < count; ++i)
        text += kPaddedBreak;
    return text;
}
} // namespace

std::string bulletinForDisplay(std::string_view text, std::string_view language) {
    std::string shown;
    shown.reserve(text.size());
    // Only the blank character is dropped; tabs and line breaks stay, so "a b\nc" becomes "ab\nc".
    for (char c : text)
        if (c != ' ' || language == "en") shown += c;
    return withBreaks(std::move(shown), 3);
}

std::string bulletinFromServer(std::string_view text) {
    return withBreaks(std::string(text), 4);
}

} // namespace pq::island
