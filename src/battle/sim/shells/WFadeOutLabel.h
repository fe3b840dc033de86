#pragma once
/// A line of text (a prop, skill, weapon-skill or treasure name) that rises and fades over two
/// seconds above a fighter, then removes itself.
#include "engine/Label.h"

#include <box2d/b2_math.h>

#include <string_view>

namespace eng {
class Action;
}

class WFadeOutLabel : public eng::Label {
public:
    static constexpr float kSeconds = 2.0f;
    static constexpr float kRise = 100.0f;

    static eng::Ptr<WFadeOutLabel> node();
    /// A label of `text` at `point` (pixels); the caller adds it to a parent.
    static eng::Ptr<WFadeOutLabel> LabelWithString(b2Vec2 point, std::string_view text);
    /// Shows `text` at `fighter`'s position raised by 12 points (24 with `high`), on the
    /// fighter's parent; nothing when the fighter has no parent.
    static void showAbove(eng::Node* fighter, std::string_view text, bool high = false);

    bool init() { return true; }
    void onEnter() override;
    void update(float dt) override;
    void onExit() override;

protected:
    WFadeOutLabel() = default;

    eng::Ptr<eng::Action> move_;
    eng::Ptr<eng::Action> fade_;
};
