#pragma once
/// Family 62: the exchange shop, its item list, exchanging one item and refreshing the offer.
#include "protocol/Message.h"

/// Asks for the exchange list.
struct ExchangeRequestItemList : Message<ExchangeRequestItemList, Family::Exchange, 1> {};

/// The exchange list: parallel columns, one row per offer. `kinds` 0 and 1 are weapons, 2 to 4
/// armour; `priceTypes` 0 tickets, 1 gold, 2 badges; `days` above 9999 or -1 have no limit. The
/// account keeps the latest list.
struct ExchangeResponseItemList : Message<ExchangeResponseItemList, Family::Exchange, 2> {
    std::vector<int32_t> itemIds;
    std::vector<std::string> names;
    std::vector<std::string> icons;
    std::vector<std::string> texts4;
    std::vector<std::string> texts5;
    std::vector<uint8_t> kinds;
    std::vector<int32_t> column7;
    std::vector<int32_t> column8;
    std::vector<int32_t> hp;
    std::vector<int32_t> physical;
    std::vector<int32_t> attack;
    std::vector<int32_t> aoe;
    std::vector<int32_t> column13;
    std::vector<int32_t> defense;
    std::vector<int32_t> days;
    std::vector<int32_t> counts;
    std::vector<int32_t> column17;
    std::vector<int32_t> prices;
    std::vector<int32_t> priceTypes;
    std::vector<int32_t> column20;
    int32_t value21 = 0;
    int32_t medalRefreshPrice = 0;
    int32_t diamondRefreshPrice = 0;
    int32_t refreshSeconds = 0;
    void fields(auto& io) {
        io(itemIds, names, icons, texts4, texts5, kinds, column7, column8, hp, physical, attack,
           aoe, column13, defense, days, counts, column17, prices, priceTypes, column20, value21,
           medalRefreshPrice, diamondRefreshPrice, refreshSeconds);
    }
};

/// Exchanges one offer, with the entries of its row.
struct ExchangeRequestExchange : Message<ExchangeRequestExchange, Family::Exchange, 3> {
    int32_t itemId = 0;
    int32_t days = 0;
    int32_t counts = 0;
    int32_t price = 0;
    int32_t priceType = 0;
    void fields(auto& io) { io(itemId, days, counts, price, priceType); }
};

/// The exchange result and its message.
struct ExchangeResponseExchange : Message<ExchangeResponseExchange, Family::Exchange, 4> {
    int32_t result = 0;
    std::string message;
    void fields(auto& io) { io(result, message); }
};

/// Pays for a new offer: 0 diamonds or 1 medals, at the kept list's refresh price.
struct ExchangeRequestRefresh : Message<ExchangeRequestRefresh, Family::Exchange, 5> {
    int32_t payKind = 0;
    int32_t price = 0;
    void fields(auto& io) { io(payKind, price); }
};

/// The refresh result and its message.
struct ExchangeResponseRefresh : Message<ExchangeResponseRefresh, Family::Exchange, 6> {
    int32_t result = 0;
    std::string message;
    void fields(auto& io) { io(result, message); }
};

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::Exchange> {
    using type =
        pq::MessageList<ExchangeRequestItemList, ExchangeResponseItemList, ExchangeRequestExchange,
                        ExchangeResponseExchange, ExchangeRequestRefresh, ExchangeResponseRefresh>;
};
