#pragma once
/// Trimming of spaces (the character 0x20 only) and splitting at a separator.
#include <string>
#include <string_view>
#include <vector>

namespace StrUtil {

void TrimSpaceL(std::string& text);
void TrimSpaceR(std::string& text);
void TrimSpace(std::string& text);
/// Appends the pieces between separators: every separator closes a piece, so a leading or a
/// doubled separator gives an empty piece; the rest after the last separator is appended when
/// it is not empty.
void Split(std::string_view text, std::string_view separator, std::vector<std::string>& pieces);

} // namespace StrUtil
