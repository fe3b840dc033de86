#pragma once
/// The rules both bag lists share, apart from any screen: which tab a tab item asks for and
/// which rows it shows, which page buttons a page has, what a row's count and remaining days
/// show, which items can be used and what using or tapping them does, and the values the
/// item-lock dialog takes from the worn list. Tests check them as tables.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

struct PlayerGetBodyEquipmentOk;

namespace pq::bag {

/// Store-list tab codes the server knows.
enum TabCode : int { kWeaponsTab = 1, kDressTab = 2, kOtherTab = 3 };
/// Item kinds and subkinds with a use action.
inline constexpr int kCardKind = 8;
inline constexpr int kGiftKind = 10;
enum UseSubkind : int {
    kPlayerRenameCard = 1,
    kCommunityRenameCard = 2,
    kClearFailuresCard = 6,
    kGiftBag = 12,
    kGiftBox = 13,
    kLockCard = 14
};
/// Remaining days above this, or -1, mean the item is permanent.
inline constexpr int32_t kPermanentAbove = 9999;
/// The popup's recommended mark looks at this many recommended ids.
inline constexpr size_t kPopupRecommendLimit = 8;
/// The worn-list row whose values the item-lock dialog shows.
inline constexpr int kLockValuesRow = 3;

/// The tab code of the popup's tab item tag (0 weapons, 1 dress, any other the rest).
int tabCodeForTag(int tag);
/// Whether the popup's tab (by item tag) shows a row of that kind: 0 kinds 0-1, 1 kinds 2-4,
/// any other kinds 5 and above.
bool rowFitsTab(int tag, int kind);
/// Kinds 0 to 4 can be put on.
bool isWearable(int kind);

struct PageButtons {
    bool previous = false;
    bool next = false;
};
PageButtons pageButtons(int32_t page, int32_t pageCount);

/// What a row shows for its count (-1 a single item) and remaining days.
enum class Remaining {
    /// The surplus badge with the "unlimited" text.
    Permanent,
    /// The time button with the server's remaining-time text.
    TimeLeft,
    /// Expired: the time button asks to renew.
    Renew,
    /// A stack: the count in decimal.
    Stack
};
Remaining remainingShown(int32_t count, int32_t days);
bool isPermanentDays(int32_t days);
/// A renewal's answer text: "-1" or a number above 9999 is permanent.
bool isPermanentText(std::string_view text);

/// Whether a row of that kind and subkind shows the use button.
bool hasUseMode(int kind, int subkind);

/// Whether the item is recommended: one of the first `limit` ids equals it and is above 0.
bool isRecommended(const std::vector<int32_t>& ids, int32_t itemId, size_t limit);

/// What a tap on an entry does.
enum class Tap { Nothing, PutOn, Renew };
/// The popup: kinds 5 and above nothing; worn (other than accessories) nothing; expired renew.
Tap popupTap(int kind, bool worn, bool expired);
/// The panel list: expired renew whatever the kind; then as the popup.
Tap panelTap(int kind, bool worn, bool expired);

/// What an entry's action button does, by subkind.
enum class Use { Rename, CommunityRename, ClearFailures, OpenGift, LockSkill, Buy };
Use useAction(int subkind);

/// Whether a gift bag may be opened now.
enum class GiftGate { Busy, LevelTooLow, Open };
GiftGate giftGate(bool contentsShowing, int32_t level, int32_t needLevel);

/// Star level and hole values of the item-lock dialog; zeros when the list lacks the row.
struct LockValues {
    int32_t starLevel = 0;
    int32_t hole1 = 0, hole2 = 0, hole3 = 0;
    bool operator==(const LockValues&) const = default;
};
LockValues lockValues(const PlayerGetBodyEquipmentOk* list);

} // namespace pq::bag
