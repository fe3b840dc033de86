/*
 * Checks the field types of the title messages, then decodes a title list given as raw bytes,
 * compares the sent choice of a title with its expected bytes and decodes the reply that carries
 * the title to show.
 */
#include "MessageTestSupport.h"

#include "protocol/title/TitleMessages.h"

namespace {

using namespace pqtest;

TEST(TitleMessages, FieldsInEachDirection) {
    expectShapes({
        byPair(22, 1, "", ""),
        byPair(22, 2, "ISSIIIII", "ISSIIIII"),
        byPair(22, 3, "s", "s"),
        byPair(22, 4, "ii", "ii"),
        byPair(22, 5, "s", "s"),
    });
}

TEST(TitleMessages, TitleListFromTheWire) {
    // A string array is the tag 134 and a two-byte element count, then a two-byte length and the
    // bytes of each string, so the empty description still takes two bytes. The length is 8 + 7 +
    // 6 + 5 + 5 x 7 = 61. In the last column 0x2710 is 10000.
    const Bytes wire = {0,   22, 2, 0, 0, 0,    61,  8, // head, 8 values
                        132, 0,  1, 0, 0, 0,    5,      // ids
                        134, 0,  1, 0, 1, 'T',          // names
                        134, 0,  1, 0, 0,               // descriptions
                        132, 0,  1, 0, 0, 0,    3,      // states
                        132, 0,  1, 0, 0, 0,    0,      // value 5
                        132, 0,  1, 0, 0, 0,    0,      // value 6
                        132, 0,  1, 0, 0, 0,    1,      // kinds
                        132, 0,  1, 0, 0, 0x27, 0x10};  // days left
    auto titles = decode<TitleGetTitleListOk>(wire);
    ASSERT_TRUE(titles);
    EXPECT_EQ(titles->titleIds, (std::vector<int32_t>{5}));
    EXPECT_EQ(titles->titleNames, (std::vector<std::string>{"T"}));
    EXPECT_EQ(titles->titleDescs, (std::vector<std::string>{""}));
    EXPECT_EQ(titles->states, (std::vector<int32_t>{TitleGetTitleListOk::kStateInUse}));
    EXPECT_EQ(titles->value5, (std::vector<int32_t>{0}));
    EXPECT_EQ(titles->titleKinds, (std::vector<int32_t>{1}));
    EXPECT_EQ(titles->daysLeft, (std::vector<int32_t>{10000}));

    // A request left at its defaults still writes both ints, as zeros; the receiver gets two
    // values whether or not a title was set.
    TitleSetTitle none;
    EXPECT_EQ(sent(none), (Bytes{0, 22, 4, 0, 0, 0, 18, 2, 4, 0, 0, 0, 0, 4, 0, 0, 0, 0}));
    TitleSetTitle chosen;
    chosen.titleId = 5;
    chosen.titleKind = 1;
    EXPECT_EQ(sent(chosen), (Bytes{0, 22, 4, 0, 0, 0, 18, 2, 4, 0, 0, 0, 5, 4, 0, 0, 0, 1}));
    auto shown = decode<TitleSetTitleOk>(Wire().str("Hero").message(22, 5));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->title, "Hero");
}

} // namespace
