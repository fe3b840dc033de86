/*
 * Asks the device for its properties and turns a missing answer into a plain default, such as an
 * empty string or zero. Links must pass isOpenableUrl() before the device sees them, and a refusal
 * on either side ends in the same notice. getLocalResFile() builds its candidates from
 * m_LockLanguage, so lockLanguage() has to run first for a chosen language to count. The text
 * helpers forward to WUtil, while the pointer form of EnCrypt() fills a buffer owned by the
 * caller.
 */
#include "core/WGameCmUtil.h"

#include "base/Clock.h"
#include "base/Log.h"
#include "core/ClientTexts.h"
#include "core/DeviceServices.h"
#include "core/IFileManager.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "net/Scrambler.h"

#include <algorithm>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {
constexpr size_t kFileLogLineBytes = 1024;
constexpr const char* kFallbackLanguage = "zh-Hans";
constexpr std::string_view kPng = ".png";
} // namespace

std::string WGameCmUtil::narrowDeviceId(std::u16string_view id) {
    std::string out;
    // The bounds are tested before id[i] is read, so an array without a closing zero is fine. Just
    // the low byte survives: 0x0041 and 0x0141 both become "A".
    for (size_t i = 0; i < id.size() && i < kMaxDeviceIdChars && id[i] != 0; ++i)
        out += static_cast<char>(id[i] & 0xFF);
    return out;
}

std::string WGameCmUtil::GetUDID() {
    auto id = pq::device().deviceId();
    return id ? narrowDeviceId(*id) : "";
}

std::string WGameCmUtil::GetOldUDID() {
    auto id = pq::device().oldDeviceId();
    return id ? narrowDeviceId(*id) : "";
}

std::string WGameCmUtil::GetBundleIdentifier() {
    return pq::device().packageName().value_or("");
}
std::string WGameCmUtil::GetGameProductName() {
    return pq::device().appLabel().value_or("");
}
std::string WGameCmUtil::getMacAddr() {
    return pq::device().macAddress().value_or(WUtil::kFallbackMac);
}
std::string WGameCmUtil::getDeviceInfo() {
    return pq::device().deviceInfo().value_or("");
}

bool WGameCmUtil::isOpenableUrl(std::string_view url) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) return false;
    // Control characters, line breaks among them, rule a link out. The cast matters where char is
    // signed: the UTF-8 byte 0xE4 would be -28, count as below 0x20 and get the link refused.
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    return true;
}

namespace {
constexpr const char* kLinkCannotOpenText = "E_LINK_CANNOT_OPEN";
} // namespace

void WGameCmUtil::openURL(const std::string& url) {
    if (!isOpenableUrl(url)) {
        pq::logWarn("device", "refused to open a link that is not http or https");
        return sayLinkCannotOpen();
    }
    if (!pq::device().openUrl(url)) sayLinkCannotOpen();
}

void WGameCmUtil::sayLinkCannotOpen() {
    WNotifyManager::shareNotifyManager()->SendNotifyToShow(lookupClientText(kLinkCannotOpenText),
                                                           WNotifyManager::kFadingText);
}

void WGameCmUtil::exitGame() {
    pq::device().exitGame();
}

int WGameCmUtil::getXDpi() {
    // Zero means that the device gave no value, so test for it before dividing by the result. The
    // cast drops any fraction. The two getters below follow the same rule.
    return static_cast<int>(pq::device().xDpi().value_or(0));
}
int WGameCmUtil::getYDpi() {
    return static_cast<int>(pq::device().yDpi().value_or(0));
}
int WGameCmUtil::getDensityDpi() {
    return static_cast<int>(pq::device().densityDpi().value_or(0));
}

std::string WGameCmUtil::GetCurrentDate() {
    std::time_t now = static_cast<std::time_t>(pq::clock().wallSeconds());
    std::tm local{};
    // localtime_r fills the caller's struct, so no static buffer is shared with other calls.
    localtime_r(&now, &local);
    char text[32];
    // tm_year counts from 1900 and tm_mon from 0, hence the additions. %2d pads with a blank, not
    // a zero: tm_mon 2 and tm_mday 5 print as " 3/ 5".
    std::snprintf(text, sizeof text, "%4d/%2d/%2d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday);
    return text;
}

std::string WGameCmUtil::getLocalResFile(std::string_view name) {
    // For "ui/a.png" with "en" locked, the order is "ui/a_en.png", "ui/a_zh-Hans.png", then
    // "ui/a.png". With no language locked the first candidate is "ui/a_.png". The name is cut at
    // the first ".png", and anything after it is missing from the candidates.
    if (size_t png = name.find(kPng); png != std::string_view::npos) {
        std::string stem(name.substr(0, png));
        for (const std::string& language : {m_LockLanguage, std::string(kFallbackLanguage)}) {
            std::string candidate =
                IFileManager::GetAllFilePathFirstInDocument(stem + "_" + language + ".png");
            if (IFileManager::IsFileExist(candidate)) return candidate;
        }
    }
    // The plain name is resolved without an existence test, so the caller still has to cope with a
    // file that is not there.
    return IFileManager::GetAllFilePathFirstInDocument(name);
}

std::string WGameCmUtil::getWriteablePath() {
    return IFileManager::getWriteablePath();
}

void WGameCmUtil::FileLog(const char* name, const char* format, ...) {
    if (!name || !format) return;
    char line[kFileLogLineBytes];
    va_list args;
    va_start(args, format);
    // Longer text is cut to 1023 characters plus the terminating zero.
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    std::string path = IFileManager::GetAllFilePathInDocument(name);
    if (FILE* file = std::fopen(path.c_str(), "ab")) {
        // The finished line goes in as an argument, so a percent sign in it is not taken for a
        // format again. If the file cannot be opened, the line is dropped silently.
        std::fprintf(file, "%s\n", line);
        std::fclose(file);
    }
}

void WGameCmUtil::getObbResourcePath(std::string& out) {
    out = pq::device().expansionFileName().value_or("");
}

void WGameCmUtil::getDownloadInfo(int& status, long& total, long& current, float& speed) {
    // Each output is written only when the device reported that value, so the caller must
    // initialize all four. Text that is not a number converts to 0.
    auto info = pq::device().expansionDownload();
    if (info.status) status = std::atoi(info.status->c_str());
    if (info.total) total = std::atol(info.total->c_str());
    if (info.current) current = std::atol(info.current->c_str());
    if (info.speed) speed = std::strtof(info.speed->c_str(), nullptr);
}

bool WGameCmUtil::isDigit(std::string_view text) {
    return WUtil::isDigit(text);
}
bool WGameCmUtil::IsStrInAlphabetOrNum(std::string_view text) {
    return WUtil::IsStrInAlphabetOrNum(text);
}
void WGameCmUtil::getCountOfCharInUTF8(std::string_view text, int& singles, int& multis) {
    WUtil::getCountOfCharInUTF8(text, singles, multis);
}
void WGameCmUtil::getCountOfCharInUTF8(std::string_view text, int& count) {
    WUtil::getCountOfCharInUTF8(text, count);
}
std::string WGameCmUtil::getLimitedString(std::string_view text, int limit) {
    return WUtil::getLimitedString(text, limit);
}
void WGameCmUtil::stringSplit(std::string_view text, char separator,
                              std::vector<std::string>& pieces) {
    WUtil::stringSplit(text, separator, pieces);
}
std::string WGameCmUtil::trim(const std::string& text) {
    // WUtil::trim gets a copy because it may change the string it is given.
    std::string copy = text;
    return WUtil::trim(copy);
}
std::string WGameCmUtil::strupr(std::string_view text) {
    return WUtil::strupr(text);
}
std::string WGameCmUtil::transformBytesToString(std::span<const uint8_t> bytes) {
    return WUtil::transformBytesToString(bytes);
}
bool WGameCmUtil::readUtf8StringFormFile(std::string& out, const std::string& path) {
    return WUtil::readUtf8StringFormFile(out, path);
}

void WGameCmUtil::EnCrypt(const uint8_t* source, uint8_t* destination, std::string_view key,
                          int n) {
    // The sign test has to come before the cast: -1 as a size_t would describe an enormous span.
    if (n <= 0 || !source || !destination) return;
    // The result is complete in its own vector before anything is copied, so destination may be
    // the same buffer as source if it has room for the two extra bytes.
    std::vector<uint8_t> out = pq::scramble(std::span(source, static_cast<size_t>(n)), key);
    std::copy(out.begin(), out.end(), destination);
}

std::vector<uint8_t> WGameCmUtil::EnCrypt(std::string_view text, std::string_view key) {
    return WUtil::EnCrypt(text, key);
}

std::string WGameCmUtil::DeCrypt(std::span<const uint8_t> bytes, std::string_view key) {
    return WUtil::DeCrypt(bytes, key);
}
