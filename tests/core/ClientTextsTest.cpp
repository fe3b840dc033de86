/*
 * Checks how a property list becomes a map from message key to text, and how that map is served to
 * lookups. The tests parse texts in memory, then load language files through the package and the
 * download directory, and finally install a map for the global lookup. Damaged input is expected
 * to give an empty map, and an unknown key an empty string.
 */
#include "CoreTestSupport.h"
#include "LogCapture.h"

#include "core/ClientTexts.h"

#include <gtest/gtest.h>

namespace {

// The span points into the caller's bytes without copying them, so the text must stay alive for
// the call.
pq::ClientTextMap read(std::string_view text) {
    return pq::readClientTexts(
        std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

std::string plist(const std::string& dict) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"x.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n" +
           dict + "\n</dict>\n</plist>\n";
}

} // namespace

TEST(ClientTexts, PairsOfKeyAndString) {
    LogCapture log("texts");
    // Keys pair with the string elements that follow. A repeated key keeps its first text, and an
    // integer value gives no entry.
    auto texts = read(plist("<key>E_OK</key><string>OK</string>\n"
                            "<key>E_TWICE</key><string>first</string>"
                            "<key>E_TWICE</key><string>second</string>"
                            "<key>E_FLAG</key><true/>"
                            "<key>E_LOST</key><string>lost</string>"
                            "<key>E_NUM</key><integer>3</integer>"
                            "<key>E_EMPTY</key><string></string>"));
    EXPECT_EQ(texts["E_OK"], "OK");
    EXPECT_EQ(texts["E_TWICE"], "first");
    // The self-closing element is dropped, so E_FLAG consumes the key E_LOST.
    EXPECT_FALSE(texts.count("E_FLAG"));
    EXPECT_FALSE(texts.count("E_LOST"));
    EXPECT_FALSE(texts.count("E_NUM"));
    // count() comes before operator[], which would itself insert a missing key with an empty text.
    EXPECT_TRUE(texts.count("E_EMPTY"));
    EXPECT_EQ(texts["E_EMPTY"], "");
    EXPECT_TRUE(log.contains("pos tag key")) << "the first item's tag is logged";
}

TEST(ClientTexts, BrokenFilesGiveAnEmptyDictionary) {
    for (const char* text : {"", "<plist><array></array></plist>", "<plist><dict><!--x--></dict>",
                             "not xml", "<plist><dict><key>E_A</key></dict></plist>"}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(read(text).empty());
    }
}

TEST(ClientTexts, LanguageFileFallsBackToChinese) {
    coretest::CoreEnvironment env;
    env.writePackage(
        {{"gameResources/clientText_zh-Hans.plist",
          plist("<key>E_HELLO</key><string>\xE4\xBD\xA0\xE5\xA5\xBD</string>")},
         {"gameResources/clientText_en.plist", plist("<key>E_HELLO</key><string>Hello</string>")}});
    EXPECT_EQ(pq::loadClientTexts("en")["E_HELLO"], "Hello");
    // There is no "ja" file in the package, so the zh-Hans text answers.
    EXPECT_EQ(pq::loadClientTexts("ja")["E_HELLO"], "\xE4\xBD\xA0\xE5\xA5\xBD");
    env.useDownloadDir(
        {{"gameResources/clientText_en.plist", plist("<key>E_HELLO</key><string>Hi</string>")}});
    // The same file name now exists in both places, and the download directory wins over the
    // package.
    EXPECT_EQ(pq::loadClientTexts("en")["E_HELLO"], "Hi");
}

TEST(ClientTexts, LookupOfMissingKeysIsEmpty) {
    EXPECT_EQ(lookupClientText("E_OK"), "");
    pq::ClientTextMap texts{{"E_OK", "OK"}};
    pq::setClientTexts(&texts);
    EXPECT_EQ(lookupClientText("E_OK"), "OK");
    EXPECT_EQ(lookupClientText("E_NONE"), "");
    // The installed map is a local variable, so its address is withdrawn while the map still
    // exists.
    pq::setClientTexts(nullptr);
    EXPECT_EQ(lookupClientText("E_OK"), "");
}
