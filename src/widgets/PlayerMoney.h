#pragma once
/// The player's money in one strip: diamonds, gold and medals, each an icon and a count. It
/// keeps itself current: while on stage it compares the account's record with what it shows
/// every frame, so a purchase shows on the next frame without a call from its owner.
#include "engine/Label.h"
#include "engine/Layer.h"

class PlayerMoney : public eng::Layer {
public:
    static constexpr const char* kTicksIcon = "gameResources/ui/shop/tickets_s.png";
    static constexpr const char* kGoldIcon = "gameResources/ui/shop/information_gold.png";
    static constexpr const char* kMedalIcon = "gameResources/ui/shop/information_badge.png";
    /// The diamond's animated sheet: six frames of 151 x 42 side by side.
    static constexpr const char* kTicksSheet = "gameResources/ui/shop/information_tickets.png";
    static constexpr int kTicksSheetFrames = 6;
    static constexpr float kTicksFrameWidth = 151, kTicksFrameHeight = 42;
    static constexpr float kHeight = 60;

    static eng::Ptr<PlayerMoney> node();

    void setTicks(int n);
    void setGolds(int n);
    void setMedal(int n);
    /// All three from the account's record.
    void ResetData();
    void disableTicks();
    void disableMedal();
    /// Icons at x 20, 20 + 2 x gap and 20 + 4 x gap - 30; the counts follow.
    void resetPosition(int gap);
    /// The diamond becomes an animated button that opens the recharge popup.
    void openTicksAnime();

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    int ticks() const { return ticks_; }
    int golds() const { return golds_; }
    int medals() const { return medals_; }
    eng::Label* ticksLabel() const { return ticksLabel_.get(); }
    eng::Label* goldLabel() const { return goldLabel_.get(); }
    eng::Label* medalLabel() const { return medalLabel_.get(); }
    eng::Node* ticksButton() const { return ticksMenu_.get(); }
    std::string describe() const override { return "PlayerMoney"; }

protected:
    PlayerMoney() = default;
    bool init();

private:
    void placeCounts();

    int ticks_ = 0, golds_ = 0, medals_ = 0;
    eng::Ptr<eng::Node> ticksIcon_, goldIcon_, medalIcon_;
    eng::Ptr<eng::Label> ticksLabel_, goldLabel_, medalLabel_;
    eng::Ptr<eng::Node> ticksMenu_;
};
