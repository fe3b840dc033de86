#pragma once
/// Small rules of the island's popups: the bulletin's text.
#include <string>
#include <string_view>

namespace pq::island {

/// A bulletin handed to the board: blanks removed unless the language is English (the other
/// languages do not separate words by blanks), then three padded line breaks so the last line
/// scrolls clear of the frame.
std::string bulletinForDisplay(std::string_view text, std::string_view language);
/// A bulletin the server sent: kept as it is, with four padded line breaks.
std::string bulletinFromServer(std::string_view text);

} // namespace pq::island
