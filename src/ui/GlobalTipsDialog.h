#pragma once
/// The periodic tips: reminders (bind your account, renew your VIP) that take turns showing on
/// the island, at most one every 30 minutes and the first 5 s after start. The notice layer
/// advances their clocks every frame; the island asks for a tip when its buttons are loaded.
/// Nothing advances while the new-player guide runs.
#include <vector>

namespace eng {
class Node;
}

/// One periodic tip.
class GlobalTipsDialogTips {
public:
    virtual ~GlobalTipsDialogTips() = default;
    /// Shows the tip over the node when it is due; true when it counts as shown.
    virtual bool show(eng::Node* node) = 0;
    virtual void update(float dt) = 0;
    virtual bool isEnable() { return enabled_; }
    virtual void setEnable(bool enable) { enabled_ = enable; }
    virtual bool isShowing() = 0;

protected:
    bool enabled_ = false;
};

class GlobalTipsDialog {
public:
    static constexpr float kInterval = 1800;
    /// The first tip is due 5 s after start.
    static constexpr float kFirstElapsed = kInterval - 5;

    static GlobalTipsDialog* sharedTipsDialog();

    void update(float dt);
    void show(eng::Node* node);
    /// Stored and passed on to the VIP tip, then to the bind-account tip.
    void setEnable(bool enable);
    bool isEnable() const { return enabled_; }

    float elapsed() const { return elapsed_; }
    const std::vector<GlobalTipsDialogTips*>& tips() const { return tips_; }
    /// Back to the state of a fresh process, with the given tips (either may be null; tests).
    void reset(GlobalTipsDialogTips* bindAccount, GlobalTipsDialogTips* vip);

private:
    GlobalTipsDialog();
    float interval_ = kInterval;
    float elapsed_ = kFirstElapsed;
    std::vector<GlobalTipsDialogTips*> tips_;
    GlobalTipsDialogTips* bindAccount_ = nullptr;
    GlobalTipsDialogTips* vip_ = nullptr;
    bool enabled_ = false;
};
