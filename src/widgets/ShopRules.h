#pragma once
/// The rules of buying, apart from any screen: which price options a reply really holds, when
/// the discount note shows, which request a shop kind sends, what a purchase reply means and
/// which balance it changes. The buy dialog and the shop screen read them; tests check them as
/// tables.
#include <cstdint>
#include <vector>

struct TrateGetItemPriceOk;
struct TrateBuyItemsOk;

namespace pq::shop {

/// Currency codes of price options, shop cells and the icon cell.
enum Currency : int { kDiamonds = 0, kGold = 1, kMedals = 3, kYen = 4, kFree = -1 };
/// What a cell's button does.
enum BuyMode : int { kBuy = 0, kExchange = 1, kRenew = 2, kUse = 3, kSmsOffer = 4 };
/// Shop kinds that choose a request of their own; every other kind buys the ordinary way.
enum ShopKind : int { kOrdinaryShop = 6, kExchangeShop = 7, kPromotionShop = 8, kSmsShop = 9 };

/// Items whose purchase changes the player's record beyond a balance (VIP, double experience).
inline constexpr int32_t kGoldPackItem = 26;
/// The lottery ticket.
inline constexpr int32_t kLotteryTicketItem = 284;
/// The item that the price request of a use-mode dialog never asks about.
inline constexpr int32_t kUnpricedUseItem = 16;
/// Item kinds whose purchase is followed by a fresh player record.
inline bool refreshesPlayerAfterBuy(int32_t itemId) {
    return itemId == 485 || itemId == 8;
}

/// One way to buy an item: the two ids sent back in the purchase, a day or count limit (-1
/// none), the currency and the price with the undiscounted price in that currency.
struct PriceOption {
    int32_t optionId = 0;
    int32_t priceId = 0;
    int32_t days = -1;
    int32_t count = -1;
    int kind = kFree;
    /// False for a currency that has no price column (free and unknown kinds).
    bool priced = false;
    int32_t price = 0;
    int32_t fullPrice = 0;
};

/// The options of a price reply: as many as its count says and every column used holds (a
/// negative count is none).
std::vector<PriceOption> priceOptions(const TrateGetItemPriceOk& reply);

/// The client text key of the discount note, or null for no note: the last option's price
/// differs from its full price and the player has a VIP level. An empty list has no note.
const char* discountNoteKey(const std::vector<PriceOption>& options, int vipLevel, int shopKind);
/// The equipment hall's discount note: as above, but the last option's two prices are read in
/// the currency of the first option.
const char* discountNoteKeyInFirstCurrency(const TrateGetItemPriceOk& reply, int vipLevel,
                                           int shopKind);

/// The purchase request a shop kind sends for a chosen option.
enum class Request { None, Exchange, SmsSerial, Promotion, Ordinary };
/// `None` when no option can be chosen (an empty list).
Request purchaseRequest(int shopKind, bool haveOption);

/// What a purchase reply says.
enum class Outcome { Bought, ShortOfMoney, SoldOut };
/// A failed purchase with a remaining count of -2 or below means a limited offer is used up.
Outcome buyOutcome(bool success, int32_t remaining);

/// What a refused purchase shows, by the chosen option's currency.
enum class Shortfall { Diamonds, Gold, Nothing };
Shortfall shortfallFor(int kind);

/// The one balance a successful purchase stores: gold when the reply carries gold, else
/// diamonds, else medals.
enum class Balance { None, Gold, Diamonds, Medals };
Balance changedBalance(const TrateBuyItemsOk& reply);

/// Item kinds 0 to 4 (weapons, accessories, face, head) are worn and previewed.
inline bool isEquipmentKind(int kind) {
    return kind >= 0 && kind <= 4;
}

/// The promotion picture's number for a discount in per cent (85 -> 8).
inline int promotionPictureNumber(int discount) {
    return discount / 10;
}

/// Where the inlaid stones of an icon cell go: one entry per shown stone, top down.
struct StoneMark {
    /// 0, 1, 2: the first, second, third stone kind.
    int slot = 0;
    /// True for grades 4 and 5, which glow.
    bool glows = false;
    const char* picture = nullptr;
    /// Pixels below the first stone's place.
    int drop = 0;
};
/// Stones of grades (a, b, c); grade 0 or above 5 shows nothing and takes no room.
std::vector<StoneMark> stoneMarks(int a, int b, int c);

} // namespace pq::shop
