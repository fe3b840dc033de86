#pragma once
/// The rules of the view-player screen and its item tip as plain functions: where the slots and
/// the statistics stand, where the combat power starts, what the close button does for each
/// entrance, and how the tip reads its texts and sizes itself.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pq::viewplayer {

// ---- The screen ----------------------------------------------------------------------------

inline constexpr int kSlotCount = 8;
inline constexpr int kWeaponSlot = 3;

/// Entrance codes: a popup over the running screen, a scene of its own from the chat on the
/// island, and the two ways back from the bag popup.
inline constexpr int kEntrancePopup = 10001, kEntranceChatScene = 10004, kEntranceBag = 10010,
                     kEntranceBagScene = 10016;

/// What the close button does.
enum class CloseAction { Remove, ToIsland };
/// The close action of an entrance code while the running scene has that tag.
CloseAction closeAction(int entrance, int runningSceneTag);

/// A slot's position as an offset from the layer's centre; none for another slot number.
struct SlotPoint {
    int x, y;
};
std::optional<SlotPoint> getItemXYInfo(int slot);

/// The statistics shown, in table order.
enum Stat : int {
    StatHp,
    StatDefence,
    StatCrit,
    StatPhysical,
    StatAttackArea,
    StatAttack,
    StatCritResist,
    StatDisrupt,
    StatLuck,
    StatGames,
    StatWins,
    StatWinRate,
    kStatCount
};
/// A statistic's client-text key.
const char* statKey(int stat);
/// Whether a statistic is a rate in hundredths of a percent.
bool statIsRate(int stat);
/// Where a statistic stands for a language, as an offset from the layer's centre.
SlotPoint statPosition(int stat, const std::string& language);

/// The x offset (from the centre) at which the combat power's digits start, by its magnitude.
int combatPowerX(int32_t power);
/// The digits of the combat power (its absolute value).
std::string combatPowerText(int32_t power);

/// The community name's width limit for a language.
int communityNameWidth(const std::string& language);

// ---- The item tip --------------------------------------------------------------------------

/// The texts of the tip, entries missing from the server's list counting as empty.
struct TipTexts {
    std::string picture, name, gems, skill1, skill1Lock, skill2, skill2Lock;
    int stars = 0;
    /// Plain lines shown under the name (the information panel's property lines).
    std::vector<std::string> lines;
};
/// Most stars a tip draws, whatever the text says.
inline constexpr int kMaxStars = 10;
/// Reads the nine entries; the star count is clamped to 0..kMaxStars, anything that is not a
/// number being 0.
TipTexts tipTexts(const std::vector<std::string>& texts);
/// Reads a worn-item row of the own information panel, whose order differs from the item tip's
/// list: name, picture, four property lines, a further text, a number. The property lines and
/// the further text that are not empty become the tip's lines; the row has no gems, skills or
/// stars.
TipTexts panelTipTexts(const std::vector<std::string>& row);
/// The height the tip's plain lines add below the gems.
float linesHeight(size_t lines);

/// One gem group of the gems entry.
struct GemGroup {
    bool present = false;
    std::string text;
    int32_t level = 0;
};
/// The three groups (attack, defend, special); an absent or short group, or one whose first
/// field is -1, holds no gem.
std::array<GemGroup, 3> gemGroups(const std::string& gems);

/// The number of gem groups present.
int stoneCount(const std::array<GemGroup, 3>& groups);
/// 0 without skill 1; 1 with skill 1 and without skill 2; else 2.
int skillCount(const TipTexts& texts);

/// The tip's background size in pixels.
struct TipSize {
    float width, height;
};
TipSize tipSize(int stones, int skills, bool weapon, const std::string& language);

/// Whether the language is one of the five whose name box is placed higher.
bool namedLanguage(const std::string& language);
/// The name box of a language for a background width.
TipSize nameBox(float width, const std::string& language);

} // namespace pq::viewplayer
