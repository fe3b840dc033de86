/*
 * Converts gold prices to diamonds at a rate read from JSON text. `wholePrice` counts in floats
 * and yields the offer that `affordable` tests, while `ceilingPrice` works alone in doubles and
 * rounds up. A rate of 0 from `rateIn` means no usable rate, and both price functions answer it
 * with an empty optional.
 */
#include "protocol/system/DiamondOffer.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace pq::diamond_offer {

int32_t rateIn(std::string_view priceJson) {
    // With exceptions turned off, malformed text parses to a discarded value, which is no object
    // and so ends as rate 0.
    const nlohmann::json table = nlohmann::json::parse(priceJson, nullptr, false);
    if (!table.is_object()) {
        return 0;
    }
    const auto it = table.find(kRateKey);
    if (it == table.end() || !it->is_number_integer()) {
        return 0;
    }
    const int64_t rate = it->get<int64_t>();
    return rate > 0 && rate <= std::numeric_limits<int32_t>::max() ? static_cast<int32_t>(rate) : 0;
}

std::optional<Offer> wholePrice(int64_t goldPrice, int32_t rate) {
    if (rate <= 0) {
        return std::nullopt;
    }
    const float divisor = 100.0F;
    // Each step in single precision, as the screens count: price / rate, then x 100, then / 100.
    float need = static_cast<float>(goldPrice) / static_cast<float>(rate);
    need = need * divisor;
    need = need / 100.0F;
    if (!std::isfinite(need) || need < 0.0F) {
        return std::nullopt;
    }
    // 1025 gold at rate 100 needs 10.25: `shown` becomes 10.75 and is cut to 10, while `needed` is
    // 11.
    const double shown = static_cast<double>(need) + 0.5;
    const double needed = std::ceil(static_cast<double>(need));
    constexpr double kMax = static_cast<double>(std::numeric_limits<int32_t>::max());
    if (shown > kMax || needed > kMax) {
        return std::nullopt;
    }
    return Offer{need, static_cast<int32_t>(shown), static_cast<int64_t>(needed)};
}

bool affordable(int64_t diamonds, const std::optional<Offer>& offer) {
    if (!offer) {
        return false;
    }
    // Compares with the rounded-up need, so 10 diamonds fail a need of 10.25 and 11 meet it.
    return static_cast<float>(diamonds) >= std::ceil(offer->need);
}

std::optional<int32_t> ceilingPrice(int64_t goldPrice, int32_t rate) {
    if (rate <= 0) {
        return std::nullopt;
    }
    const int64_t scaledRate = static_cast<int64_t>(rate) * 100;
    const double price =
        std::ceil(static_cast<double>(goldPrice) * 100.0 / static_cast<double>(scaledRate));
    if (!(price >= 0.0) || price > static_cast<double>(std::numeric_limits<int32_t>::max())) {
        return std::nullopt;
    }
    return static_cast<int32_t>(price);
}

} // namespace pq::diamond_offer
