#pragma once
/// XML property lists: dictionaries (keys in byte order), arrays, strings, integers, reals,
/// booleans and data. Used for sprite sheets, particle files and the game's own lists. The
/// reader is strict about structure and bounded in depth; bad input gives an empty result and a
/// logged reason.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class PlistValue {
public:
    enum class Kind { None, String, Integer, Real, Bool, Data, Array, Dict };
    using Dict = std::map<std::string, PlistValue, std::less<>>;
    using Array = std::vector<PlistValue>;

    PlistValue() = default;
    static PlistValue string(std::string s);
    static PlistValue integer(int64_t v);
    static PlistValue real(double v);
    static PlistValue boolean(bool v);
    static PlistValue array(Array a = {});
    static PlistValue dict(Dict d = {});

    Kind kind() const { return kind_; }
    bool isDict() const { return kind_ == Kind::Dict; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isNone() const { return kind_ == Kind::None; }

    /// The text of a string (numbers and booleans as text); empty otherwise.
    std::string asString() const;
    /// Numbers, booleans and numeric strings; `fallback` otherwise.
    double asDouble(double fallback = 0) const;
    /// The same clamped into the type's range (a number that is not one gives `fallback`).
    float asFloat(float fallback = 0) const;
    int asInt(int fallback = 0) const;
    bool asBool(bool fallback = false) const;

    const Dict& asDict() const;
    const Array& asArray() const;
    Dict& mutableDict();
    Array& mutableArray();
    /// A dictionary entry; a none value when absent or not a dictionary.
    const PlistValue& operator[](std::string_view key) const;
    bool has(std::string_view key) const;

private:
    Kind kind_ = Kind::None;
    std::string text_;
    double number_ = 0;
    int64_t integer_ = 0;
    bool flag_ = false;
    Array array_;
    Dict dict_;
};

/// Parses property-list XML; the root value (a dictionary in every file the game uses).
std::optional<PlistValue> parsePropertyList(std::string_view xml);
/// Reads and parses a resource through the installed file source.
std::optional<PlistValue> loadPropertyList(std::string_view name);
/// The XML text of a value (writes dictionaries in key order).
std::string writePropertyList(const PlistValue& root);

/// Parses "{x, y}" and "{{x, y}, {w, h}}" forms used by sprite sheets.
bool parsePlistPoint(std::string_view text, float& x, float& y);
bool parsePlistRect(std::string_view text, float& x, float& y, float& w, float& h);

} // namespace eng
