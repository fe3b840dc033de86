/*
 * Exercises the helpers behind WUtil and WGameCmUtil, mostly at their edges: empty input, cut
 * UTF-8, short columns and absent files. Tests that depend on a device, package or download
 * directory build a CoreEnvironment and fill it before calling the helper. Several helpers read
 * process-wide state, such as the display control, the channel text, the kept SMS list, the locked
 * language and the build settings. A test that sets one of these resets it before it ends, because
 * later tests share the process and some of the setters are given pointers to locals.
 */
#include "CoreTestSupport.h"

#include "core/BuildSettings.h"
#include "core/DisplayControl.h"
#include "core/GameStateLinks.h"
#include "core/WGameCmUtil.h"
#include "core/WNotifyManager.h"
#include "core/WUtil.h"
#include "net/FileStreams.h"
#include "protocol/error/ErrorMessages.h"

#include <gtest/gtest.h>

using coretest::CoreEnvironment;

// The limit is a width that the last character may overshoot. With limit 3 and three wide
// characters, the first brings the width to 2, still below 3, so the second is taken as well and
// makes it 4; the third is replaced by the dots. Dots appear only when something was left out, so
// "abcd" at limit 4 stays as it is.
TEST(Util, LimitedStringCountsWideCharactersAsTwo) {
    const std::string han = "\xE4\xB8\x80"; // one three-byte character
    struct Case {
        std::string text;
        int limit;
        std::string expected;
    } cases[] = {
        {"abcdef", 4, "abcd..."},
        {"abcd", 4, "abcd"},
        {han + han + han, 3, han + han + "..."},
        {"", 0, ""},
        {"a", 0, "..."},
        // A cut sequence at the end is walked only up to the end.
        {"ab\xE4\xB8", 2, "ab..."},
        {"ab\xE4\xB8", 5, "ab\xE4\xB8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WUtil::getLimitedString(c.text, c.limit), c.expected);
        // Both classes offer this function and must agree on each case.
        EXPECT_EQ(WGameCmUtil::getLimitedString(c.text, c.limit), c.expected);
    }
}

TEST(Util, CharacterCountsStopAtTheEndOfCutOrStraySequences) {
    // Starting at -1 shows that the counts are set and not added to.
    int singles = -1, multis = -1, count = -1;
    // The literal is split because the hex escape would otherwise take the following "b" as
    // another digit. Here "a" and "b" are the singles; the three-byte character and the lone lead
    // byte 0xC3 are the multis.
    WUtil::getCountOfCharInUTF8("a\xE4\xB8\x80"
                                "b\xC3",
                                singles, multis);
    EXPECT_EQ(singles, 2);
    EXPECT_EQ(multis, 2);
    // A stray continuation byte steps over four bytes (here the three left).
    WUtil::getCountOfCharInUTF8("\x80xyz", count);
    EXPECT_EQ(count, 1);
    // 0xF0 announces four bytes but stands alone: it counts as one character and the walk ends
    // there.
    WUtil::getCountOfCharInUTF8("\xF0", count);
    EXPECT_EQ(count, 1);
    // Only ASCII letters are raised. Bytes above 0x7F pass through unchanged, so multi-byte
    // characters stay intact.
    EXPECT_EQ(WUtil::strupr("ab\xC3\xA4z\xE4"), "AB\xC3\xA4Z\xE4");
}

TEST(Util, SplitKeepsOnlyInnerEmptyPieces) {
    // The stale entry must vanish: each call replaces the contents of the vector, which is reused
    // below.
    std::vector<std::string> pieces{"stale"};
    // The commas at both ends yield no piece, while the two in the middle enclose an empty one.
    WUtil::stringSplit(",a,,b,", ',', pieces);
    EXPECT_EQ(pieces, (std::vector<std::string>{"a", "", "b"}));
    WUtil::stringSplit("a,b", ',', pieces);
    EXPECT_EQ(pieces, (std::vector<std::string>{"a", "b"}));
    WUtil::stringSplit(",", ',', pieces);
    EXPECT_TRUE(pieces.empty());
    WUtil::stringSplit("", ',', pieces);
    EXPECT_TRUE(pieces.empty());
}

TEST(Util, SmallTextHelpers) {
    const uint8_t two[] = {0x01, 0xAB};
    const uint8_t one[] = {0x0F};
    EXPECT_EQ(WUtil::transformBytesToString(two), "01,AB");
    EXPECT_EQ(WUtil::transformBytesToString(one), "0F");
    EXPECT_EQ(WUtil::transformBytesToString({}), "");
    // Empty text passes isDigit but fails IsStrInAlphabetOrNum, so a caller of isDigit that needs
    // a digit must test for emptiness itself.
    EXPECT_TRUE(WUtil::isDigit(""));
    EXPECT_TRUE(WUtil::isDigit("0123"));
    EXPECT_FALSE(WUtil::isDigit("12a"));
    EXPECT_FALSE(WUtil::IsStrInAlphabetOrNum(""));
    EXPECT_TRUE(WUtil::IsStrInAlphabetOrNum("Ab9"));
    EXPECT_FALSE(WUtil::IsStrInAlphabetOrNum("a b"));

    // Both versions strip leading whitespace only. The WGameCmUtil one leaves its argument alone,
    // whereas the WUtil one also changes it in place, so it has to be called last.
    std::string padded = "  \tx y ";
    EXPECT_EQ(WGameCmUtil::trim(padded), "x y ");
    EXPECT_EQ(padded, "  \tx y ");
    EXPECT_EQ(WUtil::trim(padded), "x y ");
    EXPECT_EQ(padded, "x y ");

    int h = 0, m = 0, s = 0;
    // Hours do not wrap at a day: 90061 seconds are 25 hours (90000), one minute and one second.
    WUtil::seconds2hms(86400 + 3600 + 61, h, m, s);
    EXPECT_EQ(std::tie(h, m, s), std::make_tuple(25, 1, 1));
}

TEST(Util, DeviceIdTakesAtMostFortyCharactersUpToAZero) {
    EXPECT_EQ(WGameCmUtil::narrowDeviceId(std::u16string(50, u'7')), std::string(40, '7'));
    EXPECT_EQ(WGameCmUtil::narrowDeviceId(u"abc"), "abc");
    // The explicit length 5 keeps the zero inside the string; without it the constructor itself
    // would stop at "ab".
    EXPECT_EQ(WGameCmUtil::narrowDeviceId(std::u16string(u"ab\0cd", 5)), "ab");

    CoreEnvironment env;
    // With no id set the result is empty, whereas a missing MAC address is replaced by a fixed
    // one.
    EXPECT_EQ(WUtil::GetUDID(), "");
    EXPECT_EQ(WUtil::getMacAddr(), WUtil::kFallbackMac);
    env.device.id = std::u16string(60, u'x');
    env.device.mac = "02:00:00:00:00:01";
    EXPECT_EQ(WUtil::GetUDID(), std::string(40, 'x'));
    EXPECT_EQ(WUtil::GetOldUDID(), std::string(40, 'x'));
    EXPECT_EQ(WUtil::getMacAddr(), "02:00:00:00:00:01");
    EXPECT_EQ(WUtil::getDensityDpi(), 0);
}

TEST(Util, OnlyWebLinksReachTheBrowserAndALinkNotOpenedSaysSo) {
    CoreEnvironment env;
    WNotifyManager& notices = *WNotifyManager::shareNotifyManager();
    // The manager is shared by the whole process, so notices left by an earlier test would upset
    // the counts.
    notices.clearAllNotify();
    for (const char* url : {"http://127.0.0.1/pay", "https://example.org/a?b=c d"})
        WUtil::openURL(url);
    EXPECT_EQ(notices.queuedCount(), 0u);
    for (const char* url :
         {"file:///etc/passwd", "javascript:alert(1)", "", "HTTP:/x", "http://a\nb", "; rm -rf /"})
        WUtil::openURL(url);
    EXPECT_EQ(env.device.openedUrls,
              (std::vector<std::string>{"http://127.0.0.1/pay", "https://example.org/a?b=c d"}));
    EXPECT_EQ(notices.queuedCount(), 6u) << "each refused link tells the player";
    notices.clearAllNotify();
    // A device without a browser: the player hears that the link cannot be opened here.
    env.device.opensUrls = false;
    WUtil::openURL("https://example.org/");
    ASSERT_EQ(notices.queuedCount(), 1u);
    EXPECT_EQ(notices.frontMsg()->kind, WNotifyManager::kFadingText);
    notices.clearAllNotify();
}

TEST(Util, FrameRateRollsBackOnlyAfterItWasChanged) {
    // Drops a rate kept by an earlier test, so the first rollback has nothing to restore and
    // leaves 0.05 in place.
    WUtil::forgetFPS();
    pq::display().setAnimationInterval(0.05);
    WUtil::rollbackFPS();
    EXPECT_DOUBLE_EQ(pq::display().animationInterval(), 0.05);
    // Remembers the current 0.05 before switching to 1/30, which is what the next rollback brings
    // back.
    WUtil::setFPS();
    EXPECT_DOUBLE_EQ(pq::display().animationInterval(), 1.0 / 30);
    WUtil::rollbackFPS();
    EXPECT_DOUBLE_EQ(pq::display().animationInterval(), 0.05);
    // From here a rollback leads to 1/60, neither to the 0.05 kept earlier nor to the 0.5 set
    // directly in between.
    WUtil::resetFPS();
    pq::display().setAnimationInterval(0.5);
    WUtil::rollbackFPS();
    EXPECT_DOUBLE_EQ(pq::display().animationInterval(), 1.0 / 60);
}

TEST(Util, TrafficDiagnosticIsDrawnOnceInTheMiddle) {
    struct RecordingDisplay : pq::DisplayControl {
        double animationInterval() const override { return 1.0 / 60; }
        void setAnimationInterval(double) override {}
        float contentScaleFactor() const override { return 1; }
        void drawLabelOnce(const std::string& text, const std::string& font, float size, float x,
                           float y) override {
            // Joining the arguments of a call into one string lets a single comparison check text,
            // font, size, position and the number of calls. Size and coordinates are cut to whole
            // numbers.
            drawn.push_back(text + "|" + font + "|" + std::to_string(int(size)) + "|" +
                            std::to_string(int(x)) + "," + std::to_string(int(y)));
        }
        std::vector<std::string> drawn;
    } display;
    pq::setDisplayControl(&display);
    callbackDraw();
    // The display is a local, so it must be unhooked before the test returns.
    pq::setDisplayControl(nullptr);
    // Without a game connection the totals are left out.
    EXPECT_EQ(display.drawn, (std::vector<std::string>{"receive: send:|Helvetica|12|480,320"}));
    EXPECT_STREQ(WUtil::GetAppClassName(), "com/jov/common/util");
    EXPECT_EQ(WUtil::GetAppClassName(), APP_CLASS_NAME);
}

TEST(Util, DesignGeometry) {
    // Converts an offset from the top left into coordinates that count from the bottom. The centre
    // is x = 10 + 100/2 = 60 and y = 640 - 20 - 50/2 = 595; the bottom left corner below takes off
    // the full height, 640 - 20 - 50 = 570.
    auto center = WUtil::posTL2Center({10, 20}, {960, 640}, {100, 50});
    EXPECT_FLOAT_EQ(center.x, 60);
    EXPECT_FLOAT_EQ(center.y, 595);
    auto corner = WUtil::posTL2BL({10, 20}, {960, 640}, {100, 50});
    EXPECT_FLOAT_EQ(corner.y, 570);
    EXPECT_FLOAT_EQ(WUtil::GetWindowSize().width, 960);
}

TEST(Util, ChannelIdFromGameStateElsePackagedFile) {
    CoreEnvironment env;
    struct Case {
        std::optional<std::string> file;
        // Parsing skips a leading space and stops at the first other character, so " 7x" gives 7.
        // The sixteen-digit number, too large for a 32-bit int, gives 0, while leading zeros do no
        // harm.
        int expected;
    } cases[] = {{std::nullopt, 0},      {"", 0}, {"42", 42}, {" 7x", 7}, {"1234567890123456", 0},
                 {"000000000000042", 42}};
    int serial = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.value_or("<none>"));
        // A new path for each case keeps the package of the previous one out of the result. In the
        // first case no package is written at all.
        env.package = (env.root / ("channel" + std::to_string(++serial) + ".apk")).string();
        jovcommon::FileData::setResourcePath(env.package);
        if (c.file) env.writePackage({{"channelid.dat", *c.file}});
        EXPECT_EQ(WUtil::GetChannelId(), c.expected);
    }
    // The game state's channel text overrides the file.
    std::string channel = "1002";
    pq::setChannelTextSource(&channel);
    EXPECT_EQ(WUtil::GetChannelId(), 1002);
    pq::setChannelTextSource(nullptr);
}

TEST(Util, SmsLookupsCheckEveryColumn) {
    // No list is kept yet; the lookup answers 0.
    EXPECT_EQ(WUtil::smscode_getPrice(1), 0);
    PurchaseGetSmsCodeListOk list;
    // The columns run in parallel: the position of an id selects the entry in the others. Id 9 is
    // at index 1 and costs 200; id 11 is at index 2, past the end of the prices, and gives 0,
    // although its name "c" is found.
    list.smsIds = {5, 9, 11};
    list.prices = {100, 200}; // one short
    list.itemNames = {"a", "b", "c"};
    list.remarks1 = {"r1"};
    pq::setKeptSmsCodeList(&list);
    EXPECT_EQ(WUtil::smscode_getPrice(9), 200);
    EXPECT_EQ(WUtil::smscode_getPrice(11), 0);
    EXPECT_EQ(WUtil::smscode_getItemName(11), "c");
    EXPECT_EQ(WUtil::smscode_getItemName(4), "");
    EXPECT_EQ(WUtil::smscode_getRemark(5, true), "r1");
    // The flag chooses the remark column. This one was never filled, nor were the item ids, so the
    // defaults come back.
    EXPECT_EQ(WUtil::smscode_getRemark(5, false), "");
    EXPECT_EQ(WUtil::smscode_getItemid(5), 0);
    pq::setKeptSmsCodeList(nullptr);
}

TEST(Util, LocalizedImageNamesFallBackToChineseThenThePlainName) {
    CoreEnvironment env;
    env.writePackage(
        {{"ui/a_zh-Hans.png", "zh"}, {"ui/b_en.png", "en"}, {"ui/b_zh-Hans.png", "z"}});
    auto dir = env.useDownloadDir({{"ui/c_en.png", "downloaded"}});
    WGameCmUtil::lockLanguage("en");
    // With English locked, "a" has only a Chinese variant and gets that, while "b" has both and
    // gets the English one. "c" exists only in the download directory and comes back as a full
    // path; "d" has no variant and keeps its name.
    EXPECT_EQ(WGameCmUtil::getLocalResFile("ui/a.png"), "ui/a_zh-Hans.png");
    EXPECT_EQ(WGameCmUtil::getLocalResFile("ui/b.png"), "ui/b_en.png");
    EXPECT_EQ(WGameCmUtil::getLocalResFile("ui/c.png"), (dir / "ui/c_en.png").string());
    EXPECT_EQ(WGameCmUtil::getLocalResFile("ui/d.png"), "ui/d.png");
    EXPECT_EQ(WGameCmUtil::getLocalResFile("ui/data.plist"), "ui/data.plist");
    WGameCmUtil::lockLanguage("");
}

TEST(Util, ReadsAShortStringFile) {
    CoreEnvironment env;
    std::string out = "old";
    EXPECT_FALSE(WUtil::readUtf8StringFormFile(out, env.document("none").string()));
    // The length 11 puts the zero and "world" into the file as well; reading ends at the zero.
    coretest::writeFile(env.document("s"), std::string("hello\0world", 11));
    EXPECT_TRUE(WUtil::readUtf8StringFormFile(out, env.document("s").string()));
    EXPECT_EQ(out, "hello");
    coretest::writeFile(env.document("long"), std::string(400, 'q'));
    // Of the 400 bytes only 255 are returned, and the call still reports success.
    EXPECT_TRUE(WUtil::readUtf8StringFormFile(out, env.document("long").string()));
    EXPECT_EQ(out.size(), 255u);
}

TEST(Util, ScramblerEntryPointsUseTheBuildKey) {
    auto bytes = WUtil::EnCrypt("account");
    // Scrambling adds two bytes: the seven letters become nine.
    ASSERT_EQ(bytes.size(), 9u);
    EXPECT_EQ(WUtil::DeCrypt(bytes), "account");
    EXPECT_EQ(WUtil::DeCrypt(bytes, pq::kDefaultScramblerKey), "account");
    EXPECT_EQ(WGameCmUtil::DeCrypt(WGameCmUtil::EnCrypt("x", "abcdefghij"), "abcdefghij"), "x");
    // The text form ends at the first zero byte.
    EXPECT_EQ(WUtil::DeCrypt(WUtil::EnCrypt(std::string_view("ab\0cd", 5))), "ab");
    // One byte is less than the two that scrambling adds, so the result is empty.
    EXPECT_EQ(WUtil::DeCrypt(std::vector<uint8_t>{1}), "");

    const uint8_t plain[] = {1, 2, 3};
    // The nines reveal whether anything was written, and 0xEE guards the byte just past the 3 + 2
    // expected. A count of 0 must leave the buffer untouched.
    uint8_t out[6] = {9, 9, 9, 9, 9, 0xEE};
    WGameCmUtil::EnCrypt(plain, out, "abcdefghij", 0);
    EXPECT_EQ(out[0], 9);
    WGameCmUtil::EnCrypt(plain, out, "abcdefghij", 3);
    EXPECT_EQ(out[5], 0xEE); // n + 2 bytes written, no more
    EXPECT_EQ(pq::unscramble(std::span(out, 5), "abcdefghij"), std::vector<uint8_t>({1, 2, 3}));

    pq::BuildSettings settings;
    settings.scramblerKey = "zzzzzzzzzz";
    pq::setBuildSettings(settings);
    EXPECT_EQ(pq::scramblerKey(), "zzzzzzzzzz");
    // Default settings bring back the default key; otherwise later tests would scramble with the
    // changed one.
    pq::setBuildSettings({});
    EXPECT_EQ(pq::scramblerKey(), pq::kDefaultScramblerKey);
}

TEST(Util, FileStreamsReadResourceNamesFromThePackage) {
    CoreEnvironment env;
    env.writePackage({{"gameResources/data.bin", "abc"}});
    // The same name also exists in the download directory with other contents, so a length of 3
    // and a first byte 'a' prove that the package was read.
    env.useDownloadDir({{"gameResources/data.bin", "downloaded"}});
    pq::connectFileStreamResources();
    FileInputStream in("gameResources/data.bin");
    EXPECT_EQ(in.available(), 3);
    EXPECT_EQ(in.read(), 'a');
    // A name that climbs out through ".." yields a stream with nothing to read.
    FileInputStream refused("../document/x");
    EXPECT_EQ(refused.available(), 0);
    pq::setResourceReader(nullptr);
}
