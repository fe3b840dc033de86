#pragma once
/// Text to pictures: font lookup by name, UTF-8 layout with wrapping, line feeds and alignment,
/// and rendering into an RGBA image (white glyphs, coverage in alpha; labels tint them).
///
/// Font names: "Helvetica", "Arial" and unknown names use the sans face; "...-Bold" the bold
/// sans; "Courier", "Courier-Bold" the monospace faces; "Times" the serif face; a name ending in
/// ".ttf" or ".ttc" is a font file (a resource, else a system font file of that name). Glyphs the
/// face lacks (CJK and other scripts) come from the fallback face.
#include "engine/Geometry.h"
#include "engine/Image.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

struct TextStyle {
    std::string font = "Helvetica";
    float size = 24;
    /// 0 width: one line per line feed, no wrapping; 0 height: as tall as the text.
    Size dimensions;
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
};

struct TextLayoutInfo {
    Size size;
    int lines = 0;
    /// The size the text was drawn at: below the style's when it was shrunk to fit its box.
    float fontSize = 0;
    /// Cut and ended in an ellipsis, the box being too small even at the floor size.
    bool shortened = false;
    /// The extent of the laid-out lines (the widest line, the lines' height).
    Size textSize;
    /// The width of the last line (where a caret after the text stands).
    float lastLineWidth = 0;
    /// The text of each line as laid out (filled by `measureText`).
    std::vector<std::string> lineTexts;
};

/// A text with a box fits it: it wraps at word boundaries (never inside a Latin word; a CJK
/// clause of up to twelve characters moves to the next line whole while a line can hold it, a
/// short CJK word of up to four shrinks before it splits, and longer CJK runs break between
/// any two characters), then shrinks a
/// point at a time to `shrinkFloor` of its size, then is cut and ends in an ellipsis.
inline constexpr float kFittedShare = 0.65f;
inline constexpr float kMinFittedSize = 10;
/// The smallest size a text is shrunk to in its box.
float shrinkFloor(float size);

/// Measures without rendering.
TextLayoutInfo measureText(std::string_view utf8, const TextStyle& style);
/// Renders into an image of the laid-out size (empty for empty text without dimensions).
Image renderText(std::string_view utf8, const TextStyle& style, TextLayoutInfo* info = nullptr);

/// The number of characters (code points) of a UTF-8 text; malformed bytes count one each.
size_t utf8Length(std::string_view utf8);
/// The text without its last character.
std::string utf8DropLast(std::string_view utf8);

/// The font file chosen for a name ("" when none is found).
std::string fontFileFor(std::string_view name);

} // namespace eng
