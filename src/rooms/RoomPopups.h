#pragma once
/// The small popups of the room hall: searching a room by number and confirming its password,
/// and the two steps of creating a room (its battle mode, then its name, password, team size and
/// start mode). The hall chains them through their OK callbacks.
#include "net/AbstractData.h"
#include "tutorial/guide/TeachStepNodes.h"
#include "ui/UI_PushSceneFrame.h"

#include <string>
#include <vector>

class Input;
namespace eng {
class Label;
class MenuItemSprite;
} // namespace eng

/// What a boss-map search popup tells its screen: the room number typed and confirmed.
struct RoomSelectRoomOk;

class SearchDelegate {
public:
    virtual ~SearchDelegate() = default;
    virtual void onConfirmClick(int32_t roomId) = 0;
};

/// What a boss-map password popup tells its screen: the room whose password was typed right.
class PasswordDelegate {
public:
    virtual ~PasswordDelegate() = default;
    virtual void onConfirmClick(int32_t roomId) = 0;
};

/// Asks for a room number; the server answers with the room's password, which the password
/// popup then asks for.
class SearchRoom : public UI_PushSceneFrame {
public:
    static constexpr int kEnglishDigits = 16;
    static constexpr int kDigits = 8;

    static eng::Ptr<SearchRoom> node();
    void InitData() override;
    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void onFound(const RoomSelectRoomOk& found);
    void onClickGlobalMenu(eng::MenuItem* item) override;
    /// What the password popup this one opens reports: confirmed (this popup's own OK follows,
    /// which enters the room) or closed (this popup closes too).
    void onPasswordOk(UI_PushSceneFrame* sender);
    void onPasswordCancel(UI_PushSceneFrame* sender);

    /// The popup's one input: a label picture and a text box.
    void InitInput(const std::string& placeholder, const std::string& label, int maxLength);
    void onSearch();
    int32_t roomNumber() const { return roomNumber_; }
    Input* input() const { return input_.get(); }
    std::string describe() const override { return "SearchRoom"; }

protected:
    SearchRoom() = default;
    /// The frame, title and input of a popup of this kind.
    void buildFrame(const char* title, float okX, float okY);
    /// Puts the input's label picture centred on `labelCentre` at `labelScale`, and the text box
    /// after it from `inputX`, its middle on the label's height.
    void placeInput(eng::Vec2 labelCentre, float labelScale, float inputX);

    int32_t roomNumber_ = 0;
    eng::Ptr<eng::Node> label_;
    eng::Ptr<Input> input_;
};

/// Asks for a room's password and compares it with the one the server sent.
class PassWord : public SearchRoom {
public:
    static constexpr int kMaxLength = 8;

    static eng::Ptr<PassWord> node();
    void InitData() override;
    /// The room list and the search hand it its password: it asks the server for nothing.
    void InitProtocol() override {}
    bool OnReceiveCallback(AbstractData* message) override { return !message->isError(); }
    void onClickGlobalMenu(eng::MenuItem* item) override;
    void setExpected(std::string password) { expected_ = std::move(password); }
    std::string describe() const override { return "PassWord"; }

private:
    PassWord() = default;
    std::string expected_ = "-1";
};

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
