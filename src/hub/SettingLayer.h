#pragma once
/// The settings page of the island's system bar: the music and sound switches, and the buttons
/// to the about and help pages, the feedback box, the server list and the account screen (the
/// registration when no account is remembered on this device). The pages it opens stand beside
/// it on its parent and stay when it closes.
#include "hub/WindowPanel.h"

class SelectNode;

class SettingLayer : public WindowPanel {
public:
    static constexpr const char* kBackground = "gameResources/ui/setting/setting_bg.png";
    static constexpr const char* kTitle = "gameResources/ui/setting/texe_setting.png";
    static constexpr int kMusicTag = 0, kSoundTag = 1;
    static constexpr int kPopupZOrder = 1;

    static eng::Ptr<SettingLayer> node();

    /// Whether the page offers the account screen (else the registration).
    bool offersAccount() const { return offersAccount_; }
    SelectNode* musicSwitch() const { return music_.get(); }
    SelectNode* soundSwitch() const { return sound_.get(); }
    std::string describe() const override { return "SettingLayer"; }

    static void _onAbout(WindowPanel* self);
    static void _onHelp(WindowPanel* self);
    static void _onBug(WindowPanel* self);
    static void _onServer(WindowPanel* self);
    static void _onAccount(WindowPanel* self);
    static void _onRegAccount(WindowPanel* self);

private:
    SettingLayer();
    void init();
    eng::Ptr<SelectNode> addSwitch(int tag, const char* nameKey, bool on, eng::Vec2 at);

    eng::Ptr<SelectNode> music_, sound_;
    bool offersAccount_ = false;
};
