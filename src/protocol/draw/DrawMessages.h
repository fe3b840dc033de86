#pragma once
/// Family 95: the star draw, a turntable minigame. The draw types, the prizes of one type,
/// refreshing them, a draw and the final prize.
#include "protocol/Message.h"

/// Asks for the draw types.
struct DrawGetDrawTypeList : Message<DrawGetDrawTypeList, Family::Draw, 1> {};

/// The draw type ids (the tags of their buttons) and the draw screen's introduction.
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

/// The prizes of one draw type, the price of the next draw, how many prizes are already won
/// (`position`), the refresh prices and the player's amount of the draw currency.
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

/// Takes the final prize.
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

/// A draw: the price of the next draw, the new `position` and a message.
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
