#pragma once
/// Where the characters of a laid-out text stand, so that a label can show the text a
/// character at a time from the one picture `renderText` makes of it. A stop is the state after
/// one character of the text: its end in the text's bytes, its line and the right edge of its
/// glyph on that line (image pixels from the left). Characters the layout does not draw (line
/// feeds, spaces where a line wraps) repeat the stop before them. Lines are bands of the image's
/// rows.
#include "engine/Font.h"

#include <string_view>
#include <vector>

namespace eng {

struct TextReveal {
    struct Stop {
        size_t end = 0;
        int line = 0;
        float right = 0;
    };
    std::vector<Stop> stops;
    /// The first row of each line; a line's band ends where the next one starts (the last one
    /// at the image's bottom).
    std::vector<float> lineTops;
};

/// The stops of a text as `renderText` lays it out in the style.
TextReveal revealText(std::string_view utf8, const TextStyle& style);

} // namespace eng
