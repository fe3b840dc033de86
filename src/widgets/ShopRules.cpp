/*
 * Turns the server's price and purchase replies into plain decisions, without touching the screen
 * or keeping state. priceOptions joins the reply's parallel columns into one record per option,
 * and the discount functions and the dialog work on those records. The remaining functions map a
 * shop kind, a reply or a currency to an enum value that the caller acts on, and work out which
 * stone pictures to stack. Every result depends on the arguments alone.
 */
#include "widgets/ShopRules.h"

#include "protocol/Columns.h"
#include "protocol/trate/TrateMessages.h"

#include <algorithm>

namespace pq::shop {

namespace {
// Picks the price column for a currency, discounted or full. Null means the currency has no
// column, as for kFree and kYen; the two versions exist for the same kinds, so a non-null
// discounted column implies a non-null full one.
const std::vector<int32_t>* priceColumn(const TrateGetItemPriceOk& reply, int kind, bool full) {
    switch (kind) {
    case kDiamonds: return full ? &reply.ticketFullPrices : &reply.ticketPrices;
    case kGold: return full ? &reply.goldFullPrices : &reply.goldPrices;
    case kMedals: return full ? &reply.medalFullPrices : &reply.medalPrices;
    default: return nullptr;
    }
}
} // namespace

std::vector<PriceOption> priceOptions(const TrateGetItemPriceOk& reply) {
    // Every option needs its ids and its currency; the limits and prices read as their
    // defaults where a column is short.
    size_t rows = rowsPresent(reply.optionCount, reply.itemIds.size());
    // The shortest required column sets the row count, which keeps the direct indexing below in
    // range. With a count of 5, 4 item ids, 3 option ids and 4 price types, 3 options come out.
    rows = std::min({rows, reply.optionIds.size(), reply.priceTypes.size()});
    std::vector<PriceOption> options;
    options.reserve(rows);
    for (size_t i = 0; i < rows; ++i) {
        PriceOption option;
        // The first id column names the option, the second the price; the purchase sends both.
        option.optionId = reply.itemIds[i];
        option.priceId = reply.optionIds[i];
        option.days = columnAt(reply.days, static_cast<int64_t>(i), -1);
        option.count = columnAt(reply.counts, static_cast<int64_t>(i), -1);
        // The kind travels as a byte; 255 is the free option's -1.
        option.kind = static_cast<int8_t>(reply.priceTypes[i]);
        if (const auto* prices = priceColumn(reply, option.kind, false)) {
            option.priced = true;
            option.price = columnAt(*prices, static_cast<int64_t>(i));
            // A missing full price falls back to the option's own price, so a short column reads
            // as no discount instead of a false one.
            option.fullPrice = columnAt(*priceColumn(reply, option.kind, true),
                                        static_cast<int64_t>(i), option.price);
        }
        options.push_back(option);
    }
    return options;
}

const char* discountNoteKey(const std::vector<PriceOption>& options, int vipLevel, int shopKind) {
    if (options.empty() || vipLevel <= 0) return nullptr;
    // The last option alone decides. If it is free or of an unknown kind it has no price to
    // compare, and there is no note even when earlier options are discounted.
    const PriceOption& last = options.back();
    if (!last.priced || last.price == last.fullPrice) return nullptr;
    return shopKind == kPromotionShop ? "E_EXCHANGE_MSG_PROMOT_BUY_TIPS" : "E_SHOP_VIP_DISCOUNT";
}

const char* discountNoteKeyInFirstCurrency(const TrateGetItemPriceOk& reply, int vipLevel,
                                           int shopKind) {
    const std::vector<PriceOption> options = priceOptions(reply);
    if (options.empty() || vipLevel <= 0) return nullptr;
    // The currency comes from the first row but the prices from the last. If the first option is
    // in diamonds and the last in gold, the diamond columns are read at the last row.
    const int kind = options.front().kind;
    const std::vector<int32_t>* prices = priceColumn(reply, kind, false);
    const std::vector<int32_t>* full = priceColumn(reply, kind, true);
    if (!prices || !full) return nullptr;
    const int64_t last = static_cast<int64_t>(options.size()) - 1;
    const int32_t price = columnAt(*prices, last);
    if (price == columnAt(*full, last, price)) return nullptr;
    return shopKind == kPromotionShop ? "E_EXCHANGE_MSG_PROMOT_BUY_TIPS" : "E_SHOP_VIP_DISCOUNT";
}

Request purchaseRequest(int shopKind, bool haveOption) {
    // Checked before the shop kind, so a shop that shows no option list must pass true to get its
    // request.
    if (!haveOption) return Request::None;
    switch (shopKind) {
    case kExchangeShop: return Request::Exchange;
    case kSmsShop: return Request::SmsSerial;
    case kPromotionShop: return Request::Promotion;
    default: return Request::Ordinary;
    }
}

Outcome buyOutcome(bool success, int32_t remaining) {
    if (success) return Outcome::Bought;
    // -1 still means short of money; -2 is the first value that means sold out.
    return remaining <= -2 ? Outcome::SoldOut : Outcome::ShortOfMoney;
}

Shortfall shortfallFor(int kind) {
    switch (kind) {
    case kDiamonds: return Shortfall::Diamonds;
    case kGold: return Shortfall::Gold;
    // Medals and free options land here, so a refusal in those currencies opens no top-up prompt.
    default: return Shortfall::Nothing;
    }
}

// The first non-zero field wins, in this order: a reply with gold 500 and diamonds 3 yields Gold,
// and the diamonds are not reported.
Balance changedBalance(const TrateBuyItemsOk& reply) {
    if (reply.gold != 0) return Balance::Gold;
    if (reply.diamonds != 0) return Balance::Diamonds;
    if (reply.badges != 0) return Balance::Medals;
    return Balance::None;
}

std::vector<StoneMark> stoneMarks(int a, int b, int c) {
    // Rows follow the slot and columns the form, not the file numbers: the second slot uses
    // pictures 7 to 9 and the third 4 to 6.
    static constexpr const char* kPictures[3][3] = {
        {"gameResources/ui/property/property_stone1.png",
         "gameResources/ui/property/property_stone2.png",
         "gameResources/ui/property/property_stone3.png"},
        {"gameResources/ui/property/property_stone7.png",
         "gameResources/ui/property/property_stone8.png",
         "gameResources/ui/property/property_stone9.png"},
        {"gameResources/ui/property/property_stone4.png",
         "gameResources/ui/property/property_stone5.png",
         "gameResources/ui/property/property_stone6.png"}};
    constexpr int kStep = 20;
    std::vector<StoneMark> marks;
    const int grades[3] = {a, b, c};
    for (int slot = 0; slot < 3; ++slot) {
        const int grade = grades[slot];
        if (grade == 0 || grade > 5) continue;
        // Grades 1 to 3 share the plain picture, 4 gives form 1 and 5 gives form 2, so the column
        // stays within 0 to 2.
        const int form = grade <= 3 ? 0 : grade - 3;
        // The drop counts the stones already placed, not the slot, so a skipped stone leaves no
        // gap. Grades (2, 0, 5) give slot 0 with property_stone1 at drop 0 and slot 2 with
        // property_stone6 at drop 20.
        marks.push_back(
            {slot, form > 0, kPictures[slot][form], static_cast<int>(marks.size()) * kStep});
    }
    return marks;
}

} // namespace pq::shop
