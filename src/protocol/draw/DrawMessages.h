#pragma once
/// Messages of the star draw.
#include "protocol/Message.h"

/// DrawGetDrawTypeList 95/1, sent by client.
struct DrawGetDrawTypeList : Message<DrawGetDrawTypeList, Family::Draw, 1> {};

/// DrawGetDrawTypeListOk 95/2, sent by server.
struct DrawGetDrawTypeListOk : Message<DrawGetDrawTypeListOk, Family::Draw, 2> {
    std::vector<int32_t> drawTypes;
    std::vector<std::string> texts2;
    std::vector<std::string> texts3;
    std::vector<std::string> texts4;
    std::string introduction;
    void fields(auto& io) { io(drawTypes, texts2, texts3, texts4, introduction); }
};

/// DrawGetItemList 95/3, sent by client.
struct DrawGetItemList : Message<DrawGetItemList, Family::Draw, 3> {
    int32_t drawType = 0;
    void fields(auto& io) { io(drawType); }
};

/// DrawGetItemListOk 95/4, sent by server.
struct DrawGetItemListOk : Message<DrawGetItemListOk, Family::Draw, 4> {
    int32_t drawPrice = 0;
    int32_t position = 0;
    int32_t refreshPrice = 0;
    int32_t refreshCost = 0;
    std::vector<std::string> icons;
    std::vector<std::string> names;
    std::vector<int32_t> counts;
    std::vector<int32_t> column8;
    std::string currencyIcon;
    int32_t balance = 0;
    void fields(auto& io) {
        io(drawPrice, position, refreshPrice, refreshCost, icons, names, counts, column8,
           currencyIcon, balance);
    }
};

/// DrawRefresh 95/5, sent by client.
struct DrawRefresh : Message<DrawRefresh, Family::Draw, 5> {
    int32_t drawType = 0;
    void fields(auto& io) { io(drawType); }
};

/// DrawGetReward 95/6, sent by client.
struct DrawGetReward : Message<DrawGetReward, Family::Draw, 6> {
    int32_t rewardId = 0;
    int32_t drawType = 0;
    void fields(auto& io) { io(rewardId, drawType); }
};

/// Draw 95/7, sent by client.
struct Draw : Message<Draw, Family::Draw, 7> {
    int32_t drawType = 0;
    void fields(auto& io) { io(drawType); }
};

/// DrawOk 95/8, sent by server.
struct DrawOk : Message<DrawOk, Family::Draw, 8> {
    int32_t drawPrice = 0;
    int32_t position = 0;
    std::string message;
    void fields(auto& io) { io(drawPrice, position, message); }
};
