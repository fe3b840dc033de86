/*
 * Gives screens and services one static entry point for device data, paths, text handling, frame
 * rate, SMS-code lookups and scrambling. Device and path calls pass straight on to `WGameCmUtil`
 * and `IFileManager`; the text and layout helpers compute from their arguments alone. Two things
 * outlive a call: the class-name buffer and the frame interval kept between `setFPS` and
 * `rollbackFPS`. Neither has a lock. The SMS lookups read whichever list is currently kept and
 * fall back to 0 or an empty text.
 */
#include "core/WUtil.h"

#include "base/Format.h"
#include "core/BuildSettings.h"
#include "core/DisplayControl.h"
#include "core/FileData.h"
#include "core/GameStateLinks.h"
#include "core/IFileManager.h"
#include "core/WGameCmUtil.h"
#include "net/NetSocketConnection.h"
#include "net/Scrambler.h"
#include "protocol/error/ErrorMessages.h"
#include "protocol/purchase/PaymentQuery.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

char APP_CLASS_NAME[32];

namespace {

constexpr size_t kLogLineBytes = 1024;
// A longer channel file is rejected whole, not cut.
constexpr size_t kChannelFileMaxBytes = 15;
// Counts a terminating zero, so at most 255 bytes of text are taken.
constexpr size_t kStringFileBytes = 256;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
constexpr const char* kAppClassName = "com/jov/common/util";
constexpr const char* kDiagnosticFont = "Helvetica";
constexpr float kDiagnosticFontSize = 12;

// The interval to restore with rollbackFPS; 0 until setFPS or resetFPS.
double rememberedInterval = 0;

// Bytes the character starting with this lead byte takes; a stray continuation byte is
// stepped over as four.
size_t leadStep(uint8_t lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC0 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    // Reached by leads from 0xF0 up and by stray continuation bytes, 0x80 to 0xBF.
    return 4;
}

// The step at position i, never past the end of the text.
size_t stepAt(std::string_view text, size_t i) {
    // Needs i inside the text. The result is at least 1, so loops that advance by it end; a
    // three-byte lead with two bytes left gives 2.
    return std::min(leadStep(static_cast<uint8_t>(text[i])), text.size() - i);
}

// The column's entry at the first index whose id matches; the fallback when the id is absent
// or the column is shorter than the id column.
template <typename T, typename Column>
T columnAt(const Column& column, int id, const std::vector<int32_t>& ids, T fallback) {
    // The columns run parallel to the id column, so the position of the id picks the value. With
    // duplicate ids the first one wins.
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it == ids.end()) return fallback;
    size_t index = static_cast<size_t>(it - ids.begin());
    return index < column.size() ? column[index] : fallback;
}

} // namespace

std::string WUtil::GetUDID() {
    return WGameCmUtil::GetUDID();
}
std::string WUtil::GetOldUDID() {
    return WGameCmUtil::GetOldUDID();
}
std::string WUtil::GetDeviceModel() {
    return WGameCmUtil::GetDeviceModel();
}
std::string WUtil::GetBundleIdentifier() {
    return WGameCmUtil::GetBundleIdentifier();
}
std::string WUtil::getProductName() {
    return WGameCmUtil::GetGameProductName();
}
std::string WUtil::getMacAddr() {
    return WGameCmUtil::getMacAddr();
}
std::string WUtil::getDevice() {
    return WGameCmUtil::getDeviceInfo();
}
void WUtil::openURL(const std::string& url) {
    WGameCmUtil::openURL(url);
}
void WUtil::ExitGame() {
    WGameCmUtil::exitGame();
}
int WUtil::getXDpi() {
    return WGameCmUtil::getXDpi();
}
int WUtil::getYDpi() {
    return WGameCmUtil::getYDpi();
}
int WUtil::getDensityDpi() {
    return WGameCmUtil::getDensityDpi();
}
std::string WUtil::GetCurrentDate() {
    return WGameCmUtil::GetCurrentDate();
}
std::string WUtil::getLanguage() {
    return pq::buildSettings().language;
}

const char* WUtil::GetAppClassName() {
    // The copy stops at 31 bytes; the last byte keeps its static zero and ends the text. Callers
    // get a pointer to the shared buffer, not a copy.
    std::strncpy(APP_CLASS_NAME, kAppClassName, sizeof APP_CLASS_NAME - 1);
    return APP_CLASS_NAME;
}

std::string WUtil::getWriteablePath() {
    return IFileManager::getWriteablePath();
}
bool WUtil::mkdir(const std::string& path) {
    return IFileManager::mkdir(path);
}
bool WUtil::rmdir(const std::string& path) {
    return IFileManager::rmdir(path);
}
bool WUtil::IsFileExist(std::string_view path) {
    return IFileManager::IsFileExist(path);
}

std::string WUtil::GetAllFilePath(std::string_view name) {
    // An empty name is answered here, before any directory is searched.
    if (name.empty()) return "";
    return IFileManager::GetAllFilePathFirstInDocument(name);
}
std::string WUtil::GetAllFilePathInDocument(std::string_view name) {
    return IFileManager::GetAllFilePathInDocument(name);
}
std::string WUtil::GetAllFilePathInCache(std::string_view name) {
    return IFileManager::GetAllFilePathInCache(name);
}

int WUtil::GetChannelId() {
    // A channel text from the build wins over the packaged file. `atoi` turns text that does not
    // start with a number into 0, the same answer as for a missing file.
    std::string text = pq::channelText();
    if (!text.empty()) return std::atoi(text.c_str());
    // The packaged file only: the download directory is not asked.
    auto bytes = jovcommon::FileData::getFileData("channelid.dat", "rb");
    if (!bytes || bytes->empty() || bytes->size() > kChannelFileMaxBytes) return 0;
    // The file bytes carry no terminator of their own, and `atoi` needs one; the string supplies
    // it.
    std::string digits(bytes->begin(), bytes->end());
    return std::atoi(digits.c_str());
}

bool WUtil::readUtf8StringFormFile(std::string& out, const std::string& path) {
    // On this path `out` keeps its old content; past it, `out` is replaced.
    if (!IsFileExist(path)) return false;
    auto bytes = jovcommon::FileData::getFileData(path, "rb");
    out.clear();
    // The result tells whether the file exists, so a file that yields no bytes still gives true,
    // with an empty text.
    if (!bytes) return true;
    size_t limit = std::min(bytes->size(), kStringFileBytes - 1);
    // Searches only the first 255 bytes; without a zero among them, all of these are taken.
    auto end = std::find(bytes->begin(), bytes->begin() + static_cast<long>(limit), 0);
    out.assign(bytes->begin(), end);
    return true;
}

pq::Size WUtil::GetWindowSize() {
    float scale = pq::display().contentScaleFactor();
    // Guards the division below. With a scale of 2 the window is 480 by 320; a scale of 0 or less
    // counts as 1.
    if (scale <= 0) scale = 1;
    return {kDesignWidth / scale, kDesignHeight / scale};
}

pq::Point WUtil::posTL2Center(pq::Point p, pq::Size container, pq::Size box) {
    // Turns a top-left position with y downwards into the box centre with y upwards. A 100 by 40
    // box at (10, 20) in a container 640 high gives (60, 600).
    return {p.x + box.width / 2, container.height - p.y - box.height / 2};
}

pq::Point WUtil::posTL2BL(pq::Point p, pq::Size container, pq::Size box) {
    // Same flip, but to the bottom-left corner: the 100 by 40 box at (10, 20) in a height of 640
    // gives (10, 580).
    return {p.x, container.height - p.y - box.height};
}

void WUtil::setFPS() {
    // Must be read before the next line overwrites it. There is one slot, not a stack: a second
    // call before a rollback remembers the busy interval.
    rememberedInterval = pq::display().animationInterval();
    pq::display().setAnimationInterval(kBusyFrameInterval);
}

void WUtil::resetFPS() {
    pq::display().setAnimationInterval(kNormalFrameInterval);
    // Also replaces what was remembered, so a later rollback stays at the normal interval.
    rememberedInterval = kNormalFrameInterval;
}

void WUtil::rollbackFPS() {
    // Zero means nothing was remembered, and the display is left alone. The value is kept, so a
    // repeated rollback sets the same interval.
    if (rememberedInterval > 0) pq::display().setAnimationInterval(rememberedInterval);
}

void WUtil::forgetFPS() {
    rememberedInterval = 0;
}

bool WUtil::isDigit(std::string_view text) {
    // An empty text passes, since no character fails the test; callers that need a number must
    // check for that themselves.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool WUtil::IsStrInAlphabetOrNum(std::string_view text) {
    // Unlike `isDigit`, an empty text fails. The explicit ranges admit ASCII only, so any byte of
    // a multi-byte character fails too.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

void WUtil::getCountOfCharInUTF8(std::string_view text, int& singles, int& multis) {
    singles = 0;
    multis = 0;
    // Steps by whole characters, so each is judged by its first byte. A text of one ASCII letter,
    // one two-byte and one three-byte character gives 1 single and 2 multis.
    for (size_t i = 0; i < text.size(); i += stepAt(text, i)) {
        if (static_cast<uint8_t>(text[i]) < 0x80)
            ++singles;
        else
            ++multis;
    }
}

void WUtil::getCountOfCharInUTF8(std::string_view text, int& count) {
    int singles = 0, multis = 0;
    getCountOfCharInUTF8(text, singles, multis);
    count = singles + multis;
}

std::string WUtil::getLimitedString(std::string_view text, int limit) {
    int width = 0;
    for (size_t i = 0; i < text.size(); i += stepAt(text, i)) {
        // The width is tested before the character is added, so a wide character may pass the
        // limit by one. With limit 2, a letter and two wide characters have width 3 at the second
        // wide one, and the text is cut there. A text that ends first gets no dots.
        if (width >= limit) return std::string(text.substr(0, i)) + "...";
        width += static_cast<uint8_t>(text[i]) < 0x80 ? 1 : 2;
    }
    return std::string(text);
}

void WUtil::stringSplit(std::string_view text, char separator, std::vector<std::string>& pieces) {
    pieces.clear();
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == separator) {
            // A separator at the very start yields no empty piece, and neither does one at the
            // end, but two in a row inside do: ",a,,b," split at "," gives "a", "" and "b".
            if (i == 0) {
                start = 1;
            } else {
                pieces.emplace_back(text.substr(start, i - start));
                start = i + 1;
            }
        } else if (i + 1 == text.size()) {
            // The last character is no separator, so the piece still open is closed here.
            pieces.emplace_back(text.substr(start));
        }
    }
}

std::string WUtil::trim(std::string& text) {
    size_t first = 0;
    // `isspace` is undefined for negative values, which bytes above 0x7F can be as plain char;
    // hence the cast.
    while (first < text.size() && std::isspace(static_cast<unsigned char>(text[first])))
        ++first;
    text.erase(0, first);
    return text;
}

std::string WUtil::strupr(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t step = stepAt(text, i);
        // A step of 1 is not enough to tell ASCII: a multi-byte lead cut off at the end of the
        // text also steps by 1 and must be copied unchanged.
        if (step == 1 && static_cast<uint8_t>(text[i]) < 0x80)
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
        else
            out.append(text.substr(i, step));
        i += step;
    }
    return out;
}

std::string WUtil::transformBytesToString(std::span<const uint8_t> bytes) {
    return pq::recharge::hexPairs(bytes);
}

void WUtil::seconds2hms(int seconds, int& h, int& m, int& s) {
    h = seconds / kSecondsPerHour;
    // The second use of the constant stands for 60 minutes per hour: 3725 seconds give 62 minutes,
    // so 1 h, 2 min, 5 s. Hours do not wrap at 24.
    m = seconds / kSecondsPerMinute % kSecondsPerMinute;
    s = seconds % kSecondsPerMinute;
}

void WUtil::Log(const char* format, ...) {
    char line[kLogLineBytes];
    va_list args;
    va_start(args, format);
    // Cuts a message longer than 1023 characters and still terminates it.
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    std::printf("PelloQuin: %s\n", line);
}

int WUtil::smscode_getPrice(int id) {
    const PurchaseGetSmsCodeListOk* list = pq::keptSmsCodeList();
    // Without a kept list the answer is 0, the same as for an unknown id, so callers cannot tell
    // the two apart.
    return list ? columnAt(list->prices, id, list->smsIds, 0) : 0;
}

int WUtil::smscode_getItemid(int id) {
    const PurchaseGetSmsCodeListOk* list = pq::keptSmsCodeList();
    return list ? columnAt(list->itemIds, id, list->smsIds, 0) : 0;
}

std::string WUtil::smscode_getItemName(int id) {
    const PurchaseGetSmsCodeListOk* list = pq::keptSmsCodeList();
    return list ? columnAt(list->itemNames, id, list->smsIds, std::string()) : "";
}

std::string WUtil::smscode_getItemIcon(int id) {
    const PurchaseGetSmsCodeListOk* list = pq::keptSmsCodeList();
    return list ? columnAt(list->itemIcons, id, list->smsIds, std::string()) : "";
}

std::string WUtil::smscode_getRemark(int id, bool first) {
    const PurchaseGetSmsCodeListOk* list = pq::keptSmsCodeList();
    if (!list) return "";
    // `first` chooses between two parallel remark columns; the id lookup is the same for both.
    return columnAt(first ? list->remarks1 : list->remarks2, id, list->smsIds, std::string());
}

std::vector<uint8_t> WUtil::EnCrypt(std::string_view text, std::string_view key) {
    return pq::scramble(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), key);
}

std::string WUtil::DeCrypt(std::span<const uint8_t> bytes, std::string_view key) {
    std::vector<uint8_t> plain = pq::unscramble(bytes, key);
    // The text ends at the first zero byte, so one that contains a zero comes back shortened;
    // without a zero everything is kept.
    auto end = std::find(plain.begin(), plain.end(), 0);
    return std::string(plain.begin(), end);
}

std::vector<uint8_t> WUtil::EnCrypt(std::string_view text) {
    // Both keyless overloads take the key from the same call, so what one scrambles the other can
    // read.
    return EnCrypt(text, pq::scramblerKey());
}

std::string WUtil::DeCrypt(std::span<const uint8_t> bytes) {
    return DeCrypt(bytes, pq::scramblerKey());
}

namespace pq {

std::string trafficText(const NetSocketConnection* connection) {
    // Both labels stay without a connection, giving "receive: send:".
    std::string text = "receive:";
    if (connection) text += Format("%fkB", connection->getReceiveTotal());
    text += " send:";
    if (connection) text += Format("%fkB", connection->getSendTotal());
    return text;
}

} // namespace pq

void callbackDraw() {
    pq::display().drawLabelOnce(pq::trafficText(pq::lentGameConnection()), kDiagnosticFont,
                                kDiagnosticFontSize, WUtil::kDesignWidth / 2,
                                WUtil::kDesignHeight / 2);
}
