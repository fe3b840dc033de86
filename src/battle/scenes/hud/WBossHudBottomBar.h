#pragma once
/// The bottom bar of the boss-map display: the player-versus-player bar's look and rules for the
/// own battle character. A press uses the slot through the boss-map battle layer and tells the
/// server; opening and closing only slide; the HP bar is red whenever the own character is not
/// on the players' side.
#include "battle/scenes/hud/BottomBarFrame.h"

class WBossHud;

class WBossHudBottomBar : public BottomBarFrame {
public:
    static eng::Ptr<WBossHudBottomBar> create(WBossHud* owner);
    ~WBossHudBottomBar() override;
    std::string describe() const override { return "WBossHudBottomBar"; }

    void updateHud();
    void openBar() { slide(true); }
    void closeBar() { slide(false); }
    /// Whether the HP bar is the red one.
    bool redBlood() const { return red_; }

protected:
    const WBItem* ownSlot(int index) const override;
    void useSlot(WBItem& slot, bool isSkill) override;

private:
    explicit WBossHudBottomBar(WBossHud* owner);

    WBossHud* owner_;
    bool red_ = false;
};
