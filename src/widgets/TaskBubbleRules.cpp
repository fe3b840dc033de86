/*
 * Stateless lookups: each code tailFromFlags returns has a picture in tailFamily, with `b`
 * choosing Wide over Upright.
 */
#include "widgets/TaskBubbleRules.h"

namespace pq::island {

TailFamily tailFamily(int code) {
    switch (code) {
    case 1:
    case 3: return TailFamily::Upright;
    case 4:
    case 14: return TailFamily::Wide;
    // A code outside the four, such as 2, has no picture.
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
