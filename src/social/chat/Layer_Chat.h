#pragma once
/// The one chat panel of the account. The account makes it once and keeps it; screens move it
/// onto their scene to open it and its close button takes it off again. It keeps listening for
/// chat lines on and off the stage: every line goes into its lists, and while the panel is
/// closed lines also wait in the account's queues, which the panel's timer (run by every
/// screen's notice layer) turns into banners at the top and floating lines at the bottom left,
/// one banner at a time and one line every 31 frames. It also hands the level-up push to the
/// level-up popup and keeps the player-information reply in the account.
#include "core/GameStateHooks.h"
#include "ui/UI_PushSceneFrame.h"

class Chat_Message;
class Chat_Send;
class RadioGroupMenu;
struct ChatReceiveMessage;

class Layer_Chat : public UI_PushSceneFrame, public pq::ChatPanel {
public:
    static constexpr int kSendTag = 1000;
    /// Banners and floating lines stand this high on the running scene.
    static constexpr int kShowZOrder = 100;
    /// A floating line is taken from its queue once every this many frames plus one.
    static constexpr int kLineFrames = 30;
    static constexpr float kBannerFromTop = 110;

    static eng::Ptr<Layer_Chat> node();
    ~Layer_Chat() override;

    // The account's panel.
    void onTimer(float dt) override;
    void enableTouch() override;
    void setPrivateTalk(const std::string& name) override;
    void clearAllMsg() override;
    void setShowChannel(int tab) override;
    bool selectSendChannel(int channel) override;

    /// Shows one received line over the running screen, unless the panel is open.
    void showToScreen(const ChatReceiveMessage& message);
    void playerLeverUp(int level);
    void onSelectChannel(eng::MenuItem* item);

    Chat_Message* messageArea() const { return message_.get(); }
    Chat_Send* sendBar() const { return send_.get(); }
    RadioGroupMenu* tabs() const { return tabs_.get(); }

    void InitData() override;
    void InitProtocol() override;
    void InitGlobalButton() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void onClickGlobalMenu(eng::MenuItem* item) override;
    void onEnter() override;
    void onExit() override;
    /// Hidden, the panel and its inputs take no touches (the log-in keeps it hidden).
    void setVisible(bool visible) override;
    bool touchBegan(eng::Touch* touch) override;
    std::string describe() const override { return "Layer_Chat"; }

protected:
    Layer_Chat();

private:
    void queue(ChatReceiveMessage& line);

    eng::Ptr<Chat_Message> message_;
    eng::Ptr<Chat_Send> send_;
    eng::Ptr<RadioGroupMenu> tabs_;
    eng::Vec2 sendHome_;
    int lineFrames_ = 0;
};
