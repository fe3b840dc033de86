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
    for (char c : text)
        if (c != ' ' || language == "en") shown += c;
    return withBreaks(std::move(shown), 3);
}

std::string bulletinFromServer(std::string_view text) {
    return withBreaks(std::string(text), 4);
}

TailFamily tailFamily(int code) {
    switch (code) {
    case 1:
    case 3: return TailFamily::Upright;
    case 4:
    case 14: return TailFamily::Wide;
    default: return TailFamily::None;
    }
}

int tailFromFlags(bool a, bool b) {
    if (b) return a ? 14 : 4;
    return a ? 3 : 1;
}

float bubbleTextHeight(std::string_view language) {
    if (language == "zh-Hans" || language == "zh-Hant") return 0.56f;
    if (language == "pt") return 0.6f;
    return 0.5f;
}

} // namespace pq::island
