#pragma once
/// The reader and writer of the small flat JSON objects that some server replies carry in a
/// text field (item id to amount, and the like): an ordered map from key to the raw text of
/// its value. Nested objects and arrays stay raw text with their brackets; strings lose their
/// quotes and know no escapes. Written back, every value is a quoted string.
#include <map>
#include <string>
#include <string_view>

class CJson {
public:
    CJson() = default;
    virtual ~CJson() = default;

    void parse(std::string_view text);
    std::string getStringValue(const std::string& key) const;
    int getIntValue(const std::string& key) const;
    float getFloatValue(const std::string& key) const;
    bool getBoolValue(const std::string& key) const;
    void SetValue(const std::string& key, const std::string& value);
    std::string GetJsonString() const;
    const std::map<std::string, std::string>& values() const { return values_; }

private:
    /// The key in the double quotes after pos; moves pos past them. False ends the reading.
    static bool parseKey(std::string_view text, size_t& pos, std::string& key);
    /// The raw value after the next ":" from pos; moves pos past it. False ends the reading
    /// without storing the pair.
    static bool parseValue(std::string_view text, size_t& pos, std::string& value);

    std::map<std::string, std::string> values_;
};
