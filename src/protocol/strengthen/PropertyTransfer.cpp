/*
 * Decides whether a strengthen level may move between two items and prices the move. An allowed
 * pair has a source level above 0, so a cost of 0 means a refused pair.
 */
#include "protocol/strengthen/PropertyTransfer.h"

namespace pq::property_transfer {

namespace {
bool isWeapon(int32_t kind) {
    return kind == 0 || kind == 1;
}
} // namespace

bool sameType(int32_t kindA, int32_t kindB) {
    return kindA == kindB || (isWeapon(kindA) && isWeapon(kindB));
}

bool eligible(int32_t sourceKind, int32_t sourceLevel, int32_t targetKind, int32_t targetLevel) {
    return sourceLevel > 0 && targetLevel < sourceLevel && sameType(sourceKind, targetKind);
}

int64_t cost(int32_t sourceKind, int32_t sourceLevel, int32_t targetKind, int32_t targetLevel) {
    if (!eligible(sourceKind, sourceLevel, targetKind, targetLevel)) {
        return 0;
    }
    const int64_t level = sourceLevel;
    // A level 5 weapon costs 12 x 25 = 300, another item 100; the target's level does not lower
    // it.
    return (isWeapon(sourceKind) ? 12 : 4) * level * level;
}

} // namespace pq::property_transfer
