/*
 * Checks the family 52 messages against bytes and field shapes spelled out by hand. A wire array
 * goes through decode into a VipGetVipInfoOk, whose fields are compared one by one, and a copy
 * goes back through sent. The growth bar is tested on plain structs, with no bytes involved.
 */
#include "MessageTestSupport.h"

#include "protocol/vip/VipMessages.h"

namespace {

using namespace pqtest;

TEST(VipMessages, FieldsInEachDirection) {
    // The first string is the shape read and the second the shape written: 52/4 reads ten values
    // in the order of the hand-made bytes below and writes none.
    expectShapes({
        byPair(52, 1, "", ""),
        byPair(52, 2, "", ""),
        byPair(52, 3, "", ""),
        byPair(52, 4, "iiiisbiibs", ""),
        byPair(52, 5, "", ""),
        byPair(52, 6, "ISSI", "ISSI"),
        byPair(52, 7, "", ""),
        byPair(52, 8, "IIII", "IIII"),
    });
}

TEST(VipMessages, VipStateFromTheWireAndItsCopy) {
    VipGetVipInfoOk fresh;
    EXPECT_EQ(fresh.infoText, "0/0/0");
    EXPECT_EQ(fresh.vipLevel, 1);

    // The head is a zero, the pair 52 and 4, a four-byte big-endian length and the value count.
    // The length includes the head: 8 + 45 = 53.
    const Bytes wire = {0, 52, 4, 0,   0,   0,   53,  10,                       // head
                        4, 0,  0, 0,   30,  4,   0,   0,   0, 1, 4, 0, 0, 0, 2, // growth, 2, 3
                        4, 0,  0, 0,   3,                                       // value 4
                        6, 0,  5, '1', '/', '2', '/', '3',                      // info text
                        2, 1,                                                   // has the card
                        4, 0,  0, 0,   4,                                       // level
                        4, 0,  0, 0,   120,                                     // growth needed
                        2, 0,                                                   // gift taken
                        6, 0,  0};                                              // value 10
    auto vip = decode<VipGetVipInfoOk>(wire);
    ASSERT_TRUE(vip);
    EXPECT_EQ(vip->growthPoints, 30);
    EXPECT_EQ(vip->value4, 3);
    EXPECT_EQ(vip->infoText, "1/2/3");
    EXPECT_TRUE(vip->isVip);
    EXPECT_EQ(vip->vipLevel, 4);
    EXPECT_EQ(vip->growthNeeded, 120);
    EXPECT_FALSE(vip->giftReceived);

    VipGetVipInfoOk copy;
    copy = *vip;
    EXPECT_EQ(copy.sub, 4);
    EXPECT_EQ(copy.infoText, "1/2/3");
    EXPECT_EQ(copy.vipLevel, 4);
    // Nothing is written for this type, so even a filled copy goes out as the bare eight-byte
    // head.
    EXPECT_EQ(sent(copy), (Bytes{0, 52, 4, 0, 0, 0, 8, 0}));
}

TEST(VipMessages, GrowthBarNeverDividesByZeroAndStaysWithinTheBar) {
    struct Case {
        int32_t points;
        int32_t needed;
        float percent;
    };
    // 30 of 120 gives 25. Results stay between 1.5 and 100, so an empty bar still shows a sliver.
    // With nothing needed, positive points fill the bar and others leave the sliver.
    const Case cases[] = {
        {0, 0, 1.5f},  {0, 100, 1.5f},           {30, 120, 25.0f},   {30, 0, 100.0f},
        {-5, 0, 1.5f}, {INT32_MAX, 100, 100.0f}, {120, 120, 100.0f},
    };
    for (const Case& c : cases) {
        VipGetVipInfoOk vip;
        vip.growthPoints = c.points;
        vip.growthNeeded = c.needed;
        EXPECT_FLOAT_EQ(vip.growthPercent(), c.percent) << c.points << " of " << c.needed;
    }
}

} // namespace
