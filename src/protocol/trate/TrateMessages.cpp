#include "protocol/trate/TrateMessages.h"

#include "protocol/Columns.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// The critical-rate preview caps `column30` here, and divides by this times `column20`.
constexpr int32_t kCriticalCap = 10000;
constexpr double kCriticalScale = 10000.0;

/// A promotion value on the wire is (10 - shown) * 1000.
constexpr int32_t kPromotionDivisor = -1000;
constexpr int32_t kPromotionOffset = 10;

} // namespace

void TrateGetShopListOk::clone(const TrateGetShopListOk* other) {
    if (other == nullptr || other == this) return;
    // Only the head is kept, to be put back over the copy.
    const AbstractData head = *this; // NOLINT(cppcoreguidelines-slicing)
    static_cast<TrateGetShopListOk&>(*this) = *other;
    static_cast<AbstractData&>(*this) = head;
}

double TrateGetShopListOk::criticalRatePercent(size_t row) const {
    if (row >= column20.size() || row >= column30.size()) return 0.0;
    const int32_t c = std::min(column30[row], kCriticalCap);
    const int32_t divisor = column20[row];
    if (c == 0 || divisor == 0) return 0.0;
    const double ratio = c / (kCriticalScale * divisor);
    if (!(ratio > 0.0)) return 0.0; // a negative ratio has no real root
    return 100.0 * std::sqrt(ratio);
}

int32_t TrateGetPromotShopListOK::shownPromotionValue(int32_t wire) {
    return wire / kPromotionDivisor + kPromotionOffset;
}

int32_t TrateGetPromotShopListOK::wirePromotionValue(int32_t shown) {
    const int64_t wire = (int64_t{kPromotionOffset} - shown) * -int64_t{kPromotionDivisor};
    return static_cast<int32_t>(std::clamp<int64_t>(wire, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

void TrateGetPromotShopListOK::readProtocolData(ProtocolReader* reader) {
    // The transformation needs only `count` and the values themselves, both read before it;
    // applying it after the rest of the message is read gives the same result.
    Message::readProtocolData(reader);
    const size_t rows = pq::rowsPresent(count, promotionValues.size());
    for (size_t i = 0; i < rows; ++i)
        promotionValues[i] = shownPromotionValue(promotionValues[i]);
}

void TrateGetPromotShopListOK::writePeerData(ProtocolWriter* writer) {
    const std::vector<int32_t> shown = promotionValues;
    const size_t rows = pq::rowsPresent(count, promotionValues.size());
    for (size_t i = 0; i < rows; ++i)
        promotionValues[i] = wirePromotionValue(promotionValues[i]);
    Message::writePeerData(writer);
    promotionValues = shown;
}

void TrateGetPromotShopListOK::clone(const TrateGetPromotShopListOK* other) {
    if (other == nullptr || other == this) return;
    TrateGetShopListOk::clone(other);
    promotionValues = other->promotionValues;
    promotionLimits = other->promotionLimits;
    value34 = other->value34;
    column37 = other->column37;
    column38 = other->column38;
    promotionExtras = other->promotionExtras;
}
