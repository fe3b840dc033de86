/*
 * Checks the map list of main type 15, first by field types in each direction and then by decoding
 * one map from literal bytes. Each column is its own array, and one map is spread over all of them
 * at the same index.
 */
#include "MessageTestSupport.h"

#include "protocol/map/MapMessages.h"

namespace {

using namespace pqtest;

TEST(MapMessages, FieldsInEachDirection) {
    expectShapes({
        byPair(15, 1, "", ""),
        byPair(15, 2, "iISIISSS", ""),
    });
}

TEST(MapMessages, MapListFromTheWire) {
    // Neighbouring columns of one type hold different values (3, 9, 2 and a, b, d), so reading
    // them in the wrong order would fail the checks below.
    const Bytes wire = {0,   15, 2, 0, 0, 0,   59,  8, // head, 8 values
                        4,   0,  0, 0, 1,              // count
                        132, 0,  1, 0, 0, 0,   3,      // ids
                        134, 0,  1, 0, 2, 'M', '3',    // names
                        132, 0,  1, 0, 0, 0,   9,      // value 4
                        132, 0,  1, 0, 0, 0,   2,      // players per team
                        134, 0,  1, 0, 1, 'a',         // picture
                        134, 0,  1, 0, 1, 'b',         // second picture
                        134, 0,  1, 0, 1, 'd'};        // description
    auto maps = decode<MapGetMapListOk>(wire);
    ASSERT_TRUE(maps);
    EXPECT_EQ(maps->count, 1);
    EXPECT_EQ(maps->mapIds, (std::vector<int32_t>{3}));
    EXPECT_EQ(maps->mapNames, (std::vector<std::string>{"M3"}));
    EXPECT_EQ(maps->value4, (std::vector<int32_t>{9}));
    EXPECT_EQ(maps->minPlayerNumModes, (std::vector<int32_t>{2}));
    EXPECT_EQ(maps->mapImages, (std::vector<std::string>{"a"}));
    EXPECT_EQ(maps->mapImages2, (std::vector<std::string>{"b"}));
    EXPECT_EQ(maps->mapDescs, (std::vector<std::string>{"d"}));
}

} // namespace
