#pragma once
/// The offer to pay missing gold with diamonds. The price table (the JSON text of
/// `SystemGetItemPriceAndVipOk`) gives the gold one diamond is worth under the key "26", 0 when
/// the key is missing. Every screen that offers the trade and the local server that takes it
/// count with these functions, so the two ends never disagree about a diamond.
#include <cstdint>
#include <optional>
#include <string_view>

namespace pq::diamond_offer {

/// The price table's key whose integer is the gold one diamond is worth.
inline constexpr const char* kRateKey = "26";

/// The gold one diamond is worth in a price table's JSON text: the integer under `kRateKey`, 0
/// when the text is not an object or the key is missing or not an integer.
int32_t rateIn(std::string_view priceJson);

/// The equipment form: the whole gold price in diamonds, in single precision,
/// need = price / rate x 100 / 100. `shown` is need rounded half up (the sum in double), which is
/// what the offer box reads; `needed` is the ceiling of need, which is what the player must hold.
/// With b = 2.3 the box reads 2 and the player needs 3.
struct Offer {
    float need = 0.0F;
    int32_t shown = 0;
    int64_t needed = 0;
};

/// The offer for `goldPrice` at `rate` gold a diamond; empty when the rate is 0 or negative (the
/// key was missing): need would not be a finite number, and the screen shows the not-enough box
/// and sends nothing.
std::optional<Offer> wholePrice(int64_t goldPrice, int32_t rate);

/// Whether a player holding `diamonds` may take `offer`: the diamonds, as a float, reach the
/// ceiling of need. False for no offer.
bool affordable(int64_t diamonds, const std::optional<Offer>& offer);

/// The pets' ceiling form: ceil(goldPrice x 100.0 / (rate x 100)) in double precision (rate x 100
/// in integers), truncated to an integer. Empty when the rate is 0 or negative, or the result
/// does not fit an int32.
std::optional<int32_t> ceilingPrice(int64_t goldPrice, int32_t rate);

} // namespace pq::diamond_offer
