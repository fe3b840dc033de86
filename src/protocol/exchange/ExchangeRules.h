#pragma once
/// The exchange shop's rules, shared by its screens and the local server: how an offer's limit
/// reads, which balance a currency draws on and whether it covers a price, and the countdown's
/// text.
#include <cstdint>
#include <string>

namespace pq::exchange {

/// The currencies of the exchange shop.
enum Currency : int32_t { kDiamonds = 0, kGold = 1, kMedals = 2 };
/// The two ways to pay for a new offer at once.
enum RefreshMode : int32_t { kRefreshByDiamonds = 0, kRefreshByMedals = 1 };
/// The offers a list holds.
inline constexpr int kOffers = 3;
/// Days above this, and -1, mean no limit.
inline constexpr int32_t kMostDays = 9999;

/// What an offer's limit row shows: its days, no limit, its count, or nothing.
enum class Limit { Days, None, Count, Empty };
Limit limitOf(int32_t days, int32_t count);
/// The card's limit title is the count title when the count limit is 1 or more.
bool countTitle(int32_t count);
/// The confirmation's limit line: its days, "no limit" under the day title (a count below 1),
/// or the count.
enum class DialogLimit { Days, NoLimit, Count };
DialogLimit dialogLimitOf(int32_t days, int32_t count);

/// The role record's field a currency draws on ("ticket", "gold", "badge"); empty for any
/// other code.
const char* balanceKey(int32_t currency);
/// A price is paid when it is not negative and the balance reaches it.
bool affordable(int64_t balance, int64_t price);

/// "hh:mm:ss" of a number of seconds; a negative number reads as 0.
std::string countdown(int64_t seconds);

} // namespace pq::exchange
