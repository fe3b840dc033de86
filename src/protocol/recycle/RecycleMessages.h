#pragma once
/// Messages of recycling.
#include "protocol/Message.h"

/// RecycleGetRecycleItemList 94/1, sent by client.
struct RecycleGetRecycleItemList : Message<RecycleGetRecycleItemList, Family::Recycle, 1> {};

/// RecycleSendRecycleItemList 94/2, sent by server.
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

/// RecycleItem 94/3, sent by client.
struct RecycleItem : Message<RecycleItem, Family::Recycle, 3> {
    std::vector<int32_t> itemIds;
    std::vector<int32_t> counts;
    void fields(auto& io) { io(itemIds, counts); }
};
