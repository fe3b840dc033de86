#pragma once
/// The bottom bar of the boss-map display: the own character's HP and energy as bars with
/// numbers, and its four skill and four prop slots as buttons. A press on a usable slot makes
/// the own character use it and tells the server; a press on a locked slot explains the lock.
/// The bar slides out of view when closed and back when opened; presses during a slide are
/// dropped. The usability rules are the player-versus-player bar's.
#include "battle/sim/WBItem.h"
#include "engine/Node.h"

#include <array>

class WBossHud;
class WChara;
namespace eng {
class Action;
class Label;
class ProgressTimer;
class Touch;
} // namespace eng

class WBossHudBottomBar : public eng::Node {
public:
    static constexpr int kSlots = 4;
    static constexpr float kSlideTime = 0.2f;

    static eng::Ptr<WBossHudBottomBar> create(WBossHud* owner);
    ~WBossHudBottomBar() override;
    std::string describe() const override { return "WBossHudBottomBar"; }

    /// Copies skill slot `index` (kind 0) or prop slot `index` (kind 1) of the own character and
    /// shows it at `position`.
    void SetItemPos(int kind, int index, eng::Vec2 position);
    void updateHud();
    void disableHud();
    void openBar();
    void closeBar();
    bool isClosed() const { return closed_; }
    void setClosed(bool closed) { closed_ = closed; }
    bool HaveSkillOrProp() const;
    bool ProcessTouch(eng::Touch* touch);
    bool isSliding() const;

    const WBItem& skill(int i) const { return skills_[size_t(i)]; }
    const WBItem& prop(int i) const { return props_[size_t(i)]; }
    eng::ProgressTimer* hpBar() const { return hpBar_.get(); }
    eng::Label* hpLabel() const { return hpLabel_.get(); }
    eng::Label* energyLabel() const { return energyLabel_.get(); }
    /// Whether the HP bar is the red one (the own character is not on the players' side).
    bool redBlood() const { return red_; }

private:
    explicit WBossHudBottomBar(WBossHud* owner);
    void build();
    void slideTo(float y);
    bool hitSlot(WBItem& slot, bool isSkill, eng::Touch* touch);
    void useSlot(WBItem& slot, bool isSkill);

    WBossHud* owner_;
    std::array<WBItem, kSlots> skills_;
    std::array<WBItem, kSlots> props_;
    eng::Ptr<eng::ProgressTimer> hpBar_;
    eng::Ptr<eng::Label> hpLabel_;
    eng::Ptr<eng::ProgressTimer> energyBar_;
    eng::Ptr<eng::Label> energyLabel_;
    eng::Ptr<eng::Action> slide_;
    bool closed_ = false;
    bool red_ = false;
};
