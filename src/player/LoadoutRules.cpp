/*
 * Works out list lengths, slot pictures and press results from the parallel columns of a skill or
 * prop list. The slot and press functions read the carried ids within carriedRows, so an announced
 * count larger than the id column cannot lead past its end. Nothing here keeps state or sends a
 * message; the results go back to the caller as values.
 */
#include "player/LoadoutRules.h"

#include "core/ResourceName.h"
#include "protocol/Columns.h"
#include "protocol/player/PlayerMessages.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace pq::player {

size_t offeredRows(const PlayerGetSkillListOk& list, bool withPrices) {
    size_t rows = rowsPresent(list.count, list.ids.size());
    rows = std::min({rows, list.icons.size(), list.descriptions.size()});
    return withPrices ? std::min(rows, list.value5.size()) : rows;
}

size_t carriedRows(const PlayerGetSkillListOk& carried) {
    // With 5 ids, an announced 6 gives 4 slots and an announced 3 gives 3.
    return std::min(rowsPresent(carried.count, carried.ids.size()), size_t(kLoadoutSlots));
}

std::string iconPicture(std::string_view icon) {
    if (icon.empty() || icon == kNoIcon || icon.find('\0') != std::string_view::npos ||
        !isContainedName(icon))
        return {};
    return "gameResources/" + std::string(icon);
}

std::array<SlotView, kLoadoutSlots> slotViews(const PlayerGetSkillListOk& carried) {
    std::array<SlotView, kLoadoutSlots> views;
    const size_t rows = carriedRows(carried);
    for (size_t i = 0; i < rows; ++i) {
        SlotView& view = views[i];
        view.itemId = carried.ids[i];
        if (view.itemId == kVipSlot) {
            view.picture = kLockPicture;
            continue;
        }
        // The picture is named as the icons are; the popup checks it when it loads it.
        const std::string icon = columnAt(carried.icons, int64_t(i));
        // iconPicture serves as a check here: the stored name stays without the folder prefix, and
        // a rejected one leaves the picture empty.
        if (!iconPicture(icon).empty()) view.picture = icon;
    }
    return views;
}

int firstFreeSlot(const PlayerGetSkillListOk& carried) {
    const size_t rows = carriedRows(carried);
    for (size_t i = 0; i < rows; ++i)
        if (carried.ids[i] == kFreeSlot) return static_cast<int>(i);
    return -1;
}

bool carries(const PlayerGetSkillListOk& carried, int32_t itemId) {
    const auto end = carried.ids.begin() + static_cast<std::ptrdiff_t>(carriedRows(carried));
    return std::find(carried.ids.begin(), end, itemId) != end;
}

SkillPress skillPress(const PlayerGetSkillListOk& carried, int32_t skillId, bool guideShown) {
    // Fullness is tested before duplicates. While the guide shows, carried ids 11, 12, 13, -1 give
    // GuideCloses even for skill 11; with 11, 0, 12, -1 the same press gives Nothing.
    if (firstFreeSlot(carried) < 0)
        return guideShown ? SkillPress::GuideCloses : SkillPress::Nothing;
    if (carries(carried, skillId)) return SkillPress::Nothing;
    return SkillPress::Change;
}

PropPress propPress(const PlayerGetSkillListOk& carried, int64_t price, int64_t gold) {
    if (firstFreeSlot(carried) < 0) return PropPress::Nothing;
    return gold >= price ? PropPress::Change : PropPress::NotEnoughGold;
}

SlotPress slotPress(const PlayerGetSkillListOk& carried, int slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= carriedRows(carried)) return SlotPress::Nothing;
    const int32_t id = carried.ids[static_cast<size_t>(slot)];
    if (id == kFreeSlot) return SlotPress::Nothing;
    if (id == kVipSlot) return SlotPress::VipNotice;
    return SlotPress::TakeOut;
}

int32_t goldAfter(int64_t gold, int64_t price) {
    // Gold 500 and price 800 give 0, not -300.
    return static_cast<int32_t>(std::clamp<int64_t>(gold - price, 0, INT32_MAX));
}

int32_t goldPerDiamond(std::string_view priceJson) {
    // The false turns parse exceptions off: broken text becomes a discarded value, which is no
    // object and ends as 0.
    const nlohmann::json prices = nlohmann::json::parse(priceJson, nullptr, false);
    if (!prices.is_object()) return 0;
    auto it = prices.find("26");
    if (it == prices.end() || !it->is_number_integer()) return 0;
    const int64_t value = it->get<int64_t>();
    // 3000000000 exceeds INT32_MAX and gives 0 instead of a wrapped number.
    return value < INT32_MIN || value > INT32_MAX ? 0 : static_cast<int32_t>(value);
}

} // namespace pq::player
