#pragma once
/// How a chat line shows while the chat panel is closed. World, system and colour-speaker lines
/// scroll through a banner at the top of the screen: still for two seconds, then leftwards until
/// the whole text has passed, colour-speaker text cycling through the speaker colours; a
/// wedding announcement of another player sets off fireworks (never in a room). Only one
/// banner is on the stage at a time: the account's banner flag is up while one is.
#include "engine/Label.h"
#include "engine/Node.h"

#include <string>
#include <vector>

class WuiCliper;
class WuiMultiLabelTTF;

class Chat_WorldMessageShow : public eng::Node {
public:
    enum Fireworks : int { kNone = 0, kRequested = 1, kStarted = 2 };
    static constexpr float kStillSeconds = 2;
    static constexpr float kScrollSpeed = 80;
    static constexpr float kPhaseStep = 0.05f;
    static constexpr float kFontSize = 28;
    /// The tags of the four firework effects on the running scene.
    static constexpr int kFirstFireworkTag = 156, kFireworkCount = 4;
    static constexpr int kFireworkZOrder = 101;

    static eng::Ptr<Chat_WorldMessageShow> node(bool colour);

    /// The label reads "name:text"; an empty text leaves the banner as it is.
    void setMessage(const std::string& name, const std::string& text);
    void onFinishShow();

    int fireworks = kNone;
    bool isColour() const { return colour_; }
    WuiMultiLabelTTF* label() const { return label_.get(); }
    WuiCliper* clip() const { return clip_.get(); }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    std::string describe() const override { return "Chat_WorldMessageShow"; }

protected:
    explicit Chat_WorldMessageShow(bool colour);

private:
    void startFireworks();

    bool colour_;
    float still_ = 0;
    float phase_ = 0;
    eng::Ptr<WuiCliper> clip_;
    eng::Ptr<WuiMultiLabelTTF> label_;
    /// The fireworks this banner set off.
    std::vector<eng::Ptr<eng::Node>> fireworks_;
};

/// A current-scene, community or private line at the bottom left: it slides up into view,
/// stays five seconds and fades out. Newer lines push the older ones up (the panel moves them).
/// While on the stage it stands in the account's list of floating lines.
class Chat_CurMessageShow : public eng::Node {
public:
    static constexpr float kHeight = 112;
    static constexpr float kFontSize = 28;
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kShowSeconds = 5;
    static constexpr float kFadeSeconds = 0.2f;

    static eng::Ptr<Chat_CurMessageShow> node();
    ~Chat_CurMessageShow() override;

    /// Builds the line's two labels: the channel's prefix, "name:text", in the channel's colour
    /// over a black shadow.
    void setMessage(int channel, const std::string& name, const std::string& text);
    /// Moves both labels up by a newer line's height.
    void pushUp(float height);
    void onFinishShow();

    eng::Label* label() const { return label_.get(); }
    eng::Label* shadow() const { return shadow_.get(); }

    void onEnter() override;
    void onExit() override;
    std::string describe() const override;

protected:
    Chat_CurMessageShow();

private:
    void leaveRecords();

    eng::Ptr<WuiCliper> clip_;
    eng::Ptr<eng::Label> label_, shadow_;
};
