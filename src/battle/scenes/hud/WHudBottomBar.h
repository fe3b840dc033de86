#pragma once
/// The bottom bar of the battle HUD: the own hero's HP and energy as bars with numbers, and its
/// four skill and four prop slots as buttons. A press on a usable slot makes the own hero use
/// it and tells the server; a press on a locked slot explains the lock. The bar slides out of
/// view when closed and back when opened; presses during a slide are dropped.
#include "battle/sim/WBItem.h"
#include "engine/Node.h"

#include <array>

class WHud;
class WHero;
class WDialog;
class WBItemSkill;
namespace eng {
class Action;
class Label;
class ProgressTimer;
class Touch;
} // namespace eng

class WHudBottomBar : public eng::Node {
public:
    static constexpr int kSlots = 4;
    /// A full slide between open and closed.
    static constexpr float kSlideTime = 0.2f;
    /// The prop that heals; the tutorial points at it when health runs low.
    static constexpr int kFloodItemId = 10;
    static constexpr int kFloodHintHp = 799;
    /// Props of this subtype (with a non-zero kind) need flight, which gravity forbids.
    static constexpr int kFlightSubtype = 6;

    static eng::Ptr<WHudBottomBar> create(WHud* owner);
    ~WHudBottomBar() override;

    /// Copies skill slot `index` (kind 0) or prop slot `index` (kind 1) of the own hero and
    /// shows it at `position`.
    void SetItemPos(int kind, int index, eng::Vec2 position);
    void updateHud();
    /// Disables every usable slot.
    void disableHud();
    void openBar();
    void closeBar();
    bool isClosed() const { return closed_; }
    void setClosed(bool closed) { closed_ = closed; }
    /// A usable slot is shown and enabled.
    bool HaveSkillOrProp() const;
    bool ProcessTouch(eng::Touch* touch);
    /// Whether a slide is running.
    bool isSliding() const;

    const WBItem& skill(int i) const { return skills_[i]; }
    const WBItem& prop(int i) const { return props_[i]; }
    eng::ProgressTimer* hpBar() const { return hpBar_.get(); }
    eng::ProgressTimer* energyBar() const { return energyBar_.get(); }
    eng::Label* hpLabel() const { return hpLabel_.get(); }
    eng::Label* energyLabel() const { return energyLabel_.get(); }
    WDialog* floodHint() const { return floodHint_.get(); }
    std::string describe() const override { return "WHudBottomBar"; }

    /// Whether a slot may be pressed now, from its record and the hero's state.
    static bool skillUsable(const WBItemSkill& record, float energy, bool sealed);
    static bool propUsable(const WBItemSkill& record, float energy, bool sealed, bool grounded);

private:
    explicit WHudBottomBar(WHud* owner);
    void build();
    void slideTo(float y);
    bool hitSlot(WBItem& slot, bool isSkill, eng::Touch* touch);
    void useSlot(WBItem& slot, bool isSkill);
    void removeFloodHint();
    void showTutorialFinger(bool show);

    WHud* owner_;
    std::array<WBItem, kSlots> skills_;
    std::array<WBItem, kSlots> props_;
    eng::Ptr<eng::ProgressTimer> hpBar_;
    eng::Ptr<eng::Label> hpLabel_;
    eng::Ptr<eng::ProgressTimer> energyBar_;
    eng::Ptr<eng::Label> energyLabel_;
    eng::Ptr<eng::Action> slide_;
    bool closed_ = false;
    eng::Ptr<WDialog> floodHint_;
    bool floodHintAllowed_ = true;
};
