#pragma once
/// Family 94: selling items back: the items that can be sold and the sale.
#include "protocol/Message.h"

/// Asks for the items that can be sold back.
struct RecycleGetRecycleItemList : Message<RecycleGetRecycleItemList, Family::Recycle, 1> {};

/// The items that can be sold back, one row each; a count of -1 is unlimited. The tabs pick rows
/// by `kinds` and `equipmentTab`.
struct RecycleSendRecycleItemList : Message<RecycleSendRecycleItemList, Family::Recycle, 2> {
    std::vector<int32_t> itemIds;
    std::vector<std::string> names;
    std::vector<std::string> icons;
    std::vector<int32_t> counts;
    std::vector<int32_t> column5;
    std::vector<int32_t> column6;
    std::vector<int32_t> equipmentTab;
    std::vector<int32_t> kinds;
    void fields(auto& io) {
        io(itemIds, names, icons, counts, column5, column6, equipmentTab, kinds);
    }
};

/// Sells items: parallel ids and counts.
struct RecycleItem : Message<RecycleItem, Family::Recycle, 3> {
    std::vector<int32_t> itemIds;
    std::vector<int32_t> counts;
    void fields(auto& io) { io(itemIds, counts); }
};

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::Recycle> {
    using type =
        pq::MessageList<RecycleGetRecycleItemList, RecycleSendRecycleItemList, RecycleItem>;
};
