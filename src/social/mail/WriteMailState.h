#pragma once
/// The write tab of the mail screen: the receiver, theme and content fields, the friend picker
/// that fills the receiver, and the send button. A receiver of digits only is a player id,
/// anything else a name. The screen handles the outcome of a send.
#include "social/mail/MailHomeState.h"
#include "ui/Input.h"

#include <string>

class WriteMailState : public MailHomeState {
public:
    /// The friend picker's tag and z-order on the mail screen.
    static constexpr int kPickerTag = 139, kPickerZOrder = 4;
    static constexpr int kSendTag = 102;

    explicit WriteMailState(MailHomeLayer& screen);
    ~WriteMailState() override;
    void LoadData() override;
    int tab() const override;

    void setReceiver(const std::string& name);
    void setTheme(const std::string& theme);

    // What a touch does.
    void onFriendListClick();
    void onSendClick(eng::MenuItem* button);
    void selectFriendCallBack(int32_t playerId, const std::string& playerName);

    Input* receiverField() const { return receiver_.get(); }
    Input* themeField() const { return theme_.get(); }
    Input* contentField() const { return content_.get(); }

private:
    void initContentControl();
    void initBottomControl();

    eng::Ptr<Input> receiver_, theme_, content_;
};
