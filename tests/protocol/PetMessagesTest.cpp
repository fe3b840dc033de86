/*
 * Decodes the pet list and the training time from received bytes, and checks the bytes of a
 * training request. The list is long and mostly integer columns, so the values are chosen to
 * reveal their own position.
 */
#include "protocol/pet/PetMessages.h"
#include "MessageTestSupport.h"

#include <gtest/gtest.h>

namespace {

using pqtest::Bytes;
using pqtest::decode;
using pqtest::sent;
using pqtest::Wire;

TEST(PetMessages, PetListDecodesItsThirtyFiveFieldsInOrder) {
    // One pet; the scalars sit among the columns at 30, 31 and 34.
    Wire w;
    w.ints({101}).strs({"Rex"}).strs({"pet/i.png"}).strs({"pet/p.png"});
    // Each integer column holds its own field number, so defense being 12 proves that it was read
    // as field 12. The first four fields are written above.
    for (int n = 5; n <= 12; ++n)
        w.ints({n});
    // Field 13, the one string column between the two integer runs.
    w.strs({"pet/skill.png"});
    for (int n = 14; n <= 29; ++n)
        w.ints({n});
    w.i32(30).i32(31).strs({"bites"}).strs({"Bite"}).i32(6).ints({35});
    auto list = decode<PetGetPetListOk>(w.message(96, 2));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->valueCount, 35);
    EXPECT_EQ(list->petIds, (std::vector<int32_t>{101}));
    EXPECT_EQ(list->pictures, (std::vector<std::string>{"pet/p.png"}));
    EXPECT_EQ(list->defense, (std::vector<int32_t>{12}));
    EXPECT_EQ(list->skillIcons, (std::vector<std::string>{"pet/skill.png"}));
    EXPECT_EQ(list->levelExp, (std::vector<int32_t>{14}));
    EXPECT_EQ(list->inBattle, (std::vector<int32_t>{29}));
    EXPECT_EQ(list->trainOpenLevel, 30);
    EXPECT_EQ(list->cultureOpenLevel, 31);
    EXPECT_EQ(list->skillLabels, (std::vector<std::string>{"Bite"}));
    EXPECT_EQ(list->openSlots, 6);
    EXPECT_EQ(list->trainLevelGain, (std::vector<int32_t>{35}));
    // A list that was never decoded has 4 open slots, so the 6 above must come from the wire.
    EXPECT_EQ(PetGetPetListOk().openSlots, 4);
}

TEST(PetMessages, TrainingBytes) {
    // The bytes 0x0E, 0x10 make 14 x 256 + 16 = 3600.
    auto left = decode<PetGetTrainTimeLeftOk>(
        {0, 96, 4, 0, 0, 0, 18, 2, 4, 0, 0, 0x0E, 0x10, 4, 0, 0, 0, 60});
    ASSERT_TRUE(left);
    EXPECT_EQ(left->timeLeft, 3600);
    EXPECT_EQ(left->finishPrice, 60);

    SendTrainPetId train;
    train.petId = 101;
    train.accelerate = 1;
    const Bytes expected = {0, 96, 5, 0, 0, 0, 18, 2, 4, 0, 0, 0, 101, 4, 0, 0, 0, 1};
    EXPECT_EQ(sent(train), expected);
}

} // namespace
