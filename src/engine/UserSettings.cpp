/*
 * Keeps the settings in one in-memory dictionary that answers the getters, while each change
 * rewrites the whole file from it. The typed setters wrap their value and go through `set`, which
 * stores it and then calls `save`; `remove` and `clear` end in `save` too. `open` has to come
 * before changes that should last, because `save` writes nothing while the path is empty.
 */
#include "engine/UserSettings.h"

#include "base/Log.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace eng {

// The data is forced to disk before the rename, since otherwise a power cut could leave the new
// name on an incomplete file. On failure the temporary file is deleted and the previous file stays
// as it was.
bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    std::string temp = path + ".tmp";
    FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // The call stands before `&& ok` so that it runs even after an earlier step failed; `fclose`
    // below depends on this to release the handle.
    ok = std::fflush(f) == 0 && ok;
    ok = ::fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok) std::remove(temp.c_str());
    return ok;
}

UserSettings& UserSettings::instance() {
    static UserSettings settings;
    return settings;
}

bool UserSettings::open(const std::string& path) {
    // The path is kept even when parsing fails below, so the next change replaces the unreadable
    // file.
    path_ = path;
    values_ = PlistValue::dict();
    std::ifstream in(path, std::ios::binary);
    if (!in) return true; // no file yet
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = parsePropertyList(text.str());
    if (parsed && parsed->isDict()) {
        values_ = std::move(*parsed);
        return true;
    }
    pq::logWarn("settings", "settings file unreadable, starting empty: ", path);
    return false;
}

bool UserSettings::has(std::string_view key) const {
    return values_.has(key);
}
bool UserSettings::getBool(std::string_view key, bool fallback) const {
    // A missing key gives the fallback without being looked up; a present value of another type is
    // left to the conversion, which gets the fallback too.
    return values_.has(key) ? values_[key].asBool(fallback) : fallback;
}
int UserSettings::getInt(std::string_view key, int fallback) const {
    return values_.has(key) ? values_[key].asInt(fallback) : fallback;
}
float UserSettings::getFloat(std::string_view key, float fallback) const {
    return values_.has(key) ? values_[key].asFloat(fallback) : fallback;
}
std::string UserSettings::getString(std::string_view key, std::string_view fallback) const {
    return values_.has(key) ? values_[key].asString() : std::string(fallback);
}

void UserSettings::set(std::string_view key, PlistValue value) {
    values_.mutableDict()[std::string(key)] = std::move(value);
    // The result is not passed on: after a failed write the new value still holds in memory and
    // the log has a warning.
    save();
}

void UserSettings::setBool(std::string_view key, bool value) {
    set(key, PlistValue::boolean(value));
}
void UserSettings::setInt(std::string_view key, int value) {
    set(key, PlistValue::integer(value));
}
void UserSettings::setFloat(std::string_view key, float value) {
    set(key, PlistValue::real(value));
}
void UserSettings::setString(std::string_view key, std::string_view value) {
    set(key, PlistValue::string(std::string(value)));
}

void UserSettings::remove(std::string_view key) {
    auto& d = values_.mutableDict();
    if (auto it = d.find(key); it != d.end()) d.erase(it);
    save();
}

void UserSettings::clear() {
    values_ = PlistValue::dict();
    save();
}

bool UserSettings::save() const {
    if (path_.empty()) return true;
    if (!writeFileAtomically(path_, writePropertyList(values_))) {
        pq::logWarn("settings", "cannot write ", path_);
        return false;
    }
    return true;
}

} // namespace eng
