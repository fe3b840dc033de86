/*
 * Answers layout and text questions for a player screen and an item tip from fixed tables,
 * thresholds and string parsing. No function keeps state or touches a node, so they can be called
 * in any order. Numbers outside a table and missing list entries get a defined fallback instead of
 * an error. For the tip, the parsed texts supply the gems string to gemGroups and the skill texts
 * to skillCount; the gem and skill counts are what tipSize takes, and nameBox works from a
 * background width.
 */
#include "social/friends/ViewPlayerRules.h"

#include "core/SceneTag.h"
#include "core/WUtil.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace pq::viewplayer {

// An unlisted entrance code, kEntrancePopup among them, falls to the default and only removes the
// layer.
CloseAction closeAction(int entrance, int runningSceneTag) {
    switch (entrance) {
    case kEntranceChatScene:
    case kEntranceBagScene: return CloseAction::ToIsland;
    // The same code serves two situations, so the running scene decides: with the ViewPlayer tag
    // there is nothing below to return to but the island; with another tag the layer is just taken
    // off.
    case kEntranceBag:
        return runningSceneTag == pq::SceneTag::ViewPlayer ? CloseAction::ToIsland
                                                           : CloseAction::Remove;
    default: return CloseAction::Remove;
    }
}

std::optional<SlotPoint> getItemXYInfo(int slot) {
    // Indexed by slot number, so the order of the entries matters: slot 3, kWeaponSlot, stands at
    // (-390, -180).
    static constexpr SlotPoint kSlots[kSlotCount] = {{-390, 0},    {-390, -90}, {-105, 0},
                                                     {-390, -180}, {-105, -90}, {-105, -180},
                                                     {-200, -180}, {-295, -180}};
    if (slot < 0 || slot >= kSlotCount) return std::nullopt;
    return kSlots[slot];
}

namespace {
struct StatRow {
    const char* key;
    bool rate;
    SlotPoint standard, pt, ja;
};
// Rows must follow the order of the Stat enum, because the functions below index by it.
// StatCritResist is 6 and finds E_FRIENDINFO_NEW_NOCRI, at (250, 10) as standard but (-17, 10) for
// "pt". Too few rows would still compile and leave null keys at the end.
constexpr StatRow kStats[kStatCount] = {
    {"E_FRIENDINFO_HP", false, {-17, 70}, {-17, 70}, {-17, 70}},
    {"E_FRIENDINFO_NEW_DEF", false, {-17, 10}, {250, 10}, {-17, 10}},
    {"E_FRIENDINFO_NEW_CRI", true, {-17, -50}, {-17, -50}, {-17, -50}},
    {"E_FRIENDINFO_PHYSICAL", false, {-17, -110}, {250, -50}, {-17, -110}},
    {"E_FRIENDINFO_ATTACKAREA", false, {-17, -170}, {-17, -170}, {-17, -170}},
    {"E_FRIENDINFO_NEW_ATK", false, {250, 70}, {250, 70}, {250, 70}},
    {"E_FRIENDINFO_NEW_NOCRI", true, {250, 10}, {-17, 10}, {250, -50}},
    {"E_FRIENDINFO_NEW_DISRUPT", true, {250, -50}, {-17, -110}, {250, 10}},
    {"E_FRIENDINFO_NEW_LUCK", false, {250, -110}, {250, -110}, {250, -110}},
    {"E_FRIENDINFO_GAMETIMES", false, {-440, -280}, {-440, -245}, {-440, -280}},
    {"E_FRIENDINFO_WINTIMES", false, {-230, -245}, {-440, -280}, {-230, -245}},
    {"E_FRIENDINFO_WINPERSION", true, {-440, -245}, {-300, -280}, {-440, -245}},
};
} // namespace

const char* statKey(int stat) {
    // An unknown statistic gives an empty string rather than null, so the result can go straight
    // into a std::string.
    return stat >= 0 && stat < kStatCount ? kStats[stat].key : "";
}

bool statIsRate(int stat) {
    return stat >= 0 && stat < kStatCount && kStats[stat].rate;
}

SlotPoint statPosition(int stat, const std::string& language) {
    if (stat < 0 || stat >= kStatCount) return {0, 0};
    const StatRow& row = kStats[stat];
    if (language == "pt") return row.pt;
    if (language == "ja") return row.ja;
    return row.standard;
}

int combatPowerX(int32_t power) {
    // Widened before taking the absolute value, since the magnitude of -2147483648 does not fit in
    // 32 bits.
    const int64_t magnitude = std::llabs(static_cast<int64_t>(power));
    // Each digit fewer moves the start 12 or 13 to the right, which keeps the number roughly
    // centred. A power of -1500 has magnitude 1500 and starts at -3; five digits and more share
    // -16.
    if (magnitude > 9999) return -16;
    if (magnitude > 999) return -3;
    if (magnitude > 99) return 9;
    if (magnitude > 9) return 22;
    return 35;
}

std::string combatPowerText(int32_t power) {
    return std::to_string(std::llabs(static_cast<int64_t>(power)));
}

int communityNameWidth(const std::string& language) {
    return language == "ja" ? 13 : 12;
}

TipTexts tipTexts(const std::vector<std::string>& texts) {
    auto at = [&](size_t i) { return i < texts.size() ? texts[i] : std::string(); };
    TipTexts tip;
    tip.picture = at(0);
    tip.name = at(1);
    tip.gems = at(2);
    tip.skill1 = at(3);
    tip.skill1Lock = at(4);
    tip.skill2 = at(5);
    tip.skill2Lock = at(6);
    // Entry 7 is not read; the stars are the ninth entry.
    const std::string stars = at(8);
    int64_t count = 0;
    // Leading digits are enough, so "7x" reads as 7, while an empty text or a leading space is an
    // error and ends as 0.
    const auto [end, error] = std::from_chars(stars.data(), stars.data() + stars.size(), count);
    // A number too long for 64 bits still counts as very large or very small: twenty nines give
    // kMaxStars, the same with a minus sign gives 0.
    if (error == std::errc::result_out_of_range)
        count = stars.starts_with('-') ? 0 : kMaxStars;
    else if (error != std::errc())
        count = 0;
    (void)end;
    // Clamped while still 64 bits wide; narrowing first could turn 4294967301 into 5 instead of
    // 10.
    tip.stars = static_cast<int>(std::clamp<int64_t>(count, 0, kMaxStars));
    return tip;
}

TipTexts panelTipTexts(const std::vector<std::string>& row) {
    auto at = [&](size_t i) { return i < row.size() ? row[i] : std::string(); };
    TipTexts tip;
    tip.name = at(0);
    tip.picture = at(1);
    // Empty entries are dropped, not kept as gaps, so the lines close up and their count fits
    // linesHeight.
    for (size_t i = 2; i <= 6; ++i)
        if (!at(i).empty()) tip.lines.push_back(at(i));
    return tip;
}

float linesHeight(size_t lines) {
    // Three lines add 28 + 3 * 32 = 124; no lines add nothing, not even the fixed 28.
    return lines == 0 ? 0.0f : 28.0f + 32.0f * static_cast<float>(lines);
}

namespace {
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    WUtil::stringSplit(text, separator, pieces);
    return pieces;
}
} // namespace

// Groups are parted by semicolons and their fields by colons; the third field is the text and the
// fifth the level. "2:a:Ruby:b:5;-1" gives a first group with Ruby at level 5 and two absent ones.
std::array<GemGroup, 3> gemGroups(const std::string& gems) {
    std::array<GemGroup, 3> groups{};
    const std::vector<std::string> parts = split(gems, ';');
    for (size_t g = 0; g < groups.size() && g < parts.size(); ++g) {
        const std::vector<std::string> fields = split(parts[g], ':');
        // The size test comes first so that fields 0, 2 and 4 exist. A skipped group keeps its
        // place in the array, so the later ones do not move up.
        if (fields.size() < 5 || fields[0] == "-1") continue;
        groups[g].present = true;
        groups[g].text = fields[2];
        // Stays 0 when the field does not start with a number or the number does not fit.
        int32_t level = 0;
        std::from_chars(fields[4].data(), fields[4].data() + fields[4].size(), level);
        groups[g].level = level;
    }
    return groups;
}

int stoneCount(const std::array<GemGroup, 3>& groups) {
    return static_cast<int>(
        std::count_if(groups.begin(), groups.end(), [](const GemGroup& g) { return g.present; }));
}

int skillCount(const TipTexts& texts) {
    // Skill 2 alone counts as none, because skill 1 is tested first.
    if (texts.skill1.empty()) return 0;
    return texts.skill2.empty() ? 1 : 2;
}

TipSize tipSize(int stones, int skills, bool weapon, const std::string& language) {
    // Two stones and two skills on a weapon in "pt" give 45 * 2 + 135 + 250 = 475 high and 476 +
    // 80 = 556 wide. Skills add height for weapons only.
    float height = stones > 0 ? 45.0f * static_cast<float>(stones) + 135 : 140;
    float width = 360;
    if (weapon) {
        height += 125.0f * static_cast<float>(skills);
        width = 476;
    }
    if (language == "en") width += 50;
    if (language == "ja") width += 70;
    if (language == "pt") width += 80;
    return {width, height};
}

bool namedLanguage(const std::string& language) {
    return language == "en" || language == "pt" || language == "ja" || language == "zh-Hans" ||
           language == "zh-Hant";
}

TipSize nameBox(float width, const std::string& language) {
    if (language == "en" || language == "pt") return {width - 130, 120};
    // English and Portuguese have already returned, so this is reached with "ja" and the two
    // Chinese codes.
    if (namedLanguage(language)) return {width - 150, 120};
    return {width - 150, 175};
}

} // namespace pq::viewplayer
