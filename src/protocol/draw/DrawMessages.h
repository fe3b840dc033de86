#pragma once
/// Family 95: the star draw, a turntable minigame. The draw types, the prizes of one type,
/// refreshing them, a draw and the final prize.
#include "protocol/Message.h"

/// Asks for the draw types.
struct DrawGetDrawTypeList : Message<DrawGetDrawTypeList, Family::Draw, 1> {};

/// The draw types: their ids (the tags of their buttons), currency icons under "ui/" and
/// names, parallel columns; an unused column and the draw screen's introduction.
struct DrawGetDrawTypeListOk : Message<DrawGetDrawTypeListOk, Family::Draw, 2> {
    std::vector<int32_t> drawTypes;
    std::vector<std::string> icons;
    std::vector<std::string> names;
    std::vector<std::string> unused;
    std::string introduction;
    void fields(auto& io) { io(drawTypes, icons, names, unused, introduction); }
};

/// Asks for the prizes of one draw type.
struct DrawGetItemList : Message<DrawGetItemList, Family::Draw, 3> {
    int32_t drawType = 0;
    void fields(auto& io) { io(drawType); }
};

/// The run of one draw type: the price of a draw, the stars won so far (the prize rungs
/// reached), the free refreshes left and the diamond price of one more, the eight prizes in
/// parallel columns (an unused fourth), the currency's icon under "ui/" and the player's amount
/// of that currency.
struct DrawGetItemListOk : Message<DrawGetItemListOk, Family::Draw, 4> {
    int32_t cost = 0;
    int32_t won = 0;
    int32_t freeRefreshes = 0;
    int32_t refreshPrice = 0;
    std::vector<std::string> icons;
    std::vector<std::string> names;
    std::vector<int32_t> counts;
    std::vector<int32_t> unused;
    std::string currencyIcon;
    int32_t balance = 0;
    void fields(auto& io) {
        io(cost, won, freeRefreshes, refreshPrice, icons, names, counts, unused, currencyIcon,
           balance);
    }
};

/// Refreshes the prizes of a draw type.
struct DrawRefresh : Message<DrawRefresh, Family::Draw, 5> {
    int32_t drawType = 0;
    void fields(auto& io) { io(drawType); }
};

/// Claims the prize of a reached rung (level 1 to 8); the run starts again.
struct DrawGetReward : Message<DrawGetReward, Family::Draw, 6> {
    int32_t level = 0;
    int32_t drawType = 0;
    void fields(auto& io) { io(level, drawType); }
};

/// Draws once.
struct Draw : Message<Draw, Family::Draw, 7> {
    int32_t drawType = 0;
    void fields(auto& io) { io(drawType); }
};

/// A draw: the price of the next one, the stars won after it and the final prize's text.
struct DrawOk : Message<DrawOk, Family::Draw, 8> {
    int32_t cost = 0;
    int32_t won = 0;
    std::string finalPrize;
    void fields(auto& io) { io(cost, won, finalPrize); }
};

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::Draw> {
    using type = pq::MessageList<DrawGetDrawTypeList, DrawGetDrawTypeListOk, DrawGetItemList,
                                 DrawGetItemListOk, DrawRefresh, DrawGetReward, Draw, DrawOk>;
};
