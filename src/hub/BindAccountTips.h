#pragma once
/// The periodic reminder to bind an account: a player who plays without a remembered account
/// is invited, at most once an interval of counted play and from a minimum level on, to
/// register one, and is shown what the binding task gives. The reminder decides when; its box
/// shows the rewards and a bind button that opens the registration.
#include "protocol/system/BindAccountTipsSettings.h"
#include "ui/GlobalTipsDialog.h"
#include "ui/WuiBaseTipsLayer.h"

#include <functional>
#include <string>

class BindAccountTipsDialog : public GlobalTipsDialogTips, public pq::BindAccountTipsSettings {
public:
    static constexpr float kFirstElapsed = 1795;
    static constexpr float kDefaultDelta = 1800;
    static constexpr int kDefaultLevel = 5;
    static constexpr int kBoxZOrder = 100;
    static constexpr int kBoxTag = 199;
    /// The channel whose reminder speaks of its own mobile account.
    static constexpr int kMobileChannel = 1078;

    static BindAccountTipsDialog* sharedTipsDailog();

    bool show(eng::Node* node) override;
    void update(float dt) override { elapsed_ += dt; }
    bool isShowing() override { return showing_; }
    /// False also starts the clock again.
    void setShowStatus(bool showing);
    void setDelta(float seconds) override { delta_ = seconds; }
    void setLevel(int level) override { level_ = level; }

    float elapsed() const { return elapsed_; }
    float delta() const { return delta_; }
    int level() const { return level_; }
    /// Back to the state of a fresh process (tests).
    void reset();

    /// The reminder text of the channel with its "\n" written as line breaks.
    static std::string reminderText(int channel);

private:
    BindAccountTipsDialog() = default;
    float elapsed_ = kFirstElapsed;
    float delta_ = kDefaultDelta;
    int level_ = kDefaultLevel;
    bool showing_ = false;
};

/// The reminder's box: the binding task's rewards, a close button and the bind button.
struct TaskSendTask;

class BindAccountTipsBox : public WuiBaseTipsLayer {
public:
    static constexpr int kBindTask = 70;
    static constexpr const char* kBind = "gameResources/ui/setting/bind_account.png";
    static constexpr const char* kBindPressed = "gameResources/ui/setting/bind_account_sel.png";
    static constexpr const char* kBindDisabled = "gameResources/ui/setting/bind_account_not.png";
    /// Codes the callback gets: closed, or bind chosen.
    static constexpr int kClosed = 0, kBindChosen = 1;
    using Callback = void (*)(void* user, int code, int, int);

    static eng::Ptr<BindAccountTipsBox> createTipsBox(BindAccountTipsDialog* dialog,
                                                      const std::string& text, void* userData,
                                                      Callback callback);

    void initial() override;
    void onEnter() override;
    void onExit() override;
    void onTask(const TaskSendTask& task);
    void onCloseClick(eng::Node* sender) override;
    void onBind();
    std::string describe() const override { return "BindAccountTipsBox"; }

private:
    BindAccountTipsBox() = default;
    void leave(int code);
    void checkLeft(float dt);

    BindAccountTipsDialog* dialog_ = nullptr;
    void* userData_ = nullptr;
    Callback callback_ = nullptr;
    eng::Ptr<eng::Action> exit_;
};
