#pragma once
/// The rules of moving a strengthen level from one item onto another of its type: which pairs
/// may transfer and what it costs in diamonds. The transfer screen shows them and the local
/// server checks them again.
#include <cstdint>

namespace pq::property_transfer {

/// Weapons (kinds 0 and 1) transfer to each other; other items only within their own kind, so
/// the subkinds of kind 2 transfer to each other too.
bool sameType(int32_t kindA, int32_t kindB);
/// The source must carry a level and the target a lower one.
bool eligible(int32_t sourceKind, int32_t sourceLevel, int32_t targetKind, int32_t targetLevel);
/// Diamonds: 12 L x L for a weapon source, 4 L x L for any other, L the source's level; 0 for a
/// pair that may not transfer.
int64_t cost(int32_t sourceKind, int32_t sourceLevel, int32_t targetKind, int32_t targetLevel);

} // namespace pq::property_transfer
