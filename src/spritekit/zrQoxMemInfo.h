#pragma once
/// Memory probes for development: snapshots of the system's memory figures (kilobytes, as
/// "/proc/meminfo" gives them) taken before and after a piece of work.
#include <cstdint>
#include <string_view>

class zrQoxMemData {
public:
    /// Reads "/proc/meminfo"; false when it cannot be opened.
    bool getCurrentData();
    /// Takes the figures by line: 1 to 4 total, free, buffers, cached; 12 and 13 total and free
    /// swap (each the first number after the line's label).
    void parse(std::string_view meminfo);

    uint64_t getTotal() const { return total_; }
    uint64_t getFree() const { return free_; }
    uint64_t getBuffers() const { return buffers_; }
    uint64_t getCached() const { return cached_; }
    uint64_t getSwapTotal() const { return swapTotal_; }
    uint64_t getSwapFree() const { return swapFree_; }
    void logInfo() const {}

private:
    uint64_t total_ = 0, free_ = 0, buffers_ = 0, cached_ = 0, swapTotal_ = 0, swapFree_ = 0;
};

class zrQoxMemInfo {
public:
    static zrQoxMemInfo& sharedMemInfo();
    void usePush() { before_.getCurrentData(); }
    void usePop() { after_.getCurrentData(); }
    int64_t getFreeMemoryUse() const {
        return static_cast<int64_t>(after_.getFree()) - static_cast<int64_t>(before_.getFree());
    }
    int64_t getCachedMemoryUse() const {
        return static_cast<int64_t>(after_.getCached()) - static_cast<int64_t>(before_.getCached());
    }
    void useLogInfo() const {}
    zrQoxMemData& before() { return before_; }
    zrQoxMemData& after() { return after_; }

private:
    zrQoxMemData before_, after_;
};
