/*
 * Turns the rate table into the chance, price and attribute values of a strengthening step,
 * without any state of its own. An item id or equipment kind gives a column index, `column` turns
 * an index into a vector, and `at` does the bounds-checked read behind the other lookups. An empty
 * optional means there is no entry and is passed on to the caller, whereas 0 is an ordinary
 * result.
 */
#include "protocol/strengthen/StrengthenRules.h"

#include "protocol/strengthen/StrengthenMessages.h"

#include <algorithm>
#include <limits>

namespace pq::strengthen {

bool canStrengthen(int level) {
    return level >= 0 && level < kTopLevel;
}

std::optional<int> stoneColumn(int32_t itemId) {
    if (itemId >= 9 && itemId <= 13) return 3 + (itemId - 9);
    if (itemId >= 375 && itemId <= 379) return 12 + (itemId - 375);
    return std::nullopt;
}

std::optional<int> growthColumn(int32_t kind, int32_t subKind) {
    switch (kind) {
    case 0:
    case 1: return 2;
    case 4: return 8;
    case 3: return 9;
    case 2:
        switch (subKind) {
        case 1: return 10;
        case 2: return 11;
        case 3: return 17;
        case 4: return 18;
        default: return std::nullopt;
        }
    default: return std::nullopt;
    }
}

const std::vector<int32_t>* column(const StrengthenGetRateListOk& r, int index) {
    // The order must follow the indexes returned by `stoneColumn` and `growthColumn`, which count
    // from 0 while the members count from 1: id 377 gives 14, which is `column15`.
    const std::vector<int32_t>* columns[kRateColumns] = {
        &r.column1,   &r.costs,     &r.weaponRates, &r.column4,      &r.column5,
        &r.column6,   &r.column7,   &r.column8,     &r.headRates,    &r.faceRates,
        &r.bodyRates, &r.wingRates, &r.column13,    &r.column14,     &r.column15,
        &r.column16,  &r.column17,  &r.ringRates,   &r.necklaceRates};
    if (index < 0 || index >= kRateColumns) return nullptr;
    return columns[index];
}

std::optional<int32_t> at(const std::vector<int32_t>* column, int index) {
    if (!column || index < 0 || static_cast<size_t>(index) >= column->size()) return std::nullopt;
    return (*column)[static_cast<size_t>(index)];
}

std::optional<int32_t> stoneRate(const StrengthenGetRateListOk& rates, int32_t itemId, int level) {
    const std::optional<int> index = stoneColumn(itemId);
    // An item that is no stone adds nothing to a sum instead of making the whole sum empty.
    if (!index) return 0;
    return at(column(rates, *index), level);
}

std::optional<int32_t> price(const StrengthenGetRateListOk& rates, int level) {
    return at(&rates.costs, level);
}

int32_t successRate(int32_t stoneSum, std::optional<int32_t> luckyBonus, int32_t vipBonus,
                    int32_t communityBonus) {
    if (stoneSum <= 0) return 0;
    // 0 below the threshold, 1 from it on (integer division of the capped sum).
    const int32_t q = std::min(stoneSum, kBonusThreshold) / kBonusThreshold;
    const float sum = static_cast<float>(stoneSum);
    // A sum of 309 gives 309 + 9691 x 0.05 = 793.55, cut to 793, while 308 stays 308. Above 10000
    // this term turns negative.
    const float rest = (10000.0f - sum) * 0.05f;
    const float bonus = rest * static_cast<float>(q);
    const float x = sum + bonus;
    auto truncated = [](float value) -> int32_t {
        // The negated test sends NaN to 0 as well. The limit below is the largest float under
        // 2^31, beyond which the cast would be undefined.
        if (!(value > 0.0f)) return 0;
        if (value >= 2147483520.0f) return std::numeric_limits<int32_t>::max();
        return static_cast<int32_t>(value);
    };
    int32_t a = truncated(x);
    if (luckyBonus) {
        const float factor = static_cast<float>(*luckyBonus) * 0.0001f + 1.0f;
        const float lucky = static_cast<float>(a) * factor;
        a = truncated(lucky);
    }
    const float vip = static_cast<float>(vipBonus) * 0.0001f + 1.0f;
    const float community = static_cast<float>(communityBonus) * 0.0001f;
    // The two bonuses are added, not compounded: 1000 and 500 give a factor of 1.15.
    const float factor = vip + community;
    const float r = static_cast<float>(a) * factor;
    return std::min(truncated(r), kCertain);
}

std::optional<int32_t> stoneSum(const StrengthenGetRateListOk& rates,
                                std::span<const int32_t> stoneIds, int level) {
    // Summed in 64 bits so that large entries cannot wrap before the clamp; an id listed twice
    // counts twice.
    int64_t sum = 0;
    for (int32_t id : stoneIds) {
        const std::optional<int32_t> rate = stoneRate(rates, id, level);
        if (!rate) return std::nullopt;
        sum += *rate;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

std::optional<int32_t> levelValue(int32_t base, const std::vector<int32_t>* growth, int level) {
    if (level == 0) return 0;
    // Entry 0 belongs to level 1. A negative level falls outside the column and gives empty.
    const std::optional<int32_t> g = at(growth, level - 1);
    if (!g) return std::nullopt;
    // The product of two int32 values can exceed 32 bits. Base 150 with growth 333 gives 49950,
    // then 4.995, cut to 4.
    const int64_t product = int64_t{base} * int64_t{*g};
    const float value = static_cast<float>(product) * 0.0001f;
    if (!(value > -2147483648.0f && value < 2147483520.0f)) return std::nullopt;
    return static_cast<int32_t>(value);
}

std::optional<int32_t> valueChange(int32_t base, const std::vector<int32_t>* growth, int from,
                                   int to) {
    // Both ends are truncated before the subtraction, so the gains of single levels add up exactly
    // to the gain over the whole span.
    const std::optional<int32_t> after = levelValue(base, growth, to);
    const std::optional<int32_t> before = levelValue(base, growth, from);
    if (!after || !before) return std::nullopt;
    return *after - *before;
}

int levelAfterFailure(int level, bool holyStone) {
    // Level 5 falls to 4 and 4 stays 4, so failures never carry an item from above the safe level
    // to below it.
    return level > kSafeLevel && !holyStone ? level - 1 : level;
}

std::string_view rateTextFormat() {
    return "%4.2f%%";
}

} // namespace pq::strengthen
