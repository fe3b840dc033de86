#pragma once
/// The popup that asks for a room by number and the one that then asks for its password. The
/// room hall opens them, and the item dialogs stand on their frame; their OK callbacks chain them.
#include "net/AbstractData.h"
#include "ui/UI_PushSceneFrame.h"

#include <string>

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

/// The pieces the room hall's popups share.
namespace pq::roompopup {
/// The folder of the creation popups' pictures.
inline constexpr const char* kPictures = "gameResources/ui/create_room/";
inline constexpr int kButtonSound = 3;
/// Replaces a popup's background picture and centres the popup on the window.
void setBackground(UI_PushSceneFrame* popup, const char* picture);
/// A text box of the popups' look, moving `owner` out of the keyboard's way.
eng::Ptr<Input> makeInput(eng::Node* owner, const std::string& placeholder, int maxLength);
} // namespace pq::roompopup
