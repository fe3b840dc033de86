#include "widgets/PanelRules.h"

#include "base/Format.h"
#include "core/ResourceName.h"
#include "core/WUtil.h"
#include "protocol/Columns.h"
#include "protocol/player/PlayerMessages.h"
#include "protocol/title/TitleMessages.h"
#include "spritekit/WAnimationManager.h"

#include <algorithm>

namespace pq::player {
namespace {

constexpr const char* kWingPlaceholder = "gameResources/ui/property/property_wing.png";
constexpr const char* kRingPlaceholder = "gameResources/ui/property/property_ring.png";
constexpr const char* kNecklacePlaceholder = "gameResources/ui/property/property_necklace.png";

constexpr SlotOffset kOffsets[kSlotCount] = {{53, 50},   {53, -40},   {333, 50},   {53, -130},
                                             {333, -40}, {333, -130}, {243, -130}, {148, -130}};

/// Stone pictures by hole: the picture for a value below 4, for 4 and for 5.
constexpr int kStonePictures[3][3] = {{1, 2, 3}, {7, 8, 9}, {4, 5, 6}};

/// The picture of a shop item resource, or "null" when the name would leave its folder.
std::string shopItemPicture(const PartMap& parts, std::string_view part) {
    auto it = parts.find(part);
    if (it == parts.end() || it->second.empty() || it->second == kEmptyPicture ||
        !isContainedName(it->second) || it->second.find('\0') != std::string::npos)
        return kEmptyPicture;
    return "shopitems/" + it->second + ".png";
}

} // namespace

PartMap partMap(const std::vector<std::string>& animeTexts) {
    PartMap parts = WAnimationManagerQox::TransToAnimationDesc(animeTexts);
    parts.emplace("wing", kEmptyPicture);
    parts.emplace("ring", kEmptyPicture);
    return parts;
}

std::array<SlotRecord, kSlotCount> slotRecords(const PlayerGetBodyEquipmentOk& reply,
                                               const PartMap& parts) {
    std::array<SlotRecord, kSlotCount> slots;
    const size_t rows = rowsPresent(reply.count, reply.itemIds.size());
    for (int s = 0; s < kSlotCount; ++s) {
        if (static_cast<size_t>(s) >= rows || reply.itemIds[static_cast<size_t>(s)] == -1) continue;
        SlotRecord& slot = slots[static_cast<size_t>(s)];
        std::string picture = s == kWeaponSlot ? shopItemPicture(parts, "weapon")
                              : s == kWingSlot ? shopItemPicture(parts, "wing")
                                               : columnAt(reply.itemIcons, s);
        if (picture.empty() || !isContainedName(picture) || picture.find('\0') != std::string::npos)
            picture = kEmptyPicture;
        slot.picture = picture;
        if (slot.empty()) continue;
        slot.strengthen = columnAt(reply.levels, s);
        slot.quality = columnAt(reply.starLevels, s);
        slot.holes = {columnAt(reply.hole1, s), columnAt(reply.hole2, s), columnAt(reply.hole3, s)};
        slot.stones = {columnAt(reply.mosaic1, s), columnAt(reply.mosaic2, s),
                       columnAt(reply.mosaic3, s)};
    }
    return slots;
}

Placeholder slotPlaceholder(int slot) {
    switch (slot) {
    case 4: return {kWingPlaceholder, 1.0f};
    case 5:
    case 6: return {kRingPlaceholder, 1.0f};
    case 7: return {kNecklacePlaceholder, 1.12f};
    default: return {};
    }
}

SlotOffset slotOffset(int slot) {
    return slot >= 0 && slot < kSlotCount ? kOffsets[slot] : SlotOffset{0, 0};
}

std::string stonePicture(int hole, int32_t stone) {
    if (hole < 1 || hole > 3 || stone > 5) return {};
    const int which = stone < 4 ? 0 : stone - 3;
    return ::Format("gameResources/ui/property/property_stone%d.png",
                    kStonePictures[hole - 1][which]);
}

bool stoneGlows(int32_t stone) {
    return stone == 4 || stone == 5;
}

std::string qualityPicture(int32_t quality) {
    switch (quality) {
    case 1: return "gameResources/ui/player/green.png";
    case 2: return "gameResources/ui/player/cyan.png";
    case 3: return "gameResources/ui/player/purple.png";
    default: return {};
    }
}

std::string qualityPiece(int32_t quality) {
    switch (quality) {
    case 1: return "gameResources/ui/strengthen/rising_star_bg1.png";
    case 2: return "gameResources/ui/strengthen/rising_star_bg2.png";
    default: return {};
    }
}

std::string strengthenText(int32_t level) {
    return level == 0 ? std::string() : ":" + std::to_string(level);
}

PictureKind pictureKind(const std::vector<uint8_t>& bytes) {
    const size_t n = bytes.size();
    if (n >= 4 && bytes[1] == 'P' && bytes[2] == 'N' && bytes[3] == 'G') return PictureKind::Png;
    if (n >= 5 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[n - 2] == 0xFF &&
        bytes[n - 1] == 0xD9)
        return PictureKind::Jpeg;
    return PictureKind::None;
}

std::string titleForDisplay(const std::string& title, const std::string& noTitle) {
    std::string shown = WUtil::getLimitedString(title, 16);
    if (size_t close = shown.find(']'); close != std::string::npos) shown.erase(0, close + 1);
    return shown.empty() ? noTitle : shown;
}

std::string percentText(int32_t hundredths) {
    return ::Format("%.2f%%", hundredths / 100.0);
}

bool IsHasCustomTitle(const std::vector<TitleRow>& rows) {
    return std::any_of(rows.begin(), rows.end(), [](const TitleRow& r) { return r.custom == 1; });
}

std::vector<TitleRow> titleRows(const TitleGetTitleListOk& reply, const std::string& customName,
                                const std::string& customDescription) {
    const size_t rows =
        std::min({reply.titleIds.size(), reply.titleNames.size(), reply.titleDescs.size(),
                  reply.states.size(), reply.titleKinds.size(), reply.daysLeft.size()});
    std::vector<TitleRow> all;
    for (size_t i = 0; i < rows; ++i) {
        TitleRow row{reply.titleIds[i], reply.titleNames[i], reply.titleDescs[i],
                     reply.states[i],   reply.titleKinds[i], reply.daysLeft[i]};
        if (row.state < kTitleNotEarned || row.state > kTitleWorn) continue;
        if (row.custom != 0 && row.custom != 1) continue;
        all.push_back(std::move(row));
    }
    std::vector<TitleRow> listed;
    if (!IsHasCustomTitle(all))
        listed.push_back(TitleRow{0, customName, customDescription, kTitlePlaceholder, 0, 0});
    for (int custom : {1, 0})
        for (bool earned : {true, false})
            for (const TitleRow& row : all)
                if (row.custom == custom && row.choosable() == earned) listed.push_back(row);
    return listed;
}

void TitleChoice::reset(const std::vector<TitleRow>& rows) {
    rows_ = rows;
    current_ = -1;
    chosen_ = false;
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].state == kTitleWorn) {
            current_ = static_cast<int>(i);
            chosen_ = true;
        }
}

TitlePress TitleChoice::press(int row) {
    TitlePress result;
    if (row < 0 || static_cast<size_t>(row) >= rows_.size()) return result;
    if (!rows_[static_cast<size_t>(row)].choosable()) {
        result.notEarned = true;
    } else {
        result.untick = chosen_ ? current_ : -1;
        if (row == current_ && chosen_) {
            chosen_ = false;
        } else {
            current_ = row;
            chosen_ = true;
            result.tick = row;
        }
    }
    if (current_ >= 0) {
        const TitleRow& chosenRow = rows_[static_cast<size_t>(current_)];
        // Taking a title off sends no title and no custom flag.
        result.request = chosen_ ? std::make_pair(chosenRow.id, chosenRow.custom)
                                 : std::make_pair(int32_t{0}, int32_t{0});
    }
    return result;
}

std::optional<int32_t> rankingCode(int period, int category) {
    if (category < kCategoryLevel || category > kCategoryPower) return std::nullopt;
    if (period < kPeriodTotal || period > kPeriodWeek) return std::nullopt;
    if (category == kCategoryPower) {
        if (period != kPeriodTotal) return std::nullopt;
        return 13;
    }
    static constexpr int32_t kFirst[3] = {9, 5, 1};
    return kFirst[period] + category;
}

bool RankingChoice::choosePeriod(int next) {
    if (next == period || next < kPeriodTotal || next > kPeriodWeek) return false;
    period = next;
    if (period != kPeriodTotal && category == kCategoryPower) category = kCategoryLevel;
    return true;
}

bool RankingChoice::chooseCategory(int next) {
    if (next == category || !rankingCode(period, next)) return false;
    category = next;
    return true;
}

std::vector<RankRow> rankRows(const PlayerGetTopRecordOk& reply, int32_t ownId) {
    // The ranks give the rows; a row the other columns lack is shown with their defaults.
    std::vector<RankRow> rows;
    for (size_t i = 0; i < reply.ranks.size(); ++i) {
        RankRow row;
        const int32_t rank = reply.ranks[i];
        row.name = columnAt(reply.playerNames, static_cast<int64_t>(i));
        row.value = columnAt(reply.values, static_cast<int64_t>(i));
        row.playerId = columnAt(reply.playerIds, static_cast<int64_t>(i));
        row.own = i == 0 && ownId != 0 && row.playerId == ownId;
        row.rank = row.own && rank > 100 ? std::string("100+") : std::to_string(rank);
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace pq::player
