#pragma once
/// Family 61: the shop. The paged item list of a shop tab, the separate promotion list, the price
/// options of one item, and buying by an option with money or by exchange. The shared buy dialogs
/// of the shop, the equipment hall and the lottery use the price and buy messages.
#include "protocol/Message.h"

/// A page of one shop tab: parallel columns, one row per entry (`count` rows).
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
    std::vector<int32_t> column21;
    std::vector<int32_t> column22;
    std::vector<int32_t> column23;
    std::vector<int32_t> column24;
    std::vector<int32_t> column25;
    std::vector<int32_t> column26;
    std::vector<int32_t> column27;
    std::vector<int32_t> prices;
    std::vector<int32_t> priceTypes;
    std::vector<int32_t> column30;
    std::vector<bool> isNew;
    int32_t page = 0;
    int32_t pageCount = 0;
    /// Two entries per row.
    std::vector<int32_t> column34;
    /// Two entries per row.
    std::vector<int32_t> column35;
    std::vector<int32_t> discounts;

    /// The fields that the promotion list shares with the shop list, in wire order.
    void sharedFields(auto& io) {
        io(count, itemIds, column3, icons, column5, descriptions, flags7, flags8, column9,
           itemLevels, marks11, column12, column13, column14, marks15, hpValues, physicalValues,
           attackValues, attackAreaValues, column20, column21, column22, column23, column24,
           column25, column26, column27, prices, priceTypes, column30, isNew);
    }
    void fields(auto& io) {
        sharedFields(io);
        io(page, pageCount, column34, column35, discounts);
    }

    /// Copies every field of another shop list into this one; the head stays this message's.
    void clone(const TrateGetShopListOk* other);

    /// The critical-rate percentage of the attribute preview for a row:
    /// 100 * sqrt(c / (10000 * column20)), c being `column30` capped at 10000. 0 when `column30`
    /// is 0, when `column20` is 0 (no rate can be derived), when the root has no real value, and
    /// for a row the columns do not have.
    double criticalRatePercent(size_t row) const;
};

/// Buys an item by one price option; sent as 61/3, and as 61/9 from the promotion tab.
struct TrateBuyItems : Message<TrateBuyItems, Family::Trate, 3> {
    int32_t quantity = 1;
    std::vector<int32_t> optionIds;
    std::vector<int32_t> itemIds;
    void fields(auto& io) { io(quantity, optionIds, itemIds); }
};

/// The buy result (61/4, or 61/10 after a promotion buy): the new balances, a flag kind, the bag
/// button's new text and how many promotion purchases are left.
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

/// The buy request of the exchange mode.
struct TrateBuyExchange : Message<TrateBuyExchange, Family::Trate, 5> {
    std::vector<int32_t> optionIds;
    void fields(auto& io) { io(optionIds); }
};

/// The exchange-mode buy result: the fields of `TrateBuyItemsOk`.
struct TrateBuyExchangeOk : Message<TrateBuyExchangeOk, Family::Trate, 6, TrateBuyItemsOk> {};

/// The promotion tab's list (the reply to 61/14): the shop list's first 31 fields, then the
/// promotion columns. On decoding, each of the first `count` promotion values v becomes
/// v / -1000 + 10 (3000 becomes 7); the server's side writes the inverse, so a value read back
/// is the value written. Its constructor stores 61/14; a received head replaces it with 61/8.
struct TrateGetPromotShopListOK
    : Message<TrateGetPromotShopListOK, Family::Trate, 14, TrateGetShopListOk> {
    std::vector<int32_t> promotionValues;
    std::vector<int32_t> promotionLimits;
    int32_t value34 = 0;
    std::vector<int32_t> column37;
    std::vector<int32_t> column38;
    std::vector<int32_t> promotionExtras;
    void fields(auto& io) {
        sharedFields(io);
        io(promotionValues, promotionLimits, value34, page, pageCount, column37, column38,
           promotionExtras);
    }
    void readProtocolData(ProtocolReader* reader) override;
    void writePeerData(ProtocolWriter* writer) override;

    /// The shop list's `clone`, then the promotion fields.
    void clone(const TrateGetPromotShopListOK* other);

    /// The transformation of a received promotion value, and its inverse.
    static int32_t shownPromotionValue(int32_t wire);
    static int32_t wirePromotionValue(int32_t shown);
};

/// Asks for the price options of an item in a buy mode of the buy dialog.
struct TrateGetItemPrice : Message<TrateGetItemPrice, Family::Trate, 11> {
    int32_t itemId = 0;
    int32_t buyMode = 0;
    void fields(auto& io) { io(itemId, buyMode); }
};

/// The price options of an item, one entry per option. `priceTypes`: 0 tickets, 1 gold,
/// 3 medals; `days` and `counts` are -1 where an option has none.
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

/// Asks for a page of a shop tab; sent as 61/13, and as 61/14 for the promotion tab.
struct TrateGetShopList : Message<TrateGetShopList, Family::Trate, 13> {
    /// The shop tab whose list is the promotion list.
    static constexpr int32_t kPromotionTab = 8;
    static constexpr uint8_t kPromotionSub = 14;
    int32_t shopKind = 1;
    int32_t page = 1;
    void fields(auto& io) { io(shopKind, page); }
};

/// The answer to a promotion-mode buy (the buy request under the promotion sub): a buy reply.
using TrateBuyPromotionItemsOk = pq::At<TrateBuyItemsOk, 10>;

/// The classes the factory builds for this family.
template <>
struct pq::FamilyMessages<Family::Trate> {
    using type =
        pq::MessageList<TrateGetShopListOk, TrateBuyItems, TrateBuyItemsOk, TrateBuyExchange,
                        TrateBuyExchangeOk, pq::At<TrateGetPromotShopListOK, 8>,
                        pq::AsSub<TrateBuyItems, 9>, TrateBuyPromotionItemsOk, TrateGetItemPrice,
                        TrateGetItemPriceOk, TrateGetShopList,
                        pq::At<TrateGetShopList, TrateGetShopList::kPromotionSub>>;
};
