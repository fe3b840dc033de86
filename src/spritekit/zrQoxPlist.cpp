/*
 * Loads a property list and answers which of its entries applies to a picture path.
 * setOpenLeastFileMode fills one shared state with the parsed list and its keys;
 * getPropretyByFilePath then strips the language part from the path, walks the keys and copies the
 * first match into the caller's record. Loading has to come first, since a lookup without a list
 * reports no match.
 */
#include "spritekit/zrQoxPlist.h"

#include "base/Log.h"
#include "core/WGameCmUtil.h"
#include "engine/PropertyList.h"

#include <cstdlib>

namespace {

struct PlistState {
    bool mode = false;
    std::optional<eng::PlistValue> root;
    std::vector<std::string> keys;
};

// Never destroyed: the global state switches the mode off from its own destructor at exit,
// which may run after a function's static would be gone.
PlistState& state() {
    static PlistState* s = new PlistState();
    return *s;
}

constexpr int kHexBase = 16;

int toInt(const eng::PlistValue& v, int fallback) {
    // The fallback covers a missing value only: text that does not start with a number parses as
    // 0.
    if (v.isNone()) return fallback;
    return static_cast<int>(std::strtol(v.asString().c_str(), nullptr, 10));
}

float toFloat(const eng::PlistValue& v, float fallback) {
    if (v.isNone()) return fallback;
    return static_cast<float>(std::strtod(v.asString().c_str(), nullptr));
}

std::string toText(const eng::PlistValue& v, const std::string& fallback) {
    return v.isNone() ? fallback : v.asString();
}

} // namespace

void setOpenLeastFileMode(bool flag, std::optional<std::string_view> path) {
    PlistState& s = state();
    s.mode = flag;
    // The old list goes before the new one is tried, so a failed load leaves none and
    // isQoxPlistActive stays false even with the flag on.
    s.root.reset();
    s.keys.clear();
    if (!path) return;
    std::optional<eng::PlistValue> root = eng::loadPropertyList(*path);
    if (!root || !root->isDict()) {
        pq::logWarn("plist", "no property list at ", *path);
        return;
    }
    s.root = std::move(root);
    for (const auto& [key, value] : s.root->asDict())
        s.keys.push_back(key);
}

bool isQoxPlistActive() {
    return state().mode && state().root.has_value();
}

std::string qoxPlistLookupName(std::string_view path) {
    size_t dot = path.rfind('.');
    std::string_view extension = dot == std::string_view::npos ? "" : path.substr(dot);
    std::string suffix = "_" + WGameCmUtil::getLanguage();
    size_t at = path.find(suffix);
    // With a language of "en", "ui/ok1_en.png" has the suffix at 6 and becomes "ui/ok" plus
    // ".png". The test on the position keeps the part before the extension from being empty.
    if (at != std::string_view::npos && at > 1)
        return std::string(path.substr(0, at - 1)) + std::string(extension);
    return std::string(path);
}

bool getPropretyByFilePath(std::string_view path, tagItemProperty& property) {
    const PlistState& s = state();
    if (!s.root) return false;
    // Clears what an earlier lookup left, so the fallbacks below are the record's defaults, such
    // as 1 for enableScale.
    property = tagItemProperty();
    std::string name = qoxPlistLookupName(path);
    for (const std::string& key : s.keys) {
        // A key contained in another one shadows it when it sorts first: "btn" is taken before
        // "btn_big" for a name holding both.
        if (name.find(key) == std::string::npos) continue;
        const eng::PlistValue& entry = (*s.root)[key];
        property.key = key;
        property.enableScale = toInt(entry["enableScale"], property.enableScale);
        property.width = toFloat(entry["width"], property.width);
        property.height = toFloat(entry["height"], property.height);
        property.text = toText(entry["text"], property.text);
        property.fontHeight = toFloat(entry["fontHeight"], property.fontHeight);
        property.fontType = toText(entry["fontType"], property.fontType);
        if (const eng::PlistValue& colour = entry["textColor"]; !colour.isNone()) {
            // "FF8000" parses to 0xFF8000 and splits into 255, 128 and 0; of eight digits the
            // casts drop the first two.
            auto rgb =
                static_cast<uint32_t>(std::strtoul(colour.asString().c_str(), nullptr, kHexBase));
            property.textColor = {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                                  static_cast<uint8_t>(rgb)};
        }
        property.useSpritePath = toText(entry["useSpritePath"], "");
        property.useSpriteNormal = toText(entry["useSpriteNormal"], "");
        property.useSpriteSelect = toText(entry["useSpriteSelect"], "");
        property.useSpriteDisable = toText(entry["useSpriteDisable"], "");
        property.resved1 = toText(entry["resved1"], "");
        property.resved2 = toText(entry["resved2"], "");
        property.resved3 = toText(entry["resved3"], "");
        return true;
    }
    return false;
}

std::vector<std::string> getQoxPlistAllKeys() {
    return state().keys;
}

std::string Strcat(std::string_view a, std::string_view b) {
    std::string out;
    out.reserve(a.size() + b.size());
    out.append(a).append(b);
    return out;
}
