/*
 * Formats Unix seconds in UTC, dropping the year and the seconds; gmtime_r fills the caller's own
 * buffer, not shared storage.
 */
#include "server/MailTime.h"

#include <ctime>

namespace pq::server {

std::string mailTimeText(int64_t seconds) {
    const std::time_t at = static_cast<std::time_t>(seconds);
    std::tm parts{};
    gmtime_r(&at, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%m-%d %H:%M", &parts);
    return text;
}

} // namespace pq::server
