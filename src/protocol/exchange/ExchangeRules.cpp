/*
 * Stateless rules that turn an offer's days, count, currency and price into the row to show, the
 * balance to read and a yes or no on paying, so calls need no order.
 */
#include "protocol/exchange/ExchangeRules.h"

#include "base/Format.h"

namespace pq::exchange {

Limit limitOf(int32_t days, int32_t count) {
    if (days >= 1 && days <= kMostDays) return Limit::Days;
    if (days > kMostDays || days == -1) return Limit::None;
    return count > 0 ? Limit::Count : Limit::Empty;
}

bool countTitle(int32_t count) {
    return count >= 1;
}

DialogLimit dialogLimitOf(int32_t days, int32_t count) {
    if (days >= 1 && days <= kMostDays) return DialogLimit::Days;
    // Days of -1 or above 9999 are not singled out here: with count 3 they give Count, where
    // limitOf gives None.
    return count < 1 ? DialogLimit::NoLimit : DialogLimit::Count;
}

const char* balanceKey(int32_t currency) {
    switch (currency) {
    case kDiamonds: return "ticket";
    case kGold: return "gold";
    case kMedals: return "badge";
    default: return "";
    }
}

bool affordable(int64_t balance, int64_t price) {
    return price >= 0 && balance >= price;
}

std::string countdown(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    return Format("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace pq::exchange
