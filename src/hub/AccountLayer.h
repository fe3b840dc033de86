#pragma once
/// The account screen of the settings page: change the password, switch to another account
/// and, where the channel has mail, ask for a forgotten password. It stays beneath the popups
/// it opens; its close button is the only way out.
#include "hub/WindowPanel.h"

class AccountLayer : public WindowPanel {
public:
    static constexpr int kTag = 176;
    static constexpr const char* kBackground = "gameResources/ui/common/dialog_bg.png";
    static constexpr const char* kFindButton = "gameResources/ui/register/button_retrieve.png";
    static constexpr const char* kChangeButton = "gameResources/ui/register/button_change.png";
    static constexpr const char* kSwitchButton = "gameResources/ui/register/button_cutover.png";

    static eng::Ptr<AccountLayer> node();
    std::string describe() const override { return "AccountLayer"; }

private:
    AccountLayer();
    void addAction(const char* picture, eng::Vec2 at, void (*action)(WindowPanel*));
    static void onFindPassword(WindowPanel* self);
    static void onChangePassword(WindowPanel* self);
    static void onSwitchAccount(WindowPanel* self);
};
