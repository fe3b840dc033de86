#pragma once
/// What both bag lists write into an entry from its row of a store page, whichever kind of
/// entry they use: the icon cell (picture, star frame, stones, level), the level a gift bag
/// needs, the recommended mark and the empty price.
#include "player/BagRules.h"
#include "protocol/Columns.h"
#include "protocol/player/PlayerMessages.h"

#include "engine/Node.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pq::bag {

/// The entries of a bag list, in list order (the page buttons left out).
template <class Entry>
std::vector<Entry*> entriesOf(const eng::Node* list) {
    std::vector<Entry*> out;
    if (!list) return out;
    for (const auto& child : list->children())
        if (auto* entry = dynamic_cast<Entry*>(child.get())) out.push_back(entry);
    return out;
}

/// `recommendLimit` is how many of the recommended ids the list looks at.
template <class Entry>
void fillIconCell(Entry& entry, const PlayerGetStoreEquipmentOk& page, int64_t row,
                  size_t recommendLimit) {
    entry.setIcon(columnAt(page.itemIcons, row));
    entry.setStarLv(columnAt(page.starLevels, row));
    entry.setMosaic(columnAt(page.mosaic1, row), columnAt(page.mosaic2, row),
                    columnAt(page.mosaic3, row));
    entry.needLevel = columnAt(page.requiredLevels, row, 1);
    entry.setItemLevel(columnAt(page.levels, row));
    // The empty price first: clearing the price also hides the recommended mark.
    entry.getIconItem()->setPrice(-1);
    entry.getIconItem()->setPriceType(-1);
    const int32_t id = columnAt(page.itemIds, row);
    entry.getIconItem()->setIsCombatsTuiJian(
        isRecommended(page.recommendedIds, id, recommendLimit));
}

} // namespace pq::bag
