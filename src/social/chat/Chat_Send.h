#pragma once
/// The input bar at the bottom of the chat panel: a channel button with the sign of the chosen
/// channel (its pop-up offers colour, world, current scene, private and community), the
/// message input, for private lines a name box and a friends button, and the send button.
/// World and colour lines cost a speaker item; without one the bar offers to buy speakers
/// instead of sending. The bar keeps both speaker counts, asking the server for them when it
/// enters the stage and after a purchase.
#include "engine/Layer.h"
#include "ui/Layer_Frame.h"

#include <string>

class Input;
class Chat_Send;
namespace eng {
class Menu;
class Sprite;
} // namespace eng

/// The channel pop-up: the five channel signs stacked in a small panel.
class Chat_SendPop : public eng::Layer {
public:
    using Select = std::function<void(eng::MenuItem* item)>;
    static eng::Ptr<Chat_SendPop> node(Select select);
    eng::Menu* menu() const { return menu_.get(); }
    /// The item of a channel, or null.
    eng::MenuItem* itemForChannel(int channel) const;
    std::string describe() const override { return "Chat_SendPop"; }

protected:
    explicit Chat_SendPop(Select select);

private:
    eng::Ptr<eng::Menu> menu_;
    Select select_;
};

/// A speaker purchase on its way: asks the player, then opens the buy dialog (or, where SMS
/// payment is usable, asks the server for an SMS serial). The question box holds it.
class BuyModeInfo : public eng::Node {
public:
    /// The one button kind of the question that acts.
    static constexpr int kConfirm = 2;
    static constexpr int kShopKind = 6;
    static constexpr int kQuestionLayout = 4;
    static constexpr int kZOrder = 100;

    /// Lets go of the mode once its action is done (the question box may still hold it).
    virtual void releaseMode();
    virtual void ShowNormalNotify();
    virtual void ShowMsmNotify();
    virtual void SendMsm();
    virtual void CreateBuyWin();
    void NormalConfirmInterface(int buttonKind);
    void MsmConfirmInterface(int buttonKind);

    int purchaseKind = 0;
    int smsProductCode = 0;
    std::string iconPath;
    int itemId = -1;
    /// The bar that asked, and whether it still lives.
    Chat_Send* target = nullptr;
    pq::WeakLifeline targetLife;
    std::function<void(Chat_Send* bar)> buySuccess;
    std::function<void()> afterSms;
    std::string describe() const override { return "BuyModeInfo"; }

protected:
    BuyModeInfo() = default;
    /// The question box: the remark of the purchase kind, then the answer.
    void ask(bool sms);
};

class SpeakerMode : public BuyModeInfo {
public:
    static eng::Ptr<SpeakerMode> create();
    std::string describe() const override { return "SpeakerMode"; }

protected:
    SpeakerMode();
};

class ColorSpeakerMode : public BuyModeInfo {
public:
    static eng::Ptr<ColorSpeakerMode> create();
    std::string describe() const override { return "ColorSpeakerMode"; }

protected:
    ColorSpeakerMode();
};

class Chat_Send : public Layer_Frame {
public:
    enum ButtonTag : int { kChannelButton = 1, kFriendsButton = 2, kSendButton = 3 };
    static constexpr float kHeight = 60;
    static constexpr float kInputFont = 36;
    static constexpr float kBackgroundFont = 32;
    static constexpr int kPopZOrder = -1;

    /// Whether the friends button shows: only while the private channel is chosen.
    static bool s_bIsvisible;

    static eng::Ptr<Chat_Send> node();
    ~Chat_Send() override;

    void setPrivateTalk(const std::string& name);
    void selectChannelTag(int channel);
    void resetInputInfo();
    Chat_SendPop* getSendPop();
    void RemoveSendPop();
    eng::Node* getFriendListPop();
    void SendMessage();
    bool CheckSpeakerItem();
    static void BuySuccessCallback(Chat_Send* bar);
    void selectFriendCallBack(int id, const std::string& name);
    void onSelectChannel(eng::MenuItem* item);
    /// Whether the two inputs take touches (off while the panel is hidden).
    void setInputsEnabled(bool enabled);

    int channel() const { return channel_; }
    int targetId() const { return targetId_; }
    const std::string& targetName() const { return targetName_; }
    int speakers() const { return speakers_; }
    int colourSpeakers() const { return colourSpeakers_; }
    Input* messageInput() const { return messageInput_.get(); }
    Input* nameBox() const { return nameBox_.get(); }
    eng::Sprite* channelSign() const { return sign_.get(); }
    bool isPopOpen() const;

    void InitProtocol() override;
    bool OnReceiveCallback(AbstractData* message) override;
    void onClickGlobalMenu(eng::MenuItem* item) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    std::string describe() const override { return "Chat_Send"; }

protected:
    Chat_Send();

private:
    void createInput(int limit, const char* background);
    void nameInputBox();
    void setSign(const char* picture);
    void showFriendsButton(bool shown);
    void askSpeakerCounts();
    eng::MenuItem* channelButton() { return getGlobalMenuItemByTag(kChannelButton); }

    int channel_ = 1;
    std::string targetName_;
    int targetId_ = 0;
    int speakers_ = 0, colourSpeakers_ = 0;
    eng::Ptr<eng::Sprite> sign_;
    eng::Ptr<Input> messageInput_, nameBox_;
    eng::Ptr<Chat_SendPop> pop_;
    bool inputsEnabled_ = true;
};
