#pragma once
/// The rebirth screen that the island adds over itself: the player's card, the server's
/// description of the next rebirth and the rebirth button. The button checks the level, the
/// rebirths left and the rebirth stones before it offers the choice between a normal and a
/// perfect rebirth (a plain confirmation at level 99); the server performs it and the screen
/// celebrates with a jumping picture, fireworks and stars.
#include "protocol/rebirth/RebirthMessages.h"
#include "ui/Layer_Frame.h"
#include "ui/UI_PushSceneFrame.h"

#include <functional>

class CRebirthPlayerInfo;
class CRadioMenuItem;
class WuiScrollLayer;
namespace eng {
class Label;
class MenuItemSprite;
} // namespace eng

/// The choice between a normal (1) and a perfect (2) rebirth, and its confirmation.
class RebirthTypeSelectLayer : public UI_PushSceneFrame {
public:
    static constexpr int kNormal = 1, kPerfect = 2;
    static eng::Ptr<RebirthTypeSelectLayer> node();
    ~RebirthTypeSelectLayer() override;

    void setParams(int32_t stonesNeeded, int32_t perfectPrice, int32_t balance);
    /// Sends the rebirth of the chosen kind (0 normal, 1 perfect).
    void setSender(std::function<void(int32_t perfect)> send) { send_ = std::move(send); }
    void InitData() override;
    void InitProtocol() override {}
    /// The frame's buttons, with OK centred under the choice.
    void InitGlobalButton() override;
    void onOk() override;
    void choose(int type);
    int chosenType() const { return type_; }
    std::string describe() const override { return "RebirthTypeSelectLayer"; }

protected:
    RebirthTypeSelectLayer() = default;

private:
    int type_ = kPerfect;
    int32_t stones_ = 0, price_ = 0, balance_ = 0;
    std::function<void(int32_t)> send_;
    eng::Ptr<CRadioMenuItem> normal_, perfect_;
};

class CRebirthLayer : public Layer_Frame {
public:
    static constexpr int kTag = 180;
    static constexpr int kRebirthStone = 380;
    static constexpr int kCelebrationSound = 21;
    static constexpr float kCelebrationSeconds = 10.0f;

    static eng::Ptr<CRebirthLayer> node();
    ~CRebirthLayer() override;

    void onEnter() override;
    void onExit() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void update(float dt) override;

    void onRebirthClick();
    /// Sends the rebirth: 0 normal, 1 perfect.
    void sendRebirth(int32_t perfect);
    /// The answer to the not-enough-stones notice: OK (2) opens the stone's buy dialog.
    void buyStonesAnswer(int code);

    const RebirthDescResponse& figures() const { return figures_; }
    eng::MenuItemSprite* rebirthButton() const { return button_.get(); }
    CRebirthPlayerInfo* panel() const { return panel_.get(); }
    bool celebrating() const { return celebrationLeft_ > 0; }
    std::string describe() const override { return "CRebirthLayer"; }

protected:
    CRebirthLayer() = default;

private:
    void build();
    void showFigures();
    void startCelebration();
    void setButtonEnabled(bool enabled);

    RebirthDescResponse figures_;
    bool figuresArrived_ = false;
    bool pending_ = false;
    eng::Ptr<CRebirthPlayerInfo> panel_;
    eng::Ptr<WuiScrollLayer> area_;
    eng::Ptr<eng::Label> description_;
    eng::Ptr<eng::MenuItemSprite> button_;
    eng::Ptr<eng::Node> jumper_, fireworks_;
    float nextStar_ = 0;
    float celebrationLeft_ = 0;
};
