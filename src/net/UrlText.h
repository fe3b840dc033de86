#pragma once
/// Percent-encoding for what goes into an HTTP request line: file names that the updater puts
/// into a path, and paths and redirect targets taken from outside.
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

} // namespace pq
