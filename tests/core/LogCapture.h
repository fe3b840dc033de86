/*
 * While an instance lives it is the installed log sink, and it keeps the text of lines whose area
 * matches; the state is static behind one mutex, so instances share it and only one should live at
 * a time.
 */
#pragma once
// Collects the log lines of one area while a test runs.
#include "base/Log.h"

#include <mutex>
#include <string>
#include <vector>

class LogCapture {
public:
    explicit LogCapture(std::string area) {
        std::lock_guard<std::mutex> hold(lock());
        area_() = std::move(area);
        // Lines from an earlier capture go before the sink is installed.
        lines().clear();
        pq::setLogSink(&sink);
    }
    ~LogCapture() { pq::setLogSink(nullptr); }

    // Returns a copy, so callers can walk it without holding the lock.
    std::vector<std::string> taken() {
        std::lock_guard<std::mutex> hold(lock());
        return lines();
    }
    bool contains(const std::string& part) {
        for (const std::string& line : taken())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

private:
    static void sink(pq::LogLevel, std::string_view area, std::string_view text) {
        std::lock_guard<std::mutex> hold(lock());
        if (area == area_()) lines().emplace_back(text);
    }
    static std::mutex& lock() {
        static std::mutex shared;
        return shared;
    }
    static std::string& area_() {
        static std::string shared;
        return shared;
    }
    static std::vector<std::string>& lines() {
        static std::vector<std::string> shared;
        return shared;
    }
};
