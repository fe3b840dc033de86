#pragma once
/// The bottom bar of the battle HUD: the own hero's HP and energy as bars with numbers, and its
/// four skill and four prop slots as buttons. A press on a usable slot makes the own hero use
/// it and tells the server; a press on a locked slot explains the lock. The bar slides out of
/// view when closed and back when opened; presses during a slide are dropped. In the guided
/// tutorial it points at the healing prop when health runs low and shows the drag hints.
#include "battle/scenes/hud/BottomBarFrame.h"

class WHud;
class WDialog;

class WHudBottomBar : public BottomBarFrame {
public:
    /// The prop that heals; the tutorial points at it when health runs low.
    static constexpr int kFloodItemId = 10;
    static constexpr int kFloodHintHp = 799;

    static eng::Ptr<WHudBottomBar> create(WHud* owner);
    ~WHudBottomBar() override;

    void updateHud();
    void openBar();
    void closeBar();
    WDialog* floodHint() const { return floodHint_.get(); }
    std::string describe() const override { return "WHudBottomBar"; }

protected:
    const WBItem* ownSlot(int index) const override;
    void useSlot(WBItem& slot, bool isSkill) override;

private:
    explicit WHudBottomBar(WHud* owner);
    void removeFloodHint();
    void showTutorialFinger(bool show);

    WHud* owner_;
    eng::Ptr<WDialog> floodHint_;
    bool floodHintAllowed_ = true;
};
