#pragma once
/// Keeps every atlas of a tile-animation set loaded while it lives. A set whose animations come
/// and go (a battle's emotes) otherwise frees its pictures whenever the last one leaves, and
/// decodes them again the next time one shows: a hitch of a frame or more each time.
#include <string_view>
#include <vector>

class zrQoxWCO;

class zrQoxSetHold {
public:
    zrQoxSetHold() = default;
    /// Loads the atlases of the named set of the shared pool now (nothing when it is not read).
    explicit zrQoxSetHold(std::string_view setName);
    ~zrQoxSetHold();
    zrQoxSetHold(zrQoxSetHold&& other) noexcept;
    zrQoxSetHold& operator=(zrQoxSetHold&& other) noexcept;
    zrQoxSetHold(const zrQoxSetHold&) = delete;
    zrQoxSetHold& operator=(const zrQoxSetHold&) = delete;

    size_t atlasCount() const { return held_.size(); }

private:
    void release();
    /// Each kept alive by the load's own reference, which `unLoadWCO` gives back: a counted
    /// handle here would make the atlas look used still when the hold lets it go.
    std::vector<zrQoxWCO*> held_;
};
