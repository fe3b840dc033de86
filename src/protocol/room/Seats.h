#pragma once
/// Seat arithmetic of the room records (player-versus-player rooms, boss-map rooms, challenge
/// teams). Seat columns hold one entry per seat; the first `seatCount / 2` seats (integer
/// division) are team 0 and the rest team 1, so an odd middle seat belongs to team 1. Counts
/// only look at elements the columns hold, so a seat count that disagrees with the columns
/// cannot reach past them.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace pq::seats {

/// Seat indexes from `begin` up to, not including, `end`.
struct Range {
    int64_t begin = 0;
    int64_t end = 0;
};

/// The seats of team 0 or team 1 among `seatCount` seats; nothing for any other team.
inline std::optional<Range> team(int32_t seatCount, int32_t team) {
    const int64_t half = seatCount / 2;
    if (team == 0) return Range{0, half};
    if (team == 1) return Range{half, seatCount};
    return std::nullopt;
}

/// All `seatCount` seats.
inline Range all(int32_t seatCount) {
    return Range{0, seatCount};
}

/// How many seats of the range satisfy `test`, looking only at elements the column holds.
template <typename T, typename Test>
int countIn(const std::vector<T>& column, Range range, Test test) {
    const int64_t end = std::min<int64_t>(range.end, static_cast<int64_t>(column.size()));
    int n = 0;
    for (int64_t i = std::max<int64_t>(range.begin, 0); i < end; ++i)
        n += test(column[static_cast<size_t>(i)]) ? 1 : 0;
    return n;
}

/// Seats of the range with a player (a player id above 0).
inline int occupied(const std::vector<int32_t>& playerIds, Range range) {
    return countIn(playerIds, range, [](int32_t id) { return id > 0; });
}

/// Seats of the range whose ready flag is set.
inline int readyCount(const std::vector<bool>& ready, Range range) {
    return countIn(ready, range, [](bool set) { return set; });
}

/// The first seat holding `playerId`, or -1.
inline int firstIndexOf(const std::vector<int32_t>& playerIds, int32_t playerId) {
    auto it = std::find(playerIds.begin(), playerIds.end(), playerId);
    return it == playerIds.end() ? -1 : static_cast<int>(it - playerIds.begin());
}

/// The last seat holding `playerId`, or -1.
inline int lastIndexOf(const std::vector<int32_t>& playerIds, int32_t playerId) {
    auto it = std::find(playerIds.rbegin(), playerIds.rend(), playerId);
    return it == playerIds.rend() ? -1 : static_cast<int>(playerIds.rend() - it) - 1;
}

} // namespace pq::seats
