#pragma once
/// The base of the hall screens that work on the gem holes of one piece of equipment: the hall
/// frame with one equipment slot and three holes beside it (attack, defend, special), each
/// showing its state for the equipment in the slot: locked (not punched yet), open and empty, or
/// holding a gem. The states are never kept here: every redraw reads them from the working list.
#include "equipment/hall/StrengthenFrame.h"
#include "ui/TouchableSprite.h"

#include <array>
#include <optional>
#include <string>

namespace eng {
class Label;
} // namespace eng

/// A hole: a tappable picture that remembers the gem it shows, the inlaid one or a candidate
/// put there from the grid (its tag is then the candidate's list row).
class MosaicPositionSprite : public TouchableSprite {
public:
    static eng::Ptr<MosaicPositionSprite> PositionSpriteWithFile(std::string_view path);

    int32_t kind = 0;
    int32_t subKind = 0;
    int32_t grade = 0;
    int32_t value = 0;
    std::string picture;
    void clearGem() {
        kind = subKind = grade = value = 0;
        picture.clear();
    }
    std::string describe() const override { return "MosaicPositionSprite"; }

protected:
    MosaicPositionSprite() = default;
};

/// One hole's columns of an equipment row.
struct HoleGem {
    int32_t state = -1;
    std::string picture;
    int32_t grade = 0;
    int32_t kind = 0;
    int32_t subKind = 0;
    int32_t value = 0;
};

class MosaicFrame : public StrengthenFrame {
public:
    static constexpr int kLockTag = 112;
    static constexpr int kHoles = 3;
    static constexpr const char* kLockPicture = "gameResources/battle/bossmap_map/lock_bg.png";

    /// -1 with an empty slot, else the hole's state in the working list (hole 1, 2 or 3).
    int getPositionState(int hole) const;
    int getAttackPositionState() const { return getPositionState(1); }
    int getDefendPositionState() const { return getPositionState(2); }
    int getSpecialPositionState() const { return getPositionState(3); }
    /// The hole's columns of the slot's row; empty with an empty slot.
    std::optional<HoleGem> slotHole(int hole) const;

    static void setPositionData(MosaicPositionSprite* sprite, int32_t kind, int32_t subKind,
                                int32_t grade, int32_t value, const std::string& picture);
    MosaicPositionSprite* addStonePositionSprite(const std::string& path, eng::Vec2 point);
    /// Adds the gem's picture (below "gameResources/") at the hole's centre; nothing for an
    /// empty path.
    static void addPositionItem(MosaicPositionSprite* sprite, const std::string& picture);
    /// Redraws one hole from the working list.
    void updatePositionStone(int hole);
    void updateAttackPositionStone() { updatePositionStone(1); }
    void updateDefendPositionStone() { updatePositionStone(2); }
    void updateSpecialPositionStone() { updatePositionStone(3); }
    /// Redraws the three holes and their hints.
    void updatePositionStone();

    MosaicPositionSprite* hole(int number) const {
        return number >= 1 && number <= kHoles ? holes_[static_cast<size_t>(number - 1)] : nullptr;
    }
    eng::Label* upperHint(int number) const {
        return upperHints_[static_cast<size_t>(number - 1)].get();
    }
    eng::Label* lowerHint(int number) const {
        return lowerHints_[static_cast<size_t>(number - 1)].get();
    }
    eng::Label* slotHint() const { return slotHint_.get(); }

protected:
    MosaicFrame(int function, std::vector<pq::hall::ShowItem> filter);
    /// Shows or hides both hints of a hole, with the text of a key.
    void showHoleHints(int number, bool visible, const char* key = nullptr);

    std::array<MosaicPositionSprite*, kHoles> holes_{};
    std::array<eng::Ptr<eng::Label>, kHoles> upperHints_, lowerHints_;
    eng::Ptr<eng::Label> slotHint_;
    /// The hole of the punch or removal being confirmed.
    int confirmHole_ = 0;
    /// The inlay price a grade and the punch price (the first number of each).
    StrengthenGetConsumeInfoOk inlayPrice_;
    StrengthenGetConsumeInfoOk punchPrice_;
};
