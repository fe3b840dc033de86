#pragma once
/// Messages of the exchange shop.
#include "protocol/Message.h"

/// ExchangeRequestItemList 62/1, sent by client.
struct ExchangeRequestItemList : Message<ExchangeRequestItemList, Family::Exchange, 1> {};

/// ExchangeResponseItemList 62/2, sent by server.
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

/// ExchangeRequestExchange 62/3, sent by client.
struct ExchangeRequestExchange : Message<ExchangeRequestExchange, Family::Exchange, 3> {
    int32_t itemId = 0;
    int32_t days = 0;
    int32_t counts = 0;
    int32_t price = 0;
    int32_t priceType = 0;
    void fields(auto& io) { io(itemId, days, counts, price, priceType); }
};

/// ExchangeResponseExchange 62/4, sent by server.
struct ExchangeResponseExchange : Message<ExchangeResponseExchange, Family::Exchange, 4> {
    int32_t result = 0;
    std::string message;
    void fields(auto& io) { io(result, message); }
};

/// ExchangeRequestRefresh 62/5, sent by client.
struct ExchangeRequestRefresh : Message<ExchangeRequestRefresh, Family::Exchange, 5> {
    int32_t payKind = 0;
    int32_t price = 0;
    void fields(auto& io) { io(payKind, price); }
};

/// ExchangeResponseRefresh 62/6, sent by server.
struct ExchangeResponseRefresh : Message<ExchangeResponseRefresh, Family::Exchange, 6> {
    int32_t result = 0;
    std::string message;
    void fields(auto& io) { io(result, message); }
};
