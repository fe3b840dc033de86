#pragma once
/// Small rules of the island's popups: the bulletin's text, the guide bubble's tail families
/// and its text height.
#include <string>
#include <string_view>

namespace pq::island {

/// A bulletin handed to the board: blanks removed unless the language is English (the other
/// languages do not separate words by blanks), then three padded line breaks so the last line
/// scrolls clear of the frame.
std::string bulletinForDisplay(std::string_view text, std::string_view language);
/// A bulletin the server sent: kept as it is, with four padded line breaks.
std::string bulletinFromServer(std::string_view text);

/// The two pictures of the guide bubble: the upright one (tails 1 and 3) and the wide one
/// (tails 4 and 14). The families are listed, not derived from shared bits: 3 and 14 share a
/// bit and still belong to different pictures.
enum class TailFamily { None, Upright, Wide };
TailFamily tailFamily(int code);
/// The tail from the two layout flags: both 14, `b` alone 4, `a` alone 3, neither 1.
int tailFromFlags(bool a, bool b);
/// The text's height in the bubble as a fraction of the picture's height, by language.
float bubbleTextHeight(std::string_view language);

} // namespace pq::island
