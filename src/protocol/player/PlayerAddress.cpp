/*
 * Sorts a typed receiver into empty, id, name or refused id; one non-digit, even a space or a
 * sign, makes the whole text a name.
 */
#include "protocol/player/PlayerAddress.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace pq {

PlayerAddress readPlayerAddress(std::string_view text) {
    PlayerAddress address;
    if (text.empty()) return address;
    const bool digits =
        std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) {
        address.kind = PlayerAddress::Kind::Name;
        address.name = std::string(text);
        return address;
    }
    // The wider type lets 2147483648 parse and then fail the range test, while longer runs of
    // digits fail in from_chars itself. Leading zeros are accepted: "007" is id 7.
    int64_t id = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, id);
    if (error != std::errc() || stop != end || id > std::numeric_limits<int32_t>::max()) {
        address.kind = PlayerAddress::Kind::BadId;
        return address;
    }
    address.kind = PlayerAddress::Kind::Id;
    address.id = static_cast<int32_t>(id);
    return address;
}

} // namespace pq
