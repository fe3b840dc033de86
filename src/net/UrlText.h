#pragma once
/// Text helpers of the HTTP client: percent-encoding for what goes into a request line (file
/// names that the updater puts into a path, paths and redirect targets taken from outside), and
/// the case-insensitive comparisons that schemes and header names need.
#include <string>
#include <string_view>

namespace pq {

/// Every byte except the unreserved letters, digits and "-._~" as %XX: one path segment or
/// one query value.
std::string percentEncode(std::string_view text);

/// A path with its query for the request line: keeps the URL's own delimiters and existing
/// %XX escapes, encodes spaces, non-ASCII bytes and the few characters a URL may not hold.
/// False, with `out` untouched, when the text holds a control character.
bool encodeRequestTarget(std::string_view text, std::string& out);

/// ASCII comparisons that ignore the case of letters.
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix);
bool equalsIgnoringCase(std::string_view a, std::string_view b);

} // namespace pq
