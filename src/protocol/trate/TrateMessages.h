#pragma once
/// Messages of the shop.
#include "protocol/Message.h"

/// TrateGetShopListOk 61/2, sent by server.
// CHECK: 21 to 27 | `column21` to `column27` | int[] | seven columns
struct TrateGetShopListOk : Message<TrateGetShopListOk, Family::Trate, 2> {
    int32_t count = 0;
    std::vector<int32_t> itemIds;
    std::vector<std::string> column3;
    std::vector<std::string> icons;
    std::vector<std::string> column5;
    std::vector<std::string> descriptions;
    std::vector<uint8_t> flags7;
    std::vector<uint8_t> flags8;
    std::vector<int32_t> column9;
    std::vector<int32_t> itemLevels;
    std::vector<bool> marks11;
    std::vector<int32_t> column12;
    std::vector<std::string> column13;
    std::vector<std::string> column14;
    std::vector<bool> marks15;
    std::vector<int32_t> hpValues;
    std::vector<int32_t> physicalValues;
    std::vector<int32_t> attackValues;
    std::vector<int32_t> attackAreaValues;
    std::vector<int32_t> column20;
    std::vector<int32_t> prices;
    std::vector<int32_t> priceTypes;
    std::vector<int32_t> column30;
    std::vector<bool> isNew;
    int32_t page = 0;
    int32_t pageCount = 0;
    std::vector<int32_t> column34;
    std::vector<int32_t> column35;
    std::vector<int32_t> discounts;
    void fields(auto& io) {
        io(count, itemIds, column3, icons, column5, descriptions, flags7, flags8, column9,
           itemLevels, marks11, column12, column13, column14, marks15, hpValues, physicalValues,
           attackValues, attackAreaValues, column20, prices, priceTypes, column30, isNew, page,
           pageCount, column34, column35, discounts);
    }
};

/// TrateBuyItems 61/3, sent by client.
struct TrateBuyItems : Message<TrateBuyItems, Family::Trate, 3> {
    int32_t quantity = 0;
    std::vector<int32_t> optionIds;
    std::vector<int32_t> itemIds;
    void fields(auto& io) { io(quantity, optionIds, itemIds); }
};

/// TrateBuyItemsOk 61/4, sent by server.
struct TrateBuyItemsOk : Message<TrateBuyItemsOk, Family::Trate, 4> {
    bool success = false;
    std::string message;
    int32_t diamonds = 0;
    int32_t gold = 0;
    int32_t badges = 0;
    int32_t kind = 0;
    std::string buttonText;
    int32_t promotionLeft = 0;
    int32_t value9 = 0;
    void fields(auto& io) {
        io(success, message, diamonds, gold, badges, kind, buttonText, promotionLeft, value9);
    }
};

/// TrateBuyExchange 61/5, sent by client.
struct TrateBuyExchange : Message<TrateBuyExchange, Family::Trate, 5> {
    std::vector<int32_t> optionIds;
    void fields(auto& io) { io(optionIds); }
};

/// TrateBuyExchangeOk 61/6, sent by server.
struct TrateBuyExchangeOk : Message<TrateBuyExchangeOk, Family::Trate, 6, TrateBuyItemsOk> {};

/// TrateGetPromotShopListOK 61/8, sent by server.
// CHECK: no table found
struct TrateGetPromotShopListOK : Message<TrateGetPromotShopListOK, Family::Trate, 8> {};

/// TrateGetItemPrice 61/11, sent by client.
struct TrateGetItemPrice : Message<TrateGetItemPrice, Family::Trate, 11> {
    int32_t itemId = 0;
    int32_t buyMode = 0;
    void fields(auto& io) { io(itemId, buyMode); }
};

/// TrateGetItemPriceOk 61/12, sent by server.
struct TrateGetItemPriceOk : Message<TrateGetItemPriceOk, Family::Trate, 12> {
    int32_t optionCount = 0;
    std::vector<int32_t> itemIds;
    std::vector<int32_t> optionIds;
    std::vector<int32_t> days;
    std::vector<int32_t> counts;
    std::vector<uint8_t> priceTypes;
    std::vector<int32_t> ticketPrices;
    std::vector<int32_t> goldPrices;
    std::vector<int32_t> medalPrices;
    std::vector<int32_t> ticketFullPrices;
    std::vector<int32_t> goldFullPrices;
    std::vector<int32_t> medalFullPrices;
    void fields(auto& io) {
        io(optionCount, itemIds, optionIds, days, counts, priceTypes, ticketPrices, goldPrices,
           medalPrices, ticketFullPrices, goldFullPrices, medalFullPrices);
    }
};

/// TrateGetShopList 61/13, sent by client.
struct TrateGetShopList : Message<TrateGetShopList, Family::Trate, 13> {
    int32_t shopKind = 1;
    int32_t page = 1;
    void fields(auto& io) { io(shopKind, page); }
};
