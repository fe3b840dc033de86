/*
 * Keeps, under one mutex, the last plausible language code of each device and the last one heard
 * at all, so several threads can record and read them. A directory id is decoded from hex pairs,
 * unscrambled and cut at its first zero byte to give the key of that table.
 */
#include "server/DeviceLanguages.h"

#include "net/Scrambler.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace pq::server {

namespace {

/// Language codes are short letters and hyphens ("zh-Hans"); anything else is not kept.
bool plausibleLanguage(const std::string& language) {
    return !language.empty() && language.size() <= 16 &&
           std::all_of(language.begin(), language.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

} // namespace

void DeviceLanguages::note(const std::string& device, const std::string& language) {
    if (!plausibleLanguage(language)) return;
    std::lock_guard<std::mutex> hold(lock_);
    latest_ = language;
    if (device.empty()) return;
    // The table is emptied only when a new device would pass the limit; a known device at 4096
    // entries just has its language replaced.
    if (languages_.size() >= kMaxDevices && !languages_.contains(device)) languages_.clear();
    languages_[device] = language;
}

std::string DeviceLanguages::latest() const {
    std::lock_guard<std::mutex> hold(lock_);
    return latest_;
}

std::string DeviceLanguages::languageOf(const std::string& device) const {
    std::lock_guard<std::mutex> hold(lock_);
    auto it = languages_.find(device);
    return it == languages_.end() ? std::string() : it->second;
}

std::string DeviceLanguages::deviceOfDirectoryId(std::string_view id) {
    // "AB,CD,...": two hex digits, then a comma before every further pair.
    std::vector<uint8_t> bytes;
    for (size_t at = 0; at < id.size(); at += 3) {
        // A pair needs two digits and, unless the id ends there, a comma: "0A,FF" gives 10 and
        // 255, while "0A,F" fails at offset 3, since 5 is past its size of 4.
        if (at + 2 > id.size() || (at + 2 < id.size() && id[at + 2] != ',')) return {};
        const int high = hexValue(id[at]), low = hexValue(id[at + 1]);
        if (high < 0 || low < 0) return {};
        bytes.push_back(static_cast<uint8_t>(high * 16 + low));
    }
    const std::vector<uint8_t> plain = unscramble(bytes, scramblerKey());
    std::string device(plain.begin(), plain.end());
    return device.substr(0, device.find('\0'));
}

} // namespace pq::server
