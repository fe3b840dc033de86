#pragma once
/// The task screen's pointer: a speech bubble with a short explanation and an animated pointer
/// that floats up every 1.5 s and snaps back, together with the text.
#include "engine/Label.h"
#include "spritekit/zrQoxSprite.h"

class teach_task_guide : public zrQoxSprite {
public:
    static constexpr const char* kBubble = "gameResources/ui/teach/dialog_box_3.png";
    static constexpr const char* kAnimationSet = "teach2";
    static constexpr const char* kTextKey = "E_TEACH_DIALOG_21";
    static constexpr float kCycle = 1.5f;

    static eng::Ptr<teach_task_guide> node();
    static eng::Ptr<teach_task_guide> initTeachTaskAni() { return node(); }

    eng::Node* bubble() const { return bubble_.get(); }
    zrQoxSprite* movingAnimation() const { return moving_.get(); }
    zrQoxSprite* stillAnimation() const { return still_.get(); }
    eng::Label* label() const { return label_.get(); }
    float countdown() const { return countdown_; }

    void update(float dt) override;
    std::string describe() const override { return "teach_task_guide"; }

protected:
    teach_task_guide() = default;
    bool init();

private:
    float countdown_ = kCycle;
    eng::Ptr<eng::Node> bubble_;
    eng::Ptr<zrQoxSprite> moving_, still_;
    eng::Ptr<eng::Label> label_;
};
