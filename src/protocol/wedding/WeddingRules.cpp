/*
 * Translates wedding kinds and proposal styles, picks prices with fallbacks, and checks typed gift
 * amounts and letter receivers. Both typed checks rest on the same address parser, so they agree
 * on what counts as a number.
 */
#include "protocol/wedding/WeddingRules.h"

namespace pq::wedding {

int32_t clientWeddingStyle(int32_t serverStyle) {
    switch (serverStyle) {
    case kLuxurious: return 1;
    // The middle two swap: server 2 is screen 3, and server 3 is screen 2.
    case kLuxury: return 3;
    case kRomantic: return 2;
    case kOrdinary: return 4;
    default: return 0;
    }
}

int32_t weddingPrice(const std::vector<int32_t>& prices, int32_t serverKind) {
    if (serverKind < kLuxurious || serverKind > kOrdinary) return 0;
    const auto at = static_cast<size_t>(serverKind - 1);
    // The fallback works per entry: with prices {2500}, kind 1 costs 2500 and kind 2 the default
    // 1999.
    return at < prices.size() ? prices[at] : kDefaultWeddingPrices[at];
}

int32_t removalPrice(const std::vector<int32_t>& prices, bool divorce) {
    const size_t at = divorce ? 1 : 0;
    return at < prices.size() ? prices[at] : kDefaultRemovalPrices[at];
}

int32_t proposalItem(int32_t style) {
    switch (style) {
    case 1: return kDreamItem;
    // Item numbers do not follow style order: style 2 is 230, style 3 is 229.
    case 2: return kWarmItem;
    case 3: return kRomanticItem;
    case 4: return kSimpleItem;
    default: return 0;
    }
}

bool isProposalItem(int32_t item) {
    // Relies on the four item ids being consecutive, 228 to 231.
    return item >= kDreamItem && item <= kSimpleItem;
}

int32_t giftMinimumLevel(int32_t serverLevel) {
    return serverLevel > 35 || serverLevel < 0 ? 20 : serverLevel;
}

GiftCheck checkGift(std::string_view typed, int32_t diamonds, int32_t allowance) {
    if (typed.empty()) return {GiftFault::NoInput, 0};
    const PlayerAddress number = readPlayerAddress(typed);
    if (number.kind != PlayerAddress::Kind::Id) return {GiftFault::NotANumber, 0};
    if (number.id == 0) return {GiftFault::Zero, 0};
    // An allowance of 0 is a real limit that refuses 1 diamond; only a negative one lifts it.
    if (number.id > diamonds || (allowance >= 0 && number.id > allowance))
        return {GiftFault::NotEnough, number.id};
    return {GiftFault::None, number.id};
}

std::optional<PlayerAddress> letterReceiver(std::string_view typed) {
    PlayerAddress address = readPlayerAddress(typed);
    if (address.kind == PlayerAddress::Kind::Id || address.kind == PlayerAddress::Kind::Name)
        return address;
    return std::nullopt;
}

} // namespace pq::wedding
