/*
 * Builds text labels and stacks them so that names shown at one spot stay readable while they
 * rise. showAt picks a free height and adds the label to its parent; onEnter then starts the move
 * and the fade, and update polls both each frame. When both are done the label removes itself, and
 * onExit drops the actions however the label leaves the stage.
 */
#include "battle/sim/shells/WFadeOutLabel.h"

#include "engine/Actions.h"
#include "engine/Director.h"

#include <cmath>

eng::Ptr<WFadeOutLabel> WFadeOutLabel::node() {
    eng::Ptr<WFadeOutLabel> label = eng::Ptr<WFadeOutLabel>::adopt(new WFadeOutLabel);
    label->init();
    return label;
}

eng::Ptr<WFadeOutLabel> WFadeOutLabel::LabelWithString(b2Vec2 point, std::string_view text) {
    eng::Ptr<WFadeOutLabel> label = node();
    const float scale = eng::Director::instance().contentScaleFactor();
    label->setFontName("Helvetica");
    label->setFontSize(scale == 2.0f ? 20.0f : 40.0f);
    label->setString(text);
    label->setPositionInPixels(eng::Vec2(point.x, point.y));
    return label;
}

void WFadeOutLabel::showAt(eng::Node* parent, b2Vec2 at, std::string_view text, float rise) {
    if (!parent) return;
    eng::Ptr<WFadeOutLabel> label = LabelWithString(b2Vec2(at.x, at.y + rise), text);
    // Several names for one fighter in one turn (a prop and a skill) would be drawn over each
    // other: each new one starts above the ones still rising from the same point.
    const float scale = eng::Director::instance().contentScaleFactor();
    // y is the lower edge tried for the new label, in pixels. With y at 112 and a 40-pixel label
    // at 130, the spans 112-152 and 130-170 overlap, so y becomes 170. Any move forces another
    // scan, because a child already passed may overlap the new span; y only grows, so the loop
    // ends.
    float y = at.y + rise;
    for (bool moved = true; moved;) {
        moved = false;
        for (const auto& child : parent->children()) {
            auto* other = dynamic_cast<WFadeOutLabel*>(child.get());
            if (!other) continue;
            const eng::Vec2 p = other->positionInPixels();
            const float height = other->contentSize().height * scale;
            if (std::fabs(p.x - at.x) < 1 && p.y + height > y && p.y < y + height) {
                y = p.y + height;
                moved = true;
            }
        }
    }
    label->setPositionInPixels(eng::Vec2(at.x, y));
    parent->addChild(label.get(), 0, 0);
}

float WFadeOutLabel::skillRise() {
    return eng::Director::instance().contentScaleFactor() == 2.0f ? 12.0f : 24.0f;
}

void WFadeOutLabel::onEnter() {
    eng::Label::onEnter();
    move_ = eng::MoveBy::create(kSeconds, eng::Vec2(0, kRise));
    fade_ = eng::FadeOut::create(kSeconds);
    runAction(move_.get());
    runAction(fade_.get());
    scheduleUpdate();
}

void WFadeOutLabel::update(float) {
    // Removal comes last because it may release the final reference to this label.
    if (move_ && fade_ && move_->isDone() && fade_->isDone()) {
        move_ = nullptr;
        fade_ = nullptr;
        unscheduleUpdate();
        removeFromParent(true);
    }
}

void WFadeOutLabel::onExit() {
    unscheduleUpdate();
    move_ = nullptr;
    fade_ = nullptr;
    eng::Label::onExit();
}
