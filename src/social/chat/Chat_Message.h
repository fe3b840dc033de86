#pragma once
/// The message area of the chat panel: three scrolling lists, one per tab (all, private,
/// community). Every received line is listed under "all", community and private lines also
/// under their own tab; a list keeps at most 41 rows, the oldest leaving first. A row is a
/// title line (channel, the sender as a button that opens the sender's profile, the verb,
/// a right-hand text), the text, and a separator. Colour-speaker text cycles through the
/// speaker colours; the player's own world or colour line shows the experience it earned.
#include "engine/Label.h"
#include "ui/Layer_Frame.h"

#include <array>

struct ChatReceiveMessage;
class Chat_ScrollMenu;
namespace eng {
class MenuItem;
}

/// A text that, for colour-speaker lines, changes colour every ten frames while on the stage.
class Chat_ColorLabal : public eng::Node {
public:
    static constexpr float kPhaseStep = 0.1f;
    static eng::Ptr<Chat_ColorLabal> create(bool colour, float width, float height);
    /// An empty text leaves the label as it is.
    void setMessage(const std::string& text);
    eng::Label* label() const { return label_.get(); }
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    std::string describe() const override { return "Chat_ColorLabal"; }

protected:
    Chat_ColorLabal(bool colour, float width, float height);

private:
    eng::Ptr<eng::Label> label_;
    bool colour_;
    float phase_ = 0;
};

/// The experience a speaker line earned, rising and fading over three seconds, then gone.
class Chat_FadeOutLabel : public eng::Label {
public:
    static constexpr float kSeconds = 3;
    static constexpr float kRise = 200;
    static eng::Ptr<Chat_FadeOutLabel> labelWithString(eng::Vec2 position, const std::string& text);
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    /// The halo fades with the text.
    void setOpacity(uint8_t opacity) override;
    std::string describe() const override { return "Chat_FadeOutLabel"; }

protected:
    Chat_FadeOutLabel() = default;

private:
    eng::Ptr<eng::Action> move_, fade_;
    eng::Ptr<eng::Label> halo_;
};

class Chat_Message : public Layer_Frame {
public:
    /// A list that holds more rows than this drops its oldest before taking another.
    static constexpr size_t kMaxRowsBeforeAdd = 40;
    static constexpr float kFontSize = 32;
    static constexpr float kTitleHeight = 40;
    /// View-player entrances: over a screen, and as a scene of its own from the island.
    static constexpr int kEntrancePopup = 10001, kEntranceScene = 10004;

    static eng::Ptr<Chat_Message> node();

    /// Adds rows for a line: index -1 routes by channel, another index adds one row there.
    void addToView(const ChatReceiveMessage& message, int list);
    void showMessage(int tab);
    void clearAllMsg();
    eng::Ptr<eng::Node> createChatTitle(const ChatReceiveMessage& message);
    eng::Ptr<eng::MenuItem> buildLabel(const ChatReceiveMessage& message);
    /// The sender button of a row: its tag is the player to show.
    void getSenderInfo(eng::MenuItem* item);

    int shownTab() const { return shownTab_; }
    Chat_ScrollMenu* list(int index) const;
    size_t rowCount(int index) const;

    void InitData() override;
    void onEnter() override;
    std::string describe() const override { return "Chat_Message"; }

protected:
    Chat_Message() = default;

private:
    void addRow(int list, const ChatReceiveMessage& message);
    float areaWidth() const { return contentSize().width; }
    /// Where a row's pieces may stand: inside the background's pane, clear of its rim.
    float rowLeft() const { return kRowInset; }
    float rowRight() const { return paneWidth_ - kRowInset; }

    static constexpr float kRowInset = 16;
    float paneWidth_ = 0;

    std::array<eng::Ptr<Chat_ScrollMenu>, 3> lists_;
    int shownTab_ = 0;
};
