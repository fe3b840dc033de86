/*
 * Pins down the download's pure rules, with no scene, network or disk involved: which pack a
 * language gets, which directory holds the packs, how sizes, speed and percentages are written,
 * and which box a failure shows. Each test passes plain values and compares the result, mostly at
 * the limits where a rule changes.
 */
#include "hub/DownloadRules.h"

#include <gtest/gtest.h>

using namespace pq::download;

TEST(DownloadRules, PackNameFollowsTheLanguage) {
    // A language without a pack of its own, such as "pt" or an empty one, falls back to CNS_ST.
    const std::pair<const char*, const char*> cases[] = {
        {"ko", "KO_ST"},       {"en", "EN_ST"},  {"ja", "JA_ST"}, {"zh-Hans", "CNS_ST"},
        {"zh-Hant", "CNS_ST"}, {"pt", "CNS_ST"}, {"", "CNS_ST"}};
    for (auto [language, name] : cases)
        EXPECT_EQ(packName(language), name) << language;
}

TEST(DownloadRules, DirectoryOfAnotherVersionIsDroppedAndANewOneChosen) {
    EXPECT_TRUE(isCurrentDirectory("/data/ext/.pelloquin1_8_0/"));
    EXPECT_FALSE(isCurrentDirectory("/data/ext/.pelloquin1_7_2/"));
    EXPECT_FALSE(isCurrentDirectory(""));

    // More than 100 MiB free outside: there; exactly 100 MiB or no external folder: inside.
    EXPECT_EQ(chooseDownloadDirectory("/ext", kExternalSpaceNeeded + 1, "/data/"),
              "/ext/.pelloquin1_8_0/");
    EXPECT_EQ(chooseDownloadDirectory("/ext/", kExternalSpaceNeeded, "/data/"),
              "/data/.pelloquin1_8_0/");
    EXPECT_EQ(chooseDownloadDirectory("", -1, "/data"), "/data/.pelloquin1_8_0/");
}

TEST(DownloadRules, ProgressTextsPickTheirUnits) {
    constexpr int64_t MiB = 1048576;
    struct Case {
        int64_t current, total;
        const char* size;
    };
    const Case sizes[] = {
        {512, 1048576, "512B/1048576B"},
        {512 * 1024, 3 * MiB, "512.00KB/3.00MB"},
        {2 * MiB, 3 * MiB, "2.00MB/3.00MB"},
        // Sizes past the int range still read right.
        {3 * 1024 * MiB, 4 * 1024 * MiB, "3072.00MB/4096.00MB"},
    };
    for (const Case& c : sizes)
        EXPECT_EQ(sizeText(c.current, c.total), c.size);

    EXPECT_EQ(speedText(512 * 1024), "512.00KB/S");
    // Exactly 1 MiB a second is still written in KB.
    EXPECT_EQ(speedText(MiB), "1024.00KB/S");
    EXPECT_EQ(speedText(3 * MiB / 2), "1.50MB/S");

    EXPECT_EQ(percentText(1, 4), "25.00%");
    // An unknown total of zero counts as complete, which avoids a division by zero.
    EXPECT_EQ(percentText(7, 0), "100.00%");
    // current x 100 would overflow 32 bits above about 21 MB.
    EXPECT_EQ(percentText(50 * MiB, 100 * MiB), "50.00%");
}

TEST(DownloadRules, ShownProgressStartsNearFivePercentAndEndsFull) {
    // 5% of the total is added to both numbers: 0 of 1000 shows as 50 of 1050, about 4.8%, and
    // 1000 of 1000 as 1050 of 1050.
    const Shown start = shownDownloadProgress(0, 1000);
    EXPECT_EQ(start.current, 50);
    EXPECT_EQ(start.total, 1050);
    const Shown end = shownDownloadProgress(1000, 1000);
    EXPECT_EQ(end.current, end.total);
}

TEST(DownloadRules, EachFailureStateHasItsBox) {
    EXPECT_STREQ(failureNotice(kStateFailed).textKey, "E_G_NOTIFY_SYS_NETUNENABLE");
    EXPECT_TRUE(failureNotice(kStateFailed).withCancel);
    EXPECT_STREQ(failureNotice(kStateNoSpace).textKey, "E_G_NOTIFY_SYS_SPACE_NOT_ENOUGH");
    EXPECT_FALSE(failureNotice(kStateNoSpace).withCancel);
    EXPECT_STREQ(failureNotice(kStateUnpackFailed).textKey, "E_G_NOTIFY_SYS_UNPACK_FAILED");
    EXPECT_FALSE(failureNotice(kStateUnpackFailed).withCancel);
    // A state with no box of its own gets the text of the general failure.
    EXPECT_STREQ(failureNotice(250).textKey, "E_G_NOTIFY_SYS_NETUNENABLE");
}
