#pragma once
/// The small box the whole client uses to say that diamonds are missing (its main button opens
/// the recharge screen) or to ask the player to confirm a paid action (its OK button calls the
/// caller back). One or two lines of text stand around a currency icon, in one of five
/// arrangements; a close button ends it without confirming. It removes itself either way.
///
/// The caller's callbacks are tied to the caller's lifeline: once the caller is gone the box
/// calls nothing.
#include "ui/Layer_Frame.h"

#include <functional>
#include <optional>
#include <string>

namespace eng {
class Label;
class MenuItemSprite;
} // namespace eng

class RechargeTipLayer : public Layer_Frame {
public:
    /// The arrangement of message, icon and second text.
    enum Layout : int {
        kMessageThenIcon = 1,
        kIconThenMessage = 2,
        kMessageIconSecond = 3,
        kMessageOnly = 4,
        kMessageAboveIconSecond = 5
    };
    /// What the main button is.
    enum ButtonKind : int { kRechargeButton = 1, kOkButton = 2 };
    static constexpr const char* kDefaultTextKey = "E_BUY_DIAMOND";
    static constexpr const char* kDefaultIcon = "gameResources/ui/payment/information_tickets.png";
    static constexpr const char* kRechargeNormal = "gameResources/ui/reward/reward_recharge.png";
    static constexpr const char* kRechargeSelected =
        "gameResources/ui/reward/reward_recharge_sel.png";
    static constexpr int kButtonSound = 3;

    /// Called with (button kind, a, b): after OK (0, 0), after close (1, 0).
    using Callback = std::function<void(int buttonKind, int a, int b)>;

    /// The default box: the missing-diamonds text with the diamond icon and a recharge button.
    static eng::Ptr<RechargeTipLayer> node();
    /// An empty message or icon takes the default; null when the box cannot be built.
    static eng::Ptr<RechargeTipLayer>
    createTipsBox(const std::string& message, const std::string& iconPath,
                  const std::string& secondText, int layout, int buttonKind,
                  std::optional<pq::WeakLifeline> target, Callback okCallback);
    void RegisterExitCallBack(Callback exitCallback) { exit_ = std::move(exitCallback); }

    void onRecharge(eng::MenuItem* sender);
    void onCloseClick(eng::MenuItem* sender);

    void InitData() override;
    void onExit() override;

    int layout() const { return layout_; }
    int buttonKind() const { return buttonKind_; }
    eng::Label* messageLabel() const { return message_.get(); }
    eng::Label* secondLabel() const { return second_.get(); }
    eng::Node* icon() const { return icon_.get(); }
    eng::Node* background() const { return background_.get(); }
    eng::MenuItemSprite* mainButton() const { return mainButton_.get(); }
    eng::MenuItemSprite* closeButton() const { return closeButton_.get(); }
    std::string describe() const override { return "RechargeTipLayer"; }

protected:
    RechargeTipLayer();
    RechargeTipLayer(std::string message, std::string iconPath, std::string secondText, int layout,
                     int buttonKind, std::optional<pq::WeakLifeline> target, Callback okCallback);

private:
    void calPosition(eng::Label* message, float y);
    /// Whether the callbacks may run: there is no target, or it is still there.
    bool targetAlive() const;
    void call(const Callback& callback, int a, int b);

    std::string messageText_;
    std::string iconPath_;
    std::string secondText_;
    int layout_;
    int buttonKind_;
    std::optional<pq::WeakLifeline> target_;
    Callback ok_;
    Callback exit_;

    eng::Ptr<eng::Node> background_;
    eng::Ptr<eng::Label> message_, second_;
    eng::Ptr<eng::Node> icon_;
    eng::Ptr<eng::MenuItemSprite> mainButton_, closeButton_;
};
