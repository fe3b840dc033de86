#pragma once
/// The rules of recasting a weapon's two attributes: which weapons may be recast, which may keep
/// one attribute under a lock, the lock items and the colour of an attribute by its grade. The
/// recast screen shows them and the local server checks them again.
#include <cstdint>

namespace pq::recast {

/// The lasting lock, which stays on the weapon until it is unlocked, and the single-use lock.
inline constexpr int32_t kLastingLockId = 381;
inline constexpr int32_t kSingleLockId = 531;
/// Kind and subkind of the purification stone that every recast uses up.
inline constexpr int32_t kStoneKind = 6;
inline constexpr int32_t kStoneSubKind = 4;

/// A weapon above this strengthen level may be recast.
inline constexpr int32_t kHighestRefusedLevel = 5;

bool levelAllows(int32_t strengthenLevel);
bool isLockItem(int32_t itemId);
/// A weapon may keep one attribute under a lock only when both attributes have a grade.
bool lockable(int32_t grade1, int32_t grade2);

/// The colour of an attribute text: white up to grade 2, green for 3 and 4, purple from 5.
enum class Colour { White, Green, Purple };
Colour colourOfGrade(int32_t grade);

/// The lock item a recast request names: the lasting lock while the weapon carries one, else
/// the lock item placed on the screen, or 0 for none.
int32_t lockInRequest(bool lastingOnWeapon, int32_t placedLock);
/// The attribute id a recast keeps: the first or the second for lock 1 or 2, else 0.
int32_t keptAttribute(int lockedAttribute, int32_t attributeId1, int32_t attributeId2);
/// A lasting lock placed on this screen is asked for first, and the recast follows its answer.
bool locksFirst(bool lastingOnWeapon, int32_t placedLock);

} // namespace pq::recast
