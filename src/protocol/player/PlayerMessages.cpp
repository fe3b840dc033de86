/*
 * Answers questions about the equipment and skill columns a message has received, and copies a
 * player-information reply into the log-in record. The equipment getters share one path: rowOf
 * finds a row by kind, subkind and occurrence, and columnAt reads the wanted column there with a
 * fallback for a missing row. Columns are separate vectors tied together only by row index, so a
 * change to one must keep the others aligned.
 */
#include "protocol/player/PlayerMessages.h"

#include "protocol/Columns.h"

#include <algorithm>

namespace {

bool isWeaponKind(int kind) {
    return kind == PlayerGetBodyEquipmentOk::kKindWeapon ||
           kind == PlayerGetBodyEquipmentOk::kKindWeaponToo;
}

// Asking for either weapon kind finds rows of both; other kinds must match exactly.
bool kindMatches(int rowKind, int kind) {
    return isWeaponKind(kind) ? isWeaponKind(rowKind) : rowKind == kind;
}

} // namespace

// rowOf indexes itemKinds directly up to this number, so it must never exceed that column's size.
size_t PlayerGetBodyEquipmentOk::rows() const {
    return pq::rowsPresent(count, itemKinds.size());
}

int PlayerGetBodyEquipmentOk::rowOf(int kind, int subkind, int nth) const {
    for (size_t r = 0; r < rows(); ++r) {
        if (!kindMatches(itemKinds[r], kind)) continue;
        if (subkind >= 0 && pq::columnAt(itemSubkinds, r, 0) != subkind) continue;
        // nth counts down on matching rows only: with rings in rows 2 and 5, nth 1 passes row 2
        // and returns 5. A negative subkind skips the subkind test.
        if (nth-- == 0) return static_cast<int>(r);
    }
    return -1;
}

// The pointer refers to a column inside this message, so it lasts no longer than the message;
// callers must handle nullptr for an unknown selector.
const std::vector<int32_t>* PlayerGetBodyEquipmentOk::column(int selector) const {
    switch (selector) {
    case kSelectHp: return &hpValues;
    case kSelectAttack: return &attackValues;
    case kSelectPhysical: return &physicalValues;
    case kSelectAttackArea: return &attackAreaValues;
    case kSelectCrit: return &critValues;
    }
    return nullptr;
}

int PlayerGetBodyEquipmentOk::onGetIndexByType(int kind) const {
    return rowOf(kind, -1, 0);
}

bool PlayerGetBodyEquipmentOk::onIsWeapon(int) const {
    return onGetIndexByType(kKindWeapon) >= 0;
}

int PlayerGetBodyEquipmentOk::onGetValueByType(int kind, int selector) const {
    const std::vector<int32_t>* values = column(selector);
    int row = onGetIndexByType(kind);
    if (values == nullptr || row < 0) return 0;
    return pq::columnAt(*values, row, 0);
}

int PlayerGetBodyEquipmentOk::onGetAddAllEquValue(int selector) const {
    const std::vector<int32_t>* values = column(selector);
    return values == nullptr ? 0 : pq::sumOfFirst(*values, count);
}

// The -1 keeps a missing weapon apart from a weapon of level 0.
int PlayerGetBodyEquipmentOk::getWeaponLevel() const {
    int row = onGetIndexByType(kKindWeapon);
    return row < 0 ? -1 : pq::columnAt(levels, row, -1);
}

int PlayerGetBodyEquipmentOk::getWeaponAttack() const {
    return pq::columnAt(attackValues, onGetIndexByType(kKindWeapon), 0);
}

int PlayerGetBodyEquipmentOk::getWeaponId() const {
    return pq::columnAt(itemIds, onGetIndexByType(kKindWeapon), 0);
}

int PlayerGetBodyEquipmentOk::getHeadHp() const {
    return pq::columnAt(hpValues, rowOf(kKindHead, -1, 0), 0);
}

int PlayerGetBodyEquipmentOk::getFaceHp() const {
    return pq::columnAt(hpValues, rowOf(kKindFace, -1, 0), 0);
}

int PlayerGetBodyEquipmentOk::getBodyHp() const {
    return pq::columnAt(hpValues, rowOf(kKindAccessory, kSubkindBody, 0), 0);
}

int PlayerGetBodyEquipmentOk::getWingHp() const {
    return pq::columnAt(hpValues, rowOf(kKindAccessory, kSubkindWing, 0), 0);
}

int PlayerGetBodyEquipmentOk::getRingHp() const {
    return pq::columnAt(hpValues, rowOf(kKindAccessory, kSubkindRing, 0), 0);
}

// Occurrence 1 is the second ring, so wearing a single ring gives 0 here.
int PlayerGetBodyEquipmentOk::getRingRHp() const {
    return pq::columnAt(hpValues, rowOf(kKindAccessory, kSubkindRing, 1), 0);
}

int PlayerGetBodyEquipmentOk::getNecklaceHp() const {
    return pq::columnAt(hpValues, rowOf(kKindAccessory, kSubkindNecklace, 0), 0);
}

int PlayerGetBodyEquipmentOk::getRingId() const {
    return pq::columnAt(itemIds, rowOf(kKindAccessory, kSubkindRing, 0), 0);
}

int PlayerGetBodyEquipmentOk::updateNumberByItemId(int delta, int itemId) {
    // Both columns are indexed in the loop, so the shorter one sets the bound.
    size_t n = pq::rowsPresent(count, std::min(itemIds.size(), itemCounts.size()));
    for (size_t r = 0; r < n; ++r) {
        if (itemIds[r] != itemId) continue;
        // Adding in 64 bits lets the clamp hold the count at the int32 limits instead of
        // overflowing. There is no floor at zero: 3 with a delta of -5 becomes -2, and the row
        // stays. A returned 0 can therefore mean either a count that reached 0 or an item that was
        // not found.
        int64_t updated = int64_t{itemCounts[r]} + delta;
        itemCounts[r] = static_cast<int32_t>(std::clamp<int64_t>(updated, INT32_MIN, INT32_MAX));
        return itemCounts[r];
    }
    return 0;
}

std::vector<std::string> PlayerGetBodyEquipmentOk::getEquAnime() const {
    size_t n = pq::rowsPresent(count, animeNames.size());
    return {animeNames.begin(), animeNames.begin() + static_cast<std::ptrdiff_t>(n)};
}

// Only the rows present are searched, and finding no 0 among them means full: ids 5, 0, 7 are not
// full, 5, 6, 7 are.
bool PlayerGetPlayerSkillOk::onIsPropFull() const {
    size_t n = pq::rowsPresent(count, ids.size());
    return std::find(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(n), 0) ==
           ids.begin() + static_cast<std::ptrdiff_t>(n);
}

void PlayerGetPlayerInfoOk::tranferToAccountRoleActorLoginOk(
    AccountRoleActorLoginOk& record) const {
    // The record's shared fields only; the rest of each stays its own.
    static_cast<pq::PlayerRecordFields&>(record) = *this; // NOLINT(cppcoreguidelines-slicing)
    // These three lie outside the shared base, so the assignment above does not carry them; the
    // first also has a different number in each message.
    record.value43 = value41;
    record.vipMark = vipMark;
    record.vipDaysLeft = vipDaysLeft;
}
