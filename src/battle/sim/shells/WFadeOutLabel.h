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
    /// Shows `text` on `parent` at `at` raised by `rise` points; nothing without a parent.
    static void showAt(eng::Node* parent, b2Vec2 at, std::string_view text, float rise);
    /// The rise of a fired skill's name: 24 points, 12 on a display of content scale 2.
    static float skillRise();
    /// The rise of a used prop's or treasure's name.
    static constexpr float kItemRise = 12.0f;

    bool init() { return true; }
    void onEnter() override;
    void update(float dt) override;
    void onExit() override;

protected:
    WFadeOutLabel() = default;

    eng::Ptr<eng::Action> move_;
    eng::Ptr<eng::Action> fade_;
};
