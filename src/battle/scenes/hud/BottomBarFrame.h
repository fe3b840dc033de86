#pragma once
/// What the bottom bars of both kinds of battle display share: the own fighter's HP and energy
/// as bars with numbers, its four skill and four prop slots as buttons with their usability
/// rules, the press on a slot (a locked one explains the lock) and the slide out of view and
/// back. The player-versus-player and the boss-map bars say whose slots they show and what a
/// press sends.
#include "battle/sim/WBItem.h"
#include "engine/Node.h"
#include "ui/TextLayoutCheck.h"

#include <array>

class WBItemSkill;
namespace eng {
class Action;
class Label;
class ProgressTimer;
class Touch;
} // namespace eng

/// While it slides in or out, or stands closed below the screen, the bar is passing: the text
/// check does not take its numbers, half out of the window for a moment, for a layout fault.
class BottomBarFrame : public eng::Node, public pq::PassingEffect {
public:
    static constexpr int kSlots = 4;
    /// A full slide between open and closed.
    static constexpr float kSlideTime = 0.2f;
    /// Props of this subtype (with a non-zero kind) need flight, which gravity forbids.
    static constexpr int kFlightSubtype = 6;

    ~BottomBarFrame() override;

    /// Copies skill slot `index` (kind 0) or prop slot `index` (kind 1) of the own fighter and
    /// shows it at `position`.
    void SetItemPos(int kind, int index, eng::Vec2 position);
    /// Disables every usable slot.
    void disableHud();
    bool isClosed() const { return closed_; }
    void setClosed(bool closed) { closed_ = closed; }
    /// A usable slot is shown and enabled.
    bool HaveSkillOrProp() const;
    bool ProcessTouch(eng::Touch* touch);
    /// Whether a slide is running.
    bool isSliding() const;
    bool passingNow() const override { return closed_ || isSliding(); }

    const WBItem& skill(int i) const { return skills_[size_t(i)]; }
    const WBItem& prop(int i) const { return props_[size_t(i)]; }
    eng::ProgressTimer* hpBar() const { return hpBar_.get(); }
    eng::ProgressTimer* energyBar() const { return energyBar_.get(); }
    eng::Label* hpLabel() const { return hpLabel_.get(); }
    eng::Label* energyLabel() const { return energyLabel_.get(); }

    /// Whether a slot may be pressed now, from its record and the fighter's state.
    static bool skillUsable(const WBItemSkill& record, float energy, bool sealed);
    static bool propUsable(const WBItemSkill& record, float energy, bool sealed, bool grounded);

protected:
    BottomBarFrame();

    /// What the bar shows of the own fighter.
    struct Own {
        int hp = 0, maxHp = 0;
        float energy = 0;
        int maxEnergy = 0;
        bool sealed = false, grounded = false;
    };
    /// Loadout slot `index` (0..7: the repeatable row, then the row spent by a use) of the own
    /// fighter, or null.
    virtual const WBItem* ownSlot(int index) const = 0;
    /// A press on a usable slot.
    virtual void useSlot(WBItem& slot, bool isSkill) = 0;

    /// The backgrounds, the slots and the bars (the HP bar red or blue).
    void build(bool redBlood);
    /// The bars, their numbers and which slots may be pressed.
    void showOwn(const Own& own);
    /// Slides open (true) or closed; false when it already was.
    bool slide(bool open);

    std::array<WBItem, kSlots> skills_;
    std::array<WBItem, kSlots> props_;
    eng::Ptr<eng::ProgressTimer> hpBar_;
    eng::Ptr<eng::Label> hpLabel_;
    eng::Ptr<eng::ProgressTimer> energyBar_;
    eng::Ptr<eng::Label> energyLabel_;
    eng::Ptr<eng::Action> slide_;
    bool closed_ = false;

private:
    void slideTo(float y);
    bool hitSlot(WBItem& slot, bool isSkill, eng::Touch* touch);
};
