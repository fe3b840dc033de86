#include "protocol/qualifying/QualifyingMessages.h"
#include "HandWire.h"

#include <gtest/gtest.h>

namespace {

using handwire::Bytes;
using handwire::Wire;

TEST(QualifyingMessages, SeasonScreenDecodesFromHandBytes) {
    const Bytes bytes = Wire(77, 2)
                            .ints({8, 9})
                            .ints({1, 2})
                            .strs({"ann", "bo"})
                            .ints({1500, 1400})
                            .ints({3, 0})
                            .ints({6250, 5000}) // winRates
                            .strs({"i/a.png", "i/b.png"})
                            .strs({"gem", "coin"})
                            .ints({1, 100})
                            .i32(12)   // seasonDay
                            .i32(40)   // myRank
                            .i32(1100) // myPoints
                            .i32(2)    // myTier
                            .str("")   // value14
                            .i32(30)   // tierProgress
                            .i32(50)   // tierProgressMax
                            .boolean(true)
                            .done();
    auto season = handwire::received<QualifyingEnterRoomOk>(bytes);
    ASSERT_TRUE(season);
    EXPECT_EQ(season->names.at(1), "bo");
    EXPECT_EQ(season->winRates.at(0), 6250);
    EXPECT_EQ(season->rewardCounts.at(1), 100);
    EXPECT_EQ(season->myPoints, 1100);
    EXPECT_EQ(season->tierProgressMax, 50);
    EXPECT_TRUE(season->tutorialDone);
}

TEST(QualifyingMessages, StartSendsThePointsOnly) {
    QualifyingStart start;
    start.myPoints = 1100;
    const Bytes expected = {0, 77, 3, 0, 0, 0, 13, 1, 4, 0, 0, 0x04, 0x4C};
    EXPECT_EQ(handwire::clientSends(start), expected);
    EXPECT_EQ(handwire::serverSends(start).size(), 8u);

    struct Case {
        uint8_t sub;
        int sent, received;
    };
    const Case cases[] = {{1, 0, 0}, {2, 0, 17}, {6, 0, 0}, {7, 1, 1}};
    for (const Case& c : cases) {
        auto counts = handwire::valueCounts(77, c.sub);
        EXPECT_EQ(counts.sent, c.sent) << "77/" << int(c.sub);
        EXPECT_EQ(counts.received, c.received) << "77/" << int(c.sub);
    }
    QualifyingExit exit;
    EXPECT_EQ(handwire::clientSends(exit).size(), 8u);
}

} // namespace
