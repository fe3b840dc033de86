#pragma once
/// How a typed receiver names a player: digits only mean a player id, anything else a name.
/// The chat's private line, mails and love letters read their receiver box this one way, and the
/// local server reads the same text the same way.
#include <cstdint>
#include <string>
#include <string_view>

namespace pq {

struct PlayerAddress {
    enum class Kind {
        /// Nothing typed.
        Empty,
        /// Digits only, within the id range (0 included: no player has it).
        Id,
        /// Any other text, kept as typed.
        Name,
        /// Digits only, beyond the id range: refused, never wrapped.
        BadId,
    };
    Kind kind = Kind::Empty;
    int32_t id = 0;
    std::string name;
};

PlayerAddress readPlayerAddress(std::string_view text);

} // namespace pq
