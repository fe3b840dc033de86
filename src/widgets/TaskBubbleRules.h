#pragma once
/// Small rules of the guide's speech bubble: its tail families and its text height.
#include <string_view>

namespace pq::island {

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
