#pragma once
/// UTF-8 for the engine's texts: decoding to code points (a malformed byte becomes U+FFFD and
/// counts one), encoding one code point, and the character helpers text fields and labels use.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

inline constexpr uint32_t kReplacementCharacter = 0xFFFD;

/// Whether the text is well-formed UTF-8: no stray continuation byte, no cut or overlong
/// sequence, no surrogate and nothing past U+10FFFF. The index of the first bad byte goes to
/// `bad` when it is given.
bool isValidUtf8(std::string_view utf8, size_t* bad = nullptr);
/// The code points of a text.
std::vector<uint32_t> decodeUtf8(std::string_view utf8);
/// Appends one code point; values past U+10FFFF are dropped.
void appendUtf8(std::string& out, uint32_t codePoint);
/// The byte length of the last character (0 for the empty text). A run of continuation bytes
/// without its lead byte counts as one character each.
size_t lastCharacterBytes(std::string_view utf8);

} // namespace eng
