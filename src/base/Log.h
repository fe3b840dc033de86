#pragma once
/// Logging to standard error with the product tag. A line is built from any streamable values,
/// so nothing outside can turn a logged text into a format: `logWarn("net", "bad magic ", n)`.
#include <sstream>
#include <string_view>

namespace pq {

enum class LogLevel { Debug, Info, Warn, Error };

/// Writes one finished line; thread-safe. Lines below the threshold are dropped.
void writeLogLine(LogLevel level, std::string_view area, std::string_view text);
void setLogThreshold(LogLevel level);
LogLevel logThreshold();

/// Receives every line as well (tests and the drive tool read the log through it).
using LogSink = void (*)(LogLevel, std::string_view area, std::string_view text);
void setLogSink(LogSink sink);

template <typename... Parts>
void logLine(LogLevel level, std::string_view area, const Parts&... parts) {
    if (level < logThreshold()) return;
    std::ostringstream out;
    (out << ... << parts);
    writeLogLine(level, area, out.str());
}

template <typename... Parts>
void logDebug(std::string_view area, const Parts&... parts) {
    logLine(LogLevel::Debug, area, parts...);
}
template <typename... Parts>
void logInfo(std::string_view area, const Parts&... parts) {
    logLine(LogLevel::Info, area, parts...);
}
template <typename... Parts>
void logWarn(std::string_view area, const Parts&... parts) {
    logLine(LogLevel::Warn, area, parts...);
}
template <typename... Parts>
void logError(std::string_view area, const Parts&... parts) {
    logLine(LogLevel::Error, area, parts...);
}

} // namespace pq
