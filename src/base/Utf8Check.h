#pragma once
/// Strict UTF-8 checking for texts that come from outside: a peer's message, a file. Overlong
/// forms, surrogates, code points past U+10FFFF and cut sequences are all invalid, as the JSON
/// writer of the server's store counts them.
#include <cstddef>
#include <string_view>

namespace pq {

/// The index of the first byte that does not begin a well-formed character, or
/// `std::string_view::npos` when the whole text is well formed.
size_t firstInvalidUtf8(std::string_view text);
inline bool isValidUtf8(std::string_view text) {
    return firstInvalidUtf8(text) == std::string_view::npos;
}

} // namespace pq
