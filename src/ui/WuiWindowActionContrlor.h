#pragma once
/// The pop-in and pop-out animation of a panel: the panel bounces in from nothing while a dark
/// shade fades in behind it, and grows a little while the shade fades out. The end callbacks
/// ride on the shade's actions, so without a shade they never come; nor do they once the
/// controller is gone (its owner may delete it, or itself, while the shade still fades).
#include "base/Lifeline.h"
#include "engine/Actions.h"
#include "engine/Node.h"

#include <functional>

class WuiWindowActionContrlor {
public:
    static constexpr float kEnterOvershoot = 1.1f;
    static constexpr float kEnterOvershootTime = 0.1f;
    static constexpr float kEnterSettleTime = 0.2f;
    static constexpr uint8_t kShadeStartOpacity = 40;
    static constexpr float kShadeFadeInTime = 0.4f;
    static constexpr float kExitScale = 1.2f;
    static constexpr float kExitScaleTime = 0.2f;
    static constexpr float kShadeFadeOutTime = 0.1f;

    /// Neither node is retained: both belong to the panel's tree.
    WuiWindowActionContrlor(eng::Node* node, eng::Node* shade) : node_(node), shade_(shade) {}
    virtual ~WuiWindowActionContrlor() = default;

    /// The panel's bounce in from scale 0 (to 1.1, then 1.0); the message and tips boxes pop in
    /// the same way.
    static eng::Ptr<eng::Sequence> enterBounce();

    void RunEnterActions(std::function<void()> done);
    void RunExitActions(std::function<void()> done);
    /// Hides the panel (the end of the exit).
    virtual void exitCallBack();

    eng::Node* node() const { return node_; }
    eng::Node* shade() const { return shade_; }

private:
    eng::Node* node_;
    eng::Node* shade_;
    pq::Lifeline lifeline_;
};
