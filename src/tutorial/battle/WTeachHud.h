#pragma once
/// The heads-up display of the tutorial battles: a reduced battle HUD that the tutorial's script
/// switches on piece by piece. The wind arrow, the monster's icon with its hit-point ring, the
/// rage icon that fires the big skill, the fly button, the bottom bar with four skill slots and
/// four item slots with the hero's bars, the win banner and, when the island state allows it,
/// the skip button. It acts on nothing by itself: the script opens it, asks it whether a touch
/// hit a control and reads its answers.
#include "battle/scenes/hud/BottomBarFrame.h"
#include "battle/scenes/hud/HudFrame.h"
#include "engine/WeakPtr.h"

#include <memory>

class WHero;
class WChara;
class WBossPlayerIcon;
class WTeachHud;
namespace eng {
class Touch;
class MenuItem;
} // namespace eng

class WTeachHudBottomBar : public BottomBarFrame {
public:
    static constexpr int kSlots = 8;
    /// The asking test's answer for no slot.
    static constexpr int kNoSlot = -1;

    static eng::Ptr<WTeachHudBottomBar> create(WTeachHud* hud);

    void showSkillAndItem(int slot, bool shown, bool enabled);
    /// Shows or hides the highlight; box 0..7 moves it onto that slot first.
    void setBoxPos(int box, bool shown);
    void updateHud();
    void openBar();
    void closeBar();
    /// The acting test: a hit skill is applied and queued and the HUD disabled; a hit item is
    /// applied. 1 on a hit.
    int ProcessTouch(eng::Touch* touch);
    /// The asking test: the index of the slot hit, or `kNoSlot`.
    int ProcessTouch_2(eng::Touch* touch) const;

    WBItem& slot(int i) { return i < kSlotsPerRow ? skills_[size_t(i)] : props_[size_t(i) - 4]; }
    eng::Node* highlight() const { return highlight_.get(); }
    static eng::Vec2 boxPoint(int box);

protected:
    const WBItem* ownSlot(int index) const override;
    void useSlot(WBItem& slot, bool isSkill) override;

private:
    static constexpr int kSlotsPerRow = 4;
    WTeachHudBottomBar() = default;
    WHero* own() const;
    eng::WeakPtr<WTeachHud> hud_;
    eng::Ptr<eng::Node> highlight_;
};

class WTeachHud : public HudFrame {
public:
    /// The answers of the asking test beyond the slots.
    static constexpr int kRageIcon = 10;
    static constexpr float kFlyAboveBar = 120;
    static constexpr int kZOrder = 10;

    static eng::Ptr<WTeachHud> node();
    bool init();
    /// The scene the HUD stands in; its end goes back to the island.
    void setScene(eng::Node* scene) { scene_ = scene; }

    void update(float dt) override;
    void updateHud();
    void updateIconBlood();
    void setHudEnable();
    void disableHud();
    void openBar();
    void closeBar();
    void enableFly(bool enabled);
    void showSkillAndItem(int slot, bool shown, bool enabled);
    void setBoxPos(int box, bool shown);
    void killCurrentDialog();
    /// The first tutorial's next speech bubble: each call counts on from the first and adds
    /// that bubble, which becomes the current one; past the last nothing is added.
    void setNextDialog();
    int dialogsShown() const { return dialogs_; }
    /// 1 when a control was used, else 0.
    int ProcessTouch(eng::Touch* touch);
    /// A slot 0..7, `kRageIcon`, or -1.
    int ProcessTouch_2(eng::Touch* touch);

    void _onFly() override;
    void _onSkip();
    void _onPass() override {}
    void _onFace() override {}
    void _onTriangle() override {}
    void onEndBattle() override;
    std::string describe() const override { return "WTeachHud"; }

    WTeachHudBottomBar* bar() const { return bar_.get(); }
    eng::MenuItem* flyButton() const { return fly_.get(); }
    eng::Node* skipButton() const { return skip_.get(); }
    eng::Node* rageIcon() const { return angerFrame_.get(); }
    bool barEnabled() const { return barEnabled_; }
    bool bigSkillReadyShown() const;
    /// The speech bubble the HUD holds now (set by whoever adds one to it).
    void setCurrentDialog(eng::Node* bubble) { dialog_ = bubble; }

protected:
    WTeachHud();
    ~WTeachHud() override;

private:
    static WHero* own();
    static WChara* monster();
    /// Whether the touch lies on the rage icon.
    bool onRageIcon(eng::Touch* touch) const;
    void fireBigSkill();

    eng::WeakPtr<eng::Node> scene_;
    eng::Ptr<WTeachHudBottomBar> bar_;
    std::unique_ptr<WBossPlayerIcon> monsterIcon_;
    eng::Ptr<eng::Node> skip_;
    eng::WeakPtr<eng::Node> dialog_;
    int dialogs_ = 0;
    bool barEnabled_ = false;
};
