#pragma once
/// The speech strip of the new-player battle: a dark translucent band near the bottom with the
/// speaker's figure on one side, the speaker's name above and the line typed out a few bytes a
/// tick. The battle's script starts a line, shows the rest at once on a press and clears it on
/// the next press. The line is laid out and rendered once when it starts; a tick only shows
/// more of it.
#include "engine/Layer.h"
#include "engine/WeakPtr.h"

#include <string>

namespace eng {
class Label;
class RevealLabel;
} // namespace eng
class zrQoxSprite;

class PrintDialog : public eng::Layer {
public:
    enum State : int { Idle = 0, Typing = 1, Shown = 2 };
    static constexpr float kTicksPerSecond = 12;
    /// Bytes a tick: one character of a three-byte script, or three one-byte characters.
    static constexpr size_t kStepBytes = 3;

    static eng::Ptr<PrintDialog> node();

    /// Builds the nodes (all hidden); called when the box enters the stage.
    void init();
    /// Starts a line spoken by `portrait` (hero side or monster side). An empty text types the
    /// line before again; with none stored nothing happens.
    void start(const std::string& text, eng::Node* portrait, const std::string& name,
               bool heroSide);
    /// One typing tick.
    void PrintUpdate(float dt);
    /// The whole line at once (the player's press while it types).
    void showWhole();
    void clear();
    /// A text label of `width` pixels, 192 high.
    void setLabelWidth(float width);

    int state() const { return state_; }
    const std::string& text() const { return text_; }
    const std::string& shownText() const { return shown_; }
    eng::RevealLabel* textLabel() const { return textLabel_.get(); }
    eng::Label* nameLabel() const { return nameLabel_.get(); }
    eng::Node* portrait() const { return portrait_.get(); }

    /// The length of the next step of a typed line: `kStepBytes`, stretched to the end of the
    /// character it would cut, or the rest of the line when that is no longer.
    static size_t nextStep(const std::string& text, size_t shown);

    void onEnter() override;
    std::string describe() const override { return "PrintDialog"; }

protected:
    PrintDialog() = default;

private:
    /// The text's size: 20 for Chinese, else 18, or 16 for Portuguese where it is smaller.
    float labelFontSize(bool portugueseSmaller) const;
    void makeTextLabel(float width, float fontSize);
    void stopTicker();

    std::string text_, shown_;
    int state_ = Idle;
    bool built_ = false;
    eng::Ptr<eng::Node> background_;
    eng::Ptr<eng::RevealLabel> textLabel_;
    eng::Ptr<eng::Label> nameLabel_;
    eng::WeakPtr<eng::Node> portrait_;
    eng::Ptr<zrQoxSprite> marker_;
};
