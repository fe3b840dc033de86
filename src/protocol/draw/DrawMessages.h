#pragma once
/// Family 95: the star draw, a turntable minigame. The draw types, the prizes of one type,
/// refreshing them, a draw and the final prize.
#include "protocol/Message.h"

/// Asks for the draw types.
struct DrawGetDrawTypeList : Message<DrawGetDrawTypeList, Family::Draw, 1> {};

/// The draw types in parallel columns: their ids (the tags of their buttons), the currency icons
/// under "ui/" (`texts2`) and the names (`texts3`); `texts4` is not read. Then the draw screen's
/// introduction.
struct DrawGetDrawTypeListOk : Message<DrawGetDrawTypeListOk, Family::Draw, 2> {
    std::vector<int32_t> drawTypes;
    std::vector<std::string> texts2;
    std::vector<std::string> texts3;
    std::vector<std::string> texts4;
    std::string introduction;
    void fields(auto& io) { io(drawTypes, texts2, texts3, texts4, introduction); }
};

/// Asks for the prizes of one draw type.
struct DrawGetItemList : Message<DrawGetItemList, Family::Draw, 3> {
    int32_t drawType = 0;
    void fields(auto& io) { io(drawType); }
};

/// The run of one draw type: the price of the next draw, the number of prizes already won (the
/// prize rungs reached), the figure the refresh button's caption shows (the free refreshes
/// left), the diamond price of a paid refresh, the prizes in parallel columns (`column8` is not
/// read), the currency's icon under "ui/" and the player's amount of that currency.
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

/// Refreshes the prizes of a draw type.
struct DrawRefresh : Message<DrawRefresh, Family::Draw, 5> {
    int32_t drawType = 0;
    void fields(auto& io) { io(drawType); }
};

/// Claims the prize of a reached rung: `rewardId` is its level, 1 to 8; the run starts again.
struct DrawGetReward : Message<DrawGetReward, Family::Draw, 6> {
    int32_t rewardId = 0;
    int32_t drawType = 0;
    void fields(auto& io) { io(rewardId, drawType); }
};

/// Draws once.
struct Draw : Message<Draw, Family::Draw, 7> {
    int32_t drawType = 0;
    void fields(auto& io) { io(drawType); }
};

/// A draw: the price of the next one, the number of prizes won after it and a message (the final
/// prize's text).
struct DrawOk : Message<DrawOk, Family::Draw, 8> {
    int32_t drawPrice = 0;
    int32_t position = 0;
    std::string message;
    void fields(auto& io) { io(drawPrice, position, message); }
};

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::Draw> {
    using type = pq::MessageList<DrawGetDrawTypeList, DrawGetDrawTypeListOk, DrawGetItemList,
                                 DrawGetItemListOk, DrawRefresh, DrawGetReward, Draw, DrawOk>;
};
