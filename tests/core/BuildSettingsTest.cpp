/*
 * Reads settings from JSON text or a file and checks which values survive. Every setting starts at
 * its default, and a value replaces it only when it passes that setting's own check. The tests go
 * from an empty object through the shipped file and a complete one to refused values, comparing
 * with a default-built object where a default should remain.
 */
#include "core/BuildSettings.h"

#include <gtest/gtest.h>

using pq::BuildSettings;

TEST(BuildSettings, DefaultsSuitTheLocalServer) {
    BuildSettings defaults = BuildSettings::fromJson("{}");
    EXPECT_EQ(defaults.language, "zh-Hans");
    // The endpoint joins the host at the given index with the one shared directory port.
    EXPECT_EQ(defaults.directoryEndpoint(0), "127.0.0.1:18080");
    EXPECT_EQ(defaults.scramblerKey.size(), 10u);
    EXPECT_TRUE(defaults.resourceBaseUrl.ends_with("/jovresource/"));
    EXPECT_EQ(defaults.imagePayloadOrder, pq::ImagePayloadOrder::Identity);
}

TEST(BuildSettings, ShippedDesktopFileRunsInEnglish) {
    // The path is built from the source directory, so the test finds the file whatever directory
    // it runs in.
    BuildSettings shipped =
        BuildSettings::fromFile(std::string(PQ_SOURCE_DIR) + "/resources/config/pelloquin.json");
    EXPECT_EQ(shipped.language, "en");
    BuildSettings defaults;
    EXPECT_EQ(shipped.scramblerKey, defaults.scramblerKey);
    EXPECT_EQ(shipped.directoryHosts, defaults.directoryHosts);
    EXPECT_EQ(shipped.paymentPort, 5000);
}

TEST(BuildSettings, ReadsEverySettingWithComments) {
    // Standard JSON has no comments, so the reader must accept both the line form and the block
    // form. The values differ from the defaults checked above, so an ignored setting would show.
    BuildSettings s = BuildSettings::fromJson(R"({
        // two directory hosts
        "directoryHosts": ["dir1.example", "dir2.example"], "directoryPort": 80,
        "resourceBaseUrl": "http://res.example:8080/jovresource/",
        "resourcePassKey": "pk", "resourceVersion": "7",
        "paymentHost": "pay.example", "paymentPort": 5001, "packageId": "p.id",
        "agentCode": "a1", "channelAgentCode": "a2",
        "scramblerKey": "abcdefghij", "channel": "1002", "language": "ko",
        /* stored back to front */ "imagePayloadOrder": "reversed"
    })");
    // Index 1 picks the second host: "dir2.example" and port 80 give "dir2.example:80".
    EXPECT_EQ(s.directoryEndpoint(1), "dir2.example:80");
    EXPECT_EQ(s.resourceBaseUrl, "http://res.example:8080/jovresource/");
    EXPECT_EQ(s.resourcePassKey, "pk");
    EXPECT_EQ(s.resourceVersion, "7");
    EXPECT_EQ(s.paymentHost, "pay.example");
    EXPECT_EQ(s.paymentPort, 5001);
    EXPECT_EQ(s.packageId, "p.id");
    EXPECT_EQ(s.agentCode, "a1");
    EXPECT_EQ(s.channelAgentCode, "a2");
    EXPECT_EQ(s.scramblerKey, "abcdefghij");
    EXPECT_EQ(s.channel, "1002");
    EXPECT_EQ(s.language, "ko");
    EXPECT_EQ(s.imagePayloadOrder, pq::ImagePayloadOrder::Reversed);
}

TEST(BuildSettings, BadValuesKeepTheirDefaults) {
    BuildSettings defaults;
    // Several entries break one rule while keeping another. "ABCDEFGHIJ" has the right ten
    // characters but is upper case, one host with a slash rejects the whole pair, and the long
    // host has 64 characters. Port 0 and a port given as text are both refused.
    const char* bad[] = {
        R"({"scramblerKey": "short"})",
        R"({"scramblerKey": "ABCDEFGHIJ"})",
        R"({"language": "../../etc"})",
        R"({"language": ""})",
        R"({"language": 5})",
        R"({"directoryHosts": ["only-one"]})",
        R"({"directoryHosts": ["a", "b/c"]})",
        R"({"directoryHosts": ["a", "1234567890123456789012345678901234567890123456789012345678901234"]})",
        R"({"directoryPort": 0})",
        R"({"directoryPort": "80"})",
        R"({"resourceBaseUrl": "http://x/other/"})",
        R"({"channel": "12a"})",
        R"({"channel": "1234567890123456"})",
        R"({"imagePayloadOrder": "shuffled"})",
        R"({"language": "en",)",
        "[1, 2]",
        "",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        BuildSettings s = BuildSettings::fromJson(text);
        EXPECT_EQ(s.scramblerKey, defaults.scramblerKey);
        // The cut-off text names "en" before it breaks, yet the default must remain: text that
        // does not parse contributes nothing.
        EXPECT_EQ(s.language, defaults.language);
        EXPECT_EQ(s.directoryHosts, defaults.directoryHosts);
        EXPECT_EQ(s.directoryPort, defaults.directoryPort);
        EXPECT_EQ(s.resourceBaseUrl, defaults.resourceBaseUrl);
        EXPECT_EQ(s.channel, defaults.channel);
        EXPECT_EQ(s.imagePayloadOrder, defaults.imagePayloadOrder);
    }
    // One bad setting does not spoil the others.
    BuildSettings mixed = BuildSettings::fromJson(R"({"scramblerKey": "x", "language": "ja"})");
    // Here the text parses, so settings are judged one by one: the short key is refused and "ja"
    // is still taken.
    EXPECT_EQ(mixed.language, "ja");
    // A file that cannot be opened yields the defaults rather than an error.
    EXPECT_EQ(BuildSettings::fromFile("/no/such/settings.json").language, "zh-Hans");
}
