#pragma once
/// The layer under `WUtil` that asks the device (through `pq::device()`) and keeps the locked
/// language; also the localized lookup of resource names. Its text helpers are those of
/// `WUtil`, except that `trim` leaves its argument alone.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class WGameCmUtil {
public:
    /// The name of the platform's utility class.
    static inline std::string sm_strAppClassName = "com/jov/common/util";
    /// The locked language; empty until `lockLanguage`.
    static inline std::string m_LockLanguage;
    /// At most this many elements of the device's id array are taken.
    static constexpr size_t kMaxDeviceIdChars = 40;

    static std::string GetUDID();
    static std::string GetOldUDID();
    /// The first 40 elements at most, each narrowed to a byte, up to the first zero.
    static std::string narrowDeviceId(std::u16string_view id);
    static std::string GetDeviceModel() { return "Android_012345678"; }
    static std::string GetBundleIdentifier();
    static std::string GetGameProductName();
    static std::string getMacAddr();
    static std::string getDeviceInfo();
    /// Opens an http or https link, handed to the device as one argument, or tells the player
    /// with a fading notice that it cannot be opened here.
    static void openURL(const std::string& url);
    /// The notice of a link that cannot be opened here.
    static void sayLinkCannotOpen();
    static bool isOpenableUrl(std::string_view url);
    static void exitGame();
    static int getXDpi();
    static int getYDpi();
    static int getDensityDpi();
    static std::string GetCurrentDate();

    static void lockLanguage(const std::string& code) { m_LockLanguage = code; }
    static std::string getLanguage() { return m_LockLanguage; }
    /// name with "_" + language before ".png", else with "_zh-Hans", else the name itself;
    /// each resolved download-directory-first.
    static std::string getLocalResFile(std::string_view name);
    static std::string getWriteablePath();
    static std::string getAppVersion() { return "1.5.0"; }
    static std::string getBuildVersion() { return "1.5.0"; }
    static std::string getLocal() { return ""; }
    static void FileLog(const char* name, const char* format, ...)
        __attribute__((format(printf, 2, 3)));
    static void getObbResourcePath(std::string& out);
    static void getDownloadInfo(int& status, long& total, long& current, float& speed);

    static bool isDigit(std::string_view text);
    static bool IsStrInAlphabetOrNum(std::string_view text);
    static void getCountOfCharInUTF8(std::string_view text, int& singles, int& multis);
    static void getCountOfCharInUTF8(std::string_view text, int& count);
    static std::string getLimitedString(std::string_view text, int limit);
    static void stringSplit(std::string_view text, char separator,
                            std::vector<std::string>& pieces);
    static std::string trim(const std::string& text);
    static std::string strupr(std::string_view text);
    static std::string transformBytesToString(std::span<const uint8_t> bytes);
    static bool readUtf8StringFormFile(std::string& out, const std::string& path);

    /// Scrambles n bytes of source into destination (n + 2 bytes); nothing when n <= 0.
    static void EnCrypt(const uint8_t* source, uint8_t* destination, std::string_view key, int n);
    static std::vector<uint8_t> EnCrypt(std::string_view text, std::string_view key);
    static std::string DeCrypt(std::span<const uint8_t> bytes, std::string_view key);
};
