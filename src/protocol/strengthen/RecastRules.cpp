/*
 * Answers each recast rule from levels, grades and item ids alone, without state. lockInRequest()
 * and locksFirst() take the same two inputs and have to agree on what a placed lasting lock means.
 */
#include "protocol/strengthen/RecastRules.h"

namespace pq::recast {

bool levelAllows(int32_t strengthenLevel) {
    return strengthenLevel > kHighestRefusedLevel;
}

bool isLockItem(int32_t itemId) {
    return itemId == kLastingLockId || itemId == kSingleLockId;
}

bool lockable(int32_t grade1, int32_t grade2) {
    return grade1 > 0 && grade2 > 0;
}

Colour colourOfGrade(int32_t grade) {
    if (grade >= 5) {
        return Colour::Purple;
    }
    return grade >= 3 ? Colour::Green : Colour::White;
}

int32_t lockInRequest(bool lastingOnWeapon, int32_t placedLock) {
    if (lastingOnWeapon) {
        return kLastingLockId;
    }
    // An id that is no lock item becomes 0, so the request cannot name it as a lock.
    return isLockItem(placedLock) ? placedLock : 0;
}

int32_t keptAttribute(int lockedAttribute, int32_t attributeId1, int32_t attributeId2) {
    switch (lockedAttribute) {
    case 1: return attributeId1;
    case 2: return attributeId2;
    default: return 0;
    }
}

bool locksFirst(bool lastingOnWeapon, int32_t placedLock) {
    // A weapon already under the lasting lock needs no second one, and a single-use lock has no
    // request of its own before the recast.
    return !lastingOnWeapon && placedLock == kLastingLockId;
}

} // namespace pq::recast
