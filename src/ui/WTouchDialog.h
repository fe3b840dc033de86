#pragma once
/// The idle hint: after the player has not touched the island or the room hall for a while,
/// a speech bubble with a hint pops up; the next touch anywhere takes it down and starts the
/// count again. It sees every touch first and never claims one.
#include "ui/WuiLayer.h"

#include <string>

class WDialog;

class WTouchDialog : public WuiLayer {
public:
    /// Before every other handler.
    static constexpr int kPriority = -2147483647;
    static constexpr float kCheckInterval = 0.1f;
    /// The threshold that means never.
    static constexpr float kNever = -1;
    static constexpr int kBubbleTag = 100;
    static constexpr int kBubbleZOrder = 1;

    static eng::Ptr<WTouchDialog> node();
    virtual bool init();

    void registerWithTouchDispatcher() override;
    bool touchBegan(eng::Touch* touch) override;
    void setWTouchDialogIsTouchEnabled(bool enable, bool swallow) {
        setIsTouchEnabled(enable, swallow);
    }

    // Configuration, before the hint enters the stage.
    void setThreshold(float seconds) { threshold_ = seconds; }
    void setDialogPosition(eng::Vec2 position) { position_ = position; }
    void setText(const std::string& text) { text_ = text; }
    void setBubbleScale(float x, float y) {
        scaleX_ = x;
        scaleY_ = y;
    }
    /// The custom bubble: its picture (empty: the usual one), size and point.
    void setCustom(const std::string& picture, eng::Size size, eng::Vec2 point) {
        customMode_ = true;
        customFile_ = picture;
        customSize_ = size;
        customPoint_ = point;
    }
    /// The two `autoAdaptDialog` flags of the bubble.
    void autoAdaptDialog(bool flip, bool second) {
        flip_ = flip;
        second_ = second;
    }

    void removeDialogGuide();
    void startScheduleGuideDialog();
    void endScheduleGuideDialog();
    void showdialogGuide();

    void onEnter() override;
    void onExit() override;

    float idle() const { return idle_; }
    float threshold() const { return threshold_; }
    eng::Vec2 dialogPosition() const { return position_; }
    bool flip() const { return flip_; }
    bool second() const { return second_; }
    bool customMode() const { return customMode_; }
    WDialog* bubble() const;
    bool isChecking() const;
    std::string describe() const override { return "WTouchDialog"; }

protected:
    WTouchDialog() = default;

private:
    void check(float dt);

    float idle_ = 0;
    float threshold_ = kNever;
    eng::Vec2 position_;
    std::string text_;
    float scaleY_ = 1;
    bool flip_ = false, second_ = false;
    std::string customFile_;
    float scaleX_ = 1;
    eng::Size customSize_;
    eng::Vec2 customPoint_;
    bool customMode_ = false;
};
