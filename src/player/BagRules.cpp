/*
 * Plain decision functions that keep no state: the caller passes kinds, tags, counts or page
 * numbers and gets back a flag, an enum or a small struct to act on. The two tap rules build on
 * isWearable, and the two permanence checks share one limit, one for a number and one for text.
 * Only lockValues reads a protocol message.
 */
#include "player/BagRules.h"

#include "protocol/Columns.h"
#include "protocol/player/PlayerMessages.h"

#include <algorithm>
#include <charconv>

namespace pq::bag {

int tabCodeForTag(int tag) {
    switch (tag) {
    case 0: return kWeaponsTab;
    case 1: return kDressTab;
    default: return kOtherTab;
    }
}

bool rowFitsTab(int tag, int kind) {
    switch (tag) {
    case 0: return kind == 0 || kind == 1;
    case 1: return kind >= 2 && kind <= 4;
    default: return kind >= 5;
    }
}

bool isWearable(int kind) {
    return kind >= 0 && kind <= 4;
}

PageButtons pageButtons(int32_t page, int32_t pageCount) {
    PageButtons buttons;
    // With one page or none both flags stay false. Page 1 of 3 gets only next, page 2 both, page 3
    // only previous.
    if (pageCount < 2) return buttons;
    buttons.previous = page >= 2;
    buttons.next = page != pageCount;
    return buttons;
}

bool isPermanentDays(int32_t days) {
    return days == -1 || days > kPermanentAbove;
}

Remaining remainingShown(int32_t count, int32_t days) {
    // The count is tested first, so a stack shows its number even when its days are -1.
    if (count != -1) return Remaining::Stack;
    if (isPermanentDays(days)) return Remaining::Permanent;
    return days == 0 ? Remaining::Renew : Remaining::TimeLeft;
}

bool isPermanentText(std::string_view text) {
    if (text == "-1") return true;
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    // Any run of digits longer than the limit's is above it.
    const std::string_view digits = text.substr(std::min(text.find_first_not_of('0'), text.size()));
    // Leading zeros are already gone: "0009999" becomes "9999" and is not permanent, "10000" is.
    // Stopping at six digits keeps the parsed value within int32_t. Text of zeros alone leaves no
    // digits, so value stays 0.
    if (digits.size() > 5) return true;
    int32_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value > kPermanentAbove;
}

bool hasUseMode(int kind, int subkind) {
    if (kind == kCardKind)
        return subkind == kPlayerRenameCard || subkind == kCommunityRenameCard ||
               subkind == kClearFailuresCard;
    if (kind == kGiftKind) return subkind == kGiftBag || subkind == kGiftBox;
    return false;
}

bool isRecommended(const std::vector<int32_t>& ids, int32_t itemId, size_t limit) {
    if (itemId <= 0) return false;
    // Clamping keeps the search inside a list shorter than the limit.
    const size_t n = std::min(limit, ids.size());
    return std::find(ids.begin(), ids.begin() + static_cast<std::ptrdiff_t>(n), itemId) !=
           ids.begin() + static_cast<std::ptrdiff_t>(n);
}

Tap popupTap(int kind, bool worn, bool expired) {
    if (!isWearable(kind)) return Tap::Nothing;
    // Kind 2 is the exception: a worn one can still be put on or renewed.
    if (worn && kind != 2) return Tap::Nothing;
    return expired ? Tap::Renew : Tap::PutOn;
}

Tap panelTap(int kind, bool worn, bool expired) {
    // Expiry comes before the wearable and worn tests, so a worn, expired item of kind 0 gives
    // Renew here but Nothing in popupTap.
    if (expired) return Tap::Renew;
    return popupTap(kind, worn, false);
}

Use useAction(int subkind) {
    switch (subkind) {
    case kPlayerRenameCard: return Use::Rename;
    case kCommunityRenameCard: return Use::CommunityRename;
    case kClearFailuresCard: return Use::ClearFailures;
    case kGiftBag:
    case kGiftBox: return Use::OpenGift;
    case kLockCard: return Use::LockSkill;
    default: return Use::Buy;
    }
}

GiftGate giftGate(bool contentsShowing, int32_t level, int32_t needLevel) {
    if (contentsShowing) return GiftGate::Busy;
    return level < needLevel ? GiftGate::LevelTooLow : GiftGate::Open;
}

LockValues lockValues(const PlayerGetBodyEquipmentOk* list) {
    LockValues values;
    if (!list) return values;
    const int64_t row = kLockValuesRow;
    // Row index 3 needs at least four rows; with fewer the zeros are returned.
    if (static_cast<size_t>(row) >= pq::rowsPresent(list->count, list->itemIds.size()))
        return values;
    values.starLevel = pq::columnAt(list->starLevels, row);
    values.hole1 = pq::columnAt(list->hole1, row);
    values.hole2 = pq::columnAt(list->hole2, row);
    values.hole3 = pq::columnAt(list->hole3, row);
    return values;
}

} // namespace pq::bag
