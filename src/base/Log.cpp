/*
 * Drops lines below the threshold, prints the rest to standard error and passes them to the
 * optional sink. Threshold and sink are atomics, so they can be changed while other threads log.
 */
#include "base/Log.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace pq {
namespace {

// PQ_LOG is read once, at start-up; an unset or unknown value means Info, and case matters.
std::atomic<LogLevel> threshold{[] {
    const char* env = std::getenv("PQ_LOG");
    if (env == nullptr) return LogLevel::Info;
    std::string_view v(env);
    if (v == "debug") return LogLevel::Debug;
    if (v == "warn") return LogLevel::Warn;
    if (v == "error") return LogLevel::Error;
    return LogLevel::Info;
}()};
std::atomic<LogSink> sink{nullptr};
std::mutex outputLock;

const char* levelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warn: return "warn";
    case LogLevel::Error: return "error";
    }
    return "?";
}

} // namespace

void writeLogLine(LogLevel level, std::string_view area, std::string_view text) {
    if (level < threshold.load()) return;
    {
        // The lock covers only the printing, so a sink may run on several threads at once.
        std::lock_guard<std::mutex> guard(outputLock);
        std::fprintf(stderr, "[pelloquin] %s %.*s: %.*s\n", levelName(level),
                     static_cast<int>(area.size()), area.data(), static_cast<int>(text.size()),
                     text.data());
    }
    // Loading once keeps the tested and the called pointer the same.
    if (LogSink s = sink.load()) s(level, area, text);
}

void setLogThreshold(LogLevel level) {
    threshold.store(level);
}
LogLevel logThreshold() {
    return threshold.load();
}
void setLogSink(LogSink s) {
    sink.store(s);
}

} // namespace pq
