#pragma once
/// Family 90: opening a gift pack from the item bag or the shop.
#include "protocol/Message.h"

/// Opens a gift pack.
struct SpreeGetGift : Message<SpreeGetGift, Family::Spree, 1> {
    int32_t itemId = 0;
    void fields(auto& io) { io(itemId); }
};

/// The items the pack gave, one row each.
struct SpreeGetGiftOk : Message<SpreeGetGiftOk, Family::Spree, 2> {
    std::vector<std::string> names;
    std::vector<std::string> icons;
    std::vector<int32_t> counts;
    void fields(auto& io) { io(names, icons, counts); }
};

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::Spree> {
    using type = pq::MessageList<SpreeGetGift, SpreeGetGiftOk>;
};
