#pragma once
/// The rules of the battle loadout as plain functions: how many rows of an offered or carried
/// list can be read, what a slot shows, what a press on a list entry or a slot does, and the
/// gold-per-diamond rate of the price reply. The loadout popup asks them; they need no screen.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct PlayerGetSkillListOk;

namespace pq::player {

/// Four skill slots and four prop slots; the battle's bar reads skills as its first row and
/// props as its second.
inline constexpr int kLoadoutSlots = 4;
/// Slot ids of a carried list: a free slot, and one reserved for VIP players.
inline constexpr int32_t kFreeSlot = 0, kVipSlot = -1;
/// The icon text that means "no icon".
inline constexpr std::string_view kNoIcon = "-1";
/// The slot pictures: the empty slot and the VIP lock.
inline constexpr const char* kSlotPicture = "gameResources/ui/skill/Plyaer_Icon.png";
inline constexpr const char* kLockPicture = "ui/skill/Plyaer_Icon_lock.png";

/// Rows of an offered list (skills or props) that can be read: the announced count, cut to
/// the shortest column the popup uses (ids, icons, descriptions, and prices for props).
size_t offeredRows(const PlayerGetSkillListOk& list, bool withPrices);

/// The slots of a carried list that exist: the announced count, cut to the id column and to
/// four.
size_t carriedRows(const PlayerGetSkillListOk& carried);

/// The picture of a server icon under "gameResources/", or empty for "-1", an empty text, a
/// NUL, an absolute path or one with a ".." segment.
std::string iconPicture(std::string_view icon);

/// What one slot shows: its item id (-1 for a slot beyond the carried list) and its picture
/// (empty for the slot's default picture), relative to "gameResources/" like the icons.
struct SlotView {
    int32_t itemId = -1;
    std::string picture;
    bool operator==(const SlotView&) const = default;
};
std::array<SlotView, kLoadoutSlots> slotViews(const PlayerGetSkillListOk& carried);

/// The first free slot among the carried ones, or -1.
int firstFreeSlot(const PlayerGetSkillListOk& carried);
/// Whether one of the carried slots holds the item.
bool carries(const PlayerGetSkillListOk& carried, int32_t itemId);

/// What a press on an entry of the skills list does.
enum class SkillPress {
    Nothing,
    /// Every slot is taken or reserved while the guide shows: the guide moves to its last step.
    GuideCloses,
    /// Put the skill into the first free slot.
    Change,
};
SkillPress skillPress(const PlayerGetSkillListOk& carried, int32_t skillId, bool guideShown);

/// What a press on an entry of the props list does: a prop may be carried more than once; a
/// free slot and enough gold send the change, too little gold opens the not-enough box.
enum class PropPress { Nothing, Change, NotEnoughGold };
PropPress propPress(const PlayerGetSkillListOk& carried, int64_t price, int64_t gold);

/// What a press on carried slot `slot` does: nothing on a free one or one beyond the carried
/// list, the VIP notice on a reserved one, otherwise the item is taken out.
enum class SlotPress { Nothing, VipNotice, TakeOut };
SlotPress slotPress(const PlayerGetSkillListOk& carried, int slot);

/// The gold after a paid change was confirmed, never below 0.
int32_t goldAfter(int64_t gold, int64_t price);

/// The gold per diamond of the price reply's JSON text (the integer under "26"); 0 when the
/// text is no object or the key is missing or no integer.
int32_t goldPerDiamond(std::string_view priceJson);

} // namespace pq::player
