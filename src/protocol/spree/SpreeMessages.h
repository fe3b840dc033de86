#pragma once
/// Messages of gift packs.
#include "protocol/Message.h"

/// SpreeGetGift 90/1, sent by client.
struct SpreeGetGift : Message<SpreeGetGift, Family::Spree, 1> {
    int32_t itemId = 0;
    void fields(auto& io) { io(itemId); }
};

/// SpreeGetGiftOk 90/2, sent by server.
struct SpreeGetGiftOk : Message<SpreeGetGiftOk, Family::Spree, 2> {
    std::vector<std::string> names;
    std::vector<std::string> icons;
    std::vector<int32_t> counts;
    void fields(auto& io) { io(names, icons, counts); }
};
