#pragma once
/// The helpers every screen and service calls: device and application data, paths, the design
/// screen size, frame-rate switching, text helpers, lookups in the kept SMS-code list and the
/// client scrambler's entry points. Device calls go through `WGameCmUtil`.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pq {
struct Point {
    float x = 0, y = 0;
};
struct Size {
    float width = 0, height = 0;
};
struct Rect {
    Point origin;
    Size size;
};
} // namespace pq

/// Receives the platform utility class's name on every `WUtil::GetAppClassName` call.
extern char APP_CLASS_NAME[32];

class WUtil {
public:
    static constexpr float kDesignWidth = 960;
    static constexpr float kDesignHeight = 640;
    static constexpr double kBusyFrameInterval = 1.0 / 30;
    static constexpr double kNormalFrameInterval = 1.0 / 60;
    /// The MAC text given when the device cannot tell its own.
    static constexpr const char* kFallbackMac = "0123456789012345678901234567890123456789";

    // Device and application data.
    static std::string GetUDID();
    static std::string GetOldUDID();
    static std::string GetDeviceModel();
    static std::string GetBundleIdentifier();
    static std::string getProductName();
    static std::string getMacAddr();
    static std::string getLoginMacAddr() { return getMacAddr(); }
    static std::string getDevice();
    /// Opens an http or https link in the browser; anything else is refused and logged.
    static void openURL(const std::string& url);
    static void ExitGame();
    static int getXDpi();
    static int getYDpi();
    static int getDensityDpi();
    /// The local date as "%4d/%2d/%2d" (year, month 1 to 12, day).
    static std::string GetCurrentDate();
    static std::string getAppVersion() { return "1.8.0"; }
    static std::string getBuildVersion() { return "1.8.0"; }
    static std::string getLoacl() { return "cn"; }
    /// The language of the build (its settings; "zh-Hans" unless they name another).
    static std::string getLanguage();
    static std::string getOpenUdid() { return ""; }
    static std::string GetGameName() { return ""; }
    /// Copies the platform utility class's name into `APP_CLASS_NAME` and returns it.
    static const char* GetAppClassName();

    // Paths and files.
    static std::string getWriteablePath();
    static bool mkdir(const std::string& path);
    static bool rmdir(const std::string& path);
    static bool IsFileExist(std::string_view path);
    /// The resolved resource name (download directory first); "" for an empty name.
    static std::string GetAllFilePath(std::string_view name);
    static std::string GetAllFilePathInDocument(std::string_view name);
    static std::string GetAllFilePathInCache(std::string_view name);
    static void removeFile(const std::string&) {}
    static int GetChannelId();
    /// The first 255 bytes of a file up to its first zero byte; false when it does not exist.
    static bool readUtf8StringFormFile(std::string& out, const std::string& path);

    // Screen and frame rate.
    static pq::Size GetWindowSizeInPixels() { return {kDesignWidth, kDesignHeight}; }
    static pq::Size GetWindowSize();
    static pq::Rect getWinRect() { return {{0, 0}, GetWindowSize()}; }
    static pq::Point posTL2Center(pq::Point p, pq::Size container, pq::Size box);
    static pq::Point posTL2BL(pq::Point p, pq::Size container, pq::Size box);
    static void setFPS();
    static void resetFPS();
    static void rollbackFPS();
    /// Forgets the remembered interval (for tests).
    static void forgetFPS();

    // Text helpers. Characters are walked by their UTF-8 lead byte; a cut or stray sequence
    // at the end of a text is stepped over only up to the end.
    static bool isDigit(std::string_view text);
    static bool IsStrInAlphabetOrNum(std::string_view text);
    static void getCountOfCharInUTF8(std::string_view text, int& singles, int& multis);
    static void getCountOfCharInUTF8(std::string_view text, int& count);
    static std::string getLimitedString(std::string_view text, int limit);
    static void stringSplit(std::string_view text, char separator,
                            std::vector<std::string>& pieces);
    /// Removes leading white space in place and returns the result; trailing space stays.
    static std::string trim(std::string& text);
    static std::string strupr(std::string_view text);
    static std::string transformBytesToString(std::span<const uint8_t> bytes);
    static void seconds2hms(int seconds, int& h, int& m, int& s);
    static std::string strToUrl(std::string_view text) { return std::string(text); }
    static int getFontHeight(std::string_view, int size) { return size; }
    static pq::Size getTextSize(std::string_view, pq::Size, std::string_view, int size) {
        return {static_cast<float>(size), static_cast<float>(size)};
    }
    static int checkTextLine(std::string_view, int, int) { return 0; }
    static void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));

    // The kept SMS-code list. SMS payment itself is not offered.
    static int smscode_getPrice(int id);
    static int smscode_getItemid(int id);
    static std::string smscode_getItemName(int id);
    static std::string smscode_getItemIcon(int id);
    static std::string smscode_getRemark(int id, bool first);
    static int smscode_getIsCouldUseSms() { return 0; }
    static int smscode_hasSimCard() { return 0; }
    static int smscode_getPayChannel() { return 0; }
    static void smscode_sendSms(int, int, int) {}
    static void smscode_sendMonthlySms(int, int, int) {}
    static void smscode_unMonthlySms(int, int, int) {}

    // The client scrambler: a text becomes its length + 2 bytes, and back.
    static std::vector<uint8_t> EnCrypt(std::string_view text, std::string_view key);
    static std::string DeCrypt(std::span<const uint8_t> bytes, std::string_view key);
    /// The same under the build's scrambler key.
    static std::vector<uint8_t> EnCrypt(std::string_view text);
    static std::string DeCrypt(std::span<const uint8_t> bytes);
};

/// A diagnostic nothing calls: draws the game connection's traffic totals once, in white
/// 12-point "Helvetica" at (480, 320).
void callbackDraw();

class NetSocketConnection;

namespace pq {
/// The diagnostic's text: "receive:" and " send:", each followed by its total in kB ("%f")
/// while a connection exists.
std::string trafficText(const NetSocketConnection* connection);
} // namespace pq
