#pragma once
/// Stored settings: named booleans, integers, floats and texts kept in one property-list file
/// in the data folder. Every change is written at once, atomically (a file beside, then a
/// rename), so a crash never leaves half a file. Before `open` the settings live in memory only.
#include "engine/PropertyList.h"

#include <string>
#include <string_view>

namespace eng {

class UserSettings {
public:
    static UserSettings& instance();

    /// Reads the file (a missing or broken file gives empty settings) and writes there from now
    /// on; false when the file exists but cannot be read.
    bool open(const std::string& path);
    const std::string& path() const { return path_; }

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool has(std::string_view key) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setString(std::string_view key, std::string_view value);
    void remove(std::string_view key);
    /// Empties the settings (and the file, when open).
    void clear();

private:
    UserSettings() : values_(PlistValue::dict()) {}
    void set(std::string_view key, PlistValue value);
    bool save() const;
    PlistValue values_;
    std::string path_;
};

/// Writes a whole file atomically: a temporary file beside it, flushed, then renamed.
bool writeFileAtomically(const std::string& path, std::string_view bytes);

} // namespace eng
