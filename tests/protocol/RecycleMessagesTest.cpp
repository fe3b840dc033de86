#include "protocol/recycle/RecycleMessages.h"
#include "MessageTestSupport.h"

#include <gtest/gtest.h>

namespace {

using pqtest::Bytes;
using pqtest::decode;
using pqtest::sent;
using pqtest::Wire;

TEST(RecycleMessages, ListAndSale) {
    auto list = decode<RecycleSendRecycleItemList>(Wire()
                                                       .ints({1, 2})
                                                       .strs({"a", "b"})
                                                       .strs({"a.png", "b.png"})
                                                       .ints({-1, 3})
                                                       .ints({0, 0})
                                                       .ints({0, 0})
                                                       .ints({1, 0})
                                                       .ints({2, 7})
                                                       .message(94, 2));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->counts, (std::vector<int32_t>{-1, 3}));
    EXPECT_EQ(list->equipmentTab, (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(list->kinds, (std::vector<int32_t>{2, 7}));

    RecycleItem sale;
    sale.itemIds = {2};
    sale.counts = {3};
    const Bytes expected = {0, 94, 3, 0, 0, 0, 22, 2, 132, 0, 1, 0, 0, 0, 2, 132, 0, 1, 0, 0, 0, 3};
    EXPECT_EQ(sent(sale), expected);
}

} // namespace
