#pragma once
/// The celebration when the player's level rises: a jumping banner, bursting stars, fireworks
/// and a shower of particles, the player's avatar on the left and the server's text of the new
/// attributes on the right. OK closes it; at level 10 it also offers the full resource download
/// when that has not been taken yet. Closing it on a room screen tells the room to refresh, and
/// after the island's feature guides it rebuilds the island.
#include "ui/UI_PushSceneFrame.h"

namespace eng {
class Label;
class ParticleSystem;
} // namespace eng
class WuiScrollLayer;

class PlayerUpdate : public UI_PushSceneFrame {
public:
    static constexpr const char* kBackground = "gameResources/ui/upgrade/upgrade_bg.png";
    static constexpr const char* kBanner = "gameResources/ui/upgrade/fightwin2.png";
    static constexpr const char* kAvatarPanel = "gameResources/ui/upgrade/upgrad_role.png";
    static constexpr const char* kTextPanel = "gameResources/ui/upgrade/upgrad_prompt.png";
    static constexpr const char* kOkGlow = "gameResources/ui/animation_button/button_2.png";
    static constexpr const char* kOkCaption =
        "gameResources/ui/upgrade/button_2_button_upgrade_nor.png";
    static constexpr const char* kOkPressed = "gameResources/ui/upgrade/button_upgrade_sel.png";
    static constexpr const char* kOkDisabled = "gameResources/ui/upgrade/button_upgrade_dis.png";
    static constexpr const char* kShower = "gameResources/ui/upgrade/particle1.plist";
    /// The level at which OK offers the full resource download.
    static constexpr int kDownloadLevel = 10;

    /// Touch enabled without swallowing (it swallows once built).
    static eng::Ptr<PlayerUpdate> node();

    void InitProtocol() override;
    void InitData() override;
    void InitGlobalButton() override {}
    bool OnReceiveCallback(AbstractData* message) override;
    void onOk() override;
    void onClose() override;
    void update(float dt) override;
    void onExit() override;

    void initAnime();
    void initPlayerInfo();
    void playFireWork();
    void InitParticle();

    eng::Label* label() const { return label_.get(); }
    eng::ParticleSystem* shower() const { return shower_.get(); }
    std::string describe() const override { return "PlayerUpdate"; }

protected:
    PlayerUpdate() = default;

private:
    /// What closing does to the screen below: rebuild the island, refresh the room.
    void afterClosing();

    eng::Ptr<eng::ParticleSystem> shower_;
    eng::Ptr<WuiScrollLayer> scroll_;
    eng::Ptr<eng::Label> label_;
    float starTimer_ = 0;
    bool closing_ = false;
};
