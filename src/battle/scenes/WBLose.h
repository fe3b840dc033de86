#pragma once
/// The defeat panel: a sobbing figure and a grey swirl behind a banner that hops for as long as
/// the panel is shown. The battle HUDs show it when a battle is lost; it takes every touch.
#include "ui/WuiLayer.h"

class WBLose : public WuiLayer {
public:
    static constexpr const char* kFigure = "gameResources/battle/hud/battle_hud_q0003.png";
    static constexpr const char* kSwirl = "gameResources/battle/hud/battle_hud_sb.png";
    static constexpr const char* kBanner = "gameResources/battle/hud/battle_hud_fightlose1.png";

    static eng::Ptr<WBLose> node();
    void onEnter() override;
    eng::Node* banner() const { return banner_.get(); }
    std::string describe() const override { return "WBLose"; }

protected:
    WBLose() = default;

private:
    bool init();
    eng::Ptr<eng::Node> banner_;
};
