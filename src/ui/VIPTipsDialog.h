#pragma once
/// The periodic VIP reminder, one of the periodic tips: when it is due, the island state allows
/// it and the player's VIP is missing or about to run out (3 days or fewer), it opens the VIP
/// box over the island. Closing the box with its close button ends the reminders for this run.
#include "ui/GlobalTipsDialog.h"

class VIPTipsDialog : public GlobalTipsDialogTips {
public:
    static constexpr float kDefaultDelta = 1800;
    static constexpr float kFirstElapsed = kDefaultDelta - 5;
    /// At most this many days left before the reminder shows.
    static constexpr int kRemindDays = 3;
    static constexpr int kBoxZOrder = 100;
    static constexpr int kBoxTag = 198;
    static constexpr int kRemarkId = 4;
    /// VIP box kinds.
    static constexpr int kBuyBox = 1, kRenewBox = 2, kRebuyBox = 4;

    static VIPTipsDialog* sharedTipsDailog();

    bool show(eng::Node* node) override;
    void update(float dt) override { elapsed_ += dt; }
    bool isShowing() override { return showing_; }
    /// The box calls this as it enters (true) and leaves (false, which restarts the clock).
    void setShowStatus(bool showing);
    void setDelta(float seconds) { delta_ = seconds; }
    float getDelta() const { return delta_; }
    void setLevel(int level) { level_ = level; }
    int level() const { return level_; }
    void setCurrentDelta(float elapsed) { elapsed_ = elapsed; }

    float elapsed() const { return elapsed_; }
    bool reminds() const { return remind_; }
    /// Back to the state of a fresh process (tests).
    void reset();

private:
    VIPTipsDialog() = default;
    float elapsed_ = kFirstElapsed;
    bool showing_ = false;
    float delta_ = kDefaultDelta;
    int level_ = 1;
    bool remind_ = true;
};
