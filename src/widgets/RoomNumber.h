#pragma once
/// The room number a player typed, as the room searches read it.
#include <cstdint>
#include <string_view>

namespace pq::rooms {

/// A typed room number: its leading digits; no digits, or a number beyond 32 bits, read as 0.
int32_t parseRoomNumber(std::string_view text);

} // namespace pq::rooms
