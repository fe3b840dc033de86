#pragma once
/// The marriage arithmetic that the client shows and the local server counts again: the prices
/// with their defaults, the wedding styles in both numberings, the proposal items, the gift's
/// level gate and the checks of a typed gift amount and a typed letter receiver.
#include "protocol/player/PlayerAddress.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace pq::wedding {

/// Marital states as the status reply numbers them.
inline constexpr int32_t kSingle = 0, kEngaged = 1, kMarried = 2;
/// Letter kinds of the letter push and of the answer.
inline constexpr int32_t kLoveLetter = 0, kInvitation = 1;

/// Wedding kinds as the server numbers them (the wedding request's item, the invitation's
/// kind, the status reply's style); they index the wedding price list.
enum ServerWedding : int32_t { kLuxurious = 1, kLuxury = 2, kRomantic = 3, kOrdinary = 4 };
/// The same weddings as the marriage screen numbers them: 0 none, 1 luxurious, 2 romantic,
/// 3 luxury, 4 ordinary.
int32_t clientWeddingStyle(int32_t serverStyle);

/// Prices in diamonds, with what the screen shows when the server's list lacks an entry.
inline constexpr std::array<int32_t, 4> kDefaultWeddingPrices = {2999, 1999, 999, 99};
inline constexpr std::array<int32_t, 2> kDefaultRemovalPrices = {500, 886};
/// The price of a wedding of that server kind (1 to 4); 0 for another kind.
int32_t weddingPrice(const std::vector<int32_t>& prices, int32_t serverKind);
/// Cancelling the engagement (`divorce` false) or the divorce.
int32_t removalPrice(const std::vector<int32_t>& prices, bool divorce);

/// The four proposal items, by proposal style (1 dream, 2 warm, 3 romantic, 4 simple).
inline constexpr int32_t kDreamItem = 228, kRomanticItem = 229, kWarmItem = 230, kSimpleItem = 231;
/// The item of a proposal style; 0 for a style outside 1 to 4.
int32_t proposalItem(int32_t style);
/// Whether an item is one of the four proposal items.
bool isProposalItem(int32_t item);

/// The level a diamond gift needs: the server's, unless it is negative or above 35, when 20
/// stands for it.
int32_t giftMinimumLevel(int32_t serverLevel);

/// What a typed gift amount comes to.
enum class GiftFault {
    None,
    /// Nothing typed.
    NoInput,
    /// Anything but digits, or digits beyond any amount.
    NotANumber,
    Zero,
    /// More than the player holds, or than the allowance (when there is one) leaves.
    NotEnough,
};
struct GiftCheck {
    GiftFault fault = GiftFault::None;
    int32_t amount = 0;
};
/// `allowance` below 0 means no limit but the diamonds held.
GiftCheck checkGift(std::string_view typed, int32_t diamonds, int32_t allowance);

/// The receiver of a love letter as typed: digits only name a player id, anything else a
/// name; empty or digits beyond the id range give nothing.
std::optional<PlayerAddress> letterReceiver(std::string_view typed);

} // namespace pq::wedding
