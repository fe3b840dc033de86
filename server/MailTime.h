#pragma once
/// The time a mail carries, as its row and its read view show it: "12-29 23:40" in universal
/// time, short enough for a row. Player mails and guild mails take theirs from here.
#include <cstdint>
#include <string>

namespace pq::server {

std::string mailTimeText(int64_t seconds);

} // namespace pq::server
