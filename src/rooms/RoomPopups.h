#pragma once
/// The two steps of creating a room in the room hall: its battle mode, then its name, password,
/// team size and start mode. The hall chains them through their OK callbacks.
#include "ui/UI_PushSceneFrame.h"
#include "widgets/TeachStepNodes.h"

#include <string>
#include <vector>

class Input;
namespace eng {
class Label;
class MenuItemSprite;
} // namespace eng

/// The first creation popup: the battle mode, with a description of the chosen one.
class CreateRoom_Mode : public UI_PushSceneFrame {
public:
    static eng::Ptr<CreateRoom_Mode> node();
    void InitData() override;
    virtual void InitBattleMode();
    void onOk() override;
    int chosenMode() const;
    std::string describe() const override { return "CreateRoom_Mode"; }

private:
    CreateRoom_Mode() = default;
    void _OnBattleMode(eng::MenuItem* item);

    eng::Ptr<eng::Label> description_;
    std::vector<eng::Ptr<eng::MenuItemSprite>> modes_;
    TeachStepNodes teach_;
};

/// The second creation popup: name (a suggested one by default), password and, for the
/// athletics and resurrection modes, team size and start mode.
class CreateRoom_Name : public UI_PushSceneFrame {
public:
    static constexpr int kNameLength = 10;
    static constexpr int kPasswordLength = 8;
    static constexpr int kSuggestedNames = 5;

    static eng::Ptr<CreateRoom_Name> node();
    void InitData() override;
    virtual void InitPlayerNumMode();
    virtual void InitStartMode();
    void onOk() override;

    /// The typed name, or the suggested one.
    std::string getRoomName() const;
    /// The typed password, or "-1" for none.
    std::string getRoomPassword() const;
    void setStartModeAllowed(bool allowed) { startModeAllowed_ = allowed; }
    std::string describe() const override { return "CreateRoom_Name"; }

private:
    CreateRoom_Name() = default;
    eng::Ptr<Input> addInput(const char* label, float labelY, float inputY, int maxLength,
                             const std::string& placeholder);

    eng::Ptr<Input> name_, password_;
    eng::Ptr<eng::Node> passwordLabel_;
    TeachStepNodes teach_;
    bool startModeAllowed_ = true;
};
