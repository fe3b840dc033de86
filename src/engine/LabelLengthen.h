#pragma once
/// A layout check may have every label laid out as a longer text than it holds, to find the
/// labels that fit only because their text is short; a label's `string()` stays the text that
/// was set. Null (the default) lays out each text as it is. Labels made from then on, or given
/// a new text, take it.
#include <string>
#include <string_view>

namespace eng {

using LengthenText = std::string (*)(std::string_view);
void setLabelLengthen(LengthenText lengthen);

} // namespace eng
